// The save slots as files in one directory: whole writes through a temporary file and a
// rename that keep the slot file's mode and follow its symbolic link, bounded reads.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/slot_store.h"

namespace vantrell {

// The few POSIX calls behind the slots. The defaults are the real calls; a test overrides
// one to make that step fail.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* buffer, std::size_t count);
    virtual ssize_t write(int fd, const void* buffer, std::size_t count);
    virtual int fstat(int fd, struct stat* info);
    virtual int fsync(int fd);
    virtual int fchmod(int fd, mode_t mode);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

class DiskSlotStore final : public SlotStore {
public:
    // A save is sixteen short lines, a few hundred bytes; anything past this is not ours
    // and is not read, so no file can exhaust memory.
    static constexpr std::size_t readLimit = 64 * 1024;

    // Slots in the working directory.
    DiskSlotStore() : DiskSlotStore(".") {}
    explicit DiskSlotStore(std::string directory) : directory_(std::move(directory)), calls_(ownCalls_) {}
    DiskSlotStore(std::string directory, FileCalls& calls)
        : directory_(std::move(directory)), calls_(calls) {}
    DiskSlotStore(const DiskSlotStore&) = delete;
    DiskSlotStore& operator=(const DiskSlotStore&) = delete;

    // Nothing for a missing file, a directory, anything but a regular file, or a read error.
    std::optional<std::string> read(const std::string& fileName) override;
    // The slot is replaced whole by a rename, or not at all; no temporary file is left behind.
    // A slot file the player may not write is left as it is; one replaced keeps its mode; a
    // symbolic link is followed, and the file it names is replaced.
    bool write(const std::string& fileName, std::string_view contents) override;
    // The modification time of the file a read would read.
    std::optional<std::int64_t> savedAt(const std::string& fileName) override;

    // The temporary files of these slots' saves that can no longer finish, left by a game that
    // was killed or crashed in the middle of one, beside the slot or beside the file a slot's
    // symbolic link names: those of a game still running stay.
    void removeAbandonedTemporaries(std::span<const std::string_view> fileNames);

    // Whether `fd` is open on the file of one of these slots, whatever name or link it was
    // opened by: a save renames a new file over the slot, and a transcript written there would
    // go on into the file that it replaced.
    bool isSlotFile(int fd, std::span<const std::string_view> fileNames) const;

private:
    std::string pathOf(const std::string& fileName) const { return directory_ + "/" + fileName; }
    void removeAbandonedIn(const std::string& directory, std::span<const std::string_view> fileNames);
    int createTemporary(const std::string& slotPath, std::string& temporaryPath);
    bool writeAll(int fd, std::string_view contents);

    std::string directory_;
    FileCalls ownCalls_;
    FileCalls& calls_;
};

}  // namespace vantrell
