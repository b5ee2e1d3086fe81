/*
 * Cuts one picture file into two layouts, six faces for the battle's board and a single one for
 * the story screen, and picks the board's frames for a mood.
 */
#include "code/sheets/NarratorSheet.h"

#include <utility>

namespace zorvane {
namespace {

// Shared by both layouts: it is frame 3 on the board but frame 1 on the story screen.
constexpr platform::FrameRect TELLING_FACE{509, 0, 491, 340};

platform::SheetLayout narratorSheet(std::vector<platform::FrameRect> frames) {
    return {"game_assets/qelnarrativeset.png", 2048, 1024, std::move(frames)};
}

} // namespace

const platform::SheetLayout NarratorSheetOptions = narratorSheet({
    {0, 0, 507, 340},
    {1004, 0, 467, 328},
    TELLING_FACE,
    {0, 342, 375, 341},
    {1483, 0, 464, 343},
    {385, 343, 373, 338},
});

const platform::SheetLayout StoryNarratorSheetOptions = narratorSheet({TELLING_FACE});

std::vector<int> narratorFaces(NarratorMood mood) {
    switch (mood) {
    case NarratorMood::Loss:
        return {1, 2};
    case NarratorMood::Win:
        return {4, 5, 6};
    case NarratorMood::Story:
        break;
    }
    return {3};
}

} // namespace zorvane
