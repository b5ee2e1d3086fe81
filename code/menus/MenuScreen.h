// What the menu screens have in common: each builds its scene in one frame behind a loading screen, stays until it
// names its successor, and leaves the scene empty.
#pragma once

#include "code/shell/GameContext.h"
#include "code/shell/ScreenNames.h"

#include <functional>
#include <string>

namespace zorvane {

class MenuScreen : public vandrel::ApplicationState {
public:
    bool onLoadState() final;
    bool onUpdateState() final;
    bool onUnloadState() final;

protected:
    static constexpr platform::Vec2 CLOSE_BUTTON_POSITION{0.75 * W, 0.1 * H};
    static constexpr double SHADE_ALPHA = 0.6;

    MenuScreen(GameContext& game, std::string_view name, vandrel::Scene& scene, std::string loadingScreenName);

    virtual void build() = 0;
    /// One frame, unless a successor has been named.
    virtual void update() {}
    /// Lets go of whatever the visit holds outside the scene.
    virtual void release() {}

    /// Names the successor, which takes over at the next update.
    void changeState(std::string_view screen) { _mChangeState = screen; }
    /// The same, and no second choice can be made meanwhile.
    void leaveFor(std::string_view screen);

    platform::Group& background() const { return _mScene.getCell(vandrel::SCENE_BACKGROUND_LAYER); }
    platform::Group& midground() const { return _mScene.getCell(vandrel::SCENE_MIDGROUND_LAYER); }
    platform::Group& uiLayer() const { return _mScene.getLayer(vandrel::SCENE_UI_LAYER); }
    platform::Audio& audio() const { return _mGame.platform.audio(); }
    int musicChannel() const { return _mGame.settings.GameThemeMusicChannel; }

    /// A dark strip right across the midground.
    void addBand(double top);
    /// A band with the screen's title on it, at the left.
    void addHeader(platform::DisplayObject& title, double bandTop = 0.1 * H);
    vandrel::UIElement& addIconButton(std::string name, int frame, platform::Vec2 position,
                                      std::function<void()> action);
    /// Leads back to the start screen.
    vandrel::UIElement& addCloseButton(std::string name, platform::Vec2 position = CLOSE_BUTTON_POSITION);

    GameContext& _mGame;
    vandrel::Scene& _mScene;
    platform::TimerScope _mVisitTimers; ///< Cancelled when the screen is left.

private:
    std::string _mLoadingScreenName;
    std::string _mChangeState;
};

} // namespace zorvane
