// How fighters take a blow, fall and get up again. Every fall goes away from the blow and ends on the back, and the way
// of getting up that goes with it starts there.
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
/// Heels over the head and down on the shoulders, then flat; up in one spring.
Fall tumble(const Pose& stance);
/// Folded by the blow, the knees give way, and it sits down hard and tips over; up by way of one knee.
Fall collapse(const Pose& stance);
/// Stiff as a statue with crossed arms, and raised again in the same way by no strength of its own.
Fall topple(const Pose& stance);
/// Hips and knees give way: down on one knee, sitting, back on the hands, and flat. Getting up plays it backwards, so
/// it has no motion of its own, and it reads as a rise: lying, hands down, sitting, a knee, standing.
Fall sinkOnToTheBack(const Pose& stance);

} // namespace art::fighters
