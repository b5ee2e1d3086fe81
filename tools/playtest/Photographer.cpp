/*
 * Gives whatever the game shows a name on each frame, and saves a picture once that name has stood
 * for one of its subject's delays. `watch` asks `subjectOf`, which leaves battles to
 * `battleSubjectOf`; in both, the first check that holds decides, so their order ranks the
 * subjects. A new name starts the count again, and a picture's name is used only once.
 */
#include "tools/playtest/Photographer.h"

#include "code/sheets/StageSheets.h"

#include <algorithm>
#include <optional>

namespace playtest {

using namespace zorvane;

namespace {

// Delays count from nought on a subject's first frame, so 1 is its second.
constexpr int AT_ONCE = 1;
constexpr int SETTLED = 40;
constexpr int ROLLED_UP = 540;
/// Frames into a fall, which lasts from 36 to 60 frames: falling, landing and coming to rest.
const std::vector<int> FALLING = {6, 18, 33};
/// Frames into a rise, which lasts 42 frames or more: lifting off the ground, half up and nearly standing.
const std::vector<int> RISING = {6, 21, 36};

/// Minions of one kind are told apart by a number after the kind's name; one of each kind is enough to photograph.
std::string kindOf(const vandrel::FighterActor& fighter) {
    const std::string& name = fighter.getName();
    // "Grunt12" gives "Grunt": the last character that is no digit is at 4, so five are kept. A
    // name of digits alone gives an empty one, as npos + 1 wraps to 0.
    return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

/// Whether at least half of the fighter's picture lies on the content area, which every window shows.
bool isInView(const vandrel::FighterActor& fighter) {
    std::optional<platform::Bounds> shown;
    for (const platform::DisplayObject* object : fighter.getDisplayObjects())
        if (object->isShown()) {
            const platform::Bounds box = object->contentBounds();
            shown = shown ? platform::Bounds{std::min(shown->xMin, box.xMin), std::min(shown->yMin, box.yMin),
                                             std::max(shown->xMax, box.xMax), std::max(shown->yMax, box.yMax)}
                          : box;
        }
    if (!shown)
        return false;
    // Only the width counts. A box from -40 to 60 has 60 of its 100 on the content and passes; one
    // wholly to the side gives a negative number and fails.
    const double onTheContent = std::min(shown->xMax, W) - std::max(shown->xMin, 0.0);
    return onTheContent >= shown->width() / 2;
}

/// Otherwise what it throws is off screen at once.
bool facesTheOpenStage(const vandrel::FighterActor& fighter) {
    const double ahead = (fighter.getPosition() + fighter.forward(W / 3)).x;
    return ahead > 0 && ahead < W;
}

} // namespace

Photographer::Photographer(platform::OffscreenHost& host, std::filesystem::path folder)
    : _mHost(host), _mFolder(std::move(folder)) {
    // The folder has to exist before the streams open, as they do not create it. Opening the list
    // empties one left by an earlier run.
    std::filesystem::create_directories(_mFolder);
    _mList.open(_mFolder / SHOT_LIST);
    std::ofstream(_mFolder / RENDERER_NOTE) << _mHost.rendererName();
}

void Photographer::watch(GameView game, std::uint64_t state) {
    const Subject now = subjectOf(game);
    // Counted by name alone, so two minions of a kind that fall without a frame between them share
    // one count.
    _mFramesOnShow = now.name == _mSubject ? _mFramesOnShow + 1 : 0;
    _mSubject = now.name;
    if (std::ranges::count(now.delays, _mFramesOnShow) == 0 || !now.isInView)
        return;
    const std::string name = now.delays.size() > 1 ? now.name + "-" + std::to_string(_mFramesOnShow) : now.name;
    // The name is used up only here, after the check of the view, so a fighter out of sight does
    // not spend its picture.
    if (!_mTaken.insert(name).second)
        return;
    _mHost.saveScreenshot(_mFolder / (name + ".png"));
    // Flushed line by line, so that the list keeps its pictures if the run is cut short.
    _mList << name << ' ' << game.frame() << ' ' << std::hex << state << std::dec << std::endl;
}

Photographer::Subject Photographer::subjectOf(GameView game) {
    if (game.battle())
        return battleSubjectOf(game);
    if (game.shown("CheatEnterBtnUI"))
        return {"cheats", {SETTLED}};
    if (game.shown("UnlockFighterButtonUI"))
        return {"shop", {SETTLED}};
    // Once the roll's end is above H the name changes and the count restarts, so the second
    // picture comes 40 frames later. A roll that ends before frame 540 gets no first picture.
    if (const std::optional<double> rollEnd = game.rollEnd())
        return *rollEnd < H ? Subject{std::string(game.screen()) + "-end", {SETTLED}}
                            : Subject{std::string(game.screen()), {ROLLED_UP}};
    return {std::string(game.screen()), {SETTLED}};
}

Photographer::Subject Photographer::battleSubjectOf(GameView game) {
    const Battle& battle = *game.battle();
    const std::string& stage = StagesOptions(battle.stage()).name;
    if (!game.battleOnShow())
        return {stage + "-loading", {2 * SETTLED}};
    if (battle.isPaused())
        return {"pause", {SETTLED}};
    if (battle.phase() == BattlePhase::GameOver)
        return {"game-over", {SETTLED}};
    if (battle.phase() == BattlePhase::RunWon)
        return {"won", {SETTLED}};
    if (battle.continueButton())
        return {"continue", {SETTLED}};
    if (!battle.isQelNarrativeComplete()) {
        const char* line = battle.phase() != BattlePhase::Fight ? "win" : battle.hasBossEntered() ? "boss" : "intro";
        return {stage + "-narrator-" + line, {SETTLED}};
    }
    if (const vandrel::FighterActor* fighter = game.superMover(); fighter && facesTheOpenStage(*fighter))
        return {"super-" + fighter->getName(), {20, 38, 52, 80, 150}};

    // The first fighter in the list that falls or rises decides, even out of view; others wait
    // behind it.
    for (const vandrel::FighterActor* fighter : game.fighters()) {
        if (!fighter->isRunningAnimation())
            continue;
        if (fighter->isShowing(vandrel::KO_ANIMATION))
            return {"knockout-" + kindOf(*fighter), FALLING, isInView(*fighter)};
        if (fighter->isShowing(vandrel::GETUP_ANIMATION))
            return {"rise-" + kindOf(*fighter), RISING, isInView(*fighter)};
    }
    const auto isReeling = [&](const vandrel::FighterActor* fighter) {
        return fighter != &game.player() && fighter->isShowing(vandrel::DIZZY_ANIMATION);
    };
    if (std::ranges::any_of(game.fighters(), isReeling))
        return {stage + (battle.hasBossEntered() ? "-boss" : "-minions"), {AT_ONCE}};
    // No delays, so no picture; the empty name also makes the next subject count from nought.
    return {};
}

} // namespace playtest
