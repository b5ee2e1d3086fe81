// A head seen three-quarters on, looking right. It is drawn about a point between the eyes and the ear: the crown is
// at y -30, the chin at y 28, the near eye at x 5 and the ear at x -10.
#pragma once

#include "tools/art/fighters/body/Anatomy.h"

namespace art::fighters {

/// What makes one face differ from the next, mostly as factors on the ordinary one.
struct Features {
    double jaw = 1;    ///< Breadth of the lower face.
    double length = 1; ///< From the eyes to the chin.
    double nose = 1;
    double lips = 1;
    double eyes = 1;  ///< How wide they open.
    double brows = 1; ///< Thickness.
    double scowl = 1;
    double smile = 0; ///< Units by which the corner of a calm mouth lifts.
    double liner = 0; ///< Length of the lashes or kohl at the eye's outer corner.
    Colour iris = rgb(0x3a1c10);
    Colour lipTint = rgb(0x7a2c2c, 0.4);
};

class Face {
public:
    Face(const Features& features, const Flesh& flesh, Expression expression);

    /// `growth` (hair, beard, paint) lies on the skin, under the features.
    void paint(Canvas& canvas, const Drawing& growth = {}) const;
    /// Fits a shape drawn for the ordinary head to this jaw, open or shut.
    Shape fitted(const Shape& shape) const;
    Shape outline() const;
    Expression expression() const { return _mExpression; }

private:
    void paintPlanes(Canvas& canvas) const;
    void paintEye(Canvas& canvas, Vec2 innerCorner, double width) const;
    void paintBrow(Canvas& canvas, Vec2 innerCorner, double width) const;
    void paintNose(Canvas& canvas) const;
    void paintMouth(Canvas& canvas) const;
    void paintEar(Canvas& canvas) const;

    Features _mFeatures;
    Flesh _mFlesh;
    Expression _mExpression;
};

} // namespace art::fighters
