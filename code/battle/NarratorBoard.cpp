/*
 * Builds the narrator's display as one group, so that a single element shows and hides all of it.
 * The constructor lays the parts out in a chain: the face's height places the board, and the
 * board's y places the buttons. After that the owner calls `show()` for each text and `showPage()`
 * for each page, while the two buttons only pass presses on to the callbacks they were given.
 */
#include "code/battle/NarratorBoard.h"

#include "code/sheets/GlobalSheet.h"
#include "code/shell/Widgets.h"

namespace zorvane {

using namespace vandrel;
using platform::Group;
using platform::Image;

namespace {

constexpr double DIM_ALPHA = 0.75;
// The face is anchored at its bottom left, so it stands on the lower edge of the screen and begins
// 100 units beyond the left one.
constexpr Vec2 FACE_CORNER{-100, H};

constexpr double BOARD_X = 0.52 * W;
/// The y of the board's centre is the face's height and this much more.
constexpr double BOARD_DROP = 5;
constexpr double BOARD_STRETCH = 1.5;

constexpr double FONT_SIZE = 60;
constexpr double TEXT_WIDTH = 0.65 * W;
constexpr double TEXT_TOP = 0.32 * H;

constexpr double BUTTON_SCALE = 0.8;
constexpr double BUTTON_DROP = 60;
constexpr double SKIP_X = 0.7 * W;
constexpr double NEXT_X = 0.6 * W;

} // namespace

NarratorBoard::NarratorBoard(const BattleContext& battle, platform::ImageSheetPtr faces, NarratorMood mood,
                             std::function<void()> onSkip, std::function<void()> onNext)
    : _mBattle(battle), _mNarrativeImageSheet(std::move(faces)), _mMood(mood), _mGroup(battle.uiLayer().add<Group>()),
      _mElement(battle.scene.addToUI("NarrativeUI", *_mGroup, UIKind::DisplayOnly)) {
    Group& group = *_mGroup;
    // The shade spans from -2.5 to 2.5 screen widths and heights, well past every edge of the
    // screen.
    addShade(group, {-2.5 * W, -2.5 * H}, {5 * W, 5 * H}, DIM_ALPHA);
    Image& board = group.add<Image>(battle.game.GlobalSheetIconImageSheet, frames::NARRATOR_BOARD);
    _mTextBox = group.add<platform::Text>(
        "", platform::TextStyle{.font = battle.game.settings.GameBaseFont, .size = FONT_SIZE, .wrapWidth = TEXT_WIDTH});
    // Anchored at the middle of its top edge, the text stays centred on the board and a longer
    // page grows downwards only.
    _mTextBox->setTint(platform::BLACK).setAnchor({0.5, 0}).setPosition({BOARD_X, TEXT_TOP});
    _mQelFaceFrame = addFace(group);
    board.setHeight(board.height() * BOARD_STRETCH).setPosition({BOARD_X, _mQelFaceFrame->height() + BOARD_DROP});

    const double top = board.y() + BUTTON_DROP;
    _mSkipNarrativeBtn = addBoardButton("SkipNarrativeUIButton", frames::SKIP_BUTTON, {SKIP_X, top}, std::move(onSkip));
    _mNextNarrativeBtn = addBoardButton("NextNarrativeUIButton", frames::NEXT_BUTTON, {NEXT_X, top}, std::move(onNext));
    hide();
}

void NarratorBoard::show(NarratorMood mood) {
    // The mood is stored before the new face is added because `addFace()` chooses by `_mMood`.
    // With an unchanged mood the face picked earlier stays, even where the mood has several.
    if (mood != _mMood) {
        _mMood = mood;
        _mQelFaceFrame->remove();
        _mQelFaceFrame = addFace(*_mGroup);
    }
    _mBattle.scene.addToUI(*_mElement);
    _mElement->show();
    _mSkipNarrativeBtn->setEnabled(true);
    _mNextNarrativeBtn->setEnabled(true);
}

void NarratorBoard::showPage(std::string text, bool hasNext) {
    _mTextBox->setText(std::move(text));
    // On the last page there is nothing to turn to, which leaves Skip and the page's timer to end
    // the text.
    _mNextNarrativeBtn->getDisplayObject().setVisible(hasNext);
}

Image& NarratorBoard::addFace(Group& parent) const {
    Image& face = parent.add<Image>(_mNarrativeImageSheet, _mBattle.random().pick(narratorFaces(_mMood)));
    face.setAnchor(platform::BOTTOM_LEFT).setPosition(FACE_CORNER);
    return face;
}

// A button lies in the board's group, so that it is hidden with it and takes no touches then.
UIElement& NarratorBoard::addBoardButton(std::string name, int frame, Vec2 corner, std::function<void()> action) {
    Image& image = addIcon(_mBattle.game, *_mGroup, frame, corner);
    image.scaleBy(BUTTON_SCALE);
    UIElement& button = addButton(_mBattle.scene, std::move(name), image, std::move(action));
    // This comes after `addButton()`, so that the image ends up in the board's group whatever
    // parent it was given on the way.
    _mGroup->insert(image);
    return button;
}

} // namespace zorvane
