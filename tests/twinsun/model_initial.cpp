// twinsun's initial conditions, frame conversions, angle helpers and the
// packed view choice.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/twinsun/model_start.h"
#include "twinsun/TWINSUN1.h"

namespace twinsun {
namespace {

using testing::Defaults;
using testing::Frame;
using testing::Planet;

constexpr double Pi = tk::Pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every number SetInitialState and the conversions may write.
std::vector<double> StartNumbers(const TWINSUN1& M) {
    // The order is part of the contract: a later test patches entries 1 (SatAngle), 3
    // (SatDirection), 4 and 5 (their radians) by position, so a new number belongs at the end. The
    // vectors are compared with ==, which fails for any NaN in them.
    return {M.SatDistance,         M.SatAngle,          M.SatVelocity,         M.SatDirection,
            M.SatAngleRad,         M.SatDirectionRad,   M.SatInitX,            M.SatInitY,
            M.SatInitVX,           M.SatInitVY,         M.LighterDistance,     M.LighterAngleDeg,
            M.LighterAngleRad,     M.LighterSpeed,      M.LighterDirectionDeg, M.LighterDirectionRad,
            M.ComDistance,         M.ComAngleDeg,       M.ComAngleRad,         M.ComSpeed,
            M.ComDirectionDeg,     M.ComDirectionRad,   M.HeavierDistance,     M.HeavierAngleDeg,
            M.HeavierAngleRad,     M.HeavierSpeed,      M.HeavierDirectionDeg, M.HeavierDirectionRad};
}

// The pair constants come first because a start given in a star's frame is shifted by that star's
// position and velocity, which follow from the mass fractions. The 1 is the stars' own velocity,
// which makes their orbit circular with separation 1.
void Prepare(TWINSUN1& M, Planet p) {
    Defaults(M, 1, p);
    M.ComputePairConstants();
    M.SetInitialState();
}

// Sets all three flags, so exactly one is true whatever was chosen before. It converts nothing:
// the four typed numbers are simply read in the new frame from then on.
void UseFrame(TWINSUN1& M, Frame f) {
    M.InitialFrameLighter = f == Frame::Lighter;
    M.InitialFrameHeavier = f == Frame::Heavier;
    M.InitialFrameCom = f == Frame::Com;
}

TEST(TwinsunInitialState, DefaultStart) {
    TWINSUN1 M;
    Prepare(M, {});
    EXPECT_EQ(M.SatInitX, 0);
    // The lighter star starts at y = 2/3, the heavier at y = -1/3. Angle 0 points along +y, so the
    // planet stands at 0.24 + 2/3 = 0.9067, and 0.24 + 1 = 1.24 from the heavier star.
    EXPECT_DOUBLE_EQ(M.SatInitY, 0.24 + 2.0 / 3);
    // A typed velocity of 1 means the circular speed about the star, sqrt((1/3) / 0.24) = 1.1785
    // here. The lighter star's own 2/3 along +x is added to get the speed in the centre of mass
    // frame, about 1.845.
    EXPECT_DOUBLE_EQ(M.SatInitVX, std::sqrt((1.0 / 3) / 0.24) + 2.0 / 3);
    // The cosine of 90 degrees computed in doubles is not exactly 0, so this component is only
    // near it.
    EXPECT_NEAR(M.SatInitVY, 0, 1e-14);
    EXPECT_NEAR(M.ComDistance, 0.9067, 1e-4);
    EXPECT_DOUBLE_EQ(M.HeavierDistance, 1.24);
    EXPECT_EQ(M.LighterDistance, 0.24);
    EXPECT_DOUBLE_EQ(M.LighterSpeed, std::sqrt((1.0 / 3) / 0.24));
    EXPECT_DOUBLE_EQ(M.ComSpeed, M.SatInitVX);
    EXPECT_EQ(M.SatDirectionRad, 90 * Pi / 180);
    EXPECT_EQ(M.LighterDirectionRad, M.SatDirectionRad);
}

TEST(TwinsunInitialState, FramesSpeedsAndRadius) {
    // With velocity 0 in a star's frame the planet moves along with the star, so its speed about
    // the centre of mass is the star's own: 2/3 for the lighter, 1/3 for the heavier. In the
    // centre of mass frame the typed 1 is multiplied by sqrt(1 / d) beyond distance 1, which gives
    // 0.5 at d = 4.
    struct Case {
        Planet planet;
        double satDistance, comSpeed, comDistance;
    } cases[] = {
        {{Frame::Com, 4, 0, 1, 90}, 4, 0.5, 4},      // sqrt(1 / d) beyond 1
        {{Frame::Com, 0.5, 0, 1, 90}, 0.5, 1, 0.5},  // 1 inside
        {{Frame::Com, 0, 0, 1, 90}, 0, 1, 0},        // the centre of mass itself is a start
        // below a star's radius the distance is raised to it
        {{Frame::Lighter, 0.001, 0, 0, 90}, 0.015, 2.0 / 3, 0.015 + 2.0 / 3},
        {{Frame::Heavier, 0.001, 180, 0, 90}, 0.015, 1.0 / 3, 0.015 + 1.0 / 3},
    };
    for (const Case& c : cases) {
        TWINSUN1 M;
        Prepare(M, c.planet);
        EXPECT_DOUBLE_EQ(M.SatDistance, c.satDistance);
        EXPECT_DOUBLE_EQ(M.ComSpeed, c.comSpeed);
        EXPECT_NEAR(M.ComDistance, c.comDistance, 1e-15);
    }
}

// Both ends of the range are kept, and the side from which a value arrives decides between them:
// 540 - 360 stays 180, while -540 + 360 stays -180. Further out several turns come off at once, as
// in 900.5 - 3 * 360 = -179.5.
TEST(TwinsunInitialState, AnglesAreWrapped) {
    struct Case {
        double in, out;
    } cases[] = {{540, 180},  {-190, 170}, {270, -90}, {180, 180},     {-180, -180},
                 {720, 0},    {-540, -180}, {900.5, -179.5}, {-180.25, 179.75}, {12.5, 12.5}};
    for (const Case& c : cases) {
        EXPECT_EQ(WrapDegrees(c.in), c.out) << c.in;
        TWINSUN1 M;
        Prepare(M, {Frame::Lighter, 0.24, c.in, 1, c.in});
        EXPECT_EQ(M.SatAngle, c.out);
        EXPECT_EQ(M.SatDirection, c.out);
        EXPECT_EQ(M.SatAngleRad, c.out * Pi / 180);
    }
    // Same result as stepping by 360 for ordinary values.
    for (double x = -5000.375; x < 5000; x += 7.125) {
        double r = x;
        while (r > 180) r -= 360;
        while (r < -180) r += 360;
        // Exact equality is fair here: every x is a multiple of 1/8, so neither the loop's steps
        // nor the subtractions of 360 round.
        ASSERT_EQ(WrapDegrees(x), r) << x;
    }
}

TEST(TwinsunInitialState, WrapRefusesWhatWouldHang) {
    // At 1e300 the spacing of doubles is far above 360, so subtracting 360 changes nothing and a
    // stepping loop would never end. Only the range of the result is checked, since the angle
    // within the turn means nothing at that size.
    for (double huge : {1e300, -1e300, 1e17, -3.5e18, std::numeric_limits<double>::max()}) {
        const double r = WrapDegrees(huge);
        EXPECT_GE(r, -180) << huge;
        EXPECT_LE(r, 180) << huge;
    }
    for (double bad : {kNaN, kInf, -kInf}) EXPECT_THROW(WrapDegrees(bad), ModelError);
}

TEST(TwinsunInitialState, RefusedInputWritesNothing) {
    // The pointer to member lets one loop spoil a different input each time. The last case is
    // finite, so testing the four inputs for NaN and infinity is not enough to refuse it: it is
    // the square of such a speed that exceeds the range of a double.
    struct Case {
        const char* name;
        double TWINSUN1::*field;
        double value;
    } cases[] = {
        {"angle NaN", &TWINSUN1::SatAngle, kNaN},
        {"direction inf", &TWINSUN1::SatDirection, kInf},
        {"distance NaN", &TWINSUN1::SatDistance, kNaN},
        {"velocity -inf", &TWINSUN1::SatVelocity, -kInf},
        {"speed overflows", &TWINSUN1::SatVelocity, 1e300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWINSUN1 M;
        // A valid start is made first, so the numbers that must survive the refusal are real ones
        // and not those of a fresh object.
        Prepare(M, {Frame::Lighter, 0.3, 20, 1.1, 80});
        M.*c.field = c.value;
        const double input = M.*c.field;
        M.*c.field = 0;  // the rest of the snapshot holds no NaN
        const std::vector<double> before = StartNumbers(M);
        M.*c.field = input;
        EXPECT_THROW(M.SetInitialState(), ModelError);
        // The refused field is 0 in both snapshots, because a NaN would never equal itself. The
        // comparison is therefore about the other 27 numbers.
        M.*c.field = 0;
        EXPECT_EQ(StartNumbers(M), before);
    }
}

TEST(TwinsunInitialState, DistanceZeroInAStarsFrameKeepsThePreviousStart) {
    for (Frame f : {Frame::Lighter, Frame::Heavier}) {
        TWINSUN1 M;
        Prepare(M, {f, 0.3, 20, 1.1, 80});
        M.SatDistance = 0;
        M.SatAngle = 400;
        M.SatDirection = -200;
        // Taken after the three edits, so the expected values include the typed distance 0 and,
        // for now, the unwrapped 400 and -200. In the centre of mass frame a distance of 0 is an
        // ordinary start; in a star's frame it ends the work after the angles.
        std::vector<double> expected = StartNumbers(M);
        M.SetInitialState();
        // Only the typed angles are brought into range; the start is untouched.
        expected[1] = 40;
        // Entry 3 is SatDirection, -200 + 360 = 160; entries 4 and 5 are the radians of the two
        // wrapped angles.
        expected[3] = 160;
        expected[4] = 40 * Pi / 180;
        expected[5] = 160 * Pi / 180;
        EXPECT_EQ(StartNumbers(M), expected);
    }
}

TEST(TwinsunFrameConversion, RoundTripsReturnTheFourNumbers) {
    // The last start lies about 1.04 from the centre of mass, so its velocity there is counted in
    // units of sqrt(1 / d); the other three lie inside distance 1, where the unit is 1.
    const Planet starts[] = {{Frame::Lighter, 0.24, 0, 1, 90},
                             {Frame::Lighter, 0.3, -135, 0.8, 60},
                             {Frame::Lighter, 0.35, 100, 1.2, -30},
                             {Frame::Lighter, 0.38, 10, 0.9, 120}};  // beyond 1 from the centre
    for (const Planet& p : starts) {
        for (Frame via : {Frame::Com, Frame::Heavier}) {
            TWINSUN1 M;
            Prepare(M, p);
            const double x = M.SatInitX, y = M.SatInitY, vx = M.SatInitVX, vy = M.SatInitVY;
            // The flag must agree with the numbers before SetInitialState runs again below, or it
            // would read them as distances and angles from the wrong origin.
            UseFrame(M, via);
            if (via == Frame::Com) M.ConvertToComFrame();
            else M.ConvertToHeavierFrame();
            EXPECT_EQ(M.SatInitX, x);  // a conversion does not move the start
            EXPECT_EQ(M.SatInitVX, vx);
            M.SetInitialState();  // the start from the other frame's numbers
            EXPECT_NEAR(M.SatInitX, x, 1e-13);
            EXPECT_NEAR(M.SatInitY, y, 1e-13);
            EXPECT_NEAR(M.SatInitVX, vx, 1e-13);
            EXPECT_NEAR(M.SatInitVY, vy, 1e-13);
            UseFrame(M, Frame::Lighter);
            M.ConvertToLighterFrame();
            EXPECT_NEAR(M.SatDistance, p.distance, 1e-13);
            // Angles are in degrees, where an error of 1e-13 radian is already about 6e-12, hence
            // the wider bound.
            EXPECT_NEAR(M.SatAngle, p.angle, 1e-11);
            EXPECT_NEAR(M.SatVelocity, p.velocity, 1e-13);
            EXPECT_NEAR(M.SatDirection, p.direction, 1e-11);
            EXPECT_EQ(M.LighterAngleDeg, M.SatAngle);
            EXPECT_EQ(M.LighterDirectionDeg, M.SatDirection);
        }
    }
    TWINSUN1 M;
    Prepare(M, {});
    UseFrame(M, Frame::Com);
    M.ConvertToComFrame();
    EXPECT_NEAR(M.SatDistance, 0.9067, 1e-4);
    EXPECT_EQ(M.SatAngle, 0);
    // The default start is 0.9067 from the centre of mass, inside 1, so the unit of velocity is 1
    // and the typed number equals the speed itself.
    EXPECT_EQ(M.SatVelocity, M.ComSpeed);
}

TEST(TwinsunFrameConversion, PointStraightBelowAnOriginIsAtMinus180) {
    for (Frame f : {Frame::Lighter, Frame::Com, Frame::Heavier}) {
        TWINSUN1 M;
        Prepare(M, {});
        // At the start the lighter star is at y = HeavierFraction and the heavier at
        // -LighterFraction. With the pair's velocity 1 their x velocities have the same values,
        // which is why originVX repeats the choice.
        const double originY = f == Frame::Lighter ? M.HeavierFraction
                               : f == Frame::Com   ? 0
                                                   : -M.LighterFraction;
        const double originVX = f == Frame::Lighter ? M.HeavierFraction
                                : f == Frame::Com   ? 0
                                                    : -M.LighterFraction;
        M.SatInitX = 0;
        M.SatInitY = originY - 0.2;
        M.SatInitVX = originVX + 0.5;  // moving +x relative to the origin
        M.SatInitVY = 0;
        // The point is placed by hand without SetInitialState, so the distances and the speed
        // derived from it are brought into line here too.
        M.ComDistance = std::fabs(M.SatInitY);
        M.ComSpeed = std::fabs(M.SatInitVX);
        M.HeavierDistance = std::fabs(M.SatInitY + M.LighterFraction);
        UseFrame(M, f);
        if (f == Frame::Lighter) M.ConvertToLighterFrame();
        else if (f == Frame::Com) M.ConvertToComFrame();
        else M.ConvertToHeavierFrame();
        EXPECT_DOUBLE_EQ(M.SatAngle, -180);
        // Directions count from the outward radius. Moving along +x is 90 from +y; taking away the
        // angle -180 gives 270, which wraps to -90.
        EXPECT_DOUBLE_EQ(M.SatDirection, -90);
        EXPECT_NEAR(M.SatDistance, 0.2, 1e-15);
    }
}

// The angle runs from +y towards +x, so it is atan(x / y), corrected by half a turn where y is
// negative: (1, -1) gives -45 + 180 = 135 degrees, (-1, -1) gives 45 - 180 = -135. Straight down
// is -Pi, where std::atan2(0, -1) would give +Pi, and the origin gives 0 instead of a division by
// zero.
TEST(TwinsunFrameConversion, FullCircleAngle) {
    struct Case {
        double x, y, angle;
    } cases[] = {{0, 1, 0},
                 {1, 1, std::atan(1.0)},
                 {1, 0, Pi / 2},
                 {-1, 0, -Pi / 2},
                 {0, 0, 0},
                 {0, -1, -Pi},
                 {1, -1, std::atan(-1.0) + Pi},
                 {-1, -1, std::atan(1.0) - Pi},
                 {-2, 1, std::atan(-2.0)}};
    for (const Case& c : cases) EXPECT_EQ(FullCircleAngle(c.x, c.y), c.angle) << c.x << "," << c.y;
}

TEST(TwinsunViewState, EncodeAndDecode) {
    // Every choice survives the round trip through its three numbers.
    for (int view = 0; view < 6; ++view)
        for (int zoom = 0; zoom < 4; ++zoom)
            for (int frame = 0; frame < 3; ++frame) {
                TWINSUN1 M;
                M.ViewIndex = Integer(view);
                M.ZoomWindowsIndex = Integer(zoom);
                M.InitialFrameIndex = Integer(frame);
                M.DecodeViewState();
                const bool views[6] = {M.HelioViewChosen,  M.PlanetViewChosen,
                                       M.CenViewChosen,    M.HelCenViewChosen,
                                       M.HelGeoViewChosen, M.GeoCenViewChosen};
                for (int i = 0; i < 6; ++i) EXPECT_EQ(views[i], i == view);
                // The zoom index works as two bits, 1 for the lighter star's window and 2 for the
                // heavier's, so 3 opens both and 0 none.
                EXPECT_EQ(M.LighterWindowOn, zoom == 1 || zoom == 3);
                EXPECT_EQ(M.HeavierWindowOn, zoom >= 2);
                EXPECT_EQ(M.InitialFrameLighter + M.InitialFrameHeavier + M.InitialFrameCom, 1);
                // 9 is no valid choice, so an index that EncodeViewState failed to write would
                // show up below.
                M.ViewIndex = M.ZoomWindowsIndex = M.InitialFrameIndex = 9;
                M.EncodeViewState();
                EXPECT_EQ(M.ViewIndex, view);
                EXPECT_EQ(M.ZoomWindowsIndex, zoom);
                EXPECT_EQ(M.InitialFrameIndex, frame);
            }

    TWINSUN1 M;  // nothing chosen: the zoom index is 0, the others stay
    M.ViewIndex = 4;
    M.InitialFrameIndex = 2;
    M.ZoomWindowsIndex = 3;
    M.EncodeViewState();
    EXPECT_EQ(M.ZoomWindowsIndex, 0);
    EXPECT_EQ(M.ViewIndex, 4);
    EXPECT_EQ(M.InitialFrameIndex, 2);

    // Flags are switched on first, so the checks can tell clearing from leaving alone: an unknown
    // view or frame number clears its whole group, an unknown zoom number changes nothing.
    M.CenViewChosen = M.InitialFrameCom = M.LighterWindowOn = M.HeavierWindowOn = true;
    M.ViewIndex = 7;  // names no view
    M.InitialFrameIndex = 5;
    M.ZoomWindowsIndex = 9;  // leaves the windows as they are
    M.DecodeViewState();
    EXPECT_FALSE(M.CenViewChosen || M.HelioViewChosen || M.GeoCenViewChosen);
    EXPECT_FALSE(M.InitialFrameCom || M.InitialFrameLighter || M.InitialFrameHeavier);
    EXPECT_TRUE(M.LighterWindowOn && M.HeavierWindowOn);
}

}  // namespace
}  // namespace twinsun
