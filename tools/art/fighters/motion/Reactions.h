// How fighters take a blow, fall and get up again. A fall ends on the back or on the face, and the way of getting up
// that goes with it starts there.
#pragma once

#include "tools/art/fighters/motion/Motion.h"

namespace art::fighters {

/// The head snaps back and the arms fly up.
Motion recoil(const Pose& stance);
/// Winded, with a hand to the belly.
Motion doubleOver(const Pose& stance);
/// Turned half round, with the guard knocked aside.
Motion twistAway(const Pose& stance);

struct Fall {
    Motion down;
    Motion up;
};

/// Off the feet and on to the back; up by way of one knee.
Fall sprawl(const Pose& stance);
/// The same fall, and from the back straight to the feet.
Fall sprawlAndKipUp(const Pose& stance);
/// Head over heels and on to the face.
Fall tumble(const Pose& stance);
/// Folded by the blow, to the knees, and on to the face.
Fall collapse(const Pose& stance);
/// Stiff as a statue with crossed arms, and raised again in the same way by no strength of its own.
Fall topple(const Pose& stance);

} // namespace art::fighters
