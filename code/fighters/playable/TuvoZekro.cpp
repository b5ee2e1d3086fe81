// South Africa's fighter. The punch combo carries its victim along and flings it away. The super move throws a fire
// bird that leaves the stage on one side and comes home from the other.
#include "code/fighters/playable/Playables.h"

namespace zorvane {

using namespace vandrel;

namespace {

constexpr const SoundEffect& SPECIAL_MOVE_SOUND = playables::SOUTH_AFRICA_SPECIAL_MOVE_SOUND;

const Character CHARACTER{
    .id = FighterId::SOUTH_AFRICA_TUVO,
    .name = "TuvoZekro",
    .health = 500,
    .dexteritySpeed = 3,
    .sound = SPECIAL_MOVE_SOUND,
    .creationError = "TuvoZekroFighterCreateException: Unable to create tuvo zekro character!",
};

/// The bird strikes with the fighter's own arm, which rides on it for the length of the move.
class FireBird final : public SuperMove {
public:
    explicit FireBird(const Performer& performer)
        : SuperMove(performer), _mPicture(addEffect(FIRE_BIRD_EFFECT)), _mFireBird(addWaitingObject(*_mPicture)) {
        _mPicture->setAnchor(PIVOT).setScale({-SCALE, SCALE}).setPosition(fighter().getPosition() - Vec2{0, HEIGHT});
        _mPicture->play();
        _mFireBird->setFacingDirection(fighter().getFacingDirection());
        _mFireBird->setUpdate([this](double dt) { fly(dt); });
        play(SPECIAL_MOVE_SOUND);
        // Switched off because run places EP_ARM itself on each call. The destructor switches it
        // on again.
        fighter().setEnableEffectPartUpdate(false);
    }

    ~FireBird() override {
        // The actor may be gone before the move is, so the handle is tested before the fighter is
        // touched.
        if (performer().fighter)
            fighter().setEnableEffectPartUpdate(true);
    }

    void run(double, FighterActor* victim) override {
        keepRageEmpty();
        fighter().getCollisionPart(EP_ARM)->setPosition(_mFireBird->getPosition());
        // Frames 15 and 16 play at 0.5 of the speed and those from 17 on at 0.35, which stretches
        // the end of the move while the bird is out. The release is called on each run from frame
        // 15 on, not just on the first.
        if (frame() >= RELEASE_FRAME) {
            sprite().setTimeScale(frame() < FOLLOW_THROUGH_FRAME ? RELEASE_PACE : FOLLOW_THROUGH_PACE);
            release(*_mFireBird);
        }
        if (victim && victim->isActiveInScene()) {
            wound(*victim, DRAIN);
            knockDown(*victim);
        }
    }

private:
    static constexpr int RELEASE_FRAME = 15;
    static constexpr double RELEASE_PACE = 0.5;
    static constexpr int FOLLOW_THROUGH_FRAME = 17;
    static constexpr double FOLLOW_THROUGH_PACE = 0.35;

    static constexpr Vec2 PIVOT{0.5, 0.93};
    static constexpr double SCALE = 1.5;
    static constexpr double HEIGHT = 50;
    static constexpr double OUTWARD_SPEED = 2000;
    static constexpr double HOMEWARD_SPEED = 1500;
    static constexpr double LEFT_EDGE = -100;
    static constexpr double RIGHT_EXIT = W + 200;
    static constexpr double RIGHT_ENTRY = W + 50;
    static constexpr int GLIDING_FRAME = 2;
    static constexpr int LANDING_FRAME = 3;
    static constexpr double LANDING_DISTANCE = 100;
    static constexpr double LANDING_SHRINK = 0.5;
    static constexpr double FADE_STEP = 0.03;

    // The wrap goes first, so the call that brings the bird round already moves it at the homeward
    // speed. With a dt of 0.02 a step is 40 on the way out and 30 on the way home.
    void fly(double dt) {
        wrapRound();
        if (_mReturnToTuvo)
            fadeTowardsHome();
        _mFireBird->translate(_mFireBird->forward((_mReturnToTuvo ? HOMEWARD_SPEED : OUTWARD_SPEED) * dt));
    }

    // The facing direction stays as it is. A bird flying right that passes W + 200 is put at -100
    // and goes on flying right, so it comes up from behind the fighter. One flying left is put at
    // W + 50 once x + width is under -100.
    void wrapRound() {
        const bool fliesRight = _mFireBird->getFacingDirection() == FACING_DIRECTION_RIGHT;
        const bool hasLeft = fliesRight ? _mPicture->x() > RIGHT_EXIT : _mPicture->x() + _mPicture->width() < LEFT_EDGE;
        if (!hasLeft)
            return;
        _mReturnToTuvo = true;
        _mPicture->setX(fliesRight ? LEFT_EDGE : RIGHT_ENTRY);
        // Paused so that the animation does not run on from the frame set next.
        _mPicture->pause();
        _mPicture->setFrame(GLIDING_FRAME);
    }

    // Both effects go by calls and not by dt. Alpha falls by 0.03 a call, so an alpha of 1 is used
    // up after 34 calls, and within 100 of the fighter the picture is scaled by 0.5 on each call
    // as well. If the actor is gone there is no distance to test, but the fade goes on.
    void fadeTowardsHome() {
        if (performer().fighter &&
            EngineMath::distance(_mFireBird->getPosition(), fighter().getPosition()) <= LANDING_DISTANCE) {
            _mPicture->setFrame(LANDING_FRAME);
            _mPicture->scaleBy(LANDING_SHRINK);
        }
        _mPicture->setAlpha(_mPicture->alpha() - FADE_STEP);
    }

    // Has to stay declared ahead of _mFireBird, which is built from it: members are initialised in
    // the order of their declaration.
    platform::Handle<platform::Sprite> _mPicture;
    platform::Handle<GameObject> _mFireBird;
    // Goes one way only: wrapRound sets it and nothing clears it, so the bird keeps its homeward
    // speed and its fade.
    bool _mReturnToTuvo = false;
};

class TuvoZekroFighter final : public PlayableFighter {
public:
    explicit TuvoZekroFighter(Arena& arena) : PlayableFighter(arena, CHARACTER) {}

private:
    static constexpr double DASH_WINDOW = 500;
    static constexpr int LUNGE_FRAME = 2;
    static constexpr double LUNGE_SPEED = 300;
    static constexpr int FINISHER_FRAME = 5;
    static constexpr double FLING_SPEED = 1500;

    std::vector<MoveDefinition> moves() override {
        // clang-format off
        return {
            block(),
            dashBack(DASH_WINDOW),
            dashFront(DASH_WINDOW),
            attack({.name = "KICK", .animation = "KICK", .part = EP_FOOT, .keys = {JS_X}, .damage = 15}),
            attack({.name = "PUNCH", .animation = "PUNCH", .part = EP_HAND, .keys = {JS_O}, .damage = 10,
                    .combo = {"PUNCHCOMBOSEQ1", "PUNCHCOMBOSEQ2", "PUNCHCOMBOSEQ3"},
                    .callbacks = {.start = whoosh(), .run = running(&TuvoZekroFighter::runPunchCombo)}}),
            comboStep({.name = "PUNCHCOMBOSEQ1", .animation = "COMBOSEQ1", .part = EP_HAND, .keys = {JS_O},
                       .damage = 10}),
            comboStep({.name = "PUNCHCOMBOSEQ2", .animation = "COMBOSEQ2", .part = EP_FOOT, .keys = {JS_O, JS_O},
                       .damage = 10}),
            comboStep({.name = "PUNCHCOMBOSEQ3", .animation = "COMBOSEQ3", .part = EP_FOOT, .keys = {JS_O},
                       .damage = 10}),
            superMove(EP_HAND),
            walkForwards(),
            walkBackwards(),
        };
        // clang-format on
    }

    std::unique_ptr<SuperMove> beginSuperMove(const Performer& performer) override {
        return std::make_unique<FireBird>(performer);
    }

    // Tells the steps of the combo apart by animation. PUNCH itself and COMBOSEQ1 get no movement
    // here; COMBOSEQ2 and COMBOSEQ3 lunge from frame 2 on.
    void runPunchCombo(double dt, FighterActor* victim) {
        const bool isSweep = actor().isShowing("COMBOSEQ2");
        const bool isLastStep = actor().isShowing("COMBOSEQ3");
        if (!(isSweep || isLastStep) || frame() < LUNGE_FRAME)
            return;
        advance(LUNGE_SPEED * dt);
        if (isSweep && frame() == LUNGE_FRAME)
            play(WHOOSH_SOUND);
        if (!victim)
            return;
        // The victim is moved by the same distance that is passed to advance, 6 at a dt of 0.02,
        // so it is carried along in front.
        victim->translate(actor().forward(LUNGE_SPEED * dt));
        // The frame test holds from frame 5 on, not just on it, so the KO_ANIMATION test is what
        // keeps a victim that already shows it from being flung again on the next call.
        if (isLastStep && frame() >= FINISHER_FRAME && !victim->isShowing(KO_ANIMATION))
            knockDowns().fling(*victim, actor().forward(FLING_SPEED));
    }
};

} // namespace

std::unique_ptr<PlayableFighter> playables::southAfrica(Arena& arena) {
    return std::make_unique<TuvoZekroFighter>(arena);
}

} // namespace zorvane
