// The example sets that come with twinsun: each example, run with the
// module the way the program runs it, shows what its comment promises.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "twinsun/TWINSUN1.h"
#include "twinsun/tools/TwinsunSets.h"

namespace twinsun {
namespace {

// How the settings panel's pre-run ended: the view fits its scale to what
// the pre-run reached.
struct PreRunEnd {
    bool hitLighter = false, hitHeavier = false, far = false;
    bool operator==(const PreRunEnd&) const = default;
};

// The module after an example's OK and the settings panel's OK, as the
// view starts it.
PreRunEnd StartExample(TWINSUN1& M, const orv::ExampleRecord& r) {
    M.StartUpDefaults("");
    ApplyExampleToModule(r, M);
    M.SetInitialState();
    M.ResetState();
    M.ApplyStartStepRules();
    const PreRunEnd pre{M.HitLighter, M.HitHeavier, M.GoneFar};
    M.ResetState();
    return pre;
}

// Which star the planet is bound to: 1 the lighter, 2 the heavier, 0 none
// (two-body energy below zero and within half the stars' separation).
int Host(const TWINSUN1& M) {
    const double LF = M.LighterFraction, HF = M.HeavierFraction;
    const double lx = M.SatX - HF * M.PairX, ly = M.SatY - HF * M.PairY;
    const double lvx = M.SatVX - HF * M.PairVX, lvy = M.SatVY - HF * M.PairVY;
    const double hx = M.SatX + LF * M.PairX, hy = M.SatY + LF * M.PairY;
    const double hvx = M.SatVX + LF * M.PairVX, hvy = M.SatVY + LF * M.PairVY;
    const double dL = std::hypot(lx, ly), dH = std::hypot(hx, hy);
    const double eL = 0.5 * (lvx * lvx + lvy * lvy) - LF / dL;
    const double eH = 0.5 * (hvx * hvx + hvy * hvy) - HF / dH;
    if (eL < 0 && dL < 0.5) return 1;
    if (eH < 0 && dH < 0.5) return 2;
    return 0;
}

// Angle in degrees of the planet ahead of the lighter star, seen from the
// heavier star.
double AngleAhead(const TWINSUN1& M) {
    const double hx = M.SatX + M.LighterFraction * M.PairX;
    const double hy = M.SatY + M.LighterFraction * M.PairY;
    double a = std::atan2(hx, hy) - std::atan2(M.PairX, M.PairY);
    while (a > tk::Pi) a -= 2 * tk::Pi;
    while (a < -tk::Pi) a += 2 * tk::Pi;
    return a * 180 / tk::Pi;
}

struct RunResult {
    double revolutions = 0;  // run until the end or this many
    bool hitLighter = false, hitHeavier = false, far = false;
    std::vector<int> hosts;  // the sequence of hosts (changes only)
    double minAhead = 1e9, maxAhead = -1e9;
    double startHeavier = 0, maxHeavier = 0;  // distance from the heavier star
    double leftNear = 1e9;  // revolutions until it is farther than 2.5 from the centre of mass
    PreRunEnd preRun;
    bool hasPreRun = false;
};

double HeavierDistance(const TWINSUN1& M) {
    return std::hypot(M.SatX + M.LighterFraction * M.PairX, M.SatY + M.LighterFraction * M.PairY);
}

RunResult RunExample(const orv::ExampleRecord& r, double revolutions) {
    TWINSUN1 M;
    RunResult run;
    run.preRun = StartExample(M, r);
    run.hasPreRun = M.PreRunRevolutions > 0;
    const long ticksPerRevolution = long(M.TicksPerMonth) * M.MonthsPerYear;
    const long ticks = long(std::ceil(revolutions * ticksPerRevolution));
    run.hosts.push_back(Host(M));
    run.startHeavier = run.maxHeavier = HeavierDistance(M);
    for (long t = 1; t <= ticks; ++t) {
        M.IntegrateTick();
        run.revolutions = double(t) / ticksPerRevolution;
        if (M.HitLighter || M.HitHeavier || M.GoneFar) break;
        const int h = Host(M);
        if (h != run.hosts.back()) run.hosts.push_back(h);
        run.maxHeavier = std::max(run.maxHeavier, HeavierDistance(M));
        if (run.leftNear > 1e8 && std::hypot(M.SatX, M.SatY) > 2.5) run.leftNear = run.revolutions;
        const double a = AngleAhead(M);
        run.minAhead = std::min(run.minAhead, a);
        run.maxAhead = std::max(run.maxAhead, a);
    }
    run.hitLighter = M.HitLighter;
    run.hitHeavier = M.HitHeavier;
    run.far = M.GoneFar;
    return run;
}

bool Contains(const std::vector<int>& seq, std::initializer_list<int> pattern) {
    size_t k = 0;
    for (int h : seq)
        if (k < pattern.size() && h == *(pattern.begin() + k)) ++k;
    return k == pattern.size();
}

void CheckOutcome(const AuthoredExample& e) {
    SCOPED_TRACE(e.Record.Name);
    const RunResult run = RunExample(e.Record, e.Revolutions);
    const bool ended = run.hitLighter || run.hitHeavier || run.far;
    if (e.StaysNearFor > 0) EXPECT_GE(run.leftNear, e.StaysNearFor);
    switch (e.Outcome) {
    case ExampleOutcome::Bound:
        EXPECT_FALSE(ended) << "ended after " << run.revolutions << " revolutions";
        break;
    case ExampleOutcome::StaysAtL4:
        EXPECT_FALSE(ended);
        EXPECT_GT(run.minAhead, 45);
        EXPECT_LT(run.maxAhead, 75);
        break;
    case ExampleOutcome::Escapes:
        EXPECT_TRUE(run.far && !run.hitLighter && !run.hitHeavier)
            << "far " << run.far << " after " << run.revolutions;
        break;
    case ExampleOutcome::HitsHeavier:
        EXPECT_TRUE(run.hitHeavier);
        break;
    case ExampleOutcome::HitsLighter:
        EXPECT_TRUE(run.hitLighter);
        break;
    case ExampleOutcome::Exchange:
        EXPECT_EQ(run.hosts.front(), 1);
        EXPECT_TRUE(Contains(run.hosts, {1, 2, 1}));
        break;
    case ExampleOutcome::Disrupted:
        EXPECT_EQ(run.hosts.front(), 2);
        EXPECT_TRUE(ended || run.maxHeavier > 2 * run.startHeavier)
            << "at most " << run.maxHeavier << " from the heavier star";
        break;
    case ExampleOutcome::LeavesL4:
        EXPECT_EQ(run.hosts.front(), 0);
        EXPECT_TRUE(run.minAhead < 15 || run.maxAhead > 105 || ended)
            << run.minAhead << " .. " << run.maxAhead;
        break;
    }
}

TEST(ExampleSets, BasicSetShowsWhatItsCommentsSay) {
    const AuthoredSet set = TwinsunBasicSet();
    EXPECT_GE(set.Examples.size(), 6u);
    for (const AuthoredExample& e : set.Examples) CheckOutcome(e);
}

TEST(ExampleSets, ExtendedSetShowsWhatItsCommentsSay) {
    const AuthoredSet set = TwinsunExtendedSet();
    EXPECT_GE(set.Examples.size(), 6u);
    for (const AuthoredExample& e : set.Examples) CheckOutcome(e);
}

// The view fits its scale to the extents of the settings panel's pre-run,
// one revolution taken in coarse steps. A pre-run that ends otherwise than
// the run itself (a fall that the coarse step jumps past and turns into a
// flight far away) leaves the run a speck in a corner of the view.
TEST(ExampleSets, PreRunEndsAsTheRunDoes) {
    for (const AuthoredSet& set : {TwinsunBasicSet(), TwinsunExtendedSet()}) {
        for (const AuthoredExample& e : set.Examples) {
            SCOPED_TRACE(e.Record.Name);
            const RunResult run = RunExample(e.Record, 1);
            if (!run.hasPreRun) continue;
            EXPECT_EQ(run.preRun, (PreRunEnd{run.hitLighter, run.hitHeavier, run.far}))
                << "pre-run: " << run.preRun.hitLighter << run.preRun.hitHeavier << run.preRun.far
                << ", run: " << run.hitLighter << run.hitHeavier << run.far;
        }
    }
}

// The retrograde example's comment: the same orbit run the other way round
// is lost within two revolutions.
TEST(ExampleSets, DirectOrbitBesideTheRetrogradeOneIsLost) {
    orv::ExampleRecord r = TwinsunExtendedSet().Examples[0].Record;
    ASSERT_EQ(r.Reals[ExSatDirection], -90);
    r.Reals[ExSatDirection] = 90;
    const RunResult run = RunExample(r, 2);
    EXPECT_TRUE(run.hitLighter || run.hitHeavier || run.far);
}

// Every shipped record passes the checks a file's values get, carries the
// pre-run that Create would give it, has a comment and a name with one
// leading blank, and reads back from the file exactly.
TEST(ExampleSets, RecordsAreSoundAndRoundTrip) {
    for (const AuthoredSet& set : {TwinsunBasicSet(), TwinsunExtendedSet()}) {
        for (const AuthoredExample& e : set.Examples) {
            SCOPED_TRACE(e.Record.Name);
            EXPECT_EQ(CheckExampleRecord(e.Record), "");
            EXPECT_EQ(e.Record.Name.substr(0, 1), " ");
            EXPECT_NE(e.Record.Name.substr(1, 1), " ");
            EXPECT_FALSE(e.Record.Comment.empty());
            EXPECT_EQ(e.Record.Comment.find('"'), std::string::npos);
            TWINSUN1 M;
            M.StartUpDefaults("");
            ApplyExampleToModule(e.Record, M);
            EXPECT_EQ(e.Record.Integers[ExPreRun], M.ComDistance > 2 ? 0 : 1);
        }
        const std::string text = orv::WriteExampleSet(ExampleSignature, set.Data(), TwinsunCodec());
        const orv::ParsedExampleSet back = orv::ParseExampleSet(text, ExampleSignature, TwinsunCodec());
        ASSERT_TRUE(back.SignatureMatches);
        EXPECT_EQ(back.Set.SetName, set.Name);
        ASSERT_EQ(back.Set.Records.size(), set.Examples.size());
        for (size_t i = 0; i < set.Examples.size(); ++i)
            EXPECT_EQ(back.Set.Records[i], set.Examples[i].Record);
    }
}

}  // namespace
}  // namespace twinsun
