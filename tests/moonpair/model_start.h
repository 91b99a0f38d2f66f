// The settings panel's default start of moonpair's module, in the planet's
// frame, for the module's tests.
#pragma once

#include <cmath>

#include "moonpair/MOONPAIRL.h"

namespace moonpair::testing {

inline MOONPAIRL DefaultStart(bool circularUnit = true, double massRatio = 1.0 / 3.0) {
    MOONPAIRL M;
    M.StartUpDefaults("");
    M.MassRatio = massRatio;
    M.PrimaryVelocity = 1.08;
    M.SatDistance = 0.3;
    M.SatAngle = 0;
    M.SatVelocity = 1;
    M.SatDirection = 90;
    M.StarRadius = 0.025;
    M.PlanetRadius = 0.015;
    M.SatCircularUnit = circularUnit;
    M.ComputePairConstants();
    M.InfluenceFactor = std::pow(M.MassRatio, 0.4);
    M.SetInitialState();
    return M;
}

}  // namespace moonpair::testing
