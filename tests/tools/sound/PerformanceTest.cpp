/*
 * Checks perform() on a small score of a flute and congas built around one part. One test traces
 * each note of a repeating part with its ending; the other feeds in ten faulty parts and expects
 * std::invalid_argument with a telling message.
 */
#include "tools/sound/score/Performance.h"

#include <gmock/gmock.h>

namespace sound {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr double UNEVENNESS = 0.03;

/// Four bars of four pulses, a second to the pulse.
Piece pieceWith(const Part& part) {
    return {.tempo = 30,
            .metre = {.beats = 2, .pulsesPerBeat = 2},
            .mode = "F G A Bb C D E",
            .players = {{.name = "flute", .instrument = FLUTE, .chordFloor = "C4"}, {"congas", CONGAS}},
            .sections = {{.name = "verse", .bars = 4, .chart = "F | Bb C", .parts = {part}}}};
}

// Starts are matched only to within UNEVENNESS, keys exactly.
auto noteAt(double start, int key) {
    return testing::AllOf(testing::Field(&Note::start, testing::DoubleNear(start, UNEVENNESS)),
                          testing::Field(&Note::key, key));
}

TEST(Performance, APartRepeatsUntilItsEndingAndTakesItsChordsFromTheChart) {
    // The ending "x ." takes the place of the fourth bar, so the two-bar pattern gives bars 1 to
    // 3. Over Bb the chord tones from C4 up are 62, 65 and 70: "2" plays 65, and "x" all three.
    const std::vector<Note> notes = perform(pieceWith({"flute", ". Bb4 A4! - | - 2 . 2", "x ."})).front();
    EXPECT_THAT(notes, ElementsAre(noteAt(1, 70), noteAt(2, 69), noteAt(5, 65), noteAt(7, 64), noteAt(9, 70),
                                   noteAt(10, 69), noteAt(12, 62), noteAt(12, 65), noteAt(12, 70)));
    EXPECT_NEAR(notes[1].length, 3, 0.2) << "held over the bar line";
    EXPECT_NEAR(notes[5].length, 2, 0.2) << "cut short by the ending";
    EXPECT_GT(notes[1].velocity, notes[0].velocity);
}

TEST(Performance, ASlipInTheScoreIsRefusedWithItsPlace) {
    // Bb4 clashes here as its bar's only word, though the test above plays it on the second pulse
    // of the same F bar.
    const std::pair<Part, std::string> slips[]{
        {{"flute", "F4 G4 A4"}, "verse, flute: 3 words"},
        {{"congas", "o.s"}, "verse, congas: 3 pulses"},
        {{"congas", "o.z."}, "no stroke z"},
        {{"flute", "H4"}, "cannot read \"H4\""},
        {{"flute", ". - F4 ."}, "nothing to hold"},
        {{"flute", "F4 | F4 | F4"}, "3 bars do not fit"},
        {{"flute", "F4 | B4"}, "bar 2 is outside the mode"},
        {{"flute", "F3"}, "bar 1 is out of range"},
        {{"flute", "Bb4"}, "bar 1 clashes with the chord"},
        {{"tuba", "F4"}, "no such player"},
    };
    for (const auto& slip : slips)
        EXPECT_THAT([&] { perform(pieceWith(slip.first)); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(slip.second)));
}

} // namespace
} // namespace sound
