// Egypt's fighter, with a slide, a kick combo that ends in a dash and a punch combo that climbs into the air. The
// super move is the fighter's own animation, drawn over the whole stage.
#include "code/fighters/playable/Playables.h"

#include <utility>

namespace zorvane {

using namespace vandrel;

namespace {

constexpr const SoundEffect& SPECIAL_MOVE_SOUND = playables::EGYPT_SPECIAL_MOVE_SOUND;

const Character CHARACTER{
    .id = FighterId::EGYPT_SEKHORA,
    .name = "Sekhoran",
    .health = 500,
    .dexteritySpeed = 3,
    .sound = SPECIAL_MOVE_SOUND,
    .creationError = "SekhoranFighterCreateException: Unable to create sekhoran character!",
    .neededSheets = 2,
};

/// The one super move during which rage can build again.
class Storm final : public QuakingSuperMove {
public:
    explicit Storm(const Performer& performer) : QuakingSuperMove(performer, {.amplitude = 15, .seconds = 2}) {
        play(SPECIAL_MOVE_SOUND);
    }

    // Nothing happens before frame 6. From then on each call knocks the others down and shakes the
    // stage, with no latch that would limit it to one strike.
    void run(double dt, FighterActor*) override {
        if (frame() < STRIKE_FRAME)
            return;
        knockDownOthers();
        shakeAndDrain(dt);
    }

private:
    static constexpr int STRIKE_FRAME = 6;
};

// The punch combo lifts the fighter off STANDING_LINE, so each way out of it has to lead through
// land: the stop callback of PUNCH, or watch when the fighter is floored on the way.
class SekhoranFighter final : public PlayableFighter {
public:
    explicit SekhoranFighter(Arena& arena) : PlayableFighter(arena, CHARACTER) {}

private:
    static constexpr double DASH_WINDOW = 500;
    static constexpr double CLIMB_SPEED = 300;
    // This and LAST_STEP_PUSH are distances for each call that brings a victim. Unlike
    // CLIMB_SPEED, they are not multiplied by dt.
    static constexpr double RISING_KICK_PUSH = 130;
    // COMBOSEQ3 climbs from this frame on, while COMBOSEQ2 climbs throughout.
    static constexpr int LAST_CLIMB_FRAME = 2;
    static constexpr double LAST_STEP_PUSH = 100;
    static constexpr int FINISHER_FRAME = 5;
    static constexpr double FLING_SPEED = 2500;

    // A combo lists its steps by name and the steps carry the keys, so KICK is continued with X,
    // O, X and PUNCH with O, O, X. PUNCHCOMBOSEQ2 serves both. The climbing is tied to PUNCH
    // through runPunchCombo, so the kick combo shows COMBOSEQ2 without it.
    std::vector<MoveDefinition> moves() override {
        const auto kickStep = [](const char* name, const char* animation, KeyCode key, MoveCallbacks callbacks = {}) {
            return comboStep({.name = name,
                              .animation = animation,
                              .part = EP_FOOT,
                              .keys = {key},
                              .window = 200,
                              .damage = 25,
                              .callbacks = std::move(callbacks)});
        };
        // clang-format off
        return {
            block(),
            dashBack(DASH_WINDOW),
            dashFront(DASH_WINDOW),
            // It outruns the victim that it pushes, and his body would strike it again each time it caught up.
            attack({.name = "SLIDE", .animation = "SLIDE", .part = EP_HAND, .keys = {JS_RHT, JS_X}, .step = DASH_STEP,
                    .damage = 10, .strikesOnlyWith = EP_FOOT, .callbacks = forwardDash({.knockBack = 1})}),
            attack({.name = "KICK", .animation = "KICK", .part = EP_FOOT, .keys = {JS_X}, .damage = 25,
                    .combo = {"KICKCOMBOSEQ1", "PUNCHCOMBOSEQ2", "DASHFRONTKICKCOMBOSEQ1"}}),
            kickStep("KICKCOMBOSEQ1", "COMBOSEQ2", JS_X),
            kickStep("DASHFRONTKICKCOMBOSEQ1", "DASHFOREWARD", JS_X, {.start = handOverToDash()}),
            attack({.name = "PUNCH", .animation = "PUNCH", .part = EP_HAND, .keys = {JS_O}, .damage = 25,
                    .combo = {"PUNCHCOMBOSEQ1", "PUNCHCOMBOSEQ2", "PUNCHCOMBOSEQ3"},
                    .callbacks = {.run = running(&SekhoranFighter::runPunchCombo), .stop = [this] { land(); }}}),
            kickStep("PUNCHCOMBOSEQ1", "COMBOSEQ1", JS_O),
            kickStep("PUNCHCOMBOSEQ2", "COMBOSEQ2", JS_O),
            kickStep("PUNCHCOMBOSEQ3", "COMBOSEQ3", JS_X),
            superMove(EP_HAND),
            walkForwards(),
            walkBackwards(),
        };
        // clang-format on
    }

    std::unique_ptr<SuperMove> beginSuperMove(const Performer& performer) override {
        return std::make_unique<Storm>(performer);
    }

    void watch() override {
        PlayableFighter::watch();
        // Without the flag, each watch of a floored fighter would move it to the standing line
        // again.
        if (_mIsAirborne && isFloored())
            land();
    }

    void runPunchCombo(double dt, FighterActor* victim) {
        // The sounds come before the early return, which leaves out COMBOSEQ1: that step has a
        // sound but no climb.
        if (isAt("COMBOSEQ1", 5) || isAt("COMBOSEQ2", 6) || isAt("COMBOSEQ3", FINISHER_FRAME))
            play(CHARGE_SOUND);

        const bool isRisingKick = actor().isShowing("COMBOSEQ2");
        if (!isRisingKick && !(actor().isShowing("COMBOSEQ3") && frame() >= LAST_CLIMB_FRAME))
            return;
        climb(CLIMB_SPEED * dt);
        // On frame 5 of COMBOSEQ3 the victim is flung instead of pushed. On the other climbing
        // frames of that step it is pushed by 100.
        if (victim && isAt("COMBOSEQ3", FINISHER_FRAME))
            knockDowns().fling(*victim, actor().forward(FLING_SPEED));
        else if (victim)
            victim->translate(actor().forward(isRisingKick ? RISING_KICK_PUSH : LAST_STEP_PUSH));
    }

    bool isAt(std::string_view animation, int number) const {
        return actor().isShowing(animation) && frame() == number;
    }

    // Up is negative y, so equal steps ahead and up make a slope of 45 degrees. At CLIMB_SPEED a
    // dt of 0.02 gives 6 ahead and 6 up.
    void climb(double distance) {
        actor().translate(actor().forward(distance) - Vec2{0, distance});
        _mIsAirborne = true;
    }

    // Corrects the height alone, so the ground gained in the air is kept. From 40 above the line
    // the step is +40; on the line it is 0, so a PUNCH that stops before it has climbed stays
    // where it is.
    void land() {
        actor().translate({0, STANDING_LINE - actor().getPosition().y});
        _mIsAirborne = false;
    }

    bool _mIsAirborne = false;
};

} // namespace

std::unique_ptr<PlayableFighter> playables::egypt(Arena& arena) {
    return std::make_unique<SekhoranFighter>(arena);
}

} // namespace zorvane
