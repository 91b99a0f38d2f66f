// The flight thrustlab's benchmarks tick: a list of one small impulse that
// each tick can fire again, the other way each time, so that the orbit stays
// near the station's.
#pragma once

#include "thrustlab/ManeuverRun.h"

namespace thrustlab::bench {

// The list: the small impulse, and an entry far beyond any run.
inline void SmallImpulseList(THRUSTLAB2& M) {
    M.Maneuvers.resize(2);
    M.Maneuvers[0].Impulse = 1e-4;
    M.Maneuvers[1].Step = 1 << 30;
    M.FormatManeuvers();
}

// The first entry due at the next step, in the other direction than before.
inline void FireAtNextStep(ManeuverRun& run) {
    Maneuver& m = run.M.Maneuvers[0];
    m.Direction = m.Direction == Forward ? Backward : Forward;
    run.ReproduceMode = true;
    run.NextManeuver = 0;
    run.LoadManeuver(0);
    run.NextStep = run.M.StepCount;
}

}  // namespace thrustlab::bench
