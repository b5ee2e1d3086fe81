/*
 * Stacks the text blocks below the bottom edge in one group and moves that group up one step per
 * frame. build() lays out what the Roll describes, and update() names the successor once the group
 * is past the finish line, just as the skip button does earlier.
 */
#include "code/menus/RollScreen.h"

#include "code/sheets/GlobalSheet.h"
#include "code/shell/Widgets.h"

namespace zorvane {

using namespace vandrel;
using platform::Color;

namespace {

constexpr Color BACKDROP_TINT = Color::grey(0.1);
constexpr Color TEXT_COLOR = Color::grey(0.95);
constexpr double FONT_SIZE = 50;
constexpr Vec2 STEP_PER_FRAME{0, -1.0002};
constexpr double SKIP_BUTTON_ALPHA = 0.85;

} // namespace

RollScreen::RollScreen(GameContext& game, std::string_view name, std::string loadingScreenName, Roll roll)
    : MenuScreen(game, name, game.scenes.StoryScene, std::move(loadingScreenName)), _mRoll(std::move(roll)) {}

void RollScreen::build() {
    addMenuBackdrop(_mGame, background()).setTint(BACKDROP_TINT);

    _mText = uiLayer().add<platform::Group>();
    const platform::TextStyle style{
        .font = _mGame.settings.GameBaseFont, .size = FONT_SIZE, .wrapWidth = _mRoll.width, .align = _mRoll.align};
    // The first block starts at y = H and the next follows below it: with a first block 300 high
    // and a gap of 10, the second starts at H + 310.
    double top = H;
    for (const char* words : _mRoll.blocks) {
        auto& block = _mText->add<platform::Text>(words, style);
        block.setAnchor(platform::TOP_LEFT).setPosition({_mRoll.left, top}).setTint(TEXT_COLOR);
        top += block.height() + _mRoll.blockGap;
    }
    _mScene.addToUI(_mRoll.elementName, *_mText, UIKind::DisplayOnly);

    const auto skip = [this] { changeState(_mRoll.successor); };
    addIconButton("SkipCreditButtonUI", frames::SKIP_BUTTON, _mRoll.skipButtonPosition, skip).alpha(SKIP_BUTTON_ALPHA);
}

void RollScreen::update() {
    // yMax is the group's lower edge and falls as the text rises. An empty handle counts as
    // finished, so the screen cannot get stuck without text.
    if (_mText && _mText->contentBounds().yMax > _mRoll.finishLine)
        _mText->translate(STEP_PER_FRAME);
    else
        changeState(_mRoll.successor);
}

} // namespace zorvane
