/*
 * Turns the short attack rows of the fighters into full move definitions, and supplies the block
 * and the two walks. comboStep builds on attack and onlyByCombo, so a change to attack reaches
 * every combo step as well.
 */
#include "code/fighters/kit/MoveRows.h"

namespace zorvane {

using namespace vandrel;

namespace {

constexpr double BLOCK_WINDOW = 800;
constexpr double WALK_WINDOW = 500;

// The name serves as the animation's name too, so the two must match.
MoveDefinition walk(const std::string& name, KeyCode key) {
    return {.name = name,
            .animation = name,
            .part = EP_FOOT,
            .type = DIRECTION_MOVE,
            .keys = {{key, WALK_WINDOW}},
            .maxGap = WALK_WINDOW,
            .onlyByCombo = true};
}

} // namespace

MoveDefinition attack(Attack row) {
    KeySequence keys;
    // Each key gets the row's one window, which is also the longest gap: right then X with a
    // window of 300 becomes {right, 300}, {X, 300} and a maxGap of 300.
    for (const KeyCode key : row.keys)
        keys.emplace_back(key, row.window);
    // A row without a run callback gets one that does nothing, so every attack leaves here with
    // run set.
    if (!row.callbacks.run)
        row.callbacks.run = [](double, FighterActor&, const GameMove&, FighterActor*) {};
    // Members are initialised in the order written, so isCombo is read while row.combo still holds
    // its steps; after the move on the next line it could no longer be relied on.
    return {.name = std::move(row.name),
            .animation = std::move(row.animation),
            .part = row.part,
            .keys = std::move(keys),
            .maxGap = row.window,
            .step = {row.step, 0},
            .damage = row.damage,
            .isCombo = !row.combo.empty(),
            .comboSteps = std::move(row.combo),
            .strikesOnlyWith = row.strikesOnlyWith,
            .callbacks = std::move(row.callbacks)};
}

MoveDefinition comboStep(Attack row) {
    // Besides being reachable only through a combo, the step requires the fighter to be in
    // FS_ACTION.
    MoveDefinition step = onlyByCombo(attack(std::move(row)));
    step.requiredState = FS_ACTION;
    return step;
}

MoveDefinition onlyByCombo(MoveDefinition move) {
    move.onlyByCombo = true;
    return move;
}

// Left and then O, each with the 800 window, on the torso part.
MoveDefinition block() {
    return {.name = "BLOCK",
            .animation = "BLOCK",
            .part = EP_TORSO,
            .type = DEFENCE_MOVE,
            .keys = {{JS_LFT, BLOCK_WINDOW}, {JS_O, BLOCK_WINDOW}},
            .maxGap = BLOCK_WINDOW};
}

MoveDefinition walkForwards() {
    return walk("WALK1", JS_RHT);
}

MoveDefinition walkBackwards() {
    return walk("WALK2", JS_LFT);
}

} // namespace zorvane
