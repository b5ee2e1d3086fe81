/*
 * Cuts a text into pages and shows them one after another on a board that is built once and
 * reused. A page is turned by its timer or by the Next button, and both ways go through
 * `turnPage()`, which moves the cursor and starts the timer afresh. Skip, or the time running out
 * on the last page, leads to `finish()` and so to the end callback, which by default hides the
 * board and releases the brake.
 */
#include "code/battle/Narrator.h"

#include <algorithm>
#include <stdexcept>

namespace zorvane {
namespace {

constexpr double MILLISECONDS_IN_A_SECOND = 1000;

template <class Number>
Number positiveOr(Number value, Number fallback) {
    return value > 0 ? value : fallback;
}

// In UTF-8 each byte of the form 10xxxxxx continues a character, so a cut in front of one would
// split it.
bool isInsideCharacter(std::string_view text, std::size_t place) {
    return place < text.size() && (static_cast<unsigned char>(text[place]) & 0xC0) == 0x80;
}

/// The length of the first page of `text`, which holds at least one whole character.
std::size_t firstPageLength(std::string_view text, std::size_t pageBytes) {
    std::size_t length = std::min(pageBytes, text.size());
    // Steps back to the start of a character. If not even the first one fits, the next loop takes
    // it whole: with 2 bytes a page and a 3-byte character in front, the length goes from 2 to 1
    // and then up to 3. A page is thus never empty while text is left, and the cursor always
    // advances.
    while (length > 1 && isInsideCharacter(text, length))
        --length;
    while (isInsideCharacter(text, length))
        ++length;
    return length;
}

} // namespace

Narrator::Narrator(const BattleContext& battle, FightBrake& brake)
    : _mBattle(battle), _mBrake(brake),
      _mNarrativeImageSheet(battle.game.platform.display().loadSheet(NarratorSheetOptions)), _mTimers(battle.timers()) {
    _mNarrativeEndCallback.set([this] { stopQelNarrative(); });
}

void Narrator::playQelNarrative(Narration narration) {
    if (narration.onEnd)
        _mNarrativeEndCallback.set(std::move(narration.onEnd));
    if (narration.text.empty())
        throw std::invalid_argument("PlayQelNarrativeException: No text give!");

    const Narration defaults;
    _mNarrativePageTime = positiveOr(narration.secondsPerPage, defaults.secondsPerPage) * MILLISECONDS_IN_A_SECOND;
    _mPageBytes = static_cast<std::size_t>(positiveOr(narration.pageLength, defaults.pageLength)) + 1;
    _mNarrativeText = narration.text;
    // One byte replaces one byte, so the page cuts do not move.
    std::ranges::replace(_mNarrativeText, '\n', ' ');
    _mNarrativeCursor = 0;

    if (!_mNarrativeBoard)
        _mNarrativeBoard.emplace(
            _mBattle, _mNarrativeImageSheet, narration.mood, [this] { finish(); }, [this] { turnPage(); });
    _mBrake.apply(StopReason::Narrator);
    _mNarrativeBoard->show(narration.mood);
    turnPage();
}

void Narrator::stopQelNarrative() {
    // No board exists until a first text has been played.
    if (_mNarrativeBoard)
        _mNarrativeBoard->hide();
    _mBrake.release(StopReason::Narrator);
}

void Narrator::turnPage() {
    const std::string_view rest = std::string_view(_mNarrativeText).substr(_mNarrativeCursor);
    const std::string_view page = rest.substr(0, firstPageLength(rest, _mPageBytes));
    _mNarrativeCursor += page.size();
    _mNarrativeBoard->showPage(std::string(page), hasNextPage());
    startPageTimer();
}

void Narrator::startPageTimer() {
    // Next can turn the page before its time is up. The old timer would then still fire and cut
    // the new page short.
    _mTimers.cancel(_mPlayQelNarrativeTimer);
    _mPlayQelNarrativeTimer = _mTimers.after(_mNarrativePageTime, [this] { hasNextPage() ? turnPage() : finish(); });
}

void Narrator::finish() {
    _mTimers.cancel(_mPlayQelNarrativeTimer);
    _mNarrativeEndCallback();
}

} // namespace zorvane
