/*
 * Paints a density field as a translucent body lit from one side. The field is first worked out
 * into a grid, one value per unit square, because shading reads it up to eight times for a point.
 * Points without density stay clear; the others get a stepped tone that fades out towards the thin
 * rim.
 */
#include "tools/art/paint/Vapour.h"

namespace art {
namespace {

constexpr int LIGHT_SAMPLES = 6;
constexpr int TONE_STEPS = 5;

/// A field worked out once for every unit of an area, whose edge values go on for ever.
class SampledField {
public:
    SampledField(const Bounds& area, const Field& field)
        : _mCorner{std::floor(area.xMin), std::floor(area.yMin)}, _mWidth(static_cast<int>(area.width()) + 2),
          _mHeight(static_cast<int>(area.height()) + 2) {
        for (int y = 0; y < _mHeight; ++y)
            for (int x = 0; x < _mWidth; ++x)
                _mValues.push_back(field(_mCorner + Vec2{x + 0.5, y + 0.5}));
    }

    double operator()(Vec2 point) const {
        // Samples towards the light can leave the grid, and the clamp gives them the nearest edge
        // value instead of an index out of range.
        const int x = std::clamp(static_cast<int>(point.x - _mCorner.x), 0, _mWidth - 1);
        const int y = std::clamp(static_cast<int>(point.y - _mCorner.y), 0, _mHeight - 1);
        return _mValues[y * _mWidth + x];
    }

private:
    Vec2 _mCorner;
    int _mWidth;
    int _mHeight;
    std::vector<double> _mValues;
};

} // namespace

void vapour(Canvas& canvas, const Bounds& area, const VapourLook& look, const Field& density) {
    const SampledField body(area, density);
    const Vec2 light = unit(look.light);
    const double bulgeStep = std::max(1.5, look.reach / 10);
    shadeArea(canvas, area, [&](Vec2 point) {
        const double here = body(point);
        if (here <= 0)
            return Colour{0, 0, 0, 0};
        double inTheWay = 0;
        for (int sample = 1; sample <= LIGHT_SAMPLES; ++sample)
            inTheWay += smoothStep(-0.1, 0.45, body(point + light * (look.reach * sample / LIGHT_SAMPLES)));
        const double bulge = look.relief * (here - body(point + light * bulgeStep)) / bulgeStep;
        // A flat spot gets 0.9 with nothing in the way and 0.25 with all six samples dense; the
        // bulge then moves that by -0.25 to 0.35.
        const double tone = 0.9 - 0.65 * inTheWay / LIGHT_SAMPLES + std::clamp(bulge, -0.25, 0.35);
        const Colour colour = colourAt(look.tones, terraced(tone, TONE_STEPS));
        return colour.withAlpha(colour.a * smoothStep(0, look.edge, here));
    });
}

} // namespace art
