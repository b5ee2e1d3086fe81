/*
 * Renders a list of notes on one preset into mono samples with FluidSynth. Sampler::play turns the
 * notes into presses, releases and bends in order of time, renders up to each event, applies it,
 * and goes on to the requested length. All calls on a Sampler share one synthesiser and one
 * channel, so each call first silences what the last one left, and two must not run at once.
 */
#include "tools/sound/audio/Sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

constexpr int CHANNEL = 0;
constexpr int BEND_CENTRE = 8192;
// Holds for a wheel range of two semitones either way, FluidSynth's default: 8192 / 4096 = 2.
constexpr int BEND_PER_SEMITONE = 4096;
constexpr double SCOOP_SEMITONES = 1.2;
constexpr double SCOOP_TIME = 0.08;
constexpr int SCOOP_STEPS = 16;
/// Long enough for the synthesiser to let go of the voices of the instrument before.
constexpr double SETTLING_TIME = 0.01;

struct Event {
    enum Kind { PRESS, RELEASE, BEND };

    double time;
    Kind kind;
    int key = 0;
    int amount = 0; ///< The velocity or the bend.
};

std::vector<Event> eventsOf(const std::vector<Note>& notes) {
    std::vector<Event> events;
    for (const Note& note : notes) {
        // Both ends are included, giving 17 bends 5 ms apart. The first is 8192 - 4915 = 3277, and
        // the last puts the wheel back at the centre for the notes that follow. The wheel acts on
        // the whole channel, so notes that overlap a scoop bend with it.
        for (int step = 0; note.scooped && step <= SCOOP_STEPS; ++step) {
            const double progress = static_cast<double>(step) / SCOOP_STEPS;
            const auto bend = static_cast<int>((progress - 1) * SCOOP_SEMITONES * BEND_PER_SEMITONE);
            events.push_back({note.start + progress * SCOOP_TIME, Event::BEND, note.key, BEND_CENTRE + bend});
        }
        // Pushed after the bends, so that at the same instant the wheel is already down when the
        // note sounds.
        events.push_back({note.start, Event::PRESS, note.key, note.velocity});
        events.push_back({note.start + note.length, Event::RELEASE, note.key});
    }
    // Stability keeps the pushed order at equal times: when a note starts just as the one listed
    // before it ends on the same key, the release still comes first.
    std::ranges::stable_sort(events, {}, &Event::time);
    return events;
}

/// `held` counts the notes on each key, so that the end of one does not cut short the next that overlaps it.
void send(fluid_synth_t* synth, const Event& event, std::map<int, int>& held) {
    switch (event.kind) {
    case Event::PRESS:
        ++held[event.key];
        fluid_synth_noteon(synth, CHANNEL, event.key, event.amount);
        break;
    case Event::RELEASE:
        // Two overlapping notes on a key count 1, 2, 1, 0, and only the last release reaches the
        // synthesiser.
        if (--held[event.key] == 0)
            fluid_synth_noteoff(synth, CHANNEL, event.key);
        break;
    case Event::BEND:
        fluid_synth_pitch_bend(synth, CHANNEL, event.amount);
        break;
    }
}

// Appends samples until the signal reaches `time`, measured from its start, so rounding does not
// build up from event to event. A time already reached adds nothing.
void renderUntil(fluid_synth_t* synth, Signal& signal, double time) {
    std::array<float, 1024> left;
    std::array<float, left.size()> right;
    const std::size_t end = toSamples(time);
    while (signal.size() < end) {
        const std::size_t count = std::min(left.size(), end - signal.size());
        fluid_synth_write_float(synth, static_cast<int>(count), left.data(), 0, 1, right.data(), 0, 1);
        for (std::size_t i = 0; i < count; ++i)
            signal.push_back(left[i] + right[i]);
    }
}

} // namespace

// Members are destroyed in reverse order, so the synthesiser goes before the settings it was made
// from.
struct Sampler::Synthesiser {
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
    int font = FLUID_FAILED;
};

Sampler::Sampler() : _mSynthesiser(std::make_unique<Synthesiser>()) {
    // FluidSynth fills its shared tables when it is first used, without a lock of its own.
    static std::mutex starting;
    const std::scoped_lock lock(starting);

    auto& [settings, synth, font] = *_mSynthesiser;
    settings.reset(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setnum(settings.get(), "synth.gain", 1);
    // Sample data is loaded when a preset is selected, not for the whole font at once.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    for (const char* feature : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
        fluid_settings_setint(settings.get(), feature, 0);

    synth.reset(new_fluid_synth(settings.get()));
    if (synth)
        font = fluid_synth_sfload(synth.get(), SOUND_FONT_FILE, 0);
    // `font` keeps its initial value when no synthesiser was made, so this covers both failures.
    if (font == FLUID_FAILED)
        throw std::runtime_error("cannot load the sound font " SOUND_FONT_FILE);
}

// Defined here because unique_ptr needs the complete Synthesiser to delete it.
Sampler::~Sampler() = default;

Signal Sampler::play(Preset preset, const std::vector<Note>& notes, double length) {
    fluid_synth_t* synth = _mSynthesiser->synth.get();
    Signal signal;
    fluid_synth_all_sounds_off(synth, CHANNEL);
    renderUntil(synth, signal, SETTLING_TIME);
    // Drops the settling samples, so that time 0 of the notes is the first sample returned.
    signal.clear();

    if (fluid_synth_program_select(synth, CHANNEL, _mSynthesiser->font, preset.bank, preset.program) == FLUID_FAILED)
        throw std::runtime_error("the sound font has no program " + std::to_string(preset.program));

    std::map<int, int> held;
    for (const Event& event : eventsOf(notes)) {
        // Events past the end add no samples but are still sent, so every pressed key is released
        // before the next call.
        renderUntil(synth, signal, std::min(event.time, length));
        send(synth, event, held);
    }
    renderUntil(synth, signal, length);
    return signal;
}

} // namespace sound
