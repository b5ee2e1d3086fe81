/*
 * Runs a built battle frame by frame: a hold behind the loading screen, the fight, and what plays
 * on once the ending is decided. The phase is not stored but worked out from the hold's start
 * time, the flag that ends the hold and the ending's own answers. beginHold has to come before the
 * first update, which reads that start time. While the fight is undecided, each unpaused frame
 * runs the full rules; afterwards only the walk limits and the blow effects go on.
 */
#include "code/battle/Battle.h"

#include "code/battle/QelNarrativeText.h"
#include "code/shell/SaveFile.h"
#include "comvandrelengine/classes/core/FrameStep.h"

namespace zorvane {

using namespace vandrel;

namespace {

// Both this and the music delay count from the start of the hold. The music sets in at 6000 and
// its fade lasts until 9000, so it is still rising when the hold runs out at 8000.
constexpr double LOAD_SCREEN_HOLD_TIME = 8000;
constexpr double MUSIC_DELAY = 6000;
constexpr double MUSIC_FADE_IN = 3000;
constexpr double INTRO_SECONDS = 7;

} // namespace

BattlePhase Battle::phase() const {
    if (!_mLoadScreenHoldTimeInitiate)
        return BattlePhase::Loading;
    if (!_mHoldTimeDone)
        return BattlePhase::Hold;
    if (!_mEnding->isDecided())
        return BattlePhase::Fight;
    if (_mEnding->isRunWon())
        return BattlePhase::RunWon;
    if (_mEnding->isStageWon())
        return BattlePhase::StageWon;
    return _mEnding->isGameOver() ? BattlePhase::GameOver : BattlePhase::KnockedOut;
}

std::optional<BattleExit> Battle::update() {
    if (!_mHoldTimeDone) {
        if (_mContext.clock().hasPassed(LOAD_SCREEN_HOLD_TIME, *_mLoadScreenHoldTimeInitiate))
            beginFight();
        return std::nullopt;
    }
    if (isPaused())
        return _mEnding->exit();

    _mWalk->stopScrolling();
    if (_mEnding->isDecided()) {
        // The rules have stopped, but whoever still stands plays out a move, and the winner of a run may walk.
        _mWalk->keepPlayerOnScreen();
        showBlows();
    } else {
        battleFrame();
    }
    return _mEnding->exit();
}

void Battle::beginHold() {
    GameContext& game = _mContext.game;
    game.ads.HideAd();
    _mLoadScreenHoldTimeInitiate = _mContext.clock().now();
    SaveGameProgress(game.platform, game.statistics);
    _mTimers.after(MUSIC_DELAY, [this, &game] {
        game.platform.audio().play(
            _mBattleStageMusic,
            {.channel = game.settings.GameIngameMusicChannel, .loopCount = platform::FOREVER, .fadeIn = MUSIC_FADE_IN});
    });
}

void Battle::beginFight() {
    _mHoldTimeDone = true;
    _mContext.engine().scenes.setActiveScene(_mContext.scene.getId());
    removeLoadingScreen();
    if (stageProgress() == 1)
        _mNarrator.playQelNarrative({.text = _mContext.random().pick(QelNarrativeScript::FIGHTINTRO),
                                     .secondsPerPage = INTRO_SECONDS,
                                     .pageLength = SCRIPT_PAGE_LENGTH});
}

void Battle::battleFrame() {
    GameEngineCore& engine = _mContext.engine();
    // Hits come first and knock-outs last, so health lost in this frame is on display and can
    // decide the battle before the next one.
    resolveHits();
    engine.moveAnalyzer.analyzeMove();
    _mWalk->keepPlayerOnScreen();
    engine.ai.updateAgents();
    _mDirector->update();
    _mHud->showHealth();
    _mRage->modifyFighterDexterity();
    showBlows();
    checkKnockOuts();
}

void Battle::resolveHits() {
    constexpr int OPPONENT_SLOT = 2;
    FighterStateCaster& caster = _mContext.engine().stateCaster;
    for (FighterActor* enemy : _mContext.enemies()) {
        // The enemies take turns in one slot, so each must be processed before the next replaces
        // it.
        caster.setFighter(OPPONENT_SLOT, *enemy);
        caster.processFighterForStateCast();
    }
}

// The dark of a super move, and the shaking of the scenery.
void Battle::showBlows() {
    const bool isSuperMovePlaying = _mContext.player().isShowing(SUPER_MOVE) || _mContext.boss().isShowing(SUPER_MOVE);
    _mRecord.RageDarkScreen->setVisible(isSuperMovePlaying);
    _mShake.shakeSceneManager(FRAME_STEP);
    if (!isSuperMovePlaying)
        _mShake.settle();
}

void Battle::checkKnockOuts() {
    // Both falls can be reported in the same call. Once the battle is decided, update no longer
    // comes here.
    if (hasBossEntered() && _mContext.boss().isKnockedOut())
        _mEnding->bossFell();
    if (_mContext.player().getHealthLevel() == 0)
        _mEnding->playerFell();
    if (_mEnding->isDecided())
        _mDirector->cancelBossLine();
}

} // namespace zorvane
