// One stage, fought once. It owns everything that lasts for that long and builds it a step a frame, behind the loading
// screen. Destroying it, however far it has come, leaves the engine as the menus expect it.
//
// BattleLoading.cpp builds it and takes it down, and Battle.cpp runs it.
#pragma once

#include "code/battle/BattleConflictGenerator.h"
#include "code/battle/BattleEnding.h"
#include "code/battle/HitReaction.h"
#include "code/battle/PlayerWalk.h"
#include "code/battle/RageUpkeep.h"
#include "code/battle/RunOrder.h"
#include "code/battle/WorldStageCreator.h"
#include "code/shell/LoadingResourceUI.h"

namespace zorvane {

enum class BattlePhase {
    Loading,
    Hold, ///< Everything is built, and the loading screen stays up to be looked at.
    Fight,
    StageWon,
    RunWon,
    KnockedOut,
    GameOver,
};

class Battle {
public:
    /// For the run's current stage. Nothing is built yet.
    Battle(GameContext& game, FighterCreator& fighters, BattleTallies& tallies, const RunOrder& run);
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;
    ~Battle();

    /// One frame of the loading phase. After a step has thrown, the battle can only be destroyed.
    void loadNextStep();
    /// One frame of any later phase. Answers the way out when the battle is over.
    std::optional<BattleExit> update();

    /// When the boss and the player have fallen together, the win is what counts.
    BattlePhase phase() const;
    bool isPaused() const { return _mPauseMenu && _mPauseMenu->isPaused(); }
    /// Whether anything holds the fight still: the narrator, the boss's entrance, a won stage or an overlay.
    bool isHeldStill() const { return _mBrake.isApplied(); }
    StageId stage() const { return _mContext.stage; }
    int stageProgress() const { return _mContext.stageProgress; }
    const BattleRecord& record() const { return _mRecord; }
    const FighterCreator& fighters() const { return _mContext.fighters; }
    bool hasBossEntered() const { return _mDirector && _mDirector->hasBossEntered(); }
    bool isQelNarrativeComplete() const { return _mNarrator.isQelNarrativeComplete(); }
    /// Throws while the battle is loading.
    double foregroundLeftEdge() const { return _mWalk.value().foregroundLeftEdge(); }
    /// The two controls that are not in the scene's UI; null until they are built.
    const vandrel::UIElement* headIcon() const { return _mHud ? &_mHud->headIcon() : nullptr; }
    const vandrel::UIElement* continueButton() const { return _mEnding ? _mEnding->continueButton() : nullptr; }

private:
    void loadSounds();
    void startAgents();
    void showLoadingScreen();
    void buildStage();
    void buildDarkScreen();
    void buildClouds();
    void buildPlayer();
    void buildPlayerShadow();
    void buildWalk();
    void buildMinions();
    void buildBoss();
    void buildGamePad();
    void buildHudAndDirector();
    void loadMusic();
    void buildPauseMenu();
    void switchOnMultiTouch();

    void removeLoadingScreen();
    void resetScrolling();
    void releaseEngine();

    void beginHold();
    void beginFight();
    void battleFrame();
    void resolveHits();
    void showBlows();
    void checkKnockOuts();

    BattleRecord _mRecord;
    BattleContext _mContext;
    WorldStageCreator _mStageCreator;
    FightBrake _mBrake;
    Narrator _mNarrator;
    SceneShake _mShake;

    // Each of these is there from its loading step on.
    std::unique_ptr<LoadingResourceUI> _mLoadingScreen;
    std::optional<PlayerWalk> _mWalk;
    std::vector<vandrel::GamePadElement> _mGamePad;
    std::optional<BattleHud> _mHud;
    std::optional<RageUpkeep> _mRage;
    std::optional<Collectable> _mPickups;
    std::optional<HitReaction> _mHitReaction;
    std::optional<BattleConflictGenerator> _mDirector;
    platform::SoundPtr _mBattleStageMusic;
    std::optional<PauseMenu> _mPauseMenu;
    std::optional<BattleEnding> _mEnding;

    std::size_t _mStepsLoaded = 0;
    std::optional<double> _mLoadScreenHoldTimeInitiate;
    bool _mHoldTimeDone = false;
    platform::TimerScope _mTimers;
};

} // namespace zorvane
