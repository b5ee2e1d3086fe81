// Kenya's fighter, with two quick combos. In the super move the fighter turns to a black shape against a red sky, and
// a wall of spikes rises from the ground.
#include "code/fighters/playable/Playables.h"

#include <algorithm>

namespace zorvane {

using namespace vandrel;

namespace {

const Character CHARACTER{
    .id = FighterId::KENYA_LORUN_VARUTE,
    .name = "LorunVaruto",
    .health = 900,
    .dexteritySpeed = 3,
    .creationError = "LorunVarutoFighterCreateException: Unable to create lorun varuto character!",
    .neededSheets = 2,
};

constexpr Vec2 SPIKES_START{-100, 1.5 * H};
constexpr double SPIKES_TOP = 350;
// Three tenths of the way for each update, so the fourth update passes the top and the fifth
// settles on it. If H were 600, y would go 900, 735, 570, 405, 240 and then stay at 350.
constexpr double SPIKES_RISE = 0.3 * (SPIKES_START.y - SPIKES_TOP);

/// They overshoot once before they come to rest.
void raiseSpikes(platform::DisplayObject& spikes) {
    spikes.setY(spikes.y() > SPIKES_TOP ? spikes.y() - SPIKES_RISE : SPIKES_TOP);
    // Repeated at each update, so that a sibling added or raised in the meantime does not stay in
    // front.
    spikes.toFront();
}

// Borrows the battle's dark screen for the length of the run, in another cell and another colour,
// and hands it back at the end. The spikes are made at the start but wait, hidden and without
// updates, until frame 7.
class GroundSpikes final : public QuakingSuperMove {
public:
    explicit GroundSpikes(const Performer& performer)
        : QuakingSuperMove(performer, {.amplitude = 10, .seconds = 1.5}),
          _mDarkScreen(performer.arena.battle.RageDarkScreen) {
        if (_mDarkScreen) {
            // Must be read before the insert below, which gives the screen a new parent.
            _mRageDarkOriginalParent = _mDarkScreen->parent();
            performer.scene.getCell(SCENE_MIDGROUND_LAYER).insert(_mDarkScreen->setTint(RED));
        }

        // The picture is stored on its side.
        platform::Sprite& spikes = addEffect(GROUND_SPIKES_EFFECT);
        spikes.setRotation(90).setAnchor(platform::BOTTOM_CENTER).scaleBy(SPIKES_SCALE).setPosition(SPIKES_START);
        _mGroundSpikes = addWaitingObject(spikes);
        // The capture binds to the sprite itself and not to the constructor's local name, so it
        // still holds when the updates begin after release().
        _mGroundSpikes->setUpdate([&spikes](double) { raiseSpikes(spikes); });
    }

    ~GroundSpikes() override {
        // Both handles are tested, since the screen may never have been there and either can be
        // gone when the battle ends.
        if (_mDarkScreen && _mRageDarkOriginalParent)
            _mRageDarkOriginalParent->insert(_mDarkScreen->setTint(platform::BLACK));
        // Undoes the fade that run() puts on the fighter's sprite. The fighter itself may no
        // longer exist, and fighter() would dereference an empty handle.
        if (performer().fighter)
            for (platform::Sprite* shown : fighter().getAnimationStateSet().getSharedSprites())
                shown->setTint(platform::WHITE);
    }

    void run(double dt, FighterActor*) override {
        keepRageEmpty();
        if (frame() >= QUAKE_FRAME) {
            // Goes 0.8, 0.6, 0.4, 0.2, 0 over five calls. The clamp keeps later calls from going
            // below black.
            _mFadeToBlack = std::max(_mFadeToBlack - FADE_STEP, 0.0);
            sprite().setTint(platform::Color::grey(_mFadeToBlack));
            shakeAndDrain(dt);
        }
        // The quake and the drain have been going since frame 3, so they precede the knock-down.
        // If the frame lasts several updates, release() sets the same state again and fighters
        // already down are passed over.
        if (frame() == STRIKE_FRAME) {
            release(*_mGroundSpikes);
            knockDownOthers();
        }
    }

private:
    static constexpr int QUAKE_FRAME = 3;
    static constexpr int STRIKE_FRAME = 7;
    static constexpr double FADE_STEP = 0.2;
    static constexpr double SPIKES_SCALE = 2;
    static constexpr platform::Color RED{1, 0, 0};

    platform::Handle<platform::Rectangle> _mDarkScreen;
    platform::Handle<platform::Group> _mRageDarkOriginalParent;
    platform::Handle<GameObject> _mGroundSpikes;
    double _mFadeToBlack = 1;
};

class LorunVarutoFighter final : public PlayableFighter {
public:
    explicit LorunVarutoFighter(Arena& arena) : PlayableFighter(arena, CHARACTER) {}

private:
    static constexpr double DASH_WINDOW = 650;
    static constexpr double FINISHER_LUNGE = 5;
    static constexpr double FINISHER_PUSH = 170;

    // The kick combo borrows PUNCHCOMBOSEQ2 and PUNCHCOMBOSEQ4 from the punch combo, so a change
    // to either row is felt in both.
    std::vector<MoveDefinition> moves() override {
        // Move and animation are named separately because two moves, KICKCOMBOSEQ1 and
        // PUNCHCOMBOSEQ2, share the animation COMBOSEQ2. The window of 200 replaces the usual 500,
        // so the next key has to come quickly.
        const auto quickStep = [](const char* name, const char* animation, EffectPart part, KeyCode key) {
            return comboStep(
                {.name = name, .animation = animation, .part = part, .keys = {key}, .window = 200, .damage = 25});
        };
        // clang-format off
        return {
            block(),
            dashBack(DASH_WINDOW),
            dashFront(DASH_WINDOW),
            attack({.name = "KICK", .animation = "KICK", .part = EP_FOOT, .keys = {JS_X}, .damage = 8,
                    .combo = {"KICKCOMBOSEQ1", "PUNCHCOMBOSEQ2", "PUNCHCOMBOSEQ4"}}),
            quickStep("KICKCOMBOSEQ1", "COMBOSEQ2", EP_FOOT, JS_X),
            attack({.name = "PUNCH", .animation = "PUNCH", .part = EP_HAND, .keys = {JS_O}, .damage = 10,
                    .combo = {"PUNCHCOMBOSEQ1", "PUNCHCOMBOSEQ2", "PUNCHCOMBOSEQ3", "PUNCHCOMBOSEQ4"},
                    .callbacks = {.run = running(&LorunVarutoFighter::runPunchCombo)}}),
            quickStep("PUNCHCOMBOSEQ1", "COMBOSEQ1", EP_HAND, JS_O),
            quickStep("PUNCHCOMBOSEQ2", "COMBOSEQ2", EP_HAND, JS_X),
            quickStep("PUNCHCOMBOSEQ3", "COMBOSEQ3", EP_FOOT, JS_O),
            quickStep("PUNCHCOMBOSEQ4", "COMBOSEQ4", EP_HAND, JS_O),
            superMove(EP_TORSO),
            walkForwards(),
            walkBackwards(),
        };
        // clang-format on
    }

    std::unique_ptr<SuperMove> beginSuperMove(const Performer& performer) override {
        return std::make_unique<GroundSpikes>(performer);
    }

    void runPunchCombo(double, FighterActor* victim) {
        // PUNCH lends this callback to its steps, so it is called for them too. Only the animation
        // of the last one gets past this check.
        if (!actor().isShowing("COMBOSEQ4"))
            return;
        // A fixed distance for each call, without dt: ten updates carry the fighter 50.
        advance(FINISHER_LUNGE);
        // A victim that is already out of play is neither knocked down again nor given another
        // charge sound.
        if (victim && victim->isActiveInScene()) {
            play(CHARGE_SOUND);
            knockDowns().knockDown(*victim, actor().forward(FINISHER_PUSH));
        }
    }
};

} // namespace

std::unique_ptr<PlayableFighter> playables::kenya(Arena& arena) {
    return std::make_unique<LorunVarutoFighter>(arena);
}

} // namespace zorvane
