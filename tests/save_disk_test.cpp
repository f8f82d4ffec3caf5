// The slot files on disk: whole replacement or nothing, never a stray temporary file, and
// reads that nothing in a slot's place can break.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "core/game.h"
#include "fixed_clock.h"
#include "save/disk_slot_store.h"
#include "save/save_file.h"
#include "save/save_menu.h"
#include "scripted_console.h"

namespace vantrell::testing {
namespace {

namespace fs = std::filesystem;

// Names the call that is to fail. Creating and opening for reading are both open() calls, told
// apart by O_CREAT.
enum class Step { none, create, chmod, write, writeAfterPart, fsync, close, rename, openForRead, read };

// The real calls, except one step that fails as a full or broken disk would.
class FaultyCalls final : public FileCalls {
public:
    // Stays in force until a test changes it, so every call of the chosen kind fails, not just the
    // first.
    Step failing = Step::none;
    // Counts write calls since a test last set it to zero. The writeAfterPart step goes by this
    // count, so a trial that wants the partial write must start from zero.
    int writes = 0;
    std::set<int> open_;  // descriptors opened through these calls and not yet closed

    int open(const char* path, int flags, mode_t mode) override {
        // A save creates its file with O_CREAT and a load does not, so one override can fail
        // either without touching the other.
        const bool creating = (flags & O_CREAT) != 0;
        if ((creating && failing == Step::create) || (!creating && failing == Step::openForRead))
            return fault(creating ? EROFS : EACCES);
        const int fd = FileCalls::open(path, flags, mode);
        // Failed opens are not recorded, so an empty set means that each descriptor handed out was
        // closed again.
        if (fd >= 0) open_.insert(fd);
        return fd;
    }
    ssize_t read(int fd, void* buffer, std::size_t count) override {
        if (failing == Step::read) return fault(EIO);
        return FileCalls::read(fd, buffer, count);
    }
    ssize_t write(int fd, const void* buffer, std::size_t count) override {
        ++writes;
        if (failing == Step::write) return fault(ENOSPC);
        if (failing == Step::writeAfterPart) {
            // Half of it lands, then the disk is full.
            if (writes > 1) return fault(ENOSPC);
            // A short count is a legal result of write(). Of 5000 bytes, 2500 land and 2500 is
            // returned; the caller has to ask again for the rest, and that second call gets
            // ENOSPC.
            return FileCalls::write(fd, buffer, count / 2);
        }
        return FileCalls::write(fd, buffer, count);
    }
    int fchmod(int fd, mode_t mode) override {
        if (failing == Step::chmod) return fault(EPERM);
        return FileCalls::fchmod(fd, mode);
    }
    int fsync(int fd) override {
        if (failing == Step::fsync) return fault(EIO);
        return FileCalls::fsync(fd);
    }
    int close(int fd) override {
        // The descriptor is really closed even when the step is to report failure, so a failing
        // close leaks nothing and the set stays true to the system's state.
        open_.erase(fd);
        const int result = FileCalls::close(fd);
        if (failing == Step::close) return fault(EIO);
        return result;
    }
    int rename(const char* from, const char* to) override {
        // Fails before the real call, so both the temporary file and the old slot are still in
        // place for the store to deal with.
        if (failing == Step::rename) return fault(EXDEV);
        return FileCalls::rename(from, to);
    }

private:
    // Fails the way the system calls do: the reason goes in errno and -1 is returned.
    static int fault(int error) {
        errno = error;
        return -1;
    }
};

// Gives each test a fresh directory of its own and a store that works on it through the faulty
// calls, which pass everything on until a step is chosen.
class DiskSlots : public ::testing::Test {
protected:
    // Static because it runs while the fixture's members are still being initialised.
    static fs::path makeDirectory() {
        std::string pattern = (fs::temp_directory_path() / "vantrell-slots-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs a writable string, and the finished
        // name is then in pattern.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        return pattern;
    }
    ~DiskSlots() override {
        // One test takes away write permission on the directory, and without it the files inside
        // could not be removed.
        fs::permissions(directory, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(directory);
    }

    // A missing file also gives an empty string, so tests that care about the difference look at
    // names() as well.
    std::string contentsOf(const std::string& name) const {
        std::ifstream in(directory / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void put(const std::string& name, const std::string& contents) const {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before the store looks at it.
        std::ofstream(directory / name, std::ios::binary) << contents;
    }
    // Lists one level only, links and directories included. The set makes the order in which the
    // directory is read irrelevant.
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& entry : fs::directory_iterator(directory))
            out.insert(entry.path().filename().string());
        return out;
    }

    const fs::path directory = makeDirectory();  // before the store that uses it
    FaultyCalls calls;
    // Built last, from the two members above. It has to go on using that same calls object, since
    // tests choose the failing step after the store exists.
    DiskSlotStore store{directory.string(), calls};
};

// The second write goes over an existing slot, so both the first save and the replacement are
// covered.
TEST_F(DiskSlots, WritesReadsAndReplacesASlotLeavingNothingElse) {
    EXPECT_EQ(store.read("vantrell.s1"), std::nullopt);
    ASSERT_TRUE(store.write("vantrell.s1", "first\n"));
    ASSERT_TRUE(store.write("vantrell.s1", "second, longer\n"));
    EXPECT_EQ(contentsOf("vantrell.s1"), "second, longer\n");
    EXPECT_EQ(store.read("vantrell.s1"), "second, longer\n");
    EXPECT_EQ(names(), std::set<std::string>{"vantrell.s1"});
    EXPECT_TRUE(calls.open_.empty()) << "a descriptor left open, the directory's among them";
}

TEST_F(DiskSlots, ASlotIsDatedByItsFileAndADirectoryInItsPlaceIsNone) {
    EXPECT_EQ(store.savedAt("vantrell.s1"), std::nullopt);
    ASSERT_TRUE(store.write("vantrell.s1", "x"));
    // utimensat takes the access time first and the modification time second. Both are set to the
    // same second, well in the past, so the time of writing cannot pass for it.
    const struct timespec times[2] = {{.tv_sec = 1'234'567'890, .tv_nsec = 0}, {.tv_sec = 1'234'567'890, .tv_nsec = 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (directory / "vantrell.s1").c_str(), times, 0), 0);
    EXPECT_EQ(store.savedAt("vantrell.s1"), 1'234'567'890);
    fs::create_directory(directory / "vantrell.s2");
    EXPECT_EQ(store.savedAt("vantrell.s2"), std::nullopt);
}

TEST_F(DiskSlots, AFailureAtAnyStepLeavesTheOldSaveByteForByte) {
    const std::string old = writeSave(GameState{});
    // These are the steps of a save in turn, from making the new file to moving it into place. A
    // failure at any of them must be reported, and must leave neither a changed slot nor a
    // temporary.
    for (Step step : {Step::create, Step::chmod, Step::write, Step::writeAfterPart, Step::fsync, Step::close,
                      Step::rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        // Puts the slot back for each step, so one step's damage cannot show up as the next one's.
        put("vantrell.s2", old);
        calls.failing = step;
        calls.writes = 0;
        // The new contents differ from the old save in every byte, so even a partial overwrite
        // would be seen.
        EXPECT_FALSE(store.write("vantrell.s2", std::string(5000, 'n')));
        EXPECT_EQ(contentsOf("vantrell.s2"), old);
        EXPECT_EQ(names(), std::set<std::string>{"vantrell.s2"});
        EXPECT_TRUE(calls.open_.empty()) << "a descriptor left open";
    }
}

TEST_F(DiskSlots, AFailedFirstSaveCreatesNoSlot) {
    calls.failing = Step::fsync;
    EXPECT_FALSE(store.write("vantrell.s3", "x"));
    // With no old save to fall back on, even an empty slot file would be wrong, as it would look
    // like a saved game.
    EXPECT_TRUE(names().empty());
}

TEST_F(DiskSlots, AReadOnlyDirectoryRefusesTheSaveAndKeepsTheOldOne) {
    if (::geteuid() == 0)
        GTEST_SKIP()
            << "running as root, where permissions don't stop writes; the injected failures cover this";
    put("vantrell.s1", "old\n");
    // Read and execute without write: files can still be listed and opened, but no entry can be
    // created, renamed or removed.
    fs::permissions(directory, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(store.write("vantrell.s1", "new\n"));
    EXPECT_EQ(contentsOf("vantrell.s1"), "old\n");
}

TEST_F(DiskSlots, ASlotThatIsNoReadableFileReadsAsNothing) {
    fs::create_directory(directory / "vantrell.s1");
    EXPECT_EQ(store.read("vantrell.s1"), std::nullopt) << "a directory";
    // rename() refuses to put a plain file over a directory, and the listing below shows that the
    // attempt leaves no temporary behind.
    EXPECT_FALSE(store.write("vantrell.s1", "x")) << "a directory cannot be replaced by a save";
    EXPECT_EQ(names(), std::set<std::string>{"vantrell.s1"});

    // Opening a pipe for reading normally waits for a writer, and none ever comes here.
    ASSERT_EQ(::mkfifo((directory / "vantrell.s2").c_str(), 0600), 0);
    EXPECT_EQ(store.read("vantrell.s2"), std::nullopt) << "a pipe, which must not hang the load";

    put("vantrell.s3", "saved\n");
    calls.failing = Step::openForRead;
    EXPECT_EQ(store.read("vantrell.s3"), std::nullopt) << "a file that cannot be opened";
    // Now the open succeeds and the failure comes later, so the store has to tell a read error
    // from the end of the file.
    calls.failing = Step::read;
    EXPECT_EQ(store.read("vantrell.s3"), std::nullopt) << "a file that fails while read";
}

TEST_F(DiskSlots, ReadsNoMoreThanItsLimitOfAnEnormousFile) {
    std::string huge(DiskSlotStore::readLimit * 16, 'x');
    huge[0] = 'a';
    put("vantrell.s1", huge);
    const auto read = store.read("vantrell.s1");
    ASSERT_TRUE(read.has_value());
    // An oversized file is cut at the limit, not refused. The marker at the front shows that it is
    // the beginning that is kept.
    EXPECT_EQ(read->size(), DiskSlotStore::readLimit);
    EXPECT_EQ(read->front(), 'a');
}

mode_t modeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    // Drops the file type bits, leaving the permissions with setuid, setgid and sticky. If stat
    // fails, info is still zeroed and the result is 0, which none of the tests expects.
    return info.st_mode & 07777;
}

TEST_F(DiskSlots, AReplacedSlotKeepsItsModeAndANewOneGetsTheUsual) {
    // 0664 matters most: under a umask of 022 a newly created file would come out as 0644, so the
    // mode has to be set again after creation.
    for (mode_t mode : {0600, 0640, 0664}) {
        SCOPED_TRACE(mode);
        put("vantrell.s1", "old\n");
        ASSERT_EQ(::chmod((directory / "vantrell.s1").c_str(), mode), 0);
        ASSERT_TRUE(store.write("vantrell.s1", "new\n"));
        EXPECT_EQ(modeOf(directory / "vantrell.s1"), mode);
    }
    // The umask can be read only by setting it, so it is changed and put back at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_TRUE(store.write("vantrell.s2", "new\n"));
    // With a umask of 022 this is 0644.
    EXPECT_EQ(modeOf(directory / "vantrell.s2"), 0666 & ~mask);
}

// Even for root, whom permissions do not stop: a file with no write permission is read-only.
TEST_F(DiskSlots, AReadOnlySlotIsNotReplaced) {
    put("vantrell.s1", "old\n");
    ASSERT_EQ(::chmod((directory / "vantrell.s1").c_str(), 0444), 0);
    // Renaming over a file needs write permission on the directory, not on the file, so the system
    // would allow this and the store itself has to refuse.
    EXPECT_FALSE(store.write("vantrell.s1", "new\n"));
    EXPECT_EQ(contentsOf("vantrell.s1"), "old\n");
    EXPECT_EQ(modeOf(directory / "vantrell.s1"), 0444u);
    EXPECT_EQ(names(), std::set<std::string>{"vantrell.s1"});
}

TEST_F(DiskSlots, ASymlinkedSlotIsSavedThroughToItsTarget) {
    fs::create_directory(directory / "saves");
    put("saves/real.s1", "old\n");
    ::chmod((directory / "saves/real.s1").c_str(), 0600);
    // A relative target is resolved from the directory that holds the link, not from the working
    // directory.
    fs::create_symlink("saves/real.s1", directory / "vantrell.s1");
    // A link to a link, and one to a file not made yet.
    fs::create_symlink("vantrell.s1", directory / "vantrell.s2");
    // An absolute target that does not exist yet: the save must create it there and not put a file
    // in the link's place.
    fs::create_symlink(directory / "saves/new.s3", directory / "vantrell.s3");

    ASSERT_TRUE(store.write("vantrell.s2", "through two links\n"));
    ASSERT_TRUE(store.write("vantrell.s3", "made at the target\n"));
    // A rename onto the slot's own name would have replaced the link with a plain file and left
    // the target with its old contents.
    EXPECT_TRUE(fs::is_symlink(directory / "vantrell.s1"));
    EXPECT_TRUE(fs::is_symlink(directory / "vantrell.s2"));
    EXPECT_TRUE(fs::is_symlink(directory / "vantrell.s3"));
    EXPECT_EQ(contentsOf("saves/real.s1"), "through two links\n");
    EXPECT_EQ(modeOf(directory / "saves/real.s1"), 0600u);
    EXPECT_EQ(contentsOf("saves/new.s3"), "made at the target\n");
    EXPECT_EQ(store.read("vantrell.s2"), "through two links\n");
    std::set<std::string> saves;
    for (const auto& entry : fs::directory_iterator(directory / "saves"))
        saves.insert(entry.path().filename());
    EXPECT_EQ(saves, (std::set<std::string>{"real.s1", "new.s3"})) << "a temporary file left at the target";

    fs::remove(directory / "vantrell.s3");
    // Following this link never reaches a file, so the save must give up and not loop.
    fs::create_symlink("vantrell.s3", directory / "vantrell.s3");
    EXPECT_FALSE(store.write("vantrell.s3", "x")) << "a link to itself";
}

// Temporaries of killed games are gone at the next start; a running game's own stays.
TEST_F(DiskSlots, TheStartRemovesTemporariesOfSavesThatCanNoLongerFinish) {
    // The child exits at once. Waiting for it matters, because until then it remains as a zombie
    // and its number still counts as a process.
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string deadPid = std::to_string(dead);
    // The parent process stands in for another game that is still running.
    const std::string livePid = std::to_string(::getppid());
    for (const std::string& name :
         std::vector<std::string>{"vantrell.s1." + deadPid + ".0.tmp", "vantrell.s3." + deadPid + ".7.tmp",
                                  "vantrell.s2." + livePid + ".0.tmp", "vantrell.s1", "vantrell.s1.tmp",
                                  "vantrell.s1." + deadPid + ".x.tmp", "notes." + deadPid + ".0.tmp",
                                  // Nine digits are a process number no system has running; ten
                                  // are more than a process number holds, and no name of ours.
                                  "vantrell.s2.999999999.0.tmp", "vantrell.s2.9999999999.0.tmp",
                                  "vantrell.s2.0.0.tmp"})
        put(name, "x");
    store.removeAbandonedTemporaries(slotFiles);
    // Three files go: the two with the dead process number and a numeric counter, and the
    // nine-digit one. A live process, a missing or non-numeric part, a name that is no slot's, ten
    // digits or process 0 each keep a file.
    EXPECT_EQ(names(),
              (std::set<std::string>{"vantrell.s2." + livePid + ".0.tmp", "vantrell.s1", "vantrell.s1.tmp",
                                     "vantrell.s1." + deadPid + ".x.tmp", "notes." + deadPid + ".0.tmp",
                                     "vantrell.s2.9999999999.0.tmp", "vantrell.s2.0.0.tmp"}));
}

// A symlinked slot's saves are made beside its target, under the target's name, and cleared
// away there too: only those names, only of dead games.
TEST_F(DiskSlots, TheStartRemovesThemBesideASymlinkedSlotsTargetToo) {
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string deadPid = std::to_string(dead);
    const std::string livePid = std::to_string(::getppid());
    fs::create_directory(directory / "saves");
    put("saves/real", "x");
    fs::create_symlink("saves/real", directory / "vantrell.s1");
    // The link's target does not exist, yet its name is still what temporaries beside it are
    // matched against.
    fs::create_symlink(directory / "saves/mine.s2", directory / "vantrell.s2");  // not saved yet
    for (const std::string& name :
         std::vector<std::string>{"real." + deadPid + ".0.tmp", "mine.s2." + deadPid + ".3.tmp",
                                  "real." + livePid + ".0.tmp", "other." + deadPid + ".0.tmp",
                                  "vantrell.s1." + deadPid + ".0.tmp"})
        put("saves/" + name, "x");
    store.removeAbandonedTemporaries(slotFiles);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(directory / "saves")) left.insert(entry.path().filename());
    // In the target's directory the slot's own name means nothing, so the last file stays although
    // its process is dead.
    EXPECT_EQ(left, (std::set<std::string>{"real", "real." + livePid + ".0.tmp", "other." + deadPid + ".0.tmp",
                                           "vantrell.s1." + deadPid + ".0.tmp"}));
}

// The menus on real files: the player is told the truth and the old save survives.
TEST_F(DiskSlots, TheSaveMenuReportsAFailedSaveAndTheLoadMenuStillLoadsTheOldOne) {
    ScriptedConsole console;
    FixedClock clock{1};
    Game game{console, clock, store};
    game.state.location = "security";
    game.state.grenades = 2;
    console.pressKeys("1");
    saveMenu(game);
    // The save must have succeeded here, since the rest of the test relies on slot 1 holding two
    // grenades.
    ASSERT_EQ(console.screenTexts().back(), "Saved.");
    const std::string first = contentsOf("vantrell.s1");

    game.state.grenades = 5;
    calls.failing = Step::writeAfterPart;
    // Slot 1 is filled now, so the menu takes a second key before it saves.
    console.pressKeys("1y");
    saveMenu(game);
    EXPECT_NE(console.screenTexts().back().find("not be saved"), std::string::npos);
    EXPECT_EQ(contentsOf("vantrell.s1"), first);

    calls.failing = Step::none;
    // Clears the state in memory, so the location and the two grenades can only come back from the
    // file. Two and not five shows that the failed save left no trace.
    newGame(game.state);
    console.pressKeys("1");
    loadMenu(game);
    EXPECT_EQ(game.state.location, "security");
    EXPECT_EQ(game.state.grenades, 2);
}

}  // namespace
}  // namespace vantrell::testing
