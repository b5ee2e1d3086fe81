/*
 * Finds a drum's stroke by its exact letter, so callers must lower a capital first.
 */
#include "tools/sound/score/Instrument.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace sound {

// The reference points into the instrument's own list.
const Stroke& Instrument::stroke(char letter) const {
    const auto found = std::ranges::find(strokes, letter, &Stroke::letter);
    if (found == strokes.end())
        throw std::invalid_argument(std::string("the drum has no stroke ") + letter);
    return *found;
}

} // namespace sound
