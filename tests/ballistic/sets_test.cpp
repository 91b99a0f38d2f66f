// ballistic's shipped example sets: every example is admissible, reads back
// as written, and its launches fly as its comment says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ballistic/BallisticExamples.h"
#include "ballistic/tools/BallisticSets.h"
#include "tests/ballistic/ballistic_support.h"

namespace ballistic {
namespace {

constexpr double Pi = 3.14159265358979;

// One launch run on its own, as the Go button runs it, sampled each tick.
struct FlightData {
    Flight flight = Flight::Orbits;
    double farthest = 0;
    double range = 0;            // degrees round the centre from the launch point
    double time = 0;             // at the end, in the units shown
    double revolution = 0;       // time of the first full turn (0: none)
    double revolutions = 0;      // flight time in periods of the start orbit
    double envelopeSum = 0;      // greatest |X| + |X - L| on the path
    double energy = 0;           // v^2/2 - 1/r at the end
};

std::vector<FlightData> Fly(const orv::ExampleRecord& record, testing::Scene& s) {
    ApplyExampleToModule(record, s.M);
    s.M.SequentialLaunch = true;  // each launch alone; the physics is the same
    s.scene.RedimRunTables();
    s.scene.AutoScaleLayout();
    s.scene.DrawBackground();
    std::vector<FlightData> out;
    BallisticScene& sc = s.scene;
    for (int i = 1; i <= s.M.LaunchCount; ++i) {
        s.M.CurrentLaunch = tk::Integer(i);
        s.M.StepCount = 0;
        sc.Running = false;
        sc.Command_Go_Click();
        const double lx = sc.x, ly = sc.y;
        FlightData f;
        double swept = 0, lastAngle = std::atan2(lx, ly), lastTime = 0;
        auto sample = [&] {
            const double angle = std::atan2(sc.x, sc.y);
            double d = angle - lastAngle;
            if (d > Pi) d -= 2 * Pi;
            if (d < -Pi) d += 2 * Pi;
            const double before = swept;
            swept += d;
            lastAngle = angle;
            if (f.revolution == 0 && std::fabs(swept) >= 2 * Pi) {
                const double part = (2 * Pi - std::fabs(before)) / std::fabs(d);
                f.revolution = lastTime + part * (sc.ElapsedTime - lastTime);
            }
            lastTime = sc.ElapsedTime;
            f.farthest = std::max(f.farthest, std::hypot(sc.x, sc.y));
            f.envelopeSum =
                std::max(f.envelopeSum, std::hypot(sc.x, sc.y) + std::hypot(sc.x - lx, sc.y - ly));
        };
        while (sc.Running) {
            sc.Timer1_Timer();
            sample();
        }
        f.flight = sc.r <= 1 ? Flight::Lands
                   : !(Single(sc.r) <= sc.StopRadius) ? Flight::Escapes
                                                      : Flight::Orbits;
        f.range = std::fabs(swept) * 180 / Pi;
        f.energy = sc.s * sc.s / 2 - 1 / sc.r;
        f.time = sc.ElapsedTime;
        const double period = s.M.Launch[std::size_t(i)].Period;
        f.revolutions = f.time / (s.M.NaturalUnits ? period : period * LowOrbitHours / 24);
        out.push_back(f);
    }
    return out;
}

const char* Name(Flight f) {
    switch (f) {
        case Flight::Lands: return "lands";
        case Flight::Orbits: return "orbits";
        case Flight::Escapes: return "escapes";
    }
    return "";
}

TEST(BallisticSets, EveryExampleFliesAsItsCommentSays) {
    for (const AuthoredSet& set : {BallisticBasicSet(), BallisticExtendedSet()}) {
        EXPECT_GE(set.Examples.size(), 6u);
        for (const AuthoredExample& e : set.Examples) {
            SCOPED_TRACE(e.Record.Name);
            ASSERT_EQ(CheckExampleRecord(e.Record), "");
            testing::Scene s;
            const std::vector<FlightData> flights = Fly(e.Record, s);
            ASSERT_EQ(flights.size(), e.Launches.size());
            for (std::size_t i = 0; i < flights.size(); ++i) {
                SCOPED_TRACE("launch " + std::to_string(i + 1));
                const FlightData& f = flights[i];
                EXPECT_STREQ(Name(f.flight), Name(e.Launches[i].flight));
                // Gone for good: unbound where it leaves the picture.
                if (f.flight == Flight::Escapes) {
                    EXPECT_GT(f.energy, 0);
                }
                if (e.Launches[i].farthest > 0) {
                    EXPECT_NEAR(f.farthest, e.Launches[i].farthest, 0.01 * e.Launches[i].farthest);
                }
            }
            for (std::size_t i = 1; i < flights.size(); ++i) {
                if (e.ranges == Ranges::Growing) {
                    EXPECT_GT(flights[i].range, flights[i - 1].range);
                } else if (e.ranges == Ranges::Shrinking) {
                    EXPECT_LT(flights[i].range, flights[i - 1].range);
                }
            }
            if (e.ranges == Ranges::BackToStart) {
                for (const FlightData& f : flights) EXPECT_LT(f.range, 0.01);
            }
            if (e.longest > 0) {
                const auto farthest = std::max_element(
                    flights.begin(), flights.end(),
                    [](const FlightData& a, const FlightData& b) { return a.range < b.range; });
                EXPECT_EQ(farthest - flights.begin() + 1, e.longest);
            }
            if (e.revolution > 0) {
                EXPECT_NEAR(flights[0].revolution, e.revolution, 0.002 * e.revolution);
            }
            if (e.landsAfter > 0) {
                EXPECT_GT(flights[0].revolutions, e.landsAfter);
            }
            if (e.landsBefore > 0) {
                EXPECT_LT(flights[0].revolutions, e.landsBefore);
            }
            // The family's envelope and circle of second foci only for
            // launches that differ in their angle alone.
            s.scene.AutoScaleLayout();
            if (s.M.FamilyMode) {
                for (int i = 2; i <= s.M.LaunchCount; ++i)
                    EXPECT_EQ(s.M.Launch[std::size_t(i)].Drag, s.M.Launch[1].Drag);
            }
            if (e.touchingEnvelope > 0) {
                // |X| + |X - L| = 4a - (1 + h) on the envelope, whose foci are the
                // Earth's centre and the launch point L.
                s.scene.AutoScaleLayout();
                EXPECT_TRUE(s.M.FamilyMode);
                const LaunchRow& first = s.M.Launch[1];
                const double bound = 4 * first.SemiAxis - (1 + first.Height);
                for (std::size_t i = 0; i < flights.size(); ++i) {
                    SCOPED_TRACE("launch " + std::to_string(i + 1));
                    EXPECT_LE(flights[i].envelopeSum, bound + 1e-3);
                    if (int(i) < e.touchingEnvelope) {
                        EXPECT_GT(flights[i].envelopeSum, 0.995 * bound);
                    } else {
                        EXPECT_LT(flights[i].envelopeSum, 0.99 * bound);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace ballistic
