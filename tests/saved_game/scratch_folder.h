#pragma once

#include <QString>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zorrimo::test {

// A temporary folder for tests that write files thousands of times: under TMPDIR when that is set,
// else in memory (/dev/shm) where the machine has that, so no flush waits for a disk. It is removed
// with the object, without Qt, so it may outlive the application object.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
    {
        std::error_code error;
        const bool inMemory = !std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", error);
        const std::filesystem::path base = inMemory ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / (name + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code error;
        if (!path_.empty())
            std::filesystem::remove_all(path_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool isValid() const { return !path_.empty(); }
    QString path() const { return QString::fromStdString(path_); }
    QString filePath(const QString& name) const { return path() + "/" + name; }

private:
    std::string path_;
};

} // namespace zorrimo::test
