// The start the program makes without windows: start-up options, the
// settings panel's defaults and its OK.
#pragma once

#include "twinsun/TWINSUN1.h"

namespace twinsun::testing {

enum class Frame { Lighter, Heavier, Com };

struct Planet {
    Frame frame = Frame::Lighter;
    double distance = 0.24, angle = 0, velocity = 1, direction = 90;
};

// Options and parameters as the program starts with them, no state computed.
inline void Defaults(TWINSUN1& M, double primaryVelocity = 1, Planet p = {}) {
    M.StartUpDefaults("");
    M.InitialFrameLighter = p.frame == Frame::Lighter;
    M.InitialFrameHeavier = p.frame == Frame::Heavier;
    M.InitialFrameCom = p.frame == Frame::Com;
    M.MassRatio = 0.5;
    M.PrimaryVelocity = primaryVelocity;
    M.SatDistance = p.distance;
    M.SatAngle = p.angle;
    M.SatVelocity = p.velocity;
    M.SatDirection = p.direction;
    M.StarRadius = 0.015;
    M.PlanetRadius = 0.015;
}

// The settings panel's OK, then the view's reset on entry: ready to run.
inline void Start(TWINSUN1& M, double primaryVelocity = 1, Planet p = {}) {
    Defaults(M, primaryVelocity, p);
    M.ComputePairConstants();
    M.SetInitialState();
    M.ResetState();
    M.ApplyStartStepRules();
    M.ResetState();
}

}  // namespace twinsun::testing
