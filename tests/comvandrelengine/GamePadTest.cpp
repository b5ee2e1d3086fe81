/*
 * Plays the pad with simulated fingers and checks which moves the hero makes of them. A finger
 * event goes through the platform input to a touchable UI element, then through that key's
 * callback to the analyzer, which records taps, times held directions and queues moves for the
 * hero. Forwards and backwards depend on the fighter's facing, and the hero starts out facing
 * right. The finger id is the key code, so several buttons can be down at once.
 */
#include "tests/comvandrelengine/FightTest.h"

namespace vandrel {
namespace {

using platform::TouchEvent;
using platform::TouchPhase;
using testing::Contains;

/// Each key is a button with a finger of its own.
class GamePad : public FightTest {
protected:
    GamePad() {
        std::vector<GamePadElement> pad;
        for (const KeyCode key : {JS_LFT, JS_RHT, JS_X, JS_O, JS_SQR}) {
            auto& plate = stage().add<platform::Rectangle>(Vec2{100, 100});
            plate.setX(150.0 * static_cast<double>(pad.size()));
            buttons[key] = &scene.addToUI(std::to_string(key), plate, UIKind::Touchable);
            // A key is lit from its Began until a phase of any other kind. accepts is looked up on
            // each touch, so a test can swap it later; false keeps the tap from being recorded.
            pad.push_back({buttons[key], key, [this, key](UIElement&, const TouchEvent& touch) {
                               isLit[key] = touch.phase == TouchPhase::Began;
                               return accepts();
                           }});
        }
        analyzer.initialize(std::move(pad), hero);
    }

    Vec2 middleOf(KeyCode key) { return buttons[key]->getDisplayObject().contentBounds().center(); }
    void press(KeyCode key) {
        input.fingerDown(key, middleOf(key));
        host.tick();
    }
    void hold(KeyCode key) {
        press(key);
        host.run(GameMoveAnalyzer::HOLD_TIME);
    }
    void release(KeyCode key) {
        input.fingerUp(key, middleOf(key));
        host.tick();
    }
    void tap(std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys)
            host.tap(middleOf(key), key);
    }

    GameMoveAnalyzer& analyzer = engine.moveAnalyzer;
    platform::Input& input = engine.platform.input();
    std::map<KeyCode, UIElement*> buttons;
    std::map<KeyCode, bool> isLit;
    std::function<bool()> accepts = [] { return true; };
};

TEST_F(GamePad, ATapsMoveIsOnScreenInTheTickOfTheRelease) {
    press(JS_X);
    EXPECT_EQ(animationOf(hero), "STANCE");
    release(JS_X);
    // Looks at the sprite itself, as the move must be on screen by this tick and not just queued.
    const platform::Sprite& sprite = *hero.getActiveAnimation().getSprite();
    EXPECT_EQ(sprite.sequence().name, "KICK");
    EXPECT_TRUE(sprite.isShown() && sprite.isPlaying());

    tap({JS_O});
    host.run(2 * MOVE_TIME);
    EXPECT_THAT(events, ElementsAre("hero start KICK", "hero stop KICK"));
}

TEST_F(GamePad, TwoQuickTapsForwardDashWhicheverWayTheFighterFaces) {
    tap({JS_RHT, JS_RHT});
    EXPECT_EQ(animationOf(hero), "DASHFRONT");
    host.run(MOVE_TIME);

    hero.setFacingDirection(FACING_DIRECTION_LEFT);
    tap({JS_RHT, JS_RHT});
    EXPECT_EQ(animationOf(hero), "STANCE");
    tap({JS_LFT});
    // A gap of 300 still makes a dash; the next test shows that 500 does not.
    host.run(300);
    tap({JS_LFT});
    EXPECT_EQ(animationOf(hero), "DASHFRONT");
}

TEST_F(GamePad, ASlowSecondTapOrTheEndOfAnyonesMoveSpoilsADash) {
    tap({JS_RHT});
    host.run(500);
    tap({JS_RHT});
    EXPECT_EQ(animationOf(hero), "STANCE");

    analyzer.clearInputs();
    queue(foe, "PUNCH");
    // The first tap falls shortly before the punch ends and the second right after it. That is
    // close enough for a dash, so it is the foe's stop that forgets the first tap.
    host.run(MOVE_TIME - 100);
    tap({JS_RHT});
    ASSERT_TRUE(runUntilEvent("foe stop PUNCH"));
    tap({JS_RHT});
    EXPECT_EQ(animationOf(hero), "STANCE");
}

TEST_F(GamePad, AHeldDirectionTurnsAndWalksUntilAnyRelease) {
    hold(JS_LFT);
    EXPECT_EQ(hero.getFacingDirection(), FACING_DIRECTION_LEFT);
    EXPECT_EQ(hero.getPosition().x, 250);
    host.run(3 * MOVE_TIME);
    EXPECT_EQ(hero.getFighterState(), FS_MOVING_AROUND);

    // This release ends the walk even with the finger on JS_LFT still down, and the tap does not
    // become a kick.
    tap({JS_X});
    EXPECT_EQ(animationOf(hero), "STANCE");
    EXPECT_THAT(events, ElementsAre("hero start WALK1", "hero stop WALK1"));
}

TEST_F(GamePad, AKickTappedEarlyInAHoldKeepsTheFighterFromTurningOrWalking) {
    press(JS_LFT);
    // The release of JS_X calls off the pending hold check, so the finger left on JS_LFT neither
    // turns nor moves the hero.
    tap({JS_X});
    host.run(3 * MOVE_TIME);
    EXPECT_EQ(hero.getFacingDirection(), FACING_DIRECTION_RIGHT);
    EXPECT_EQ(hero.getPosition().x, 300);
    EXPECT_THAT(events, ElementsAre("hero start KICK", "hero stop KICK"));
}

TEST_F(GamePad, PunchWithBackwardsBlocksAndWithForwardsDoesNothing) {
    press(JS_O);
    // Forwards with JS_O held is neither a walk nor a block, so nothing starts.
    hold(JS_RHT);
    EXPECT_THAT(events, IsEmpty());
    release(JS_RHT);

    hold(JS_LFT);
    host.run(3 * MOVE_TIME);
    EXPECT_EQ(hero.getFighterState(), FS_DEFENCE);
    EXPECT_EQ(hero.getFacingDirection(), FACING_DIRECTION_RIGHT);
    // Lifting JS_O alone ends the block, while JS_LFT is still down.
    release(JS_O);
    EXPECT_EQ(hero.getFighterState(), FS_STANCE);
    EXPECT_THAT(events, ElementsAre("hero start BLOCK", "hero stop BLOCK"));
}

TEST_F(GamePad, TapsChainAComboOneStepAtATime) {
    tap({JS_SQR, JS_O});
    ASSERT_TRUE(runUntilEvent("hero start STEP1"));
    tap({JS_X});
    host.run(3 * MOVE_TIME);
    EXPECT_THAT(takeEvents(),
                ElementsAre("hero start COMBO", "hero start STEP1", "hero start STEP2", "hero stop COMBO"));

    // JS_X is not the step that follows COMBO directly, so it is dropped and does not even kick.
    tap({JS_SQR, JS_X});
    host.run(2 * MOVE_TIME);
    EXPECT_THAT(events, ElementsAre("hero start COMBO", "hero stop COMBO"));
}

TEST_F(GamePad, AFingerThatSlidesOffEndsTheWalkAndCountsWhenItLifts) {
    hold(JS_RHT);
    // The finger may stray 20 from where it went down; 21 ends the walk. Lifting it afterwards
    // still records one input.
    input.fingerMove(JS_RHT, middleOf(JS_RHT) + Vec2{0, 20});
    host.tick();
    EXPECT_EQ(animationOf(hero), "WALK1");
    input.fingerMove(JS_RHT, middleOf(JS_RHT) + Vec2{0, 21});
    host.tick();
    EXPECT_EQ(animationOf(hero), "STANCE");
    release(JS_RHT);
    EXPECT_EQ(analyzer.getInputs().size(), 1U);
}

TEST_F(GamePad, TapsAreDroppedWhileDizzyOrRefusedAndKeptWhileGettingUp) {
    // FS_RECOVERING must stay last: the one input it keeps is the one still counted after the
    // refused tap below.
    for (const auto& [state, kept] : {std::pair{FS_DIZZY, 0U}, {FS_KNOCKOUT, 0U}, {FS_RECOVERING, 1U}}) {
        hero.setFighterState(state);
        tap({JS_X});
        EXPECT_EQ(analyzer.getInputs().size(), kept) << state;
    }
    accepts = [] { return false; };
    tap({JS_X});
    EXPECT_EQ(analyzer.getInputs().size(), 1U);
    EXPECT_THAT(hero.getMoveQueue(), IsEmpty());
}

TEST_F(GamePad, NoWalkOrBlockOutlastsItsFingers) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"pause", [this] { analyzer.pause(); }},
        {"disabled pad", [this] { scene.setEnableUI(false); }},
        {"lost focus", [this] { input.cancelAll(); }},
    };
    // Twelve runs: each interruption hits a walk and a block, once begun and once still waiting
    // for HOLD_TIME. A begun move gives a start and a stop, a waiting one must give neither.
    for (const auto& [name, interrupt] : interruptions) {
        for (const bool blocks : {false, true}) {
            for (const bool hasStarted : {false, true}) {
                SCOPED_TRACE(testing::Message() << name << ", blocks " << blocks << ", started " << hasStarted);
                // The hero still faces right in each run, so JS_LFT is backwards and blocks with
                // JS_O, while JS_RHT walks.
                const KeyCode direction = blocks ? JS_LFT : JS_RHT;
                if (blocks)
                    press(JS_O);
                hasStarted ? hold(direction) : press(direction);
                interrupt();
                release(direction);
                release(JS_O);
                analyzer.resume();
                scene.setEnableUI(true);
                host.run(MOVE_TIME);

                EXPECT_EQ(hero.getFighterState(), FS_STANCE);
                EXPECT_EQ(takeEvents().size(), hasStarted ? 2U : 0U);
                // Both keys must have heard of the end of their touch, or they would stay lit.
                EXPECT_FALSE(isLit[direction] || isLit[JS_O]);
            }
        }
    }
}

TEST_F(GamePad, AFingerHeldAcrossAPauseIsNoTapWhenItLifts) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"pause", [this] { analyzer.pause(); }},
        {"disabled pad", [this] { scene.setEnableUI(false); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        const auto interruptAndGoOn = [&] {
            interrupt();
            host.tick();
            analyzer.resume();
            scene.setEnableUI(true);
            host.tick();
        };

        press(JS_O);
        hold(JS_LFT);
        interruptAndGoOn();
        release(JS_O);
        release(JS_LFT);
        EXPECT_THAT(analyzer.getInputs(), IsEmpty());
        host.run(MOVE_TIME);
        EXPECT_THAT(takeEvents(), ElementsAre("hero start BLOCK", "hero stop BLOCK"));

        hold(JS_RHT);
        interruptAndGoOn();
        release(JS_RHT);
        EXPECT_THAT(analyzer.getInputs(), IsEmpty());
        // Had the release above counted, this tap would be the second of a pair and start a dash.
        tap({JS_RHT});
        EXPECT_EQ(animationOf(hero), "STANCE");
        host.run(MOVE_TIME);
        EXPECT_THAT(takeEvents(), ElementsAre("hero start WALK1", "hero stop WALK1"));

        // The same fingers, down again after the resume.
        analyzer.clearInputs();
        tap({JS_RHT, JS_RHT});
        EXPECT_EQ(animationOf(hero), "DASHFRONT");
        host.run(MOVE_TIME);
        tap({JS_O});
        EXPECT_EQ(animationOf(hero), "PUNCH");
        host.run(MOVE_TIME);
        takeEvents();
    }
}

TEST_F(GamePad, ANewDirectionPressReplacesTheOlderHoldCheck) {
    press(JS_RHT);
    host.tick(2);
    press(JS_LFT);
    host.tick(3);
    EXPECT_THAT(events, IsEmpty());
    release(JS_LFT);
    // JS_RHT is still down, but its check was replaced and does not come back when JS_LFT lifts.
    host.run(MOVE_TIME);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(GamePad, AReleaseAfterAHitStopsTheWalkButNotTheFall) {
    hero.setHealthLevel(25);
    hold(JS_RHT);
    kickHero();
    release(JS_RHT);
    EXPECT_THAT(events, Contains("hero stop WALK1"));
    host.run(MOVE_TIME);
    EXPECT_EQ(animationOf(hero), "KO");
    EXPECT_EQ(frameOf(hero), 10);
}

TEST_F(GamePad, AWalkThatAHitHasEndedDoesNotCutALaterComboShort) {
    hold(JS_RHT);
    kickHero();
    ASSERT_TRUE(runUntilEvent("hero stop WALK1"));
    queue(hero, "COMBO");
    host.tick();
    // The finger from the walk is still down. This release must not end COMBO as if the walk were
    // still on, or STEP1 could not follow.
    tap({JS_O});
    EXPECT_TRUE(runUntilEvent("hero start STEP1"));
}

TEST_F(GamePad, ATappedBlockEndsByItselfOrAtTheNextRelease) {
    // Both fingers are up already, so the block ends by time: it still stands 50 before
    // TAPPED_BLOCK_TIME and is gone 50 later.
    tap({JS_LFT, JS_O});
    host.run(GameMoveAnalyzer::TAPPED_BLOCK_TIME - 50);
    EXPECT_EQ(hero.getFighterState(), FS_DEFENCE);
    host.run(50);
    EXPECT_EQ(hero.getFighterState(), FS_STANCE);

    tap({JS_LFT, JS_O, JS_X});
    EXPECT_EQ(hero.getFighterState(), FS_STANCE);
    // JS_X has just ended the second block early; what remains of its time must not cut this walk
    // short.
    hold(JS_RHT);
    host.run(MOVE_TIME);
    EXPECT_EQ(animationOf(hero), "WALK1");
}

TEST_F(GamePad, ATappedBlockThatIsPausedBeforeItStartsNeverStarts) {
    // An inactive fighter does not start its queue, so the block is still waiting when the pause
    // comes. If the pause did not drop it, it would start on the tick below.
    hero.setActiveInScene(false);
    tap({JS_LFT, JS_O});
    analyzer.pause();
    hero.setActiveInScene(true);
    host.tick();
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(GamePad, AKeysCallbackMayEndTheFight) {
    press(JS_X);
    press(JS_O);
    accepts = [this] {
        analyzer.finalize();
        scene.clearScene();
        return true;
    };
    // The pause ends held touches through the keys' callbacks, so the analyzer is finalized and
    // the scene cleared from inside pause, with two fingers down. The callback sets isLit before
    // it calls accepts, so JS_X is dark even then.
    analyzer.pause();
    host.run(MOVE_TIME);
    EXPECT_FALSE(isLit[JS_X]);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(GamePad, EveryButtonNeedsAKeyOfItsOwn) {
    const std::string failure = "GameMoveAnalyzerInitializeException: Unable to initialize GameMoveAnalyzer. ";
    EXPECT_ERROR(analyzer.initialize({{buttons[JS_X]}}, hero), failure + "UIElement does not have jskey member!");
    // The fixture has already mapped this button, and JS_O too.
    EXPECT_ERROR(analyzer.initialize({{buttons[JS_X], JS_O}}, hero),
                 failure + "UIElement with mapping already exists!");
}

} // namespace
} // namespace vandrel
