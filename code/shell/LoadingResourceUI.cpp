/*
 * Builds the loading screen as one hidden group in the active scene's UI, from either a plain
 * black shade or a backdrop with the battle's pictures, and a line of text on top of the rest. Two
 * things then run by themselves: a timer that adds dots to the text, and the update of the name
 * plate, which flies to its place. The object holds the scene that was active when it was made, so
 * its destructor takes the element out of that scene even if another has become active since.
 */
#include "code/shell/LoadingResourceUI.h"

#include "code/sheets/LoadScreenSheet.h"
#include "code/shell/Widgets.h"
#include "comvandrelengine/classes/core/EngineError.h"

namespace zorvane {

using namespace vandrel;
using platform::DisplayObject;
using platform::Group;

namespace {

constexpr std::string_view MAP_NAME = "LoadScreenMap";
constexpr Vec2 GROUP_POSITION{-100, 0};
constexpr Vec2 TEXT_MARGIN{50, 30};
constexpr double FONT_SIZE = 70;
constexpr double DOT_INTERVAL = 600;
constexpr double PLATE_MARGIN = 50;
constexpr double BAR_ALPHA = 0.85;

/// The name plate's update: it sweeps in from the right, fading in as it slows, and then never quite stops.
class FlyIn {
public:
    static constexpr double START_DISTANCE = 1000;

    FlyIn(DisplayObject& plate, Vec2 target)
        : _mPlate(plate), _mTargetPos(target), _mOriginalDistance(FADE_START_X - target.x) {}

    // Each call covers the share dt / ARRIVE_TIME of what is left: with a dt of 0.009 that is a
    // tenth, so 1000 becomes 900, then 810. The steps shrink with the distance, which gives the
    // slowing.
    void operator()(double dt) {
        const double distance = EngineMath::distance(_mPlate->position(), _mTargetPos);
        const double step = distance / ARRIVE_TIME * dt;
        if (!_mTravelSlowSpeed && distance > ARRIVAL_DISTANCE) {
            _mPlate->translate({-step, 0}).setAlpha(1 - distance / _mOriginalDistance);
            return;
        }
        // The step of the first frame within ARRIVAL_DISTANCE is kept, and from then on it alone
        // moves the plate. Without it, the plate would drift more than 1 past its target, count as
        // far away again and sweep off with growing steps.
        if (!_mTravelSlowSpeed)
            _mTravelSlowSpeed = step;
        _mPlate->translate({-*_mTravelSlowSpeed * DRIFT_FACTOR, 0}).setAlpha(1);
    }

private:
    // The x at which the plate would be fully transparent. It starts nearer than that,
    // START_DISTANCE from its target, so its first alpha is 1 - 1000 / (2 * W - target.x).
    static constexpr double FADE_START_X = 2 * W;
    static constexpr double ARRIVE_TIME = 0.09;
    static constexpr double ARRIVAL_DISTANCE = 1;
    static constexpr double DRIFT_FACTOR = 1.03;

    platform::Handle<DisplayObject> _mPlate;
    Vec2 _mTargetPos;
    double _mOriginalDistance;
    std::optional<double> _mTravelSlowSpeed;
};

void addNamePlate(GameSceneManager& scenes, const EnvironmentMap& map, Group& group, int frame) {
    DisplayObject& plate = map.createDisplayObject(group, frame).setAnchor(platform::TOP_LEFT).scaleBy(1.5);
    const Vec2 target{W - plate.width() - PLATE_MARGIN, 0.1 * H};
    GameObject& object = *scenes.createGameObject("LoadFighterNameObject", plate);
    // Only x differs from the target, as the update moves the plate along x alone.
    object.setPosition(target + Vec2{FlyIn::START_DISTANCE, 0});
    object.setUpdate(FlyIn(plate, target));
    group.insert(plate);
}

void addBattlePictures(GameSceneManager& scenes, const EnvironmentMap& map, Group& group, FighterId fighter,
                       StageId stage) {
    DisplayObject& picture = map.createDisplayObject(group, LoadScreenFighterRows(stage).stagePicture);
    picture.setAnchor(platform::TOP_LEFT).scaleBy(1.5).setPosition({0.3 * W, 0.2 * H});
    DisplayObject& portrait = map.createDisplayObject(group, LoadScreenFighterRows(fighter).portrait);
    portrait.setAnchor(platform::BOTTOM_LEFT).scaleBy(1.7).setPosition({0, H});
    addNamePlate(scenes, map, group, LoadScreenFighterRows(fighter).namePlate);
    // Replaces the top-left anchor that `addShade` sets. With the anchor a tenth along its width
    // of 2 * W, the bar runs from -0.2 * W to 1.8 * W, and its lower edge lies at H.
    addShade(group, {0, H}, {2 * W, 0.18 * H}, BAR_ALPHA).setAnchor({0.1, 1});
}

} // namespace

LoadingResourceUI::LoadingResourceUI(GameContext& game, const std::string& name, const LoadingScreenContent& content)
    : _mGame(game), _mScene(*game.engine.scenes.getActiveScene()),
      _mStartingText(content.text.empty() ? "Loading..." : content.text), _mLoadingUpdateTimer(game.platform.timers()) {
    // Checked before anything is added to the scene: a constructor that throws gets no destructor
    // call to take it out again.
    if (name.empty())
        throw EngineError("CreateLoadingResourceUIException: Unable to create loading screen. No name given! Please "
                          "specify Unique name in project");
    Group& group = _mScene.getLayer(SCENE_UI_LAYER).add<Group>();
    group.setPosition(GROUP_POSITION).setVisible(false);
    _mElement = _mScene.addToUI(name, group, UIKind::DisplayOnly);

    const EnvironmentMap& map = game.engine.maps.loadMap(LoadScreenSheetOptions, MAP_NAME);
    if (content.fighter)
        map.createDisplayObject(group, LOAD_SCREEN_BACKDROP).setAnchor(platform::TOP_LEFT);
    else
        addShade(group, {}, {2 * W, 2 * H}, 1);
    // The pictures need both values. A fighter alone gives the bare backdrop, a stage alone the
    // black shade.
    if (content.fighter && content.stage)
        addBattlePictures(game.engine.scenes, map, group, *content.fighter, *content.stage);

    _mLoadScreenUIText =
        group.add<platform::Text>(_mStartingText, platform::TextStyle{.font = game.settings.GameBaseFont,
                                                                      .size = FONT_SIZE,
                                                                      .align = platform::TextAlign::Right});
    // Worked out once, from the size of the starting text; `addDot` changes the text but not this
    // position.
    _mLoadScreenUIText->setAnchor(platform::TOP_LEFT)
        .setPosition(Vec2{W, H} - _mLoadScreenUIText->size() - TEXT_MARGIN);
    // The callback holds `this`, so the object must stay at its address. `CreateLoadingResourceUI`
    // hands out a pointer to it, which can be moved while the object stays put.
    _mLoadingUpdateTimer.every(DOT_INTERVAL, [this] { addDot(); });
}

LoadingResourceUI::~LoadingResourceUI() {
    if (_mElement)
        _mScene.removeFromUI(_mElement->getName());
    _mGame.engine.maps.removeMap(MAP_NAME);
}

// "Wait" becomes "Wait.", "Wait.." and "Wait...", and the fourth call starts over. A starting text
// that already holds three dots is set again unchanged.
void LoadingResourceUI::addDot() {
    if (_mLoadScreenUIText)
        _mLoadScreenUIText->setText(getText().find("...") == std::string::npos ? getText() + '.' : _mStartingText);
}

std::unique_ptr<LoadingResourceUI> CreateLoadingResourceUI(GameContext& game, const std::string& name,
                                                           LoadingScreenContent content) {
    return std::make_unique<LoadingResourceUI>(game, name, content);
}

} // namespace zorvane
