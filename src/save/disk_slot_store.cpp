#include "save/disk_slot_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vantrell {

int FileCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileCalls::read(int fd, void* buffer, std::size_t count) { return ::read(fd, buffer, count); }
ssize_t FileCalls::write(int fd, const void* buffer, std::size_t count) { return ::write(fd, buffer, count); }
int FileCalls::fstat(int fd, struct stat* info) { return ::fstat(fd, info); }
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::close(int fd) { return ::close(fd); }
int FileCalls::rename(const char* from, const char* to) { return ::rename(from, to); }
int FileCalls::unlink(const char* path) { return ::unlink(path); }

std::optional<std::string> DiskSlotStore::read(const std::string& fileName) {
    // Non-blocking so that a pipe in a slot's place cannot hang the load menu.
    const int fd = calls_.open(pathOf(fileName).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> contents;
    struct stat info {};
    if (calls_.fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::string buffer(readLimit, '\0');
        std::size_t filled = 0;
        bool failed = false;
        while (filled < buffer.size()) {
            const ssize_t got = calls_.read(fd, buffer.data() + filled, buffer.size() - filled);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) failed = true;
            if (got <= 0) break;
            filled += static_cast<std::size_t>(got);
        }
        if (!failed) {
            buffer.resize(filled);
            contents = std::move(buffer);
        }
    }
    calls_.close(fd);
    return contents;
}

int DiskSlotStore::createTemporary(const std::string& slotPath, std::string& temporaryPath) {
    // Beside the slot, so the rename stays within one file system; O_EXCL so that a
    // leftover from a crash is never reused or followed.
    const std::string stem = slotPath + "." + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = stem + std::to_string(attempt) + ".tmp";
        const int fd =
            calls_.open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool DiskSlotStore::writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t put = calls_.write(fd, contents.data(), contents.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

bool DiskSlotStore::write(const std::string& fileName, std::string_view contents) {
    const std::string slotPath = pathOf(fileName);
    std::string temporaryPath;
    const int fd = createTemporary(slotPath, temporaryPath);
    if (fd < 0) return false;

    bool written = writeAll(fd, contents) && calls_.fsync(fd) == 0;
    // A failed close can mean lost data (some file systems report write errors only here).
    if (calls_.close(fd) != 0) written = false;
    if (written && calls_.rename(temporaryPath.c_str(), slotPath.c_str()) == 0) {
        // Make the rename itself durable. The slot already holds the whole new save
        // whatever happens here, so a failure changes nothing the player could see.
        const int dir = calls_.open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        if (dir >= 0) {
            calls_.fsync(dir);
            calls_.close(dir);
        }
        return true;
    }
    calls_.unlink(temporaryPath.c_str());
    return false;
}

}  // namespace vantrell
