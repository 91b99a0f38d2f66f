// The example sets that come with multiorb: each example, read back from the
// file text the writer makes and run with the model the way its view runs
// it, shows what its comment says.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "multiorb/InputRules.h"
#include "multiorb/MULTIORB.h"
#include "multiorb/RunRules.h"
#include "multiorb/tools/MultiorbSets.h"

namespace multiorb {
namespace {

using O = ExampleOutcome;

// One planet's course, by its number at the start.
struct Course {
    // The extremes start beyond reach of real values, so the first sample sets both; distances are
    // from the star.
    double rmin = 1e300, rmax = 0;
    double turns = 0, lastAngle = 0;  // unwrapped revolutions about the star
    bool started = false;
    // -1 stands for "did not happen", which is why Check asks for a value of at least 0 before it
    // uses these times.
    double escapedAt = -1;  // years; beyond 10 AU and unbound
    double farAt = -1;      // the first time beyond `low` of a SwingsOut
    bool boundWhenFar = false;
};

struct Merge {
    double years;
    int first, second;  // start numbers; first 0: the star
};

struct Pair {
    double dmin = 1e300, dmax = 0;
    double amin = 1e300, amax = -1e300;  // angle of `second` from `first`, degrees
    // Both become true only if each of the two was the farther from the star on some tick, that
    // is, if they changed places.
    bool firstOutside = false, secondOutside = false;
};

struct RunResult {
    std::map<int, Course> courses;
    std::map<std::pair<int, int>, Pair> pairs;
    std::vector<Merge> merges;
    // Each merge takes one planet away, whether a planet or the star absorbed it: 5 planets with 3
    // merges by then leave 2. The last tick may end just past `years`, and a merge in it is not
    // counted.
    int countAt(double years, int start) const {
        int n = start;
        for (const Merge& m : merges)
            if (m.years <= years) --n;
        return n;
    }
};

// Brings an angle in radians into -Pi..Pi by whole turns, so 350 degrees becomes -10. Differences
// of two atan2 results need this, as they can reach almost two Pi either way.
double Wrap(double a) {
    while (a > tk::Pi) a -= 2 * tk::Pi;
    while (a < -tk::Pi) a += 2 * tk::Pi;
    return a;
}

// The model after the examples dialog applied the record, run for the given
// years as the example's view runs it: merges take the heavier body's look,
// the heliocentric view lengthens the marks, a geocentric one ends when
// planet 1 falls onto the star.
RunResult RunExample(const orv::ExampleRecord& record, double years,
                     const std::vector<std::pair<int, int>>& pairs, double farLimit) {
    MULTIORB M;
    M.StartUp("", 19200, 15360, "");
    ApplyExampleToModule(record, M);
    M.ComputeTimeStep();
    const Integer frame = M.FrameCode;
    const double year = M.PairPeriod;
    // Starts as 0, 1, 2, ... and loses an entry at each merge. With planet 2 of 4 absorbed it
    // reads 0, 1, 3, 4, so the body now at index 2 is still reported as planet 3.
    std::vector<int> id;  // start number of each present body
    for (int i = 0; i <= M.PlanetCount; ++i) id.push_back(i);
    RunResult out;
    // Creates an entry for each pair even if it is never sampled, so that Check's lookup with at()
    // finds it.
    for (auto p : pairs) out.pairs[p];
    double t = 0;
    while (t < years * year && M.PlanetCount > 0) {
        M.TickCount += M.MotionDirection;
        M.IntegrateDisplayStep();
        // Model time is summed tick by tick from the step in force, not derived from TickCount, so
        // it stays right if a merge changes the step counts.
        t += M.TimeStep * M.SubstepsPerTick;
        if (M.PlanetCollision || M.StarCollision) {
            // The indices are copied and the merge recorded before the body is absorbed, because
            // id[j] and id[k] name the right planets only until entry k is erased.
            const int j = M.CollisionFirst, k = M.CollisionSecond;
            const bool star = M.StarCollision;
            out.merges.push_back({t / year, id[size_t(j)], id[size_t(k)]});
            TakeHeavierIdentity(M, j, k, {});
            M.AbsorbCollidedBody();
            // Must go with AbsorbCollidedBody: the bodies after k move up one place there, and id
            // has to shift in the same way.
            id.erase(id.begin() + k);
            if (frame == 1) StretchTicksAfterMerge(M);
            M.PlanetCollision = M.StarCollision = false;
            // k is a present index, not a start number. Leaving here skips the sampling below, so
            // the tick of the fall adds nothing to the courses.
            if (star && k == 1 && (frame == 5 || frame == 6 || frame == 8)) break;
        }
        // Rebuilt on every tick because a merge shifts the indices; an absorbed planet is simply
        // missing from it.
        std::map<int, int> at;  // start number -> present index
        for (int i = 1; i <= M.PlanetCount; ++i) {
            at[id[size_t(i)]] = i;
            Course& c = out.courses[id[size_t(i)]];
            const double x = M.BodyX[i] - M.BodyX[0], y = M.BodyY[i] - M.BodyY[0];
            const double vx = M.BodyVX[i] - M.BodyVX[0], vy = M.BodyVY[i] - M.BodyVY[0];
            const double r = std::hypot(x, y);
            // Energy per unit mass of the two-body motion about the star, whose mass is 1:
            // negative means bound. At r = 1 with a negligible mass, speed 1 gives 0.5 - 1 = -0.5,
            // and the sign changes at the square root of 2.
            const double energy = 0.5 * (vx * vx + vy * vy) - (1 + M.BodyMass[i]) / r;
            c.rmin = std::min(c.rmin, r);
            c.rmax = std::max(c.rmax, r);
            // With x as the first argument the angle counts from the y axis towards the x axis.
            // The pair angles below use the same order, so differences agree.
            const double a = std::atan2(x, y);
            // Adds the shorter way round since the last tick: from 170 to -170 degrees is +20, or
            // 1/18 turn. This holds only while a planet covers less than half a revolution per
            // tick.
            if (c.started) c.turns += Wrap(a - c.lastAngle) / (2 * tk::Pi);
            c.started = true;
            c.lastAngle = a;
            // Distance alone would also catch a long bound orbit, and energy alone a brief kick in
            // a close encounter, so both are asked for. Only the first such time is kept.
            if (c.escapedAt < 0 && r > 10 && energy > 0) c.escapedAt = t / year;
            if (c.farAt < 0 && r > farLimit) {
                c.farAt = t / year;
                c.boundWhenFar = energy < 0;
            }
        }
        for (auto& [key, p] : out.pairs) {
            // Skips a pair once either planet is absorbed. The star is not in the map either, so a
            // pair naming 0 gathers no samples.
            if (!at.count(key.first) || !at.count(key.second)) continue;
            const int a = at[key.first], b = at[key.second];
            p.dmin = std::min(p.dmin, std::hypot(M.BodyX[b] - M.BodyX[a], M.BodyY[b] - M.BodyY[a]));
            p.dmax = std::max(p.dmax, std::hypot(M.BodyX[b] - M.BodyX[a], M.BodyY[b] - M.BodyY[a]));
            const double angle =
                Wrap(std::atan2(M.BodyX[b] - M.BodyX[0], M.BodyY[b] - M.BodyY[0]) -
                     std::atan2(M.BodyX[a] - M.BodyX[0], M.BodyY[a] - M.BodyY[0])) * 180 / tk::Pi;
            p.amin = std::min(p.amin, angle);
            p.amax = std::max(p.amax, angle);
            const double ra = std::hypot(M.BodyX[a] - M.BodyX[0], M.BodyY[a] - M.BodyY[0]);
            const double rb = std::hypot(M.BodyX[b] - M.BodyX[0], M.BodyY[b] - M.BodyY[0]);
            (ra > rb ? p.firstOutside : p.secondOutside) = true;
        }
    }
    return out;
}

void Check(const orv::ExampleRecord& r, const Expectation& e) {
    const int count = r.Integers[ExPlanetCount];
    // Outside SwingsOut the limit is out of reach, so farAt stays -1.
    const double far = e.outcome == O::SwingsOut ? e.low : 1e300;
    const RunResult run = RunExample(r, e.years, {{e.first, e.second}}, far);
    const Pair& pair = run.pairs.at({e.first, e.second});
    // The message may read merges[0] because it is evaluated only when the expectation fails, that
    // is, when there is a merge.
    auto noMerge = [&] {
        EXPECT_TRUE(run.merges.empty()) << "first merge at " << run.merges[0].years << " years";
    };
    switch (e.outcome) {
        case O::Stable: {
            noMerge();
            for (int p = 1; p <= count; ++p) {
                // A `second` of 0 asks for every planet to be stable, any other number for that
                // planet alone.
                if (e.second != 0 && p != e.second) continue;
                SCOPED_TRACE("planet " + std::to_string(p));
                // Each planet takes six consecutive reals, so planet 3 starts 12 after
                // ExFirstPlanet.
                const double* v = &r.Reals[size_t(ExFirstPlanet + (p - 1) * 6)];
                const UnperturbedOrbit o = UnperturbedOrbitOf(v[3], v[1], v[4]);
                const Course& c = run.courses.at(p);
                // The course may leave the unperturbed orbit by a tenth at either end: a perigee
                // of 1 and an apogee of 2 allow 0.9 to 2.2.
                EXPECT_GE(c.rmin, 0.9 * o.perigee);
                EXPECT_LE(c.rmax, 1.1 * o.apogee);
            }
            break;
        }
        case O::Resonance: {
            noMerge();
            // Revolutions of `second` per revolution of `first`: 5 turns against 10 give 0.5. The
            // sign drops out when both go round the same way.
            const double ratio = run.courses.at(e.second).turns / run.courses.at(e.first).turns;
            EXPECT_GE(ratio, e.low);
            EXPECT_LE(ratio, e.high);
            break;
        }
        case O::KeptApart:
            noMerge();
            EXPECT_GT(pair.dmin, e.low);
            break;
        case O::Trojan:
            noMerge();
            // The angles are wrapped, so the band must not reach across 180 degrees: a planet
            // passing it would jump to -180 and fail the lower bound.
            EXPECT_GE(pair.amin, e.low);
            EXPECT_LE(pair.amax, e.high);
            break;
        case O::Horseshoe:
            noMerge();
            EXPECT_TRUE(pair.firstOutside && pair.secondOutside);
            break;
        case O::MoonStays:
            noMerge();
            EXPECT_LT(pair.dmax, e.high);
            break;
        case O::Merges:
            ASSERT_FALSE(run.merges.empty());
            for (const Merge& m : run.merges) EXPECT_NE(m.first, 0) << "a planet fell onto the star";
            // `high` is the largest number of planets that may be left at the end of the run.
            EXPECT_LE(run.countAt(e.years, count), e.high);
            break;
        case O::FallsOnStar:
            ASSERT_FALSE(run.merges.empty());
            // Only the first merge is judged; later ones may be of another kind.
            EXPECT_EQ(run.merges[0].first, 0);
            EXPECT_EQ(run.merges[0].second, e.second);
            break;
        case O::Ejected: {
            const Course& c = run.courses.at(e.second);
            ASSERT_GE(c.escapedAt, 0) << "farthest " << c.rmax;
            // A merge is allowed only after the escape, since an earlier one could have changed
            // the planet that was to be ejected.
            if (!run.merges.empty()) {
                EXPECT_GT(run.merges[0].years, c.escapedAt);
            }
            break;
        }
        case O::SwingsOut: {
            noMerge();
            const Course& c = run.courses.at(e.second);
            ASSERT_GE(c.farAt, 0) << "farthest " << c.rmax;
            EXPECT_TRUE(c.boundWhenFar);
            break;
        }
    }
}

class ShippedSets : public ::testing::TestWithParam<int> {};

TEST_P(ShippedSets, EveryExampleShowsWhatItsCommentSays) {
    const AuthoredSet set = GetParam() == 0 ? MultiorbBasicSet() : MultiorbExtendedSet();
    EXPECT_GE(set.Examples.size(), 6u);
    // What the program reads is what the writer wrote.
    const std::string text = orv::WriteExampleSet(ExampleSignature, set.Data(), MultiorbCodec());
    const orv::ParsedExampleSet parsed = orv::ParseExampleSet(text, ExampleSignature, MultiorbCodec());
    ASSERT_TRUE(parsed.SignatureMatches);
    ASSERT_EQ(parsed.Set.Records.size(), set.Examples.size());
    // The runs below use the record read back from the text, not the authored one, so a loss in
    // writing or reading would show here too.
    for (size_t i = 0; i < set.Examples.size(); ++i) {
        const orv::ExampleRecord& r = parsed.Set.Records[i];
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(r, set.Examples[i].Record);
        EXPECT_EQ(CheckExampleRecord(r), "");
        // The window's OK would not ask to change the radii.
        MULTIORB M;
        M.StartUp("", 19200, 15360, "");
        ApplyExampleToModule(r, M);
        EXPECT_FALSE(SomeRadiusTooSmall(M));
        for (const Expectation& e : set.Examples[i].Expect) Check(r, e);
    }
}

// The values match GetParam() in the test above: 0 is the basic set, 1 the extended one. The names
// replace the bare indices in the test output.
INSTANTIATE_TEST_SUITE_P(BasicAndExtended, ShippedSets, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Basic" : "Extended"; });

}  // namespace
}  // namespace multiorb
