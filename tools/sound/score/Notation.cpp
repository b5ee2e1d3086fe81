/*
 * Reads notation bar by bar into marks on a running count of pulses. The instrument decides
 * whether a bar is read as words or as drum letters. Both readers append to one phrase, whose
 * pulse count is the position of the next mark, so rests advance it without leaving a mark.
 */
#include "tools/sound/score/Notation.h"

#include "tools/sound/score/Harmony.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

constexpr double ACCENT_FORCE = 1.2;
constexpr double GHOST_FORCE = 0.7;

std::invalid_argument faultIn(std::string_view bar, const std::string& fault) {
    return std::invalid_argument(fault + " in \"" + std::string(bar) + '"');
}

bool takeSuffix(std::string_view& word, char sign) {
    const bool found = word.ends_with(sign);
    word.remove_suffix(found ? 1 : 0);
    return found;
}

// Signs come off in a fixed order, the roll before the accent, so an accented roll is written G4!~
// and not G4~!, which fails as a pitch. For x both the keys and the chord note stay unset, which
// means the whole chord.
Mark readWord(std::string_view word, int pulse, int pulses) {
    Mark mark{.pulse = pulse, .pulses = pulses, .scooped = word.starts_with('/')};
    word.remove_prefix(mark.scooped ? 1 : 0);
    mark.rolled = takeSuffix(word, '~');
    if (takeSuffix(word, '!'))
        mark.force = ACCENT_FORCE;
    else if (takeSuffix(word, '?'))
        mark.force = GHOST_FORCE;

    if (word.size() == 1 && word[0] >= '1' && word[0] <= '9')
        mark.chordNote = word[0] - '0';
    else if (word != "x")
        for (const std::string_view pitch : split(word, '+'))
            mark.keys.push_back(keyOf(pitch));
    return mark;
}

void readPitchedBar(std::string_view bar, int pulsesPerBar, Phrase& phrase) {
    const std::vector<std::string_view> words = split(bar, ' ');
    const auto count = static_cast<int>(words.size());
    // With sixteen pulses, 16, 8 or 1 words pass, for steps of 1, 2 or 16. A blank bar has no
    // words and throws here, before the division.
    if (count != pulsesPerBar && count * 2 != pulsesPerBar && count != 1)
        throw faultIn(bar, std::to_string(count) + " words");

    const int step = pulsesPerBar / count;
    std::vector<Mark>& marks = phrase.marks;
    for (const std::string_view word : words) {
        if (word == "-") {
            // A hold must touch the end of the last mark, so it cannot follow a rest or open a
            // phrase. It may cross a bar line.
            if (marks.empty() || marks.back().pulse + marks.back().pulses != phrase.pulses)
                throw faultIn(bar, "nothing to hold");
            marks.back().pulses += step;
        } else if (word != ".") {
            marks.push_back(readWord(word, phrase.pulses, step));
        }
        phrase.pulses += step;
    }
}

void readDrumBar(std::string_view bar, const Instrument& drum, int pulsesPerBar, Phrase& phrase) {
    std::string letters(bar);
    std::erase(letters, ' ');
    if (std::ssize(letters) != pulsesPerBar)
        throw faultIn(bar, std::to_string(letters.size()) + " pulses");

    for (const char letter : letters) {
        const int pulse = phrase.pulses++;
        if (letter == '.')
            continue;
        // The capital is lowered for the lookup and then scales the stroke's own force: a ghost of
        // 0.6 written as a capital gets 0.72.
        const Stroke& stroke = drum.stroke(static_cast<char>(std::tolower(letter)));
        phrase.marks.push_back({.pulse = pulse,
                                .keys = {stroke.key},
                                .force = stroke.force * (std::isupper(letter) ? ACCENT_FORCE : 1),
                                .rolled = stroke.rolled});
    }
}

} // namespace

// Empty notation gives a phrase of zero pulses, which is how a part without an ending is read.
Phrase readPhrase(std::string_view notation, const Instrument& instrument, int pulsesPerBar) {
    Phrase phrase;
    for (const std::string_view bar : split(notation, '|')) {
        if (instrument.isDrum())
            readDrumBar(bar, instrument, pulsesPerBar, phrase);
        else
            readPitchedBar(bar, pulsesPerBar, phrase);
    }
    return phrase;
}

} // namespace sound
