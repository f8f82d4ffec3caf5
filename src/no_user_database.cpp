// Linked into the static game only: every look-up of a user finds none.
//
// libedit looks users up for "~name" in file names it completes and in a history file's
// path; the game turns completion off and keeps its history in memory. In a static program
// the C library's own look-ups would load the system's shared name-service libraries at run
// time, which need the very C library version the game was built with. Answered here, those
// libraries are never loaded, and their loader stays out of the game's memory.
#include <pwd.h>

#include <cstddef>

extern "C" {

int getpwnam_r(const char*, struct passwd*, char*, std::size_t, struct passwd** result) {
    *result = nullptr;
    return 0;  // no such user, which is not an error
}

int getpwuid_r(uid_t, struct passwd*, char*, std::size_t, struct passwd** result) {
    *result = nullptr;
    return 0;
}

struct passwd* getpwnam(const char*) { return nullptr; }

struct passwd* getpwuid(uid_t) { return nullptr; }

void setpwent() {}

struct passwd* getpwent() { return nullptr; }

void endpwent() {}
}
