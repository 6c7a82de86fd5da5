/*
 * File helpers for the bake: reading whole files, replacing files in one step and turning text
 * into a short name.
 */
#include "bake/files.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <unistd.h>

namespace Bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void WriteAtomically(const fs::path& file, const std::function<void(const fs::path&)>& write) {
    static std::atomic<int> serial;
    // Lies beside the target because a rename cannot cross file systems. The process id separates
    // bakes, and the serial number separates threads within one.
    const fs::path temporary = fmt::format("{}.{}-{}.tmp", file.string(), getpid(), serial++);
    try {
        write(temporary);
        fs::rename(temporary, file);
    } catch (...) {
        // The overload with an error code does not throw, so the original exception is the one
        // passed on.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

void CopyAtomically(const fs::path& from, const fs::path& to) {
    WriteAtomically(to, [&](const fs::path& temporary) { fs::copy_file(from, temporary); });
}

std::string Fingerprint(std::string_view text) {
    return fmt::format("{:016x}", std::hash<std::string_view>{}(text));
}

}  // namespace Bake
