// What every screen works with. Making one starts the engine and its scenes; it lasts for the whole run.
#pragma once

#include "code/shell/AdService.h"
#include "code/shell/GameStatisticsStorage.h"
#include "code/shell/GameUserSettings.h"
#include "code/shell/Preloader.h"
#include "comvandrelengine/classes/GameEngineCore.h"

namespace zorvane {

struct GameScenes {
    vandrel::Scene& BattleLoadScene;
    vandrel::Scene& LogoScene;
    vandrel::Scene& MenuScene;
    vandrel::Scene& SelectFighterScene;
    vandrel::Scene& StoryScene;
    vandrel::Scene& BattleScene;
    vandrel::Scene& SpareScene;
};

struct GameContext {
    explicit GameContext(::platform::Platform& host);

    ::platform::Platform& platform;
    vandrel::GameEngineCore engine;
    AdService ads;
    GameStatisticsStorage statistics;
    GameUserSettings settings;
    GameScenes scenes;
    ::platform::ImageSheetPtr GlobalSheetIconImageSheet;
    /// What is read and decoded ahead of the screens that need it.
    Preloader preloader;
    /// The select screen's choice, with which the battle is fought.
    FighterId FighterSelection = FighterId::GHANA_TESONA;
};

} // namespace zorvane
