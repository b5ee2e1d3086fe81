// Offers a knocked-out player the stage again, and counts down to the game-over picture. It is up, and counting, from
// the moment that it is made.
#pragma once

#include "code/battle/FightBrake.h"
#include "platform/Text.h"

namespace zorvane {

class ContinueOverlay {
public:
    ContinueOverlay(const BattleContext& battle, FightBrake& brake);

    /// It is not in the scene's UI.
    const vandrel::UIElement& button() const { return *_mContinueButton; }
    bool wasButtonClicked() const { return _mContinueButtonClicked; }
    /// The clock's reading when the count ran out.
    std::optional<double> gameOverTime() const { return _mGameOverTimerStamp; }

private:
    void countDown();

    const BattleContext& _mBattle;
    int _mCount;
    platform::Handle<platform::Text> _mCountDownText;
    platform::Handle<platform::Image> _mGameOverImage;
    std::unique_ptr<vandrel::UIElement> _mContinueButton;
    bool _mContinueButtonClicked = false;
    std::optional<double> _mGameOverTimerStamp;
    platform::TimerScope _mTimers;
};

} // namespace zorvane
