/*
 * Checks how a table of moves finds the one that fits the recorded keys, and which moves it
 * refuses. The tests hand checkRegistry() key records with chosen times, the gap between them and
 * a clock, so no engine or input device is needed. A move is found when its keys, their time
 * windows and the gap all fit.
 */
#include "tests/comvandrelengine/EngineTest.h"

namespace vandrel {
namespace {

MoveDefinition moveWith(std::string name, KeySequence keys, double maxGap = 500) {
    return {.name = std::move(name), .animation = "ANY", .part = EP_HAND, .keys = std::move(keys), .maxGap = maxGap};
}

void advance(platform::Clock& clock, int ticks) {
    for (int tick = 0; tick < ticks; ++tick)
        clock.advance();
}

TEST(MoveTables, KeysMatchUpToTheEndOfTheirWindowAndGapAtAnyTimeOfTheClock) {
    const MoveTable table({moveWith("DASH", {{JS_RHT, 800}, {JS_RHT, 200}})});
    // Ticks between the two releases, and since the second.
    const std::tuple<int, int, bool> cases[] = {{30, 0, true}, {31, 0, false}, {30, 12, true}, {5, 13, false}};
    platform::Clock clock;
    // Each round starts at a later reading, where adding up ticks may round differently. A match
    // right at the limit must not depend on that.
    for (int round = 0; round < 200; ++round) {
        // A tick is about 16.7 ms, so 30 ticks reach the gap of 500 and 12 reach the window of
        // 200. Both still match, while 31 and 13 ticks are too late.
        for (const auto& [gap, wait, matches] : cases) {
            const double first = clock.now();
            advance(clock, gap);
            const double second = clock.now();
            advance(clock, wait);
            ASSERT_EQ(table.checkRegistry({{JS_RHT, first}, {JS_RHT, second}}, second - first, clock) != nullptr,
                      matches)
                << gap << " and " << wait << " ticks from " << first;
        }
    }
}

TEST(MoveTables, AHoldEntryWantsItsKeyHeldLongEnough) {
    const MoveTable table({moveWith("CHARGE", {{JS_O, 300, true}})});
    // Held from 1000 to 1300, the key reaches the 300 wanted; one less does not.
    EXPECT_TRUE(table.checkRegistry({{JS_O, 1300, false, 1000}}, 0, {}));
    EXPECT_FALSE(table.checkRegistry({{JS_O, 1299, false, 1000}}, 0, {}));
}

TEST(MoveTables, AComboStepMatchesOnlyAsTheCandidateButKeepsABufferAlive) {
    MoveDefinition step = moveWith("STEP", {{JS_X, 500}});
    step.onlyByCombo = true;
    const MoveTable table(
        {step, moveWith("JAB", {{JS_O, 500}}), moveWith("CROSS", {{JS_O, 500}}), moveWith("JAB", {})});

    // JAB and CROSS share a key, and the earlier one wins. The second JAB, which has no keys, must
    // not replace the first, or CROSS would be found here.
    EXPECT_EQ(table.checkRegistry({JS_O}, 0, {}), table.hasMove("JAB"));
    EXPECT_EQ(table.checkRegistry({JS_X}, 0, {}), nullptr);
    EXPECT_EQ(table.checkRegistry({JS_X}, 0, {}, table.hasMove("STEP")), table.hasMove("STEP"));
    // With a candidate given, other moves are not considered, although JAB would fit this key.
    EXPECT_EQ(table.checkRegistry({JS_O}, 0, {}, table.hasMove("STEP")), nullptr);
    // STEP cannot be matched on its own, but its keys still count as the start of something.
    EXPECT_TRUE(table.isMovePatternAvailable({JS_X}));
    EXPECT_FALSE(table.isMovePatternAvailable({JS_X, JS_X}));
}

TEST(MoveTables, ABadMoveIsRefusedWithItsReason) {
    // The part is left out, and that is enough for a refusal.
    EXPECT_ERROR(GameMove({.name = "JAB", .animation = "JAB"}),
                 "GameMoveNewException: Unable to create new move instance!");
    MoveDefinition combo = moveWith("COMBO", {});
    combo.isCombo = true;
    EXPECT_ERROR(GameMove{combo},
                 "GameMoveNewException: Move specified as a combo but no combo list given to param comboSeqNames!");
    combo.comboSteps = {"UPPERCUT"};
    // The steps of a combo are looked up by name in the table, which holds nothing but COMBO here.
    EXPECT_ERROR(MoveTable({combo})._prepareMoves(), "Move UPPERCUT not found!");
}

} // namespace
} // namespace vandrel
