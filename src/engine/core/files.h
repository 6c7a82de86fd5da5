#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"

namespace Engine {

/// Whole files. Failures throw `std::filesystem::filesystem_error`, which names the path and the reason.
class Files {
public:
    using Path = std::filesystem::path;

    /// False also when the path cannot be examined.
    static bool Exists(const Path& path);
    static std::string ReadText(const Path& path);
    static std::vector<uint8_t> ReadBytes(const Path& path);
    static DateTime LastWriteTimeUtc(const Path& path);

    /// Overwrites the file in place and returns once the contents are on the disk.
    static void WriteFlushed(const Path& path, std::string_view contents);
    /// Whatever interrupts it, the file holds either all of its old contents or all of the new. Creates the folder.
    static void Replace(const Path& path, std::string_view contents);
    static void Replace(const Path& path, std::span<const uint8_t> contents);
    /// Puts `from` in the place of `to` in one step that survives a power loss.
    static void Rename(const Path& from, const Path& to);
    /// A missing file is no error.
    static void Delete(const Path& path);
    static void CreateFolderOf(const Path& file);
};

/// While it lives, other processes that want the same lock wait. Creates the file and its folder.
class FileLock {
public:
    explicit FileLock(const Files::Path& file);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int _descriptor = -1;
};

inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline std::vector<uint8_t> ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace Engine
