// Anything worn is a panel, which is a rectangle of cloth bent on to the body, filled with a fabric. The fabric's
// pattern is bent with the panel, so it wraps round a limb and spreads with a skirt.
#pragma once

#include "tools/art/fighters/body/Anatomy.h"

namespace art::fighters {

struct Dye {
    Shape shape;
    Colour colour;
};

/// A motif that repeats across and down.
struct Print {
    Vec2 pitch{1, 1};
    std::vector<Dye> motif{};
};

struct Stripe {
    double depth;
    Colour colour;
};

struct Fabric {
    Colour ground;
    Print print{};
    std::vector<Stripe> border{}; ///< From the hem upwards.
    int folds = 0;
    double fringe = 0; ///< Depth of the points that the hem is cut into.
};

struct Panel {
    Vec2 size;                      ///< Of the cloth laid flat.
    std::function<Vec2(Vec2)> bend; ///< Takes shares of the size; y 1 is the hem.
};

/// Several panels make one garment, with one outline.
void paintCloth(Canvas& canvas, const std::vector<Panel>& panels, const Fabric& fabric);
void paintCloth(Canvas& canvas, const Panel& panel, const Fabric& fabric);

/// An edge that goes round the trunk.
struct Hem {
    double level;
    double tilt = 0; ///< It is this much higher on the far side and lower on the near one.
    double dip = 0;  ///< It is this much lower at the breastbone and the spine.
};

/// Round the trunk: a belt, a collar, a sash or a shirt.
Panel wrap(const Trunk& trunk, Hem top, Hem bottom, double swell = 1.5);
/// Round a bone, between two shares of its length, with radii at even steps: a cuff, a sleeve or a trouser leg.
Panel tube(const Bone& bone, double from, double to, const std::vector<double>& radii);
/// From the waist over both thighs, down to a share of their length.
Panel skirt(const Skeleton& skeleton, double share, double flare);
/// Along a spine, with widths at even steps: a ribbon, an apron or a cape.
Panel strip(const Points& spine, const std::vector<double>& widths);
/// The bearing, `degrees` from hanging straight down, at which a cape or a robe leaves the back. It turns with a back
/// that leans back, and so lies along a body that lies, but a back that bends forwards lets it hang from the shoulders
/// instead of lifting it out behind.
double capeBearing(const Trunk& trunk, double degrees);
/// The air about a cape or a robe, which is heavier than hair: the body's own movement stirs it only by `share` as
/// much.
Skeleton weighedDown(const Skeleton& skeleton, double share);
/// The widths of a cape that hangs from the back as the viewer sees them: a back that is turned to the ground shows it
/// on its edge.
std::vector<double> capeWidths(const Trunk& trunk, std::vector<double> widths);

/// Upright bars of one width, in the colours in turn.
Print bars(double width, const std::vector<Colour>& colours);
/// Level bands of one depth, in the colours in turn.
Print bands(double depth, const std::vector<Colour>& colours);
/// Rows of triangles on the ground colour, in the colours in turn.
Print teeth(Vec2 size, const std::vector<Colour>& colours);
Print checks(double pitch, Colour bar, Colour thread);

} // namespace art::fighters
