/*
 * Turns written pitch and chord names into numbers. One reader takes the letter and its sharp or
 * flat, and hands back the rest of the name, which is an octave digit for a pitch and a quality
 * for a chord. Note sets keep only the key modulo twelve, so the octave of a root does not matter.
 */
#include "tools/sound/score/Harmony.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

/// Each natural stands at its distance from C in semitones.
constexpr std::string_view NATURALS = "C D EF G A B";

// Looked up by what follows the root; the empty text is a plain major chord.
const std::map<std::string_view, std::vector<int>> CHORD_INTERVALS{
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus4", {0, 5, 7}},     {"5", {0, 7}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
};

std::invalid_argument unreadable(std::string_view name) {
    return std::invalid_argument("cannot read \"" + std::string(name) + '"');
}

struct NoteName {
    int key; ///< In octave 0.
    std::string_view suffix;
};

NoteName readNoteName(std::string_view name) {
    const std::size_t natural = name.empty() ? NATURALS.npos : NATURALS.find(name.front());
    if (natural == NATURALS.npos)
        throw unreadable(name);
    // Octave 0 starts at key 12, so C4 is 12 + 48 = 60. The offset also keeps Cb at 11, never
    // below zero, as the modulo in NoteSet needs.
    const int key = OCTAVE + static_cast<int>(natural);
    const std::string_view suffix = name.substr(1);
    if (suffix.starts_with('#'))
        return {key + 1, suffix.substr(1)};
    if (suffix.starts_with('b'))
        return {key - 1, suffix.substr(1)};
    return {key, suffix};
}

} // namespace

int keyOf(std::string_view pitch) {
    const auto [key, octave] = readNoteName(pitch);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8')
        throw unreadable(pitch);
    return key + OCTAVE * (octave[0] - '0');
}

// The pieces are views into the text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

NoteSet NoteSet::mode(std::string_view names) {
    NoteSet set;
    for (const std::string_view name : split(names, ' '))
        set.add(readNoteName(name).key);
    return set;
}

NoteSet NoteSet::chord(std::string_view symbol) {
    const auto [root, quality] = readNoteName(symbol);
    const auto intervals = CHORD_INTERVALS.find(quality);
    if (intervals == CHORD_INTERVALS.end())
        throw unreadable(symbol);
    NoteSet set;
    for (const int interval : intervals->second)
        set.add(root + interval);
    return set;
}

// The floor itself counts if it is in the set: for Dm from F3 (53), the notes are 53, 57, 62, 65.
// The set must not be empty and the number must be at least 1, since only a match ends the loop.
int NoteSet::noteAbove(int floor, int number) const {
    for (int key = floor;; ++key)
        if (contains(key) && --number == 0)
            return key;
}

} // namespace sound
