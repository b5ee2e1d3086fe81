/*
 * Turns a character's data, its figure and its moves into an actor in a scene. The sheets are
 * loaded and the moves' callbacks wrapped first, then the actor is created from them, and last its
 * speeds, sprites and collision frames are set. An unknown scene or a missing needed sheet throws
 * before the actor exists, so neither leaves one behind.
 */
#include "code/fighters/Character.h"

#include "code/sheets/FighterFigure.h"
#include "comvandrelengine/classes/core/EngineError.h"

#include <algorithm>

namespace zorvane {

using namespace vandrel;

namespace {

constexpr Vec2 BODY_BOUNDS{20, 20};

AnimationStateSet loadAnimations(const Character& character, platform::Display& display) {
    const FighterFigure& figure = fighterFigure(character.id);
    std::map<const platform::SheetLayout*, platform::ImageSheetPtr> sheets;
    for (const FighterSheet& sheet : figure.sheets) {
        // Read before the sheet is added, so the size counts the sheets loaded so far. With
        // neededSheets at 1, the first sheet sees 0 < 1 and must load; the second sees 1 < 1 and
        // may come back null.
        const bool isNeeded = sheets.size() < character.neededSheets;
        sheets[sheet.layout] = display.loadSheet(*sheet.layout);
        if (isNeeded && !sheets[sheet.layout])
            throw EngineError(character.creationError);
    }

    std::vector<AnimationState> states;
    for (const FighterAnimation& animation : figure.animations)
        states.emplace_back(sheets.at(animation.layout), animation.sequence);
    return AnimationStateSet(std::move(states));
}

void setUpSprites(FighterActor& fighter, const FighterFigure& figure) {
    for (const FighterSheet& sheet : figure.sheets) {
        // Only the sprite of the sheet's first animation is set up, so each sheet of a figure must
        // have at least one animation.
        const auto first = std::ranges::find(figure.animations, sheet.layout, &FighterAnimation::layout);
        platform::Sprite& sprite = *fighter.hasAnimationWithName(first->sequence.name)->getSprite();
        // A negative horizontal scale flips the art: a mirrored sheet of scale 2 gets {-2, 2}.
        sprite.setAnchor(sheet.anchor).setScale({sheet.mirrored ? -sheet.scale : sheet.scale, sheet.scale});
    }
}

/// The scene may keep an actor for longer than the arena keeps what its callbacks act on.
template <class... Arguments>
void confineTo(Arena& arena, std::function<void(Arguments...)>& callback) {
    // An empty callback must stay empty, for a wrapper would look set and throw when it called the
    // empty function inside.
    if (!callback)
        return;
    callback = [battle = platform::Handle(arena), act = std::move(callback)](Arguments... arguments) {
        if (battle)
            act(arguments...);
    };
}

} // namespace

FighterActor& buildFighter(const Character& character, std::vector<MoveDefinition> moves, Arena& arena, Scene& scene) {
    GameEngineCore& engine = arena.engine;
    // The scene must be the very one registered under its id, because createActor below is given
    // only the id.
    if (engine.scenes.hasScene(scene.getId()) != &scene)
        throw EngineError(character.creationError);
    AnimationStateSet animations = loadAnimations(character, engine.platform.display());
    if (character.sound)
        arena.battle.Effects.load(*character.sound);

    // Done before the moves are handed over to the MoveTable.
    for (MoveDefinition& move : moves) {
        confineTo(arena, move.callbacks.start);
        confineTo(arena, move.callbacks.run);
        confineTo(arena, move.callbacks.stop);
    }
    FighterActor& fighter = *engine.scenes.createActor<FighterActor>(
        scene.getId(), FighterSetup{character.name, character.health, character.health, BODY_BOUNDS},
        MoveTable(std::move(moves)), std::move(animations));
    const FighterFigure& figure = fighterFigure(character.id);
    fighter.WalkSpeed = figure.walkSpeed;
    fighter.DexteritySpeed = character.dexteritySpeed;
    fighter.setOnReturnToStance([&analyzer = engine.moveAnalyzer] { analyzer.clearInputs(); });

    setUpSprites(fighter, figure);
    for (const auto& [animation, keyFrames] : FighterCollisionAnimations().at(figure.keyFrameKey))
        fighter.setAnimStateCollisionRegions(animation, keyFrames);
    return fighter;
}

} // namespace zorvane
