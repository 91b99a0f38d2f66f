// The launch model: start state, the step with drag and the step rules.
#include "ballistic/LaunchModel.h"

#include <algorithm>
#include <cmath>

namespace ballistic {

namespace {

constexpr double Pi = tk::Pi;

Integer Limit(Integer n, Integer lo, Integer hi) { return std::clamp<Integer>(n, lo, hi); }

// A step limit as a whole count: a run ends once StepCount reaches it.
std::int64_t StepLimit(double steps) {
    // The negated test also catches a step count that is not a number, which would pass a plain
    // steps <= 0; it gives a limit of zero.
    if (!(steps > 0)) return 0;
    // An infinite or huge count is capped below the largest 64-bit value, about 9.22e18, since
    // converting a larger double to an integer is undefined.
    if (steps > 9e18) return std::int64_t(9e18);
    return std::int64_t(std::ceil(steps));
}

// dt and the two display increments for N steps per period (or per hour).
void SetIncrements(StepRules& rules, bool natural) {
    // Natural units take N steps per low-orbit period, 2 Pi of model time, and SI takes N per
    // hour. With N = 100 a step shows 0.01 periods or 1/2400 day, and the hand goes round once per
    // period or per hour.
    const double N = rules.StepsPerPeriod;
    if (natural) {
        rules.dt = 2 * Pi / N;
        rules.TimeIncrement = 1 / N;
        rules.ClockIncrement = rules.dt;
    } else {
        rules.dt = 2 * Pi / (LowOrbitHours * N);
        rules.TimeIncrement = 1 / (24 * N);
        rules.ClockIncrement = 2 * Pi / N;
    }
}

}  // namespace

LaunchState InitialLaunchState(const LaunchRow& row, bool sceneUpright) {
    LaunchState st;
    st.r0 = 1 + row.Height;
    // Speed is a multiple of the circular speed at the launch height. Height 3 and Speed 1 give r0
    // = 4 and u = 0.5, the circular speed there.
    st.u = row.Speed / std::sqrt(1 + row.Height);
    const double theta = row.AngularPositionRad;
    const double dir = theta + row.AngleRad;
    if (sceneUpright) {
        st.x = st.r0 * std::sin(theta);
        st.y = st.r0 * std::cos(theta);
        st.vx = st.u * std::sin(dir);
        st.vy = st.u * std::cos(dir);
    } else {
        st.x = st.r0 * -std::cos(theta);
        st.y = st.r0 * std::sin(theta);
        st.vx = st.u * -std::cos(dir);
        st.vy = st.u * std::sin(dir);
    }
    return st;
}

void DragStepper::SetStepSize(double step) {
    dt = step;
    HalfDt = step / 2;
    HalfDtSquared = step * step / 2;
}

void DragStepper::StepWithDrag(double& x, double& y, double& vx, double& vy, double& r,
                               double& s) const {
    const double px = x + vx * HalfDt;
    const double py = y + vy * HalfDt;
    const double rho = std::sqrt(px * px + py * py);
    const double rho3 = rho * rho * rho;
    double ax = -px / rho3;
    double ay = -py / rho3;
    // The first test keeps the exponential from dividing by a zero height; past the cutoff drag is
    // dropped and gravity acts alone.
    if (H > 0.0001 && rho < DragCutoff) {
        const double f = k * std::exp(-(rho - 1) / H) * s;
        ax = ax - f * vx;
        ay = ay - f * vy;
    }
    vx = vx + ax * dt;
    vy = vy + ay * dt;
    // The velocity already holds the full kick, so half of it is taken back: the result is old x +
    // old vx * dt + ax * dt^2 / 2.
    x = (x + vx * dt) - ax * HalfDtSquared;
    y = (y + vy * dt) - ay * HalfDtSquared;
    r = std::sqrt(x * x + y * y);
    s = std::sqrt(vx * vx + vy * vy);
}

StepRules SequentialStepRules(const BALLISTIC_AIR1& M, int i, Single minPeriod) {
    StepRules rules;
    const LaunchRow row = i >= 1 && std::size_t(i) < M.Launch.size() ? M.Launch[std::size_t(i)]
                                                                     : LaunchRow{};
    const double T = row.Period, a = row.SemiAxis, e = row.Eccentricity;

    // Longer periods get fewer steps each: T = 1 gives 1250 and T = 16 gives 625, never under 100
    // here. A short minPeriod then overrides this, 0.5 giving 2000.
    Integer N = T > 0 ? tk::CInt(1250 / std::pow(T, 0.25)) : Integer(100);
    if (N < 100) N = 100;
    if (minPeriod < 0.75 && minPeriod > 0) N = std::max<Integer>(1, tk::CInt(1000 / minPeriod));
    rules.StepsPerPeriod = N;
    SetIncrements(rules, M.NaturalUnits);

    double maxSteps = M.NaturalUnits ? N * T : N * T * LowOrbitHours;
    if (row.Drag > 0 && M.AtmosphereHeight > 0) maxSteps = maxSteps * 100;
    rules.MaxSteps = StepLimit(maxSteps);

    // The later rules win: a run of fewer than three launches drops to 1, yet a long, eccentric or
    // open orbit still gets 4.
    Integer perSegment = Limit(tk::CInt(a / 2 + 2), 2, 5);
    if (M.LaunchCount < 3) perSegment = 1;
    if (T > 4 && e > 0.6) perSegment = 4;
    if (a >= kOpenSemiAxis) {
        perSegment = 4;
        rules.MaxSteps = 10000;
    }
    rules.StepsPerSegment = perSegment;
    rules.MaxStepsSet = true;
    return rules;
}

StepRules SimultaneousStepRules(const BALLISTIC_AIR1& M, Single maxPeriod, Single minPeriod,
                                Single stopRadius) {
    StepRules rules;
    const Single product = maxPeriod * minPeriod;
    Integer N = product > 0 ? tk::CInt(1200 / std::pow(double(product), 0.25)) : Integer(100);
    if (N < 100) N = 100;
    rules.StepsPerPeriod = N;
    SetIncrements(rules, M.NaturalUnits);

    if (M.FamilyMode && M.Launch.size() > 1) {
        const double T1 = M.Launch[1].Period;
        rules.MaxSteps = StepLimit(M.NaturalUnits ? N * T1 : N * T1 * LowOrbitHours);
        rules.MaxStepsSet = true;
    }
    // With stopRadius 12 and 8 launches this is 2.4 + 0.5 + 2 = 4.9, rounded to 5 steps per
    // segment.
    const double perSegment = stopRadius / 5.0 + 0.5 + std::floor(M.LaunchCount / 4.0);
    rules.StepsPerSegment = Limit(tk::CInt(perSegment), 2, 6);
    return rules;
}

}  // namespace ballistic
