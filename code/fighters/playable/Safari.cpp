// Ethiopia's fighter: the toughest, the quickest to anger and the one with the longest dash. The super move sends a
// blast from the hair to one side, then turns round and runs a second time.
#include "code/fighters/playable/Playables.h"

#include "code/fighters/FighterCreator.h"

#include <algorithm>

namespace zorvane {

using namespace vandrel;

namespace {

constexpr const SoundEffect& DASH_SOUND = playables::ETHIOPIA_DASH_SOUND;

const Character CHARACTER{
    .id = FighterId::ETHOPIA_SAFARI,
    .name = "Safari",
    .health = 1000,
    .dexteritySpeed = 10,
    .sound = DASH_SOUND,
    .creationError = "SafariFighterCreateException: Unable to create safari character!",
};

/// One of the super move's two runs.
class ElectricHair final : public SuperMove {
public:
    explicit ElectricHair(const Performer& performer)
        : SuperMove(performer), _mElectricHair(addEffect(ELECTRIC_HAIR_EFFECT)) {
        // The y axis points down, so a sprite 300 high gives 30 - 300 = -270, a point 270 above
        // the fighter's position. The facing direction decides the sign of what forward returns,
        // which mirrors the picture and sets it 100 ahead on the side faced.
        const Vec2 head = fighter().getPosition() + Vec2{0, BELOW_FRAME_TOP - sprite().height()};
        _mElectricHair->setAnchor(ROOT_OF_BLAST)
            .setScale({fighter().forward(SCALE).x, SCALE})
            .setPosition(head + fighter().forward(DISTANCE_AHEAD))
            .setVisible(false);
        provokeOthers();
    }

    void run(double, FighterActor*) override {
        keepRageEmpty();
        // Hiding the blast makes the isVisible test below pass again, so the late frames have to
        // be caught first. Otherwise frame 17 would strike a second time.
        if (frame() > LAST_BLAST_FRAME) {
            _mElectricHair->setVisible(false);
            _mElectricHair->pause();
        } else if (frame() >= STRIKE_FRAME && !_mElectricHair->isVisible()) {
            strike();
        }
    }

private:
    static constexpr int STRIKE_FRAME = 8;
    static constexpr int LAST_BLAST_FRAME = 16;
    static constexpr Vec2 ROOT_OF_BLAST{0, 0.5};
    static constexpr double SCALE = 2.5;
    static constexpr double DISTANCE_AHEAD = 100;
    static constexpr double BELOW_FRAME_TOP = 30;

    // Reached once per run of the move, since showing the blast closes the test in run. A positive
    // dot product means that the other is on the side faced: facing right, one standing 80 to the
    // right gives 80 and one 80 to the left gives -80. Zero is spared.
    void strike() {
        _mElectricHair->setVisible(true);
        _mElectricHair->play();
        for (FighterActor* other : others())
            if (EngineMath::dotProduct(other->getPosition() - fighter().getPosition(), fighter().forward(1)) > 0)
                knockDownIfUp(*other);
    }

    platform::Handle<platform::Sprite> _mElectricHair;
};

// Plays one super move as two ElectricHair runs. The state goes First, Turning, Queued, Second and
// back to First, and the base's afterSuperMove is held back until the pair is over or the second
// run is lost.
class SafariFighter final : public PlayableFighter {
public:
    explicit SafariFighter(Arena& arena) : PlayableFighter(arena, CHARACTER) {}

private:
    /// The run that is playing, or else the one that comes next.
    enum class Run { First, Turning, Queued, Second };

    static constexpr double DASH_WINDOW = 650;
    static constexpr double TURN_TIME = 50;

    std::vector<MoveDefinition> moves() override {
        // The name is put together from the animation, so COMBOSEQ1 becomes PUNCHCOMBOSEQ1. It has
        // to match an entry in PUNCH's combo list, which refers to its steps by name.
        const auto punchStep = [](const std::string& animation, std::vector<KeyCode> keys) {
            return comboStep(
                {.name = "PUNCH" + animation, .animation = animation, .part = EP_FOOT, .keys = keys, .damage = 25});
        };
        // clang-format off
        return {
            block(),
            dashBack(DASH_WINDOW),
            dashFront(DASH_WINDOW, {.factor = 0.45, .knockBack = 1, .cry = DASH_SOUND}),
            attack({.name = "KICK", .animation = "KICK", .part = EP_FOOT, .keys = {JS_X}, .damage = 10}),
            attack({.name = "PUNCH", .animation = "PUNCH", .part = EP_HAND, .keys = {JS_O}, .damage = 25,
                    .combo = {"PUNCHCOMBOSEQ1", "PUNCHCOMBOSEQ2", "PUNCHCOMBOSEQ3", "PUNCHCOMBOSEQ4"}}),
            punchStep("COMBOSEQ1", {JS_O, JS_O}),
            punchStep("COMBOSEQ2", {JS_X}),
            punchStep("COMBOSEQ3", {JS_X}),
            punchStep("COMBOSEQ4", {JS_O}),
            superMove(EP_TORSO),
            walkForwards(),
            walkBackwards(),
        };
        // clang-format on
    }

    std::unique_ptr<SuperMove> beginSuperMove(const Performer& performer) override {
        // A super move that begins in Turning or Queued counts as the second run. Entering Second
        // cancels a turn timer that is still waiting, which would otherwise queue one run more.
        if (_mRun != Run::First)
            enter(Run::Second);
        return std::make_unique<ElectricHair>(performer);
    }

    void afterSuperMove() override {
        if (_mRun == Run::First && !isFloored())
            turnForSecondRun();
        else
            finishSuperMove();
    }

    // Any move that gets into the queue first, and any hit, costs the fighter its second run.
    void watch() override {
        PlayableFighter::watch();
        const bool isBetweenRuns = _mRun == Run::Turning || _mRun == Run::Queued;
        // The queue is searched by address for the move that turnForSecondRun added. Only Queued
        // is tested, because in Second the entry has rightly left the queue.
        const bool isDropped = _mRun == Run::Queued && std::ranges::count(actor().getMoveQueue(), &secondRun()) == 0;
        if (isDropped || (isBetweenRuns && isFloored()))
            finishSuperMove();
    }

    void turnForSecondRun() {
        actor().setFacingDirection(opposite(actor().getFacingDirection()));
        // Has to come before the timer is set, since enter cancels whatever timer _mTurnTimer
        // names.
        enter(Run::Turning);
        _mTurnTimer = timers().after(TURN_TIME, [this, fighter = platform::Handle(actor())] {
            // The timer may fire after the actor is gone, so the handle is tested first.
            if (!fighter)
                return;
            enter(Run::Queued);
            fighter->addToMoveQueue(secondRun());
            fighter->setDexterityLevel(fighter->getMaxDexterityLevel());
        });
    }

    void finishSuperMove() {
        enter(Run::First);
        PlayableFighter::afterSuperMove();
    }

    void enter(Run run) {
        timers().cancel(_mTurnTimer);
        _mRun = run;
    }

    // Both runs are the same SUPER_MOVE object; only _mRun tells them apart.
    const GameMove& secondRun() const { return *actor().getActorMoves().hasMove(SUPER_MOVE); }

    Run _mRun = Run::First;
    platform::TimerId _mTurnTimer{};
};

} // namespace

std::unique_ptr<PlayableFighter> playables::ethiopia(Arena& arena) {
    return std::make_unique<SafariFighter>(arena);
}

} // namespace zorvane
