/*
 * Renders each player's notes as a separate take, mixes the takes by measured level and seat, and
 * for a loop folds the ring-out in before setting loudness.
 */
#include "tools/sound/score/Recording.h"

#include "tools/sound/score/Performance.h"

namespace sound {
namespace {

constexpr double MUSIC_LEVEL = -21;
/// Half of full scale and more is left for the effects.
constexpr double MUSIC_CEILING = -8;
constexpr double LOOP_RING_OUT = 4;

} // namespace

Stereo record(const Piece& piece, double ringOut) {
    const double length = lengthOf(piece) + ringOut;
    const std::vector<std::vector<Note>> notes = perform(piece);
    Sampler sampler;
    Mix mix(length, piece.roomDecay);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Notes come in the players' order, so one index serves both lists.
        const Player& player = piece.players[i];
        const Signal take = sampler.play(player.instrument.preset, notes[i], length);
        mix.add(take, playingLevel(take), player.seat);
    }
    return mix.mixDown();
}

Stereo recordLoop(const Piece& piece) {
    Stereo audio = record(piece, LOOP_RING_OUT);
    foldIntoLoop(audio, lengthOf(piece));
    // Measured after the fold, which changes the audio: at -27 the gain is +6. Limiting comes last
    // because that gain can lift peaks past the ceiling.
    audio.amplify(MUSIC_LEVEL - rmsLevel(audio));
    limit(audio, MUSIC_CEILING);
    return audio;
}

} // namespace sound
