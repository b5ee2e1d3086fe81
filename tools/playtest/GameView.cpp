/*
 * Answers questions about the running game by reading it afresh at each call; it keeps nothing but
 * a reference to the game. The screen's name and the battle on show come back empty or null when
 * there is none, while the questions about fighters dereference the battle, so battleOnShow() has
 * to be asked before them.
 */
#include "tools/playtest/GameView.h"

#include "code/ai/AgentNames.h"
#include "code/battle/Enemies.h"

#include <sstream>

namespace playtest {

using namespace vandrel;
using namespace zorvane;

std::string_view GameView::screen() const {
    const ApplicationState* current = context().engine.states.getCurrentState();
    return current ? std::string_view(current->getName()) : std::string_view();
}

// Null stands both for an element the active scene lacks and for one that is hidden.
const platform::DisplayObject* GameView::shown(std::string_view elementName) const {
    const UIElement* element = context().engine.scenes.getActiveScene()->hasUIElement(elementName);
    return element && element->getDisplayObject().isShown() ? &element->getDisplayObject() : nullptr;
}

std::optional<double> GameView::rollEnd() const {
    for (const char* name : {"ScrollingText", "ScrollingIntroText"})
        if (const platform::DisplayObject* text = shown(name))
            return text->contentBounds().yMax;
    return std::nullopt;
}

const Battle* GameView::battleOnShow() const {
    const bool isOnShow =
        battle() && battle()->phase() != BattlePhase::Loading && battle()->phase() != BattlePhase::Hold;
    return isOnShow ? battle() : nullptr;
}

// A battle that is held still keeps its Fight phase, so the phase alone would not do.
bool GameView::isFighting() const {
    return battle() && battle()->phase() == BattlePhase::Fight && !battle()->isHeldStill();
}

std::vector<const FighterActor*> GameView::fighters() const {
    const std::vector<FighterActor*> all = battle()->fighters()._getAllFighters();
    return {all.begin(), all.end()};
}

bool GameView::isWaitingBoss(const FighterActor& fighter) const {
    // Compared by address: it is this very fighter, not one of the same name or kind.
    return &fighter == battle()->record().StageBoss.get() && !battle()->hasBossEntered();
}

bool GameView::isBossHesitating() const {
    const FighterActor* boss = battle()->record().StageBoss.get();
    // The record may hold no boss, so the null test must come before the others, which dereference
    // it.
    if (!boss || !battle()->hasBossEntered() || !boss->isActiveInScene())
        return false;
    const double x = boss->getPosition().x;
    const AIObject* agent = context().engine.ai.getAIObject(agentNameOf(*boss));
    return !isOffLeftEdge(x) && !isOffRightEdge(x) && agent && agent->isEnabled() &&
           agent->getCurrentState()->getName() == cognitiveStateNameOf(*boss);
}

const FighterActor* GameView::superMover() const {
    for (const FighterActor* fighter : fighters())
        if (fighter->isShowing(SUPER_MOVE))
            return fighter;
    return nullptr;
}

std::string GameView::describe() const {
    std::ostringstream text;
    text << "  on " << screen();
    // While the battle is loading or on hold, or there is none, the report ends with the screen,
    // as fighters() needs a battle.
    if (!battleOnShow())
        return text.str();
    for (const FighterActor* fighter : fighters()) {
        text << "\n  " << fighter->getName() << " at " << fighter->getPosition().x << ", " << fighter->getPosition().y
             << " facing " << fighter->getFacingDirection() << ", health " << fighter->getHealthLevel() << ", state "
             << fighter->getFighterState() << ", showing " << fighter->getActiveAnimation().getName() << ", "
             << fighter->getMoveQueue().size() << " queued" << (fighter->isActiveInScene() ? "" : ", out of play");
        const AIObject* agent = context().engine.ai.getAIObject(agentNameOf(*fighter));
        // A fighter without an agent, or with a disabled one, gets its line without a sequence.
        if (agent && agent->isEnabled())
            text << ", in " << agent->getCurrentState()->getActiveSequence()->getName();
    }
    return text.str();
}

} // namespace playtest
