// The fixture of the combat tests.
#pragma once

#include "tests/comvandrelengine/EngineTest.h"
#include "tests/support/TestFight.h"

namespace vandrel {

class FightTest : public testing::Test, public support::TestFight {
protected:
    static GameMove& moveOf(FighterActor& fighter, std::string_view name) {
        return *fighter.getActorMoves().hasMove(name);
    }
    static int frameOf(const FighterActor& fighter) { return fighter.getActiveAnimation().getCurrentFrame(); }
    static const std::string& animationOf(const FighterActor& fighter) {
        return fighter.getActiveAnimation().getName();
    }

    void closeIn() {
        standAt(foe, hero.getPosition().x + REACH);
        host.tick(2);
    }

    /// The foe kicks the hero, and the tick in which that lands is the last one run.
    void kickHero() {
        closeIn();
        queue(foe, "KICK");
        ASSERT_TRUE(runUntilEvent("foe lands KICK on hero"));
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
};

} // namespace vandrel
