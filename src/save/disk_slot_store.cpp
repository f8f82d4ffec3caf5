#include "save/disk_slot_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>

namespace vantrell {

int FileCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileCalls::read(int fd, void* buffer, std::size_t count) { return ::read(fd, buffer, count); }
ssize_t FileCalls::write(int fd, const void* buffer, std::size_t count) { return ::write(fd, buffer, count); }
int FileCalls::fstat(int fd, struct stat* info) { return ::fstat(fd, info); }
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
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

std::optional<std::int64_t> DiskSlotStore::savedAt(const std::string& fileName) {
    struct stat info {};
    if (::stat(pathOf(fileName).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<std::int64_t>(info.st_mtime);
}

namespace {

std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The file a slot's path names once its symbolic links are followed; nothing when a link
// cannot be read or the links go round.
std::optional<std::string> followLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT) return path;  // a new slot, or a link to one yet to be made
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<std::size_t>(length) == sizeof target) return std::nullopt;
        const std::string link(target, static_cast<std::size_t>(length));
        path = link.front() == '/' ? link : directoryOf(path) + "/" + link;
    }
    return std::nullopt;
}

// As rm and editors do, a file with no write permission at all counts as read-only even for
// a user whom permissions do not stop.
bool playerMayWrite(const std::string& path, const struct stat& info) {
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "<slot>.<pid>.<n>.tmp": the number of the process that made it, or nothing for another name.
std::optional<pid_t> temporaryOwner(std::string_view name, std::string_view slot) {
    if (!name.starts_with(slot) || !name.ends_with(".tmp")) return std::nullopt;
    name = name.substr(slot.size(), name.size() - slot.size() - 4);
    if (!name.starts_with('.')) return std::nullopt;
    name.remove_prefix(1);
    const auto dot = name.find('.');
    if (dot == std::string_view::npos || dot > 9) return std::nullopt;
    const std::string_view owner = name.substr(0, dot);
    if (!allDigits(owner) || !allDigits(name.substr(dot + 1))) return std::nullopt;
    pid_t pid = 0;
    for (char digit : owner) pid = pid * 10 + (digit - '0');
    return pid;
}

// Only a running game can still finish its save; this one has none under way as it starts.
bool finished(pid_t owner) { return owner == ::getpid() || (::kill(owner, 0) != 0 && errno == ESRCH); }

}  // namespace

void DiskSlotStore::removeAbandonedTemporaries(std::span<const std::string_view> fileNames) {
    removeAbandonedIn(directory_, fileNames);
    // A slot that is a symbolic link is saved beside the file it names, under that name.
    for (std::string_view slot : fileNames) {
        const std::string path = pathOf(std::string(slot));
        const std::optional<std::string> target = followLinks(path);
        if (!target || *target == path) continue;
        const std::string_view name = std::string_view(*target).substr(target->rfind('/') + 1);
        removeAbandonedIn(directoryOf(*target), std::span(&name, 1));
    }
}

void DiskSlotStore::removeAbandonedIn(const std::string& directoryPath, std::span<const std::string_view> fileNames) {
    DIR* directory = ::opendir(directoryPath.c_str());
    if (directory == nullptr) return;
    while (const dirent* entry = ::readdir(directory)) {
        for (std::string_view slot : fileNames) {
            const auto owner = temporaryOwner(entry->d_name, slot);
            if (owner && *owner > 0 && finished(*owner))
                calls_.unlink((directoryPath + "/" + entry->d_name).c_str());
        }
    }
    ::closedir(directory);
}

bool DiskSlotStore::isSlotFile(int fd, std::span<const std::string_view> fileNames) const {
    struct stat open {};
    if (::fstat(fd, &open) != 0) return false;
    for (std::string_view name : fileNames) {
        struct stat slot {};
        if (::stat(pathOf(std::string(name)).c_str(), &slot) == 0 && slot.st_dev == open.st_dev &&
            slot.st_ino == open.st_ino)
            return true;
    }
    return false;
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
    const std::optional<std::string> slotPath = followLinks(pathOf(fileName));
    if (!slotPath) return false;
    struct stat slot {};
    const bool replacing = ::stat(slotPath->c_str(), &slot) == 0;
    if (replacing && (!S_ISREG(slot.st_mode) || !playerMayWrite(*slotPath, slot))) return false;

    std::string temporaryPath;
    const int fd = createTemporary(*slotPath, temporaryPath);
    if (fd < 0) return false;

    bool written = (!replacing || calls_.fchmod(fd, slot.st_mode & 07777) == 0) && writeAll(fd, contents) &&
                   calls_.fsync(fd) == 0;
    // A failed close can mean lost data (some file systems report write errors only here).
    if (calls_.close(fd) != 0) written = false;
    if (written && calls_.rename(temporaryPath.c_str(), slotPath->c_str()) == 0) {
        // Make the rename itself durable. The slot already holds the whole new save
        // whatever happens here, so a failure changes nothing the player could see.
        const int dir = calls_.open(directoryOf(*slotPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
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
