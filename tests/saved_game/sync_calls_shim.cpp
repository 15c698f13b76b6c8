// Loaded into a saving program with LD_PRELOAD: writes down, one a line, the calls that decide
// whether a save is on the disk, in the order the program makes them:
//
//   write <file>          a write to a regular file
//   file-sync <file>      fsync or fdatasync of a regular file
//   folder-sync <folder>  fsync or fdatasync of a folder
//   rename <from> <to>
//   mkdir <folder>
//
// Paths are absolute and canonical as far as they exist. The log is the file named by
// ZORRIMO_SYNC_LOG, read at every call, so the program under test can choose it as it runs; with
// it unset nothing is written down. The sync of the folder named by ZORRIMO_FAIL_FOLDER_SYNC
// fails with EIO, as on a failing disk.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <typename Function> Function* next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

auto* const realWrite = next<ssize_t(int, const void*, size_t)>("write");
auto* const realFsync = next<int(int)>("fsync");
auto* const realFdatasync = next<int(int)>("fdatasync");
auto* const realRename = next<int(const char*, const char*)>("rename");
auto* const realRenameat = next<int(int, const char*, int, const char*)>("renameat");
auto* const realMkdir = next<int(const char*, mode_t)>("mkdir");

std::string pathOf(int fd)
{
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t size = readlink(link.c_str(), path, sizeof path);
    return size > 0 ? std::string(path, std::size_t(size)) : "?";
}

// The canonical form of a path whose last name may not exist (yet or any more).
std::string canonical(const char* path)
{
    const std::string given = path;
    const std::size_t slash = given.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : given.substr(0, slash);
    char resolved[PATH_MAX];
    if (!realpath(folder.c_str(), resolved))
        return given;
    return std::string(resolved) + (std::strcmp(resolved, "/") == 0 ? "" : "/") + given.substr(slash + 1);
}

mode_t typeOf(int fd)
{
    struct stat info {};
    return fstat(fd, &info) == 0 ? info.st_mode & S_IFMT : 0;
}

void record(const std::string& line)
{
    const char* log = std::getenv("ZORRIMO_SYNC_LOG");
    if (!log || !*log)
        return;
    const int errorBefore = errno;
    const int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        const std::string text = line + "\n";
        if (realWrite(fd, text.data(), text.size()) < 0)
            std::abort();
        close(fd);
    }
    errno = errorBefore;
}

// Records a sync; false when the sync is to fail.
bool recordSync(int fd)
{
    const mode_t type = typeOf(fd);
    if (type != S_IFREG && type != S_IFDIR)
        return true;
    const std::string path = pathOf(fd);
    record((type == S_IFDIR ? "folder-sync " : "file-sync ") + path);
    const char* failing = std::getenv("ZORRIMO_FAIL_FOLDER_SYNC");
    return !(type == S_IFDIR && failing && path == failing);
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* bytes, size_t count)
{
    if (std::getenv("ZORRIMO_SYNC_LOG") && typeOf(fd) == S_IFREG)
        record("write " + pathOf(fd));
    return realWrite(fd, bytes, count);
}

int fsync(int fd)
{
    if (!recordSync(fd)) {
        errno = EIO;
        return -1;
    }
    return realFsync(fd);
}

int fdatasync(int fd)
{
    if (!recordSync(fd)) {
        errno = EIO;
        return -1;
    }
    return realFdatasync(fd);
}

int rename(const char* from, const char* to)
{
    record("rename " + canonical(from) + " " + canonical(to));
    return realRename(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    record("rename " + canonical(from) + " " + canonical(to));
    return realRenameat(fromFolder, from, toFolder, to);
}

int mkdir(const char* path, mode_t mode)
{
    record("mkdir " + canonical(path));
    return realMkdir(path, mode);
}

} // extern "C"
