// A stage put together as the game does it: its pieces placed, tinted and scrolled with their layers.
#pragma once

#include "code/sheets/StageSheets.h"
#include "tools/art/paint/Canvas.h"

#include <map>

namespace art {

/// What the widest screen shows, in content units.
inline constexpr Bounds STAGE_WINDOW{-95, 0, 1055, zorvane::H};

struct StageCamera {
    double scroll = 0.5;   ///< From 0 at the stage's left end to 1 at its right end.
    double shake = 0;      ///< How far the layers have been shaken downwards.
    double cloudDrift = 0; ///< How far the clouds have drifted to the left.
};

class ComposedStage {
public:
    /// Paints the stage's pieces, which takes a few seconds.
    explicit ComposedStage(zorvane::StageId stage);

    /// A picture of `STAGE_WINDOW`, transparent wherever the pieces leave a gap.
    Canvas view(const StageCamera& camera = {}) const;

    /// The same with only the pieces of one layer.
    Canvas view(const StageCamera& camera, zorvane::StageLayer layer) const;

private:
    const zorvane::StageLayout& _mLayout;
    std::map<int, Canvas> _mFrames; ///< By frame number, already tinted.
};

} // namespace art
