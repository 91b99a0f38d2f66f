// twinsun's initial conditions: the planet's start from its four numbers in
// one of three frames, the conversion back to the numbers of another frame,
// and the view choice packed into three numbers.
#include <cmath>

#include "shared/physics/Angles.h"
#include "twinsun/TWINSUN1.h"

namespace twinsun {

namespace {

constexpr double Pi = tk::Pi;

double ToRadians(double deg) { return deg * Pi / 180; }
double ToDegrees(double rad) { return rad * 180 / Pi; }

}  // namespace

// Both angles lie within half a turn of the y axis, so one fold by 2 * Pi is enough: a velocity at
// 170 degrees against a radius at -170 gives 340, folded to -20. A result of 0 points straight
// outward.
double DirectionFromRadius(double ux, double uy, double angleRad) {
    double d = FullCircleAngle(ux, uy) - angleRad;
    if (d > Pi) d = d - 2 * Pi;
    if (d < -Pi) d = d + 2 * Pi;
    return d;
}

// Measures from the positive y axis towards positive x, undoing x = d * sin, y = d * cos; hence x
// / y. Below the x axis atan is half a turn off: (1, -1) gives -45 + 180 = 135 degrees. Straight
// down is -Pi, and the origin gives 0.
double FullCircleAngle(double x, double y) {
    if (y > 0) return std::atan(x / y);
    if (y < 0) return x > 0 ? std::atan(x / y) + Pi : std::atan(x / y) - Pi;
    if (y == 0) {
        if (x > 0) return Pi / 2;
        if (x < 0) return -Pi / 2;
        return 0;
    }
    return y;  // NaN
}

double WrapDegrees(double deg) {
    if (!std::isfinite(deg)) throw ModelError{"An angle must be a finite number of degrees."};
    return orv::DegreesWithinHalfTurn(deg);
}

// The origin is the centre of mass and the stars start one unit apart on the y axis: the lighter
// at HF moving along x with v * HF, the heavier at -LF with -v * LF. ComputePairConstants must
// have set the mass fractions. Each branch places the planet from its own frame and derives its
// distances in the other two.
void TWINSUN1::SetInitialState() {
    if (!std::isfinite(SatDistance)) throw ModelError{"The planet's distance must be a finite number."};
    if (!std::isfinite(SatVelocity)) throw ModelError{"The planet's velocity must be a finite number."};
    const double angle = WrapDegrees(SatAngle);
    const double direction = WrapDegrees(SatDirection);
    const double th = ToRadians(angle);
    const double al = ToRadians(direction);
    const double HF = HeavierFraction, LF = LighterFraction, v = PrimaryVelocity;

    // Everything is computed into these and written only when the start is complete.
    double satDistance = SatDistance;
    // Seeded from the fields because no branch fills all of them: a start from the lighter star
    // leaves hSpeed and hAngle alone, and the old values are written back.
    double x = SatInitX, y = SatInitY, vx = SatInitVX, vy = SatInitVY;
    double lDistance = LighterDistance, lAngle = LighterAngleRad, lDirection = LighterDirectionRad,
           lSpeed = LighterSpeed;
    double cDistance = ComDistance, cAngle = ComAngleRad, cDirection = ComDirectionRad,
           cSpeed = ComSpeed;
    double hDistance = HeavierDistance, hAngle = HeavierAngleRad,
           hDirection = HeavierDirectionRad, hSpeed = HeavierSpeed;

    // The angles as typed, brought into range: written even when the start stays.
    auto writeAngles = [&] {
        SatAngle = angle;
        SatDirection = direction;
        SatAngleRad = th;
        SatDirectionRad = al;
    };

    if (InitialFrameLighter) {
        // A distance of 0 (or a start on the centre of mass) keeps the previous start whole.
        if (satDistance == 0) return writeAngles();
        lAngle = th;
        lDirection = al;
        lDistance = satDistance;
        // A negative distance is raised too. The raised value also replaces SatDistance, so the
        // typed number agrees with the start.
        if (RaisesStartToRadius && satDistance < PlanetRadius) {
            lDistance = PlanetRadius;
            satDistance = PlanetRadius;
        }
        const double d = lDistance;
        x = d * std::sin(th);
        // With HF = 0.75, LF = 0.25, angle 0 and d = 0.1 the planet is at y = 0.85: 0.85 from the
        // centre of mass and 1.1 from the heavier star.
        y = d * std::cos(th) + HF;
        cDistance = std::sqrt(x * x + y * y);
        if (RaisesStartToRadius && cDistance == 0) return writeAngles();
        BeforeLighterFrameSpeed(d);
        lSpeed = SpeedFromUnits(StartFrame::Lighter, SatVelocity, d);
        // The direction is counted from the radius, so th + al is the velocity's angle in the
        // plane. Adding the star's own v * HF turns a velocity relative to the star into one
        // relative to the centre of mass.
        vx = lSpeed * std::sin(th + al) + v * HF;
        vy = lSpeed * std::cos(th + al);
        cSpeed = std::sqrt(vx * vx + vy * vy);
        hDistance = std::sqrt(x * x + (y + LF) * (y + LF));
    } else if (InitialFrameCom) {
        cAngle = th;
        cDirection = al;
        cDistance = satDistance;
        const double d = cDistance;
        x = d * std::sin(th);
        y = d * std::cos(th);
        cSpeed = SpeedFromUnits(StartFrame::Com, SatVelocity, d);
        vx = cSpeed * std::sin(th + al);
        vy = cSpeed * std::cos(th + al);
        lDistance = std::sqrt(x * x + (y - HF) * (y - HF));
        hDistance = std::sqrt(x * x + (y + LF) * (y + LF));
    } else {
        if (satDistance == 0) return writeAngles();
        hAngle = th;
        hDirection = al;
        hDistance = satDistance;
        if (RaisesStartToRadius && satDistance < StarRadius) {
            hDistance = StarRadius;
            satDistance = StarRadius;
        }
        const double d = hDistance;
        x = d * std::sin(th);
        y = d * std::cos(th) - LF;
        cDistance = std::sqrt(x * x + y * y);
        hSpeed = SpeedFromUnits(StartFrame::Heavier, SatVelocity, d);
        // The heavier star moves the opposite way, hence the minus sign.
        vx = hSpeed * std::sin(th + al) - v * LF;
        vy = hSpeed * std::cos(th + al);
        cSpeed = std::sqrt(vx * vx + vy * vy);
        lDistance = std::sqrt(x * x + (y - HF) * (y - HF));
    }

    // Catches what finite input can still give: a square that overflows, or the root of a negative
    // quotient when a negative distance is measured from a star and not raised.
    for (double value : {satDistance, x, y, vx, vy, lDistance, lSpeed, cDistance, cSpeed, hDistance,
                         hSpeed})
        if (!std::isfinite(value))
            throw ModelError{"The planet's initial data give no start that can be computed."};

    writeAngles();
    SatDistance = satDistance;
    SatInitX = x;
    SatInitY = y;
    SatInitVX = vx;
    SatInitVY = vy;
    LighterDistance = lDistance;
    LighterAngleRad = lAngle;
    LighterDirectionRad = lDirection;
    LighterSpeed = lSpeed;
    ComDistance = cDistance;
    ComAngleRad = cAngle;
    ComDirectionRad = cDirection;
    ComSpeed = cSpeed;
    HeavierDistance = hDistance;
    HeavierAngleRad = hAngle;
    HeavierDirectionRad = hDirection;
    HeavierSpeed = hSpeed;
}

// In a star's frame the unit is the circular speed around that star alone: with LF = 0.25 and d =
// 0.04 a value of 1 becomes sqrt(6.25) = 2.5. Around the centre of mass the unit is 1 inside
// distance 1 and 1 / sqrt(d) beyond, so 1 at d = 4 becomes 0.5.
double TWINSUN1::SpeedFromUnits(StartFrame frame, double value, double d) const {
    switch (frame) {
        case StartFrame::Lighter: return value * std::sqrt(LighterFraction / d);
        case StartFrame::Heavier: return value * std::sqrt(HeavierFraction / d);
        case StartFrame::Com: break;
    }
    return d < 1 ? value : value / std::sqrt(d);
}

// Must stay the inverse of SpeedFromUnits, with the same split at d = 1, or a change of frame
// would change the start.
double TWINSUN1::UnitsFromSpeed(StartFrame frame, double speed, double d) const {
    switch (frame) {
        case StartFrame::Lighter: return speed / std::sqrt(LighterFraction / d);
        case StartFrame::Heavier: return speed / std::sqrt(HeavierFraction / d);
        case StartFrame::Com: break;
    }
    return d < 1 ? speed : speed * std::sqrt(d);
}

// Rewrites the four typed numbers from the stored start, which stays untouched, so SetInitialState
// in this frame leads back to the same motion apart from rounding and a raise to the radius. The
// frame flags are left to the caller.
void TWINSUN1::ConvertToLighterFrame() {
    const double HF = HeavierFraction;
    const double ry = SatInitY - HF;
    LighterDistance = std::sqrt(SatInitX * SatInitX + ry * ry);
    SatDistance = LighterDistance;
    LighterAngleRad = FullCircleAngle(SatInitX, ry);
    // Takes off the star's velocity that SetInitialState adds.
    const double ux = SatInitVX - PrimaryVelocity * HF, uy = SatInitVY;
    LighterSpeed = std::sqrt(ux * ux + uy * uy);
    BeforeLighterFrameSpeed(LighterDistance);
    SatVelocity = UnitsFromSpeed(StartFrame::Lighter, LighterSpeed, LighterDistance);
    LighterAngleDeg = ToDegrees(LighterAngleRad);
    SatAngle = LighterAngleDeg;
    LighterDirectionRad = DirectionFromRadius(ux, uy, LighterAngleRad);
    LighterDirectionDeg = ToDegrees(LighterDirectionRad);
    SatDirection = LighterDirectionDeg;
}

// Distance and speed are read, not recomputed: each full pass of SetInitialState stores both for
// this frame, so it must have run for the present start.
void TWINSUN1::ConvertToComFrame() {
    SatDistance = ComDistance;
    ComAngleRad = FullCircleAngle(SatInitX, SatInitY);
    const double ux = SatInitVX, uy = SatInitVY;
    SatVelocity = UnitsFromSpeed(StartFrame::Com, ComSpeed, ComDistance);
    ComAngleDeg = ToDegrees(ComAngleRad);
    SatAngle = ComAngleDeg;
    ComDirectionRad = DirectionFromRadius(ux, uy, ComAngleRad);
    ComDirectionDeg = ToDegrees(ComDirectionRad);
    SatDirection = ComDirectionDeg;
}

// The star sits at y = -LF and moves with -v * LF, so taking off its position and velocity gives
// plus signs.
void TWINSUN1::ConvertToHeavierFrame() {
    const double LF = LighterFraction;
    HeavierDistance = std::sqrt(SatInitX * SatInitX + (SatInitY + LF) * (SatInitY + LF));
    SatDistance = HeavierDistance;
    HeavierAngleRad = FullCircleAngle(SatInitX, SatInitY + LF);
    const double ux = SatInitVX + PrimaryVelocity * LF, uy = SatInitVY;
    HeavierSpeed = std::sqrt(ux * ux + uy * uy);
    SatVelocity = UnitsFromSpeed(StartFrame::Heavier, HeavierSpeed, HeavierDistance);
    HeavierAngleDeg = ToDegrees(HeavierAngleRad);
    SatAngle = HeavierAngleDeg;
    HeavierDirectionRad = DirectionFromRadius(ux, uy, HeavierAngleRad);
    HeavierDirectionDeg = ToDegrees(HeavierDirectionRad);
    SatDirection = HeavierDirectionDeg;
}

// With several flags set the last one tested wins. With none set the frame and view indexes keep
// their values, while the zoom index is recomputed from 0.
void TWINSUN1::EncodeViewState() {
    if (InitialFrameLighter) InitialFrameIndex = 0;
    if (InitialFrameHeavier) InitialFrameIndex = 1;
    if (InitialFrameCom) InitialFrameIndex = 2;

    ZoomWindowsIndex = 0;
    if (LighterWindowOn && HeavierWindowOn) ZoomWindowsIndex = 3;
    else if (LighterWindowOn) ZoomWindowsIndex = 1;
    else if (HeavierWindowOn) ZoomWindowsIndex = 2;

    // The order fixes the meaning of ViewIndex and has to match DecodeViewState and
    // TwinsunApp::ChosenView.
    const bool views[6] = {HelioViewChosen,  PlanetViewChosen,  CenViewChosen,
                           HelCenViewChosen, HelGeoViewChosen, GeoCenViewChosen};
    for (int i = 0; i < 6; ++i)
        if (views[i]) ViewIndex = Integer(i);
}

// An index that fits no view or frame clears all flags of that group; a zoom index outside 0 to 3
// leaves both windows as they are.
void TWINSUN1::DecodeViewState() {
    bool* views[6] = {&HelioViewChosen,  &PlanetViewChosen,  &CenViewChosen,
                      &HelCenViewChosen, &HelGeoViewChosen, &GeoCenViewChosen};
    for (int i = 0; i < 6; ++i) *views[i] = (ViewIndex == i);

    InitialFrameLighter = InitialFrameIndex == 0;
    InitialFrameHeavier = InitialFrameIndex == 1;
    InitialFrameCom = InitialFrameIndex == 2;

    switch (ZoomWindowsIndex) {
    case 0: LighterWindowOn = false; HeavierWindowOn = false; break;
    case 1: LighterWindowOn = true; HeavierWindowOn = false; break;
    case 2: LighterWindowOn = false; HeavierWindowOn = true; break;
    case 3: LighterWindowOn = true; HeavierWindowOn = true; break;
    default: break;
    }
}

}  // namespace twinsun
