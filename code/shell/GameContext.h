// What every screen works with. Making one starts the engine and its scenes; it lasts for the whole run.
#pragma once

#include "code/shell/AdService.h"
#include "code/shell/GameStatisticsStorage.h"
#include "code/shell/GameUserSettings.h"
#include "comvandrelengine/classes/GameEngineCore.h"

#include <vector>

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

    /// Starts decoding the sheet of the screen that comes next; the one prepared before is let go.
    void prepareComingSheet(const ::platform::SheetLayout& layout);

    ::platform::Platform& platform;
    vandrel::GameEngineCore engine;
    AdService ads;
    GameStatisticsStorage statistics;
    GameUserSettings settings;
    GameScenes scenes;
    ::platform::ImageSheetPtr GlobalSheetIconImageSheet;
    /// Held only so that the fighter-select sheet stays decoded for the whole run. It is the largest picture of the
    /// menus, and its screen follows the story and every won stage: decoding it there would hold up the change.
    ::platform::ImageSheetPtr residentSelectSheet;
    /// The sheet of a screen that is sure to come soon, held from then until that screen has taken it, so that it is
    /// decoded by the time that the screen is first drawn and no frame has to wait for it.
    ::platform::ImageSheetPtr comingSheet;
    /// Held from the logo on, so that every screen that puts up a loading screen while it builds, and every battle's
    /// loading screen, finds it decoded. Loading it then, and not at the end of a fight, keeps the fights free of
    /// reading files.
    ::platform::ImageSheetPtr residentLoadScreenSheet;
    /// The chosen fighter's sheets, read one a frame while the fight button's shake runs and held until the battle has
    /// made its fighter, so that the frame that makes it reads no file.
    std::vector<::platform::ImageSheetPtr> comingFighterSheets;
    /// The select screen's choice, with which the battle is fought.
    FighterId FighterSelection = FighterId::GHANA_TESONA;
};

} // namespace zorvane
