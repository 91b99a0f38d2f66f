// The launch panel's rules without its window: the list line of a default
// launch, the orbit read-outs in both unit systems, the inputs' reading,
// wrapping, limits and clamps, and adding and removing launches.
#include <gtest/gtest.h>

#include <cmath>

#include "ballistic/BALLISTIC_AIR1.h"
#include "ballistic/LaunchInputs.h"

namespace ballistic {
namespace {

struct Defaults {
    Defaults() {
        tk::SetDecimalSign('.');
        M.LoadDefaultLaunches();
    }
    BALLISTIC_AIR1 M;
};

TEST(LaunchPanelRules, DefaultLaunchesReadAsTheListShowsThem) {
    Defaults d;
    EXPECT_EQ(d.M.LaunchCount, 5);
    EXPECT_EQ(d.M.LaunchListLine(1), "000.0     0.000     0.700     045.0     1.00");
    EXPECT_EQ(d.M.AtmosphereHeight, 0.02);
    d.M.NaturalUnits = false;
    EXPECT_EQ(d.M.LaunchListLine(1), "000.0     00000     5.534     045.0     1.00");
}

TEST(LaunchPanelRules, OrbitReadoutsInBothUnitSystems) {
    Defaults d;
    BALLISTIC_AIR1& M = d.M;
    // The edit record of a circular launch: a = 1, one low-orbit period.
    M.EditHeight = 0;
    M.EditSpeed = 1;
    M.EditAngle = 90;
    OrbitReadout r = OrbitReadoutOf(M);
    EXPECT_EQ(r.major, "1.000");
    EXPECT_EQ(r.period, "1.000");
    EXPECT_TRUE(r.periodUnitsShown);
    EXPECT_EQ(r.velocity, "7.905");
    M.NaturalUnits = false;
    r = OrbitReadoutOf(M);
    EXPECT_EQ(r.major, "6370");
    EXPECT_EQ(r.period, "01:24:20");
    EXPECT_FALSE(r.periodUnitsShown);
    EXPECT_EQ(r.velocity, "1.000");

    // 0.7 of the circular speed at the surface is 5.534 km/s.
    M.NaturalUnits = true;
    M.EditSpeed = 0.7;
    EXPECT_EQ(OrbitReadoutOf(M).velocity, "5.534");

    // An open orbit empties the four read-outs.
    M.EditSpeed = 1.36;
    r = OrbitReadoutOf(M);
    EXPECT_EQ(r.major + r.apogee + r.perigee + r.period, "");
    EXPECT_FALSE(r.periodUnitsShown);
}

TEST(LaunchPanelRules, PeriodClockCountsPastADay) {
    EXPECT_EQ(PeriodClock(1), "01:24:20");
    // 20 low-orbit periods are 28.1 hours, not 4.1 o'clock.
    EXPECT_EQ(PeriodClock(20), "28:06:42");
}

TEST(LaunchPanelRules, AnglesWrapAndNonNumbersKeepTheValue) {
    const orv::BoundedRow& angle = PanelInputOf(InputAngle).row;
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"190", -170}, {"-190", 170}, {"180", 180}, {"540", 180},
                          {"-45.5", -45.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(angle.Read(c.text, 1));
        EXPECT_DOUBLE_EQ(*angle.Read(c.text, 1), c.value);
    }
    for (const char* text : {"", "-", ",", "."}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(angle.Read(text, 1));
    }
}

TEST(LaunchPanelRules, SiInputsConvertToNaturalUnits) {
    Defaults d;
    BALLISTIC_AIR1& M = d.M;
    M.NaturalUnits = false;
    M.EditHeight = 3;  // the circular speed there is 7.905 / 2 km/s
    EXPECT_DOUBLE_EQ(*PanelInputOf(InputHeight).row.Read("6370", UnitFactor(M, InputHeight)), 1);
    EXPECT_DOUBLE_EQ(
        *PanelInputOf(InputVelocity).row.Read("3.9525", UnitFactor(M, InputVelocity)), 1);
    EXPECT_DOUBLE_EQ(UnitFactor(M, InputAngle), 1);
}

TEST(LaunchPanelRules, SpeedClampStaysWithinTheBar) {
    Defaults d;
    BALLISTIC_AIR1& M = d.M;
    const orv::BoundedRow& speed = PanelInputOf(InputVelocity).row;
    EXPECT_EQ(*speed.TextAfter(speed.high, 0, 1), "2.0");
    M.NaturalUnits = false;
    M.EditHeight = 0;  // 15 km/s is below two circular speeds (15.81)
    EXPECT_EQ(*speed.TextAfter(speed.high, 1, UnitFactor(M, InputVelocity)), "15.0");
    M.EditHeight = 3;  // two circular speeds are 7.905 km/s
    EXPECT_EQ(*speed.TextAfter(speed.high, 1, UnitFactor(M, InputVelocity)), "7.905");
    EXPECT_EQ(speed.Judge(2), orv::BoundedRow::Side::Inside);
    EXPECT_EQ(speed.Judge(2.0001), orv::BoundedRow::Side::High);
    // NaN is beyond the low end, as a ParameterRow has it; beyond the high
    // one only in a row without a low end.
    EXPECT_EQ(speed.Judge(-0.0001), orv::BoundedRow::Side::Low);
    EXPECT_EQ(speed.Judge(std::nan("")), orv::BoundedRow::Side::Low);
    orv::BoundedRow row = speed;
    row.low.active = false;
    EXPECT_EQ(row.Judge(std::nan("")), orv::BoundedRow::Side::High) << "no low end";
}

TEST(LaunchPanelRules, AddStopsAtTwentyRemoveKeepsOne) {
    Defaults d;
    BALLISTIC_AIR1& M = d.M;
    M.EditSpeed = 0.5;
    for (int n = 6; n <= kMaxLaunches; ++n) ASSERT_TRUE(AddLaunch(M));
    EXPECT_EQ(M.LaunchCount, kMaxLaunches);
    EXPECT_FALSE(AddLaunch(M));
    EXPECT_EQ(M.LaunchCount, kMaxLaunches);
    EXPECT_EQ(M.Launch[20].Speed, 0.5);

    Defaults one;
    EXPECT_FALSE(RemoveLaunch(one.M, 0));
    EXPECT_FALSE(RemoveLaunch(one.M, 6));
    ASSERT_TRUE(RemoveLaunch(one.M, 2));
    EXPECT_EQ(one.M.LaunchCount, 4);
    EXPECT_EQ(one.M.Launch[2].Speed, 1);  // the later rows moved up
    one.M.CurrentLaunch = 4;
    ASSERT_TRUE(RemoveLaunch(one.M, 1));
    EXPECT_EQ(one.M.CurrentLaunch, 1);  // it was the last one
    while (one.M.LaunchCount > 1) ASSERT_TRUE(RemoveLaunch(one.M, 1));
    EXPECT_FALSE(RemoveLaunch(one.M, 1));
    EXPECT_EQ(one.M.LaunchCount, 1);
}

}  // namespace
}  // namespace ballistic
