// The six playable fighters, by country. Each has a file of its own, with its moves and its super move.
#pragma once

#include "code/fighters/kit/PlayableFighter.h"

#include <memory>

namespace zorvane::playables {

std::unique_ptr<PlayableFighter> nigeria(Arena& arena);
std::unique_ptr<PlayableFighter> ghana(Arena& arena);
std::unique_ptr<PlayableFighter> kenya(Arena& arena);
std::unique_ptr<PlayableFighter> egypt(Arena& arena);
std::unique_ptr<PlayableFighter> southAfrica(Arena& arena);
std::unique_ptr<PlayableFighter> ethiopia(Arena& arena);

} // namespace zorvane::playables
