// Pitches, modes and chords by the names that musicians give them. A name that means nothing throws.
#pragma once

#include <bitset>
#include <string_view>
#include <vector>

namespace sound {

inline constexpr int OCTAVE = 12;

/// The MIDI key of a pitch such as "C4" (middle C, 60), "F#5" or "Bb2".
int keyOf(std::string_view pitch);

/// The pieces of `text` between separators, empty ones left out.
std::vector<std::string_view> split(std::string_view text, char separator);

/// A mode or a chord: some of the twelve notes, in every octave.
class NoteSet {
public:
    /// From note names, such as "D Eb F# G A Bb C".
    static NoteSet mode(std::string_view names);
    /// From a symbol, such as "F", "Gm7" or "Csus4".
    static NoteSet chord(std::string_view symbol);

    bool contains(int key) const { return _mNotes[static_cast<std::size_t>(key % OCTAVE)]; }
    int size() const { return static_cast<int>(_mNotes.count()); }

    /// The key of the set's `number`th note, counted from 1 and upwards from the key `floor`.
    int noteAbove(int floor, int number) const;

private:
    void add(int key) { _mNotes.set(static_cast<std::size_t>(key % OCTAVE)); }

    std::bitset<OCTAVE> _mNotes;
};

} // namespace sound
