// Tells a text page by page on the narrator's board, and holds the fight still until it has run out or is skipped.
#pragma once

#include "code/battle/FightBrake.h"
#include "code/battle/NarratorBoard.h"

namespace zorvane {

/// A time or a length that is not above 0 becomes the default.
struct Narration {
    std::string_view text;
    double secondsPerPage = 5;
    int pageLength = 50; ///< A page holds one byte more than this, or fewer where that would split a character.
    NarratorMood mood = NarratorMood::Story;
    std::function<void()> onEnd; ///< Takes the place of `stopQelNarrative`, for later texts too.
};

class Narrator {
public:
    Narrator(const BattleContext& battle, FightBrake& brake);

    /// A text that is still running gives way to the new one.
    void playQelNarrative(Narration narration);
    /// Hides the board and lets go of the fight.
    void stopQelNarrative();
    bool isQelNarrativeComplete() const { return !_mTimers.isPending(_mPlayQelNarrativeTimer); }

private:
    bool hasNextPage() const { return _mNarrativeCursor < _mNarrativeText.size(); }
    void turnPage();
    void startPageTimer();
    void finish();

    const BattleContext& _mBattle;
    FightBrake& _mBrake;
    platform::ImageSheetPtr _mNarrativeImageSheet; ///< Loaded with the battle, so that no fight waits for it.
    std::optional<NarratorBoard> _mNarrativeBoard; ///< Built for the battle's first text.

    std::string _mNarrativeText;
    std::size_t _mNarrativeCursor = 0; ///< The next page's first byte.
    std::size_t _mPageBytes = 0;
    double _mNarrativePageTime = 0;
    vandrel::Overridable<> _mNarrativeEndCallback;

    platform::TimerScope _mTimers;
    platform::TimerId _mPlayQelNarrativeTimer{};
};

} // namespace zorvane
