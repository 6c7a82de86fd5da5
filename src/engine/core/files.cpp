/*
 * Reads, writes and swaps whole files through POSIX descriptors, and holds a lock between
 * processes. `Replace` is the careful way to save: it flushes the contents to a neighbouring
 * temporary file, then renames that over the target. Descriptors are closed by destructors, so
 * errors can be thrown from the middle of a transfer.
 */
#include "engine/core/files.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr size_t kReadChunk = 65'536;
constexpr mode_t kNewFileMode = 0644;

// Reads `errno`, so call it straight after the system call that failed, before anything else can
// change it.
[[noreturn]] void Fail(const char* what, const Files::Path& path) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

class OpenFile {
public:
    OpenFile(const Files::Path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) {
            close(_descriptor);
        }
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace

bool Files::Exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string Files::ReadText(const Path& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file.IsOpen()) {
        Fail("cannot open", path);
    }
    std::string text;
    std::array<char, kReadChunk> chunk;
    // A count of 0 is the end of the file. A negative count with `EINTR` only means that a signal
    // interrupted the call, so the loop tries again.
    while (const ssize_t count = read(file.Descriptor(), chunk.data(), chunk.size())) {
        if (count > 0) {
            text.append(chunk.data(), static_cast<size_t>(count));
        } else if (errno != EINTR) {
            Fail("cannot read", path);
        }
    }
    return text;
}

std::vector<uint8_t> Files::ReadBytes(const Path& path) {
    return ToBytes(ReadText(path));
}

DateTime Files::LastWriteTimeUtc(const Path& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) {
        Fail("cannot examine", path);
    }
    return DateTime::FromUnixSeconds(static_cast<double>(status.st_mtime));
}

// `O_TRUNC` empties the file on opening, so a failure halfway leaves it incomplete. `Replace`
// therefore calls this on the temporary file only.
void Files::WriteFlushed(const Path& path, std::string_view contents) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) {
        Fail("cannot create", path);
    }
    while (!contents.empty()) {
        const ssize_t count = write(file.Descriptor(), contents.data(), contents.size());
        if (count >= 0) {
            // `write` may take only part of the data: if it takes 4 of 10 bytes, the next round
            // offers the other 6.
            contents.remove_prefix(static_cast<size_t>(count));
        } else if (errno != EINTR) {
            Fail("cannot write", path);
        }
    }
    if (fsync(file.Descriptor()) != 0) {
        Fail("cannot flush", path);
    }
}

void Files::Replace(const Path& path, std::string_view contents) {
    CreateFolderOf(path);
    // It lies in the same folder because a rename cannot cross file systems.
    const Path temporary = Path(path) += ".tmp";
    try {
        WriteFlushed(temporary, contents);
        Rename(temporary, path);
    } catch (...) {
        // The error code keeps a failed clean-up from throwing and hiding the first error.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

void Files::Replace(const Path& path, std::span<const uint8_t> contents) {
    Replace(path, AsText(contents));
}

void Files::Rename(const Path& from, const Path& to) {
    std::filesystem::rename(from, to);
    // Some file systems cannot flush a folder. The file is in place by now, so that is no failure.
    if (const OpenFile folder(to.parent_path(), O_RDONLY | O_DIRECTORY); folder.IsOpen()) {
        // Flushing the file does not cover its name, which is stored in the folder.
        fsync(folder.Descriptor());
    }
}

void Files::Delete(const Path& path) {
    std::filesystem::remove(path);
}

void Files::CreateFolderOf(const Path& file) {
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
}

FileLock::FileLock(const Files::Path& file) {
    Files::CreateFolderOf(file);
    // Without `O_TRUNC`, a file that already exists keeps its contents.
    _descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kNewFileMode);
    if (_descriptor < 0) {
        Fail("cannot lock", file);
    }
    flock(_descriptor, LOCK_EX);
}

// Closing the descriptor releases the lock. The file stays: if it were removed, one process could
// lock the old file while another locks a new one of the same name.
FileLock::~FileLock() {
    close(_descriptor);
}

}  // namespace Engine
