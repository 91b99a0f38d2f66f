// twinsun's integrator, step size, pair constants, step-count rules and the
// extents of the motion.
#include <cmath>
#include <cstdint>

#include "shared/suite/Suite.h"
#include "toolkit/platform.h"
#include "twinsun/TWINSUN1.h"

namespace twinsun {

namespace {

constexpr double Pi = tk::Pi;

// A step count as stored: 1 to 32767.
Integer CountOf(long long n) {
    if (n < 1) return 1;
    if (n > 32767) return 32767;
    return Integer(n);
}

Integer RoundCount(double x) { return CountOf(tk::CInt(x)); }

}  // namespace

// Compares at the precision the box is stored in. The box must have been seeded; a NaN fails each
// comparison and leaves it as it was.
void WidenBox(Single& maxX, Single& maxY, Single& minX, Single& minY, double x, double y) {
    const Single sx = Single(x), sy = Single(y);
    if (sx > maxX) maxX = sx;
    if (sx < minX) minX = sx;
    if (sy > maxY) maxY = sy;
    if (sy < minY) minY = sy;
}

// Advances both motions by the midpoint rule: half a step of drift, accelerations there, then
// velocities and positions for the whole step. The pair vector runs from the heavier to the
// lighter star, so the stars are at -LF and HF times it; their total mass and the gravitational
// constant are 1. The planet does not act on the stars.
void TWINSUN1::IntegrateTick(double& pairX, double& pairY, double& pairVX, double& pairVY,
                             double& satX, double& satY, double& satVX, double& satVY) {
    const double h = HalfStep, dt = TimeStep, q = HalfStepSquared;
    const double HF = HeavierFraction, LF = LighterFraction;
    const double lighterRadius = PlanetRadius, heavierRadius = StarRadius;
    double px = pairX, py = pairY, pvx = pairVX, pvy = pairVY;
    double sx = satX, sy = satY, svx = satVX, svy = satVY;

    const int n = SubstepsPerTick;
    for (int i = 1; i <= n; ++i) {
        const double Bx = px + pvx * h;
        const double By = py + pvy * h;
        const double Sx = sx + svx * h;
        const double Sy = sy + svy * h;
        const double Lx = Sx - Bx * HF;
        const double Ly = Sy - By * HF;
        const double Hx = Sx + Bx * LF;
        const double Hy = Sy + By * LF;
        const double dL = std::sqrt(Lx * Lx + Ly * Ly);
        const double dH = std::sqrt(Hx * Hx + Hy * Hy);
        // Tested at the midpoint before anything is advanced, so a hit keeps the state of the last
        // whole substep and drops the rest of the tick. A distance equal to the radius is no hit.
        if (dL < lighterRadius) {
            HitLighter = true;
            break;
        }
        if (dH < heavierRadius) {
            HitHeavier = true;
            break;
        }
        if (dL > 20 || dH > 20) GoneFar = true;
        const double dP = std::sqrt(Bx * Bx + By * By);
        const double kP = -1 / (dP * dP * dP);
        const double Px = kP * Bx;
        const double Py = kP * By;
        const double kL = -LF / (dL * dL * dL);
        const double kH = -HF / (dH * dH * dH);
        const double Ax = kL * Lx + kH * Hx;
        const double Ay = kL * Ly + kH * Hy;
        pvx += Px * dt;
        pvy += Py * dt;
        svx += Ax * dt;
        svy += Ay * dt;
        // The velocity is already the new one, so its product with dt carries Px * dt * dt; taking
        // off Px * q, with q = dt * dt / 2, leaves the half that belongs there. From rest with
        // acceleration 1 and dt = 0.1: 0.01 - 0.005 = 0.005.
        px = (px + pvx * dt) - Px * q;
        py = (py + pvy * dt) - Py * q;
        sx = (sx + svx * dt) - Ax * q;
        sy = (sy + svy * dt) - Ay * q;
    }

    pairX = px;
    pairY = py;
    pairVX = pvx;
    pairVY = pvy;
    satX = sx;
    satY = sy;
    satVX = svx;
    satVY = svy;
}

void TWINSUN1::ComputeTimeStep() {
    // A count of 0 would make the step infinite: counts are kept at least 1.
    TicksPerMonth = CountOf(TicksPerMonth);
    MonthsPerYear = CountOf(MonthsPerYear);
    SubstepsPerTick = CountOf(SubstepsPerTick);
    const orv::TimeSteps s =
        orv::ComputeTimeStep(PairPeriod, TicksPerMonth, MonthsPerYear, SubstepsPerTick);
    TimeStep = s.TimeStep;
    HalfStep = s.HalfStep;
    HalfStepSquared = s.HalfStepSquared;
}

// The orbit starts at separation 1 with the relative velocity v across it, which gives a = 1 / (2
// - v * v) and the other end at 2 * a - 1. v = 1 is a circle with period 2 * Pi; v = 1.2 gives a =
// 1.786 and b = 1.604. The sign of v does not matter here.
void TWINSUN1::ComputePairConstants() {
    const double v = PrimaryVelocity;
    if (!std::isfinite(MassRatio) || MassRatio < 0)
        throw ModelError{"The ratio of the stars' masses must be a number not below 0."};
    if (std::isnan(v)) throw ModelError{"The stars' velocity is not a number."};
    if (!(v * v < 2))
        throw ModelError{
            "The stars' velocity must be below 1.414 (the square root of 2), "
            "or the stars would not stay on an elliptic orbit."};
    if (v == 0)
        throw ModelError{"The stars' velocity must not be 0: the stars would fall onto each other."};

    HeavierFraction = 1 / (1 + MassRatio);
    LighterFraction = MassRatio / (1 + MassRatio);
    const double a = 1 / (2 - v * v);
    PairSemiMajor = a;
    PairSemiMinor = std::fabs(v) * std::sqrt(a);
    PairPeriod = 2 * Pi * std::sqrt(a * a * a);
}

void TWINSUN1::ComputeOrbitConstants() {
    // The pair constants first: a refused velocity then leaves every count as it was.
    ComputePairConstants();
    if (MarksPerRevolution > 0) MonthsPerYear = MarksPerRevolution;
    MonthsPerYear = CountOf(MonthsPerYear);
    if (ComDistance > 2 && MonthsPerYear > 2) MonthsPerYear = 2;
    // This count is for a whole revolution of the pair, TicksPerMonth for one mark. At ComDistance
    // 4 with 2 marks: 200 / 4 = 50, so 25 per mark. A start close to the lighter star overrides
    // it: 0.04 gives 200 / 0.2 = 1000.
    Integer ticks = ComDistance < 2 ? Integer(200) : RoundCount(200 / ComDistance);
    if (0.01 < LighterDistance && LighterDistance <= 0.4)
        ticks = RoundCount(200 / std::sqrt(LighterDistance));
    TicksPerMonth = RoundCount(double(ticks) / MonthsPerYear);
}

// The same choice as in ComputeOrbitConstants with finer counts and a steeper fall: at ComDistance
// 4, 800 / 8 = 100 per revolution.
void TWINSUN1::ApplyStartStepRules() {
    MonthsPerYear = CountOf(MonthsPerYear);
    if (ComDistance > 2 && MonthsPerYear > 2) MonthsPerYear = 2;
    Integer n = ComDistance < 2 ? Integer(800) : RoundCount(800 / std::pow(ComDistance, 1.5));
    if (0.01 < LighterDistance && LighterDistance <= 0.4)
        n = RoundCount(800 / std::sqrt(LighterDistance));
    TicksPerMonth = RoundCount(double(n) / MonthsPerYear);
    PreRunRevolutions = ComDistance > 2 ? 0 : 1;
    if (PreRunRevolutions == 1) PreRunExtents();
    // Has to follow the pre-run, which leaves the step sizes for one substep per tick.
    ComputeTimeStep();
}

// Keeps the ticks per revolution, within rounding and the count limits, when the number of marks
// changes: 100 ticks at 12 marks become 200 at 6, with the substeps per tick halved, or 1200 at 1.
// The step sizes are not renewed here, so ComputeTimeStep has to follow.
void TWINSUN1::ChooseTimeMarks(Integer n) {
    if (n < 0) return;
    if (n == 0) {
        MarksPerRevolution = 0;
        return;
    }
    MarksPerRevolution = n;
    if (MonthsPerYear == n) return;
    const Integer months = CountOf(MonthsPerYear);
    if (n == 1) {
        TicksPerMonth = CountOf(static_cast<long long>(TicksPerMonth) * months);
        SubstepsPerTick = RoundCount(double(SubstepsPerTick) / months);
    } else {
        const double factor = double(months) / n;
        TicksPerMonth = RoundCount(TicksPerMonth * factor);
        SubstepsPerTick = RoundCount(SubstepsPerTick / factor);
    }
    MonthsPerYear = n;
}

void TWINSUN1::SeedExtents() {
    const double a = PairSemiMajor, b = PairSemiMinor, HF = HeavierFraction;
    ComFrameMaxX = Single(b * HF);
    ComFrameMinX = Single(-b * HF);
    double comMaxY = HF;
    if ((2 * a - 1) * HF > comMaxY) comMaxY = (2 * a - 1) * HF;
    ComFrameMaxY = Single(comMaxY);
    ComFrameMinY = Single(-(2 * a - 1) * HF);

    // Seen from the heavier star the other one runs from y = 1 at the start to -(2 * a - 1) half a
    // revolution later, with half-width b: for v = 1.2 down to -2.571. The lighter star's frame
    // below has the same ellipse mirrored.
    HeavierFrameMaxX = Single(b);
    HeavierFrameMinX = Single(-b);
    HeavierFrameMaxY = 1;
    HeavierFrameMinY = Single(-(2 * a - 1));

    LighterFrameMaxX = Single(b);
    LighterFrameMinX = Single(-b);
    LighterFrameMaxY = Single(2 * a - 1);
    LighterFrameMinY = -1;

    WidenExtents();
}

void TWINSUN1::WidenExtents() {
    WidenComExtents();
    WidenHeavierExtents();
    WidenLighterExtents();
}

void TWINSUN1::WidenComExtents() {
    WidenBox(ComFrameMaxX, ComFrameMaxY, ComFrameMinX, ComFrameMinY, SatX, SatY);
}

// Reads what UpdateRelativeMotion stores, so that must have run after the last tick.
void TWINSUN1::WidenHeavierExtents() {
    WidenBox(HeavierFrameMaxX, HeavierFrameMaxY, HeavierFrameMinX, HeavierFrameMinY, SatHeavierX,
             SatHeavierY);
}

void TWINSUN1::WidenLighterExtents() {
    WidenBox(LighterFrameMaxX, LighterFrameMaxY, LighterFrameMinX, LighterFrameMinY, SatLighterX,
             SatLighterY);
}

// Finds the extents by running the motion ahead with one coarse step per tick. The step sizes are
// overwritten and the state is not reset afterwards; SubstepsPerTick is put back by the destructor
// of keep, even when something throws.
void TWINSUN1::PreRunExtents() {
    tk::BusyPointer busy;
    struct KeepSubsteps {
        Integer& ref;
        Integer saved;
        ~KeepSubsteps() { ref = saved; }
    } keep{SubstepsPerTick, SubstepsPerTick};
    SubstepsPerTick = 1;

    ResetState();
    SeedExtents();
    // A product beyond 16 bits is cut to the largest count.
    const long long product =
        static_cast<long long>(TicksPerMonth) * MonthsPerYear * PreRunRevolutions;
    const int n = product < 0 ? 0 : product > 32767 ? 32767 : int(product);
    TimeStep = PairPeriod / TicksPerMonth / MonthsPerYear;
    HalfStep = 0.5 * TimeStep;
    HalfStepSquared = TimeStep * HalfStep;

    for (int i = 0; i < n; ++i) {
        IntegrateTick();
        UpdateRelativeMotion();
        WidenExtents();
    }
}

// The heavier star is at -LF * pair, so subtracting it adds LF * pair. Taking off the whole pair
// vector then gives the position seen from the lighter star, since LF + HF = 1.
void TWINSUN1::UpdateRelativeMotion() {
    const double LF = LighterFraction;
    SatHeavierX = SatX + PairX * LF;
    SatHeavierY = SatY + PairY * LF;
    SatHeavierVX = SatVX + PairVX * LF;
    SatHeavierVY = SatVY + PairVY * LF;
    SatLighterX = SatHeavierX - PairX;
    SatLighterY = SatHeavierY - PairY;
}

}  // namespace twinsun
