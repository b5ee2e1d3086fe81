// Nigeria's fighter, an acrobat: a somersault kick, a kick combo that ends in a dash and a punch combo that flings.
// The super move sets off a giant explosion and plays out in slow motion.
#include "code/fighters/playable/Playables.h"

namespace zorvane {

using namespace vandrel;

namespace {

constexpr const SoundEffect& SPECIAL_MOVE_SOUND = playables::NIGERIA_SPECIAL_MOVE_SOUND;

const Character CHARACTER{
    .id = FighterId::NIGERIA_WEMBARA,
    .name = "RUWembara",
    .health = 500,
    .dexteritySpeed = 3,
    .sound = SPECIAL_MOVE_SOUND,
    .creationError = "RUWembaraFighterCreateException: Unable to create wembara character!",
};

// The constructor sets the explosion off high above the ground, and it sinks while the animation
// is short of frame 21. From then on it stays on the standing line, and every update slows the
// sprite, knocks down whoever is up, shakes and drains.
class Explosion final : public QuakingSuperMove {
public:
    explicit Explosion(const Performer& performer)
        : QuakingSuperMove(performer, {.amplitude = 15, .seconds = 1.5}), _mExplosion(addEffect(EXPLOSION_EFFECT)) {
        // Subtracting the forward vector puts the blast at the fighter's back whichever way it
        // faces. From x 400, a forward vector of 50 gives 350 and one of -50 gives 450. Only x is
        // used, as the height comes from START_Y.
        const Vec2 behind = fighter().getPosition() - fighter().forward(DISTANCE_BEHIND);
        _mExplosion->setPosition({behind.x, START_Y}).scaleBy(SCALE);
        _mExplosion->play();
        play(SPECIAL_MOVE_SOUND);
    }

    void run(double dt, FighterActor*) override {
        keepRageEmpty();
        if (frame() < STRIKE_FRAME) {
            // A speed, so a dt of 0.02 lowers it by 1.
            _mExplosion->translate({0, SINKING_SPEED * dt});
            return;
        }
        // At a quarter of the pace the remaining frames last four times as long. The drain is
        // taken per update, so a slower pace also means more damage. The base destructor sets the
        // pace back to 1.
        sprite().setTimeScale(SLOW_MOTION);
        // Called at every update and not just once, so a fighter who comes back into play before
        // the move ends is knocked down again.
        knockDownOthers();
        shakeAndDrain(dt);
        // Set outright, because how far the explosion has sunk depends on the time that the first
        // 21 frames took.
        _mExplosion->setY(STANDING_LINE);
    }

private:
    static constexpr int STRIKE_FRAME = 21;
    static constexpr double SLOW_MOTION = 0.25;
    static constexpr double DISTANCE_BEHIND = 50;
    static constexpr double START_Y = 100;
    static constexpr double SINKING_SPEED = 50;
    static constexpr double SCALE = 10;

    platform::Handle<platform::Sprite> _mExplosion;
};

class RUWembaraFighter final : public PlayableFighter {
public:
    explicit RUWembaraFighter(Arena& arena) : PlayableFighter(arena, CHARACTER) {}

private:
    static constexpr double DASH_WINDOW = 650;
    static constexpr double LEAP_SPEED = 100;
    static constexpr int TAKE_OFF_FRAME = 2;
    static constexpr double FLING_SPEED = 1500;

    // Three rows play COMBOSEQ2: SAMERSULTKICK, KICKCOMBOSEQ2 and PUNCHCOMBOSEQ2.
    // DASHFOLLOWKICKCOMBOSEQ2 only leads into the forward dash, so it needs the dashFront() row in
    // this table.
    std::vector<MoveDefinition> moves() override {
        // Lets a step join its animation part of the way in. The frame is captured by value,
        // because the callback runs long after skipTo() has returned, and the actor is fetched
        // only then because it does not exist yet while the table is built.
        const auto skipTo = [this](int firstFrame) { return [this, firstFrame] { actor().setFrame(firstFrame); }; };
        // clang-format off
        return {
            onlyByCombo(block()),
            dashBack(DASH_WINDOW),
            dashFront(DASH_WINDOW),
            attack({.name = "SAMERSULTKICK", .animation = "COMBOSEQ2", .part = EP_FOOT, .keys = {JS_RHT, JS_O},
                    .damage = 15, .callbacks = {.run = running(&RUWembaraFighter::runLeaps)}}),
            attack({.name = "KICK", .animation = "KICK", .part = EP_FOOT, .keys = {JS_X}, .damage = 15,
                    .combo = {"KICKCOMBOSEQ1", "KICKCOMBOSEQ2", "DASHFOLLOWKICKCOMBOSEQ2"}}),
            comboStep({.name = "KICKCOMBOSEQ1", .animation = "COMBOSEQ1", .part = EP_FOOT, .keys = {JS_X},
                       .damage = 15, .callbacks = {.start = skipTo(4)}}),
            comboStep({.name = "KICKCOMBOSEQ2", .animation = "COMBOSEQ2", .part = EP_FOOT, .keys = {JS_O},
                       .damage = 15, .callbacks = {.start = skipTo(2)}}),
            comboStep({.name = "DASHFOLLOWKICKCOMBOSEQ2", .animation = "DASHFOREWARD", .part = EP_FOOT, .keys = {JS_O},
                       .damage = 15, .callbacks = {.start = handOverToDash()}}),
            attack({.name = "PUNCH", .animation = "PUNCH", .part = EP_HAND, .keys = {JS_O}, .damage = 18,
                    .combo = {"PUNCHCOMBOSEQ1", "PUNCHCOMBOSEQ2", "PUNCHCOMBOSEQ3"},
                    .callbacks = {.start = whoosh(), .run = running(&RUWembaraFighter::runLeaps)}}),
            comboStep({.name = "PUNCHCOMBOSEQ1", .animation = "COMBOSEQ1", .part = EP_HAND, .keys = {JS_O},
                       .damage = 25}),
            comboStep({.name = "PUNCHCOMBOSEQ2", .animation = "COMBOSEQ2", .part = EP_FOOT, .keys = {JS_X, JS_O},
                       .damage = 25}),
            comboStep({.name = "PUNCHCOMBOSEQ3", .animation = "COMBOSEQ3", .part = EP_FOOT, .keys = {JS_O},
                       .damage = 25}),
            superMove(EP_HAND),
            walkForwards(),
            walkBackwards(),
        };
        // clang-format on
    }

    std::unique_ptr<SuperMove> beginSuperMove(const Performer& performer) override {
        return std::make_unique<Explosion>(performer);
    }

    /// The somersault, on its own or in the punch combo, and the flying kick that ends that combo.
    void runLeaps(double dt, FighterActor* victim) {
        // SAMERSULTKICK and PUNCH both use this callback, and PUNCH lends it to its steps, so the
        // animation decides what happens. While PUNCH or COMBOSEQ1 is showing, nothing does.
        const bool isSomersault = actor().isShowing("COMBOSEQ2");
        // Before frame 2 the kick has not taken off: the fighter does not advance, and a hit that
        // lands does not fling its victim.
        const bool isFinisher = actor().isShowing("COMBOSEQ3") && frame() >= TAKE_OFF_FRAME;
        if (isSomersault || isFinisher)
            advance(LEAP_SPEED * dt);
        if (isSomersault && frame() == TAKE_OFF_FRAME)
            play(WHOOSH_SOUND);
        // The victim is null at ordinary updates. One that already shows the knock-out animation
        // is not flung again by a further hit.
        if (isFinisher && victim && !victim->isShowing(KO_ANIMATION))
            knockDowns().fling(*victim, actor().forward(FLING_SPEED));
    }
};

} // namespace

std::unique_ptr<PlayableFighter> playables::nigeria(Arena& arena) {
    return std::make_unique<RUWembaraFighter>(arena);
}

} // namespace zorvane
