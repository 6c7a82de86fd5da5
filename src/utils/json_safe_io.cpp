/*
 * Saves text by writing a temporary file beside the target and renaming it over the target, after
 * keeping the old file as a backup. Reading tries the main file first and then the backup, and the
 * caller's parser decides whether a text counts as a record. Failed saves throw, whereas failed
 * reads are answered with false.
 */
#include "utils/json_safe_io.h"

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Utils {
namespace {

using Engine::Files;

Files::Path WithSuffix(Files::Path path, const char* suffix) {
    return path += suffix;
}

void SafeDelete(const Files::Path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

/// The file is linked or copied, never moved: a missing main file would read as a new player.
void KeepAsBackup(const Files::Path& path) {
    const Files::Path backup = WithSuffix(path, ".bak");
    // An old backup must go first, since neither linking nor this form of copying replaces an
    // existing file.
    SafeDelete(backup);
    std::error_code error;
    std::filesystem::create_hard_link(path, backup, error);
    // Copying serves where hard links are not possible. With a link, the later rename replaces
    // only the main name, and the old contents live on under the backup's.
    if (error) {
        std::filesystem::copy_file(path, backup, error);
    }
}

}  // namespace

void JsonSafeIO::RequirePath(const Path& path) {
    if (path.empty()) {
        throw std::invalid_argument("Path is null/empty.");
    }
}

void JsonSafeIO::SaveText(const Path& path, const std::string& json) {
    RequirePath(path);
    Files::CreateFolderOf(path);
    const Path temporary = WithSuffix(path, ".tmp");
    SafeDelete(temporary);
    try {
        // The contents must be on the disk before the rename, or a crash could leave the main name
        // on an incomplete file.
        WriteAllTextFsync(temporary, json);
        if (Files::Exists(path)) {
            KeepAsBackup(path);
        }
        Files::Rename(temporary, path);
    } catch (...) {
        SafeDelete(temporary);
        throw;
    }
}

void JsonSafeIO::ReadOrRecover(const Path& path, const Parser& parse) {
    const Path backup = WithSuffix(path, ".bak");
    // Goes on only when the main file fails and the backup parses. By then the parser has already
    // stored the backup's record for the caller, so a failed repair below is merely logged.
    if (path.empty() || TryReadJson(path, parse) || !TryReadJson(backup, parse)) {
        return;
    }
    try {
        Files::Replace(path, Files::ReadText(backup));
        Engine::Log::Warning("{} could not be read and was repaired from {}", path.string(), backup.string());
    } catch (const std::exception& error) {
        Engine::Log::Warning("Could not repair {} from its backup: {}", path.string(), error.what());
    }
}

bool JsonSafeIO::TryReadJson(const Path& path, const Parser& parse) {
    try {
        return parse(Files::ReadText(path));
    } catch (const std::exception&) {
        return false;
    }
}

void JsonSafeIO::WriteAllTextFsync(const Path& path, std::string_view contents) {
    Files::WriteFlushed(path, contents);
}

}  // namespace Utils
