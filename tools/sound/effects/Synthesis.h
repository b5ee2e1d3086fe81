// The raw material of the effects: tones, noises and voices that follow curves through time. Each signal lasts as long
// as its `volume` curve, and comes at no particular level.
#pragma once

#include "tools/sound/audio/Signal.h"

#include <initializer_list>

namespace sound {

/// A value that moves in straight lines from point to point, and stays put after the last.
class Curve {
public:
    struct Point {
        double time;
        double value;
    };

    Curve(double constant) : _mPoints{{0, constant}} {}
    /// In order of time, the first at 0.
    Curve(std::initializer_list<Point> points) : _mPoints(points) {}

    double at(double time) const;
    double length() const { return _mPoints.back().time; }

private:
    std::vector<Point> _mPoints;
};

/// The volume of something struck: there at once, and dying away over `length`.
Curve struck(double length);

struct Tone {
    Curve pitch;
    Curve volume;
    double grit = 0;      ///< How far a second tone bends this one's phase, which adds overtones. 0 is a pure sine.
    double gritRatio = 1; ///< That tone's pitch against this one's. Whole numbers sound brassy, others metallic.
};
Signal tone(const Tone& shape);

struct Noise {
    Curve centre;
    Curve volume;
    double resonance = 1; ///< From a broad rush below 1 to a whistle above 10.
    double flutter = 0;   ///< Beats a second, as of wings or flames.
};
Signal noise(const Noise& shape);

/// Scattered clicks that each ring briefly: sparks, gravel, grains of sand.
struct Crackle {
    Curve rate; ///< Clicks a second.
    Curve volume;
    double centre = 0;
};
Signal crackle(const Crackle& shape);

/// A cry. The two formants make the vowel: about 750 and 1200 for "ah", 500 and 900 for "oh", 350 and 750 for "oo".
struct Voice {
    Curve pitch;
    Curve volume;
    Curve firstFormant;
    Curve secondFormant;
    double rasp = 0; ///< From 0, a clear voice, to 1, a growl.
};
Signal voice(const Voice& shape);

/// Rounds the peaks off, the more for a higher `drive`. The overtones let a small loudspeaker suggest a deep sound.
Signal saturated(Signal signal, double drive);

} // namespace sound
