#include "subset_loader.h"

#include "soundfont_subset.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

namespace zorrimo::fluid {

namespace {

constexpr std::string_view kMarker = "?presets=";

// An open cut-down soundfont and the place FluidSynth reads at.
struct Handle {
    std::unique_ptr<SoundFontSubset> subset;
    fluid_long_long_t position = 0;
};

std::optional<int> number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The presets of a name made by subsetName(): "bank:program" pairs joined by commas.
std::optional<std::set<Instrument>> presetsIn(std::string_view list)
{
    std::set<Instrument> presets;
    while (!list.empty()) {
        const std::string_view item = list.substr(0, list.find(','));
        list.remove_prefix(std::min(list.size(), item.size() + 1));
        const std::size_t colon = item.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        const auto bank = number(item.substr(0, colon));
        const auto program = number(item.substr(colon + 1));
        if (!bank || !program)
            return std::nullopt;
        presets.insert({*bank, *program});
    }
    return presets;
}

} // namespace

void* openSubset(const char* name)
{
    const std::string_view full(name);
    const std::size_t marker = full.rfind(kMarker);
    if (marker == std::string_view::npos)
        return nullptr;
    const auto presets = presetsIn(full.substr(marker + kMarker.size()));
    if (!presets)
        return nullptr;
    std::unique_ptr<SoundFontSubset> subset =
        SoundFontSubset::open(std::string(full.substr(0, marker)), *presets);
    if (!subset)
        return nullptr;
    return new Handle{std::move(subset)};
}

int readSubset(void* buffer, fluid_long_long_t count, void* opened)
{
    auto* handle = static_cast<Handle*>(opened);
    if (count < 0 || !handle->subset->read(handle->position,
                                           {static_cast<char*>(buffer), static_cast<std::size_t>(count)}))
        return FLUID_FAILED;
    handle->position += count;
    return FLUID_OK;
}

int seekSubset(void* opened, fluid_long_long_t offset, int origin)
{
    auto* handle = static_cast<Handle*>(opened);
    fluid_long_long_t base = 0;
    if (origin == SEEK_CUR)
        base = handle->position;
    else if (origin == SEEK_END)
        base = handle->subset->size();
    else if (origin != SEEK_SET)
        return FLUID_FAILED;
    if (base + offset < 0 || base + offset > handle->subset->size())
        return FLUID_FAILED;
    handle->position = base + offset;
    return FLUID_OK;
}

fluid_long_long_t tellSubset(void* opened) { return static_cast<Handle*>(opened)->position; }

int closeSubset(void* opened)
{
    delete static_cast<Handle*>(opened);
    return FLUID_OK;
}

std::string subsetName(const std::string& path, const std::set<Instrument>& presets)
{
    std::string name = path + std::string(kMarker);
    for (const Instrument& preset : presets) {
        if (name.back() != '=')
            name += ',';
        name += std::to_string(preset.bank) + ':' + std::to_string(preset.program);
    }
    return name;
}

void addSubsetLoader(fluid_synth_t* synth, fluid_settings_t* settings)
{
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    if (!loader)
        return;
    fluid_sfloader_set_callbacks(loader, openSubset, readSubset, seekSubset, tellSubset, closeSubset);
    // The synth owns its loaders, and tries the one added last first.
    fluid_synth_add_sfloader(synth, loader);
}

} // namespace zorrimo::fluid
