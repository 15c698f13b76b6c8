#include "midi_instruments.h"

#include "fluid_synth.h"

#include <array>
#include <map>

namespace zorrimo {

namespace {

// The game's tune lasts 77 s; a pass of ten minutes takes a few tenths of a second.
constexpr long kLongestPass = 600L * fluid::kSampleRate;

// A soundfont with every preset, each a note-on that only writes down its preset.
class RecordingSoundFont {
public:
    RecordingSoundFont()
        : sfont_(new_fluid_sfont(&name, &presetOf, nullptr, nullptr, [](fluid_sfont_t*) { return 0; }))
    {
        fluid_sfont_set_data(sfont_, this);
    }
    ~RecordingSoundFont()
    {
        for (auto& [instrument, preset] : presets_)
            delete_fluid_preset(preset);
        delete_fluid_sfont(sfont_);
    }
    RecordingSoundFont(const RecordingSoundFont&) = delete;
    RecordingSoundFont& operator=(const RecordingSoundFont&) = delete;

    fluid_sfont_t* sfont() const { return sfont_; }
    const std::set<Instrument>& sounded() const { return sounded_; }

private:
    static const char* name(fluid_sfont_t*) { return "every preset"; }
    static const Instrument& instrument(fluid_preset_t* preset)
    {
        return *static_cast<const Instrument*>(fluid_preset_get_data(preset));
    }
    static fluid_preset_t* presetOf(fluid_sfont_t* sfont, int bank, int program)
    {
        auto& font = *static_cast<RecordingSoundFont*>(fluid_sfont_get_data(sfont));
        auto [at, made] = font.presets_.try_emplace({bank, program}, nullptr);
        if (made) {
            at->second = new_fluid_preset(
                sfont, [](fluid_preset_t*) { return "preset"; },
                [](fluid_preset_t* p) { return instrument(p).bank; },
                [](fluid_preset_t* p) { return instrument(p).program; }, &noteOn, [](fluid_preset_t*) {});
            fluid_preset_set_data(at->second, const_cast<Instrument*>(&at->first));
        }
        return at->second;
    }
    static int noteOn(fluid_preset_t* preset, fluid_synth_t*, int, int, int)
    {
        auto& font = *static_cast<RecordingSoundFont*>(fluid_sfont_get_data(fluid_preset_get_sfont(preset)));
        font.sounded_.insert(instrument(preset));
        return FLUID_OK;
    }

    fluid_sfont_t* sfont_;
    std::map<Instrument, fluid_preset_t*> presets_;
    std::set<Instrument> sounded_;
};

} // namespace

std::set<Instrument> instrumentsPlayed(std::span<const char> midi)
{
    fluid::Settings settings = fluid::newTuneSettings();
    // No voices are made: no room for them, no effects.
    fluid_settings_setint(settings.get(), "synth.polyphony", 1);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
    // Made in this order, ended the other way round.
    RecordingSoundFont font;
    fluid::Synth synth(new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_add_sfont(synth.get(), font.sfont()) == FLUID_FAILED)
        return {};
    fluid::Player player(new_fluid_player(synth.get()));
    if (!player || fluid_player_add_mem(player.get(), midi.data(), midi.size()) != FLUID_OK)
        return {};
    fluid_player_play(player.get());
    std::array<float, 4096> left{};
    std::array<float, 4096> right{};
    for (long frames = 0;
         frames < kLongestPass && fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING;
         frames += long(left.size()))
        fluid_synth_write_float(synth.get(), int(left.size()), left.data(), 0, 1, right.data(), 0, 1);
    return font.sounded();
}

} // namespace zorrimo
