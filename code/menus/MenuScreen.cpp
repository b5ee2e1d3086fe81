/*
 * Runs a visit in fixed steps that the derived screens fill in. Loading hides the scene while
 * build() fills it, updates run until a change of screen is accepted, and unloading empties the
 * scene. changeState() only stores a name, which onUpdateState() passes on.
 */
#include "code/menus/MenuScreen.h"

#include "code/sheets/GlobalSheet.h"
#include "code/shell/LoadingResourceUI.h"
#include "code/shell/Widgets.h"

namespace zorvane {

using namespace vandrel;

namespace {

constexpr double BAND_LEFT = -100;
constexpr Vec2 BAND_SIZE{1.8 * W, 0.12 * H};
constexpr double HEADER_LEFT = 0.03 * W;

} // namespace

MenuScreen::MenuScreen(GameContext& game, std::string_view name, Scene& scene, std::string loadingScreenName)
    : ApplicationState(name), _mGame(game), _mScene(scene), _mVisitTimers(game.platform.timers()),
      _mLoadingScreenName(std::move(loadingScreenName)) {}

bool MenuScreen::onLoadState() {
    _mGame.engine.scenes.setActiveScene(_mScene.getId());
    const auto loadingScreen = CreateLoadingResourceUI(_mGame, _mLoadingScreenName);
    loadingScreen->element().show();
    _mScene.hideScene();
    build();
    _mScene.showScene();
    return true;
}

bool MenuScreen::onUpdateState() {
    _mGame.preloader.update();
    // A name set inside update() is passed on in this same frame. While one is waiting, update()
    // is not called.
    if (_mChangeState.empty())
        update();
    // A refused request keeps the name, so it is tried again next frame. Clearing it after success
    // lets a later visit begin without a successor.
    if (!_mGame.engine.states.setApplicationState(_mChangeState))
        return true;
    _mChangeState.clear();
    return false;
}

bool MenuScreen::onUnloadState() {
    // Timers go first, so that no callback of this visit reaches what release() and clearScene()
    // take away.
    _mVisitTimers.cancelAll();
    release();
    _mScene.clearScene();
    return true;
}

void MenuScreen::leaveFor(std::string_view screen) {
    changeState(screen);
    _mScene.setEnableUI(false);
}

void MenuScreen::addBand(double top) {
    addShade(midground(), {BAND_LEFT, top}, BAND_SIZE, SHADE_ALPHA);
}

void MenuScreen::addHeader(platform::DisplayObject& title, double bandTop) {
    addBand(bandTop);
    midground().insert(title);
    title.setAnchor(platform::CENTER);
    // The anchor is the centre, so half the width is added to bring the left edge to HEADER_LEFT.
    // With the default top of 0.1 * H, the centre lies at 0.16 * H.
    title.setPosition({HEADER_LEFT + title.contentBounds().width() / 2, bandTop + BAND_SIZE.y / 2});
}

UIElement& MenuScreen::addIconButton(std::string name, int frame, Vec2 position, std::function<void()> action) {
    return addButton(_mScene, std::move(name), addIcon(_mGame, uiLayer(), frame, position), std::move(action));
}

UIElement& MenuScreen::addCloseButton(std::string name, Vec2 position) {
    return addIconButton(std::move(name), frames::CLOSE_BUTTON, position, [this] { leaveFor(screens::START); });
}

} // namespace zorvane
