/*
 * Lists the YAML files below a folder, parses them on several threads and gathers the trees into
 * one map. The list is complete and sorted before a thread starts, and each thread writes only to
 * the elements it has claimed, so no lock is needed. Errors are kept per file and joined after the
 * threads have ended, in the order of the sorted list.
 */
#include "engine/assets/content_files.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace Engine {
namespace {

struct ParsedFile {
    std::filesystem::path Path;
    ContentNode Root;
    std::vector<ContentError> Errors;
};

std::vector<ParsedFile> ListFiles(const std::filesystem::path& folder) {
    std::vector<ParsedFile> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        if (entry.path().extension() == ".yaml") {
            files.push_back({entry.path().lexically_relative(folder), {}, {}});
        }
    }
    // Directory iteration has no fixed order, so sorting makes the error list the same on each
    // run.
    std::ranges::sort(files, {}, &ParsedFile::Path);
    return files;
}

void Parse(const std::filesystem::path& folder, ParsedFile& file) {
    const std::ifstream stream(folder / file.Path);
    if (!stream) {
        file.Errors.push_back({file.Path.string(), 0, "", "cannot be read"});
        return;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    file.Root = ContentNode::Parse(text.str(), file.Path.string(), file.Errors);
}

}  // namespace

ContentFiles ReadContentFiles(const std::filesystem::path& folder, std::vector<ContentError>& errors) {
    std::vector<ParsedFile> files = ListFiles(folder);
    // Each `next++` claims one index for one thread; a thread ends when its number reaches the
    // size.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < files.size(); i = next++) {
                Parse(folder, files[i]);
            }
        });
    }
    // Destroying a `jthread` joins it, so the results below are read only after the parsing is
    // done.
    workers.clear();

    ContentFiles parsed;
    for (ParsedFile& file : files) {
        errors.insert(errors.end(), file.Errors.begin(), file.Errors.end());
        parsed.emplace(file.Path.replace_extension().string(), file.Root);
    }
    return parsed;
}

}  // namespace Engine
