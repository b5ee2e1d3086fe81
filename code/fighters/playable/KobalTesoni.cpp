// Ghana's fighter: short, slow and tough. A kick chains into a head-butt, the punch combo has five more steps, and
// the super move lights a row of flames along the ground.
#include "code/fighters/playable/Playables.h"

namespace zorvane {

using namespace vandrel;

namespace {

// Names the sound once for its two uses: CHARACTER carries it, and ParticleRow plays it as the
// move begins.
constexpr const SoundEffect& SPECIAL_MOVE_SOUND = playables::GHANA_SPECIAL_MOVE_SOUND;

const Character CHARACTER{
    .id = FighterId::GHANA_TESONA,
    .name = "KobalTesonni",
    .health = 700,
    .dexteritySpeed = 8,
    .sound = SPECIAL_MOVE_SOUND,
    .creationError = "KobalTesonniFighterCreateException: Unable to create tesonni character!",
};

// The constructor lays out the whole row unseen, strike() lights it on frame 7, and the frames
// after that shake the stage and drain the others. Frame 7 itself does not drain.
class ParticleRow final : public QuakingSuperMove {
public:
    explicit ParticleRow(const Performer& performer) : QuakingSuperMove(performer, {.amplitude = 10, .seconds = 1.5}) {
        for (int i = 0; i < PARTICLES; ++i) {
            platform::Sprite& particle = addEffect(PARTICLE_EFFECT);
            // The particles stand 50 apart, so the tenth is 450 to the right of ROW_START. The
            // negative x scale mirrors every second one. Anchored at the bottom, they grow upwards
            // from the height at which the fighter stands when the move begins.
            particle.setAnchor(platform::BOTTOM_CENTER)
                .setPosition({ROW_START + i * SPACING, fighter().getPosition().y})
                .setScale({i % 2 == 0 ? SCALE : -SCALE, SCALE})
                .setVisible(false);
            // The base class keeps its own list of effects private, so strike() needs these
            // handles to reach the particles.
            _mParticleObject.emplace_back(particle);
        }
        play(SPECIAL_MOVE_SOUND);
    }

    void run(double dt, FighterActor*) override {
        keepRageEmpty();
        // The animation can stay on this frame for several updates, and strike() then runs again.
        // Fighters who are already down are passed over by knockDownOthers().
        if (frame() == STRIKE_FRAME)
            strike();
        else if (frame() > STRIKE_FRAME)
            shakeAndDrain(dt);
    }

private:
    static constexpr int STRIKE_FRAME = 7;
    static constexpr int PARTICLES = 10;
    static constexpr double ROW_START = 0.15 * W;
    static constexpr double SPACING = 50;
    static constexpr double SCALE = 2;

    void strike() {
        knockDownOthers();
        for (const auto& particle : _mParticleObject) {
            particle->setVisible(true);
            particle->play();
        }
    }

    std::vector<platform::Handle<platform::Sprite>> _mParticleObject;
};

class KobalTesonniFighter final : public PlayableFighter {
public:
    explicit KobalTesonniFighter(Arena& arena) : PlayableFighter(arena, CHARACTER) {}

private:
    static constexpr double DASH_WINDOW = 500;
    static constexpr double PUNCH_STEP = 50;
    static constexpr double PUNCH_PUSH = PUNCH_STEP / 2;
    static constexpr double LUNGE_SPEED = 300;
    static constexpr int FINISHER_FRAME = 3;
    static constexpr double FINISHER_SPEED = 100;
    // Comes to 150, six times the 25 of PUNCH_PUSH.
    static constexpr double FINISHER_PUSH = 3 * PUNCH_STEP;

    // The names in a combo list have to match rows of this table. HEADBUTT hands over to the
    // forward dash as it starts, so it also relies on the dashFront() row being here.
    std::vector<MoveDefinition> moves() override {
        // The number makes both names: "2" gives the move COMBOSEQ2 and the animation
        // COMBOSEQUENCE2. These steps set no run callback, so PUNCH lends them runPunchCombo(),
        // which tells them apart by animation. Renaming an animation here means changing the
        // checks there.
        const auto punchStep = [this](const std::string& number, KeyCode key) {
            return comboStep({.name = "COMBOSEQ" + number,
                              .animation = "COMBOSEQUENCE" + number,
                              .part = EP_HAND,
                              .keys = {key},
                              .damage = 25,
                              .callbacks = {.start = whoosh()}});
        };
        // clang-format off
        return {
            onlyByCombo(block()),
            dashBack(DASH_WINDOW),
            dashFront(DASH_WINDOW, {.factor = 0.25}),
            attack({.name = "KICK", .animation = "KICK", .part = EP_FOOT, .keys = {JS_X}, .damage = 10,
                    .combo = {"HEADBUTT"}, .callbacks = {.start = whoosh()}}),
            onlyByCombo(attack({.name = "HEADBUTT", .animation = "DASHFOREWARD", .part = EP_FOOT, .keys = {JS_X, JS_X},
                                .damage = 10, .callbacks = {.start = handOverToDash()}})),
            attack({.name = "PUNCH", .animation = "PUNCH", .part = EP_HAND, .keys = {JS_O}, .step = PUNCH_STEP,
                    .damage = 25, .combo = {"COMBOSEQ1", "COMBOSEQ2", "COMBOSEQ3", "COMBOSEQ4", "COMBOSEQ5"},
                    .callbacks = {.start = whoosh(), .run = running(&KobalTesonniFighter::runPunchCombo)}}),
            punchStep("1", JS_O),
            punchStep("2", JS_X),
            punchStep("3", JS_X),
            punchStep("4", JS_O),
            punchStep("5", JS_X),
            superMove(EP_TORSO),
            walkForwards(),
            walkBackwards(),
        };
        // clang-format on
    }

    std::unique_ptr<SuperMove> beginSuperMove(const Performer& performer) override {
        return std::make_unique<ParticleRow>(performer);
    }

    // Runs at each update of the punch and its steps, and with a victim when a hit lands. The
    // second step lunges throughout, while the last moves only on frames 3 and 4. Both are speeds:
    // a dt of 0.02 gives 6 for the lunge and 2 for the finisher.
    void runPunchCombo(double dt, FighterActor* victim) {
        const bool isLastStep = actor().isShowing("COMBOSEQUENCE5");
        if (actor().isShowing("COMBOSEQUENCE2"))
            advance(LUNGE_SPEED * dt);
        else if (isLastStep && (frame() == FINISHER_FRAME || frame() == FINISHER_FRAME + 1))
            advance(FINISHER_SPEED * dt);

        // Only a victim that is caught in a move of its own is driven back.
        const GameMove* interrupted = victim ? victim->getActiveMove() : nullptr;
        // With no victim, or a victim without a move, the pointer is null and must not be asked
        // for its type. A victim in a defence move holds its ground.
        if (!interrupted || interrupted->getMoveType() == DEFENCE_MOVE)
            return;
        // Earlier steps push by 25 and leave the victim standing. The last knocks it down from
        // frame 3 on. A hit before that frame does neither, and a victim already showing the
        // knock-out animation is left as it is.
        if (!isLastStep)
            victim->translate(actor().forward(PUNCH_PUSH));
        else if (frame() >= FINISHER_FRAME && !victim->isShowing(KO_ANIMATION))
            knockDowns().knockDown(*victim, actor().forward(FINISHER_PUSH));
    }
};

} // namespace

std::unique_ptr<PlayableFighter> playables::ghana(Arena& arena) {
    return std::make_unique<KobalTesonniFighter>(arena);
}

} // namespace zorvane
