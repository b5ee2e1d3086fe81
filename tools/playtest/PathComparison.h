// Plays one run of the bot on both drawing paths at once, each in a process of its own, and holds every picture that
// the software renderer drew against OpenGL's picture of the same frame. The game goes the same way on both, for the
// same seed and the same touches; where it did not, the pictures are not compared, for their differences would say
// nothing of the drawing.
#pragma once

#include "tools/playtest/Playtest.h"

namespace playtest {

struct PathsReport {
    /// Empty where both runs took the same pictures at the same frames of the same game, and ended alike.
    std::string divergence;
    int pictures = 0; ///< That were compared.
    /// A line for each picture that adds what OpenGL's does not show, loses what it shows, has a seam where it has
    /// none, or draws a square soft where it has more detail.
    std::vector<std::string> mismatches;

    bool passes() const { return divergence.empty() && mismatches.empty(); }
};

/// Of the lists of pictures that the two runs took, each a line of a name, a frame and the game's state. Empty where
/// they are the same.
std::string divergenceOf(const std::vector<std::string>& software, const std::vector<std::string>& opengl);

/// The camera's path is not used: its folder gets a folder of pictures for each path, and one that shows where the
/// mismatches lie.
PathsReport comparePaths(const BotOrders& orders, std::uint64_t seed, const Camera& camera);

/// Holds again the pictures that `comparePaths` left in `folder` against each other, without playing, as they are
/// listed in the software renderer's list, and shows the mismatches anew. Throws where none are listed.
PathsReport comparePictures(const std::filesystem::path& folder);

} // namespace playtest
