#include "save_phases.h"

#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorrimo::test {

namespace {

SaveWatch* current = nullptr;

std::int64_t now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The next definition of a C library function: the one this file stands in front of.
template <typename Function> Function* next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool isRegularFile(int fd)
{
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

bool isFolder(int fd)
{
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

SavePhase syncPhase(int fd) { return isFolder(fd) ? SavePhase::FolderSync : SavePhase::Flush; }

} // namespace

void watchSaves(SaveWatch* watch) { current = watch; }

void enterPhase(SavePhase phase)
{
    SaveWatch* watch = current;
    if (!watch)
        return;
    const SavePhase before = watch->phase.load();
    if (before == phase)
        return;
    if (before != SavePhase::Idle) {
        watch->nanoseconds[int(before)] += now() - watch->enteredAt;
        ++watch->samples[int(before)];
    }
    // The phase is marked before any hold, so that a kill right after the hold counts in it.
    watch->phase = phase;
    if (phase == watch->holdAt && watch->saving == watch->holdSave && !watch->go) {
        watch->holding = true;
        const char byte = 1;
        if (write(watch->holdingPipe, &byte, 1) != 1)
            _exit(4);
        while (!watch->go)
            ;
    }
    watch->enteredAt = now();
}

} // namespace zorrimo::test

// The save's system calls, seen on their way into the C library. Outside a watched save they only
// pass the call on.
using zorrimo::test::enterPhase;
using zorrimo::test::SavePhase;

extern "C" {

ssize_t write(int fd, const void* bytes, size_t count)
{
    static auto* real = zorrimo::test::next<ssize_t(int, const void*, size_t)>("write");
    if (zorrimo::test::current && zorrimo::test::isRegularFile(fd))
        enterPhase(SavePhase::Write);
    return real(fd, bytes, count);
}

int fsync(int fd)
{
    static auto* real = zorrimo::test::next<int(int)>("fsync");
    if (zorrimo::test::current)
        enterPhase(zorrimo::test::syncPhase(fd));
    return real(fd);
}

int fdatasync(int fd)
{
    static auto* real = zorrimo::test::next<int(int)>("fdatasync");
    if (zorrimo::test::current)
        enterPhase(zorrimo::test::syncPhase(fd));
    return real(fd);
}

int rename(const char* from, const char* to)
{
    static auto* real = zorrimo::test::next<int(const char*, const char*)>("rename");
    enterPhase(SavePhase::Rename);
    return real(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    static auto* real = zorrimo::test::next<int(int, const char*, int, const char*)>("renameat");
    enterPhase(SavePhase::Rename);
    return real(fromDir, from, toDir, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    static auto* real = zorrimo::test::next<int(int, const char*, int, const char*, int)>("linkat");
    enterPhase(SavePhase::Rename);
    return real(fromDir, from, toDir, to, flags);
}

} // extern "C"
