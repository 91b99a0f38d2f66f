// The launch model: a launch's start in the scene frame, the step with air
// drag in an exponential atmosphere, and the rules that fix the step size,
// the steps per period, the step limit and the steps per redraw. No Qt here.
#pragma once

#include <cstdint>

#include "ballistic/BALLISTIC_AIR1.h"

namespace ballistic {

// Position and velocity of a launch at its start, in the scene frame
// (upright: the launch point at angle theta from +y towards +x; turned: the
// same picture a quarter turn to the left).
struct LaunchState {
    double x = 0, y = 0, vx = 0, vy = 0;
    double u = 0;   // model speed v / sqrt(1 + h)
    double r0 = 1;  // 1 + h
};
LaunchState InitialLaunchState(const LaunchRow& row, bool sceneUpright);

// The step with drag and the constants it reads.
struct DragStepper {
    double dt = 0, HalfDt = 0, HalfDtSquared = 0;  // dt, dt/2, dt^2/2
    double k = 0;           // drag coefficient of the launch being stepped
    double H = 0;           // height of the atmosphere
    double DragCutoff = 1;  // 1 + 10 H

    void SetStepSize(double step);
    // One step: gravity and drag at the midpoint of a half-step drift, a
    // kick, then the drift to the end. s is the speed after the previous
    // step (it scales the drag); r and s are updated.
    void StepWithDrag(double& x, double& y, double& vx, double& vy, double& r, double& s) const;
};

// Step set-up of one launch or of a simultaneous run.
struct StepRules {
    Integer StepsPerPeriod = 100;  // N
    double dt = 0;
    double TimeIncrement = 0;      // shown time per step (periods or days)
    double ClockIncrement = 0;     // clock hand per step, radians
    std::int64_t MaxSteps = 0;
    Integer StepsPerSegment = 1;
    bool MaxStepsSet = false;      // false: the run keeps the module's limit
};

// Sequential set-up of launch i (rules of one launch); minPeriod from the scene.
StepRules SequentialStepRules(const BALLISTIC_AIR1& M, int i, Single minPeriod);
// Simultaneous set-up; the limit is set only for a family (one family period).
StepRules SimultaneousStepRules(const BALLISTIC_AIR1& M, Single maxPeriod, Single minPeriod,
                                Single stopRadius);

}  // namespace ballistic
