#pragma once

#include <csignal>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

/// While it exists, every write to a file fails after a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit few{.rlim_cur = 16, .rlim_max = _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &few);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it exists, nothing can be added to, removed from or renamed in `folder` and the folders inside it.
/// The mode bits alone do not hold back an administrator, so the folders are also marked immutable where the
/// file system and the user's rights allow; `Holds()` tells whether either took.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) {
        _folders.push_back(folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_directory()) {
                _folders.push_back(entry.path());
            }
        }
        for (const std::filesystem::path& each : _folders) {
            std::filesystem::permissions(each,
                                         std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                             std::filesystem::perms::others_write,
                                         std::filesystem::perm_options::remove);
            SetImmutable(each, true);
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        for (const std::filesystem::path& each : _folders) {
            SetImmutable(each, false);
            std::filesystem::permissions(each, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        }
    }

    bool Holds() const {
        const std::filesystem::path probe = _folders.front() / "probe";
        const int descriptor = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (descriptor < 0) {
            return true;
        }
        close(descriptor);
        unlink(probe.c_str());
        return false;
    }

private:
    static void SetImmutable(const std::filesystem::path& folder, bool immutable) {
        const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        if (descriptor >= 0) {
            close(descriptor);
        }
    }

    std::vector<std::filesystem::path> _folders;
};
