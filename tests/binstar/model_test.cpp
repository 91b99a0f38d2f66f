// binstar's module: the relative orbit of the inputs, the inputs' ranges,
// the direction's reduction, the centre of mass's velocity and the data line.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "binstar/BINSTAR_GLB.h"
#include "shared/physics/Angles.h"

namespace binstar {
namespace {

// The values are in units where the stars start 1 apart and the circular speed is 1. With V =
// 1.22, V2 is 1.4884, so e = 0.4884 and a = 1 / 0.5116, about 1.955. The near apsis a(1 - e) is
// then the starting distance 1, and b squared is about 2.909.
TEST(BinstarModel, DefaultsAndTheirOrbit) {
    BINSTAR_GLB M;
    EXPECT_EQ(M.MassRatio, 0.5);
    EXPECT_EQ(M.RelativeVelocity, 1.22);
    EXPECT_EQ(M.CenterVelocityInput, 0.2);
    EXPECT_EQ(M.Direction, -30);
    EXPECT_TRUE(M.CenterOfMassFrame);
    const double V2 = 1.22 * 1.22;
    EXPECT_DOUBLE_EQ(M.p, V2);
    EXPECT_DOUBLE_EQ(M.a, 1 / (2 - V2));
    EXPECT_DOUBLE_EQ(M.e, V2 - 1);
    EXPECT_DOUBLE_EQ(M.b * M.b, (1 + M.e) / (1 - M.e));  // b^2 is the far apsis
    EXPECT_DOUBLE_EQ(M.T, 6.28318530717958 * std::pow(M.a, 1.5));
    EXPECT_NEAR(M.DirectionRad, -30 * 3.14159265358979 / 180, 1e-15);
}

TEST(BinstarModel, InputsOutsideTheirRangeKeepTheLastAcceptedValue) {
    // A box on its way to a value ("0." before "0.8") never reaches a run:
    // a transient V of 0 would give a radial fall into the centre.
    BINSTAR_GLB M;
    ASSERT_TRUE(M.SetRelativeVelocity(0.8));
    // T is derived from V, so comparing it at the end shows that a refused V leaves the orbit
    // untouched too.
    const double T = M.T;
    struct Case {
        const char* name;
        bool (BINSTAR_GLB::*set)(double);
        double value;
        bool taken;
    };
    // The rows run in order on one M, so values taken earlier stay in force. NaN has its own row
    // because it compares false with both limits and could slip past a check for "too small or too
    // large".
    const Case cases[] = {
        {"V 0", &BINSTAR_GLB::SetRelativeVelocity, 0, false},
        {"V 1.5", &BINSTAR_GLB::SetRelativeVelocity, 1.5, false},
        {"V NaN", &BINSTAR_GLB::SetRelativeVelocity, std::nan(""), false},
        {"mass 101", &BINSTAR_GLB::SetMassRatio, 101, false},
        {"mass 12", &BINSTAR_GLB::SetMassRatio, 12, true},
        {"centre 2.5", &BINSTAR_GLB::SetCenterVelocity, 2.5, false},
        {"centre 2", &BINSTAR_GLB::SetCenterVelocity, 2, true},
        {"angle inf", &BINSTAR_GLB::SetDirection, INFINITY, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((M.*c.set)(c.value), c.taken);
    }
    EXPECT_EQ(M.RelativeVelocity, 0.8);
    EXPECT_EQ(M.T, T);
    EXPECT_EQ(M.MassRatio, 12);
    EXPECT_EQ(M.CenterVelocityInput, 2);
    EXPECT_EQ(M.Direction, -30);
}

TEST(BinstarModel, DirectionIsBroughtIntoRange) {
    struct Case {
        double in, out;
    };
    // Both ends of the range are kept with their sign: 540 gives 180, but -540 gives -180.
    const Case cases[] = {{190, -170}, {-190, 170}, {180, 180}, {-180, -180},
                          {540, 180},  {-540, -180}, {725, 5},  {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        BINSTAR_GLB M;
        ASSERT_TRUE(M.SetDirection(c.in));
        EXPECT_EQ(M.Direction, c.out);
        EXPECT_EQ(M.DirectionRad, c.out * 3.14159265358979 / 180);
    }
    // A long digit string is reduced at once, not by 360 at a time.
    for (double big : {1e300, -1e300, 123456789012345678901234567890.0}) {
        // At 1e300 neighbouring doubles lie far more than 360 apart, so subtracting 360 would
        // change nothing and a loop would never end.
        const double d = orv::DegreesWithinHalfTurn(big);
        EXPECT_GE(d, -180);
        EXPECT_LE(d, 180);
        // The two remainders may differ by a whole turn (190 against -170), which the outer fmod
        // removes.
        EXPECT_EQ(std::fmod(d - std::fmod(big, 360.0), 360.0), 0);
    }
}

TEST(BinstarModel, CentreOfMassVelocity) {
    struct Case {
        const char* name;
        double mu;
        bool centreFrame;
        double speed;  // for the input 0.4
    };
    // The expected speed is 0.4 times the larger of 1 and mu, over 1 + mu: for mu = 4 that is 0.4
    // * 4 / 5 = 0.32.
    const Case cases[] = {{"equal masses: half the input", 1, false, 0.2},
                          {"m massless: M rests at the centre, the whole input", 0, false, 0.4},
                          {"m heavier: M's share", 4, false, 0.4 * 0.8},
                          {"centre-of-mass frame", 1, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BINSTAR_GLB M;
        M.SetMassRatio(c.mu);
        M.SetCenterVelocity(0.4);
        M.SetDirection(-30);
        M.CenterOfMassFrame = c.centreFrame;
        double Vx, Vy;
        M.CenterVelocity(Vx, Vy);
        EXPECT_NEAR(std::hypot(Vx, Vy), c.speed, 1e-15);
        // A zero velocity has no direction to compare. Otherwise Vy is negated because it counts
        // downwards: -30 degrees gives a positive Vy.
        if (c.speed > 0) {
            EXPECT_NEAR(std::atan2(-Vy, Vx), -30 * 3.14159265358979 / 180, 1e-12);
        }
        EXPECT_DOUBLE_EQ(M.fm() + M.fM(), 1);
    }
}

TEST(BinstarModel, DataLineOnlyWhileTheFileIsOpen) {
    BINSTAR_GLB M;
    std::ostringstream out;
    M.WriteDataLine(1, 2, 3, 4);  // nothing open
    M.DataFile = &out;
    M.WriteDataLine(1, 2, 3, 4);  // the option off
    EXPECT_EQ(out.str(), "");
    M.WriteDataFile = true;
    M.WriteDataLine(-0.5, 0.25, 1.0 / 3, -1234.5);
    // Each number starts a 14-column field whose first place is for the sign, hence the extra
    // blank before .25; the last one is not padded.
    EXPECT_EQ(out.str(), "-.5            .25           .3333333     -1234.5\r\n");
}

}  // namespace
}  // namespace binstar
