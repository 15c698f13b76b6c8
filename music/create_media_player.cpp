#include "media_player.h"
#include "music_library.h"

#include <dlfcn.h>

#include <filesystem>

namespace zorrimo {

namespace {

// The player where the music library cannot be loaded: nothing to play.
class SilentPlayer final : public MediaPlayer {
public:
    void setFileName(const std::string&) override {}
    void play() override {}
    void stop() override {}
    int playState() const override { return kUnavailable; }
};

std::string besideTheProgram()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / ZORRIMO_MUSIC_LIBRARY).string();
}

} // namespace

std::unique_ptr<MediaPlayer> createMediaPlayer() { return createMediaPlayer(besideTheProgram()); }

std::unique_ptr<MediaPlayer> createMediaPlayer(const std::string& libraryPath)
{
    // The library stays loaded for the rest of the run: the players it makes live in it. Loading it
    // again only counts another reference.
    void* library = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto create =
        library ? reinterpret_cast<CreateMediaPlayer>(dlsym(library, kCreateMediaPlayer)) : nullptr;
    if (!create)
        return std::make_unique<SilentPlayer>();
    return std::unique_ptr<MediaPlayer>(create());
}

} // namespace zorrimo
