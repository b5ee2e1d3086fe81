// The narrator as the player sees it: the dimmed battle, Qel's face, a page of text, and the Skip and Next buttons.
// It is made hidden, in the scene's UI.
#pragma once

#include "code/battle/BattleContext.h"
#include "code/sheets/NarratorSheet.h"
#include "platform/Text.h"

namespace zorvane {

class NarratorBoard {
public:
    NarratorBoard(const BattleContext& battle, platform::ImageSheetPtr faces, NarratorMood mood,
                  std::function<void()> onSkip, std::function<void()> onNext);

    /// Comes to the front and enables its buttons. The face changes only with the mood.
    void show(NarratorMood mood);
    void hide() { _mElement->hide(); }
    void showPage(std::string text, bool hasNext);

private:
    platform::Image& addFace(platform::Group& parent) const;
    vandrel::UIElement& addBoardButton(std::string name, int frame, vandrel::Vec2 corner, std::function<void()> action);

    const BattleContext& _mBattle;
    platform::ImageSheetPtr _mNarrativeImageSheet;
    NarratorMood _mMood;
    platform::Handle<platform::Group> _mGroup;
    platform::Handle<vandrel::UIElement> _mElement;
    platform::Handle<platform::Image> _mQelFaceFrame;
    platform::Handle<platform::Text> _mTextBox;
    platform::Handle<vandrel::UIElement> _mSkipNarrativeBtn;
    platform::Handle<vandrel::UIElement> _mNextNarrativeBtn;
};

} // namespace zorvane
