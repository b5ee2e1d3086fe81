// Two plain fighters on the real physics, under a screen that resolves hits, reads the pad and ticks the agents. The
// hero faces right and the foe left, too far apart to touch. What their moves do is noted in `events`, as in
// "hero start KICK", "hero lands KICK on foe" and "hero stop KICK".
//
// Moves: PUNCH (O), KICK (X), DASHFRONT (forward twice), BLOCK (back, O), SUPERMOVE (triangle), WALK1, WALK2, and
// COMBO (square), which STEP1 (O) and STEP2 (X) follow. Each plays an animation of its own name, of ten frames.
#pragma once

#include "tests/support/TestEngine.h"

namespace support {

class TestFight : public TestEngine {
public:
    static constexpr double GROUND = 600;
    /// Fighters that face each other at this distance touch with a punch or a kick, and not otherwise.
    static constexpr double REACH = 180;
    /// Milliseconds for one pass of any animation.
    static constexpr double MOVE_TIME = 500;
    static constexpr double WALK_SPEED = 120;

    explicit TestFight(platform::HeadlessOptions options = {});

    /// Its parts touch those of the other side, 1 or 2. It is not registered for collision yet.
    vandrel::FighterActor& makeFighter(const std::string& name, int side);
    static void queue(vandrel::FighterActor& fighter, std::string_view move);
    static void standAt(vandrel::FighterActor& fighter, double x) { fighter.setPosition({x, GROUND}); }
    /// False when it has not been noted within the time.
    bool runUntilEvent(const std::string& event, double milliseconds = 2 * MOVE_TIME);

    std::vector<std::string> events;
    vandrel::FighterActor& hero;
    vandrel::FighterActor& foe;

private:
    class Screen final : public vandrel::ApplicationState {
    public:
        explicit Screen(vandrel::GameEngineCore& engine) : ApplicationState("Fight"), _mEngine(engine) {}
        bool onUpdateState() override;

    private:
        vandrel::GameEngineCore& _mEngine;
    };

    vandrel::MoveCallbacks notingCallbacks(const std::string& fighter, const std::string& move);

    Screen _mScreen{engine};
};

} // namespace support
