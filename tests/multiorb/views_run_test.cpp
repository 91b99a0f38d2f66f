// The run tick of the six views: merges with their messages, counts and
// identities, the heliocentric view's longer marks, the years across a
// merge on a mark tick, and the exclusive-or glyphs that leave the pictures
// as a redraw from scratch would draw them.
#include <gtest/gtest.h>

#include <string>

#include "tests/multiorb/views_support.h"

namespace multiorb {
namespace {

using testing::Images;
using testing::Name;
using testing::Planet;
using testing::Settle;
using testing::ViewRig;

// Whether a pixel of the picture's message strip has the foreground colour.
bool StripHasText(tk::Picture& pic) {
    for (int y = 16; y < 30; ++y)
        for (int x = 3; x < 200; ++x)
            if (pic.Point(x, y) == 0xFFFFFF) return true;
    return false;
}

// Systems whose first step merges a pair: planets 1 and 2 at one place, or
// a planet inside the star.
TEST(MultiorbRun, MergeMessagesAndTheCountsThatRemain) {
    const Planet far{0.0022, 1.85, 60, 0.75, -90, 0.1};
    const Planet one{0.006, 2, 0, 1.15, -90, 0.35};
    const Planet atOne{0.005, 2, 0, 1.15, -90, 0.05};
    const Planet inStar{0.005, 0.02, 0, 1, -90, 0.05};
    struct Case {
        const char* name;
        std::vector<Planet> planets;
        std::string message;
        int remaining;
        bool stops;
        // Planet 1 falls into the star: the views with a geocentric picture
        // say so instead and stop.
        bool earth = false;
    } cases[] = {
        {"pair of three", {one, atOne, far},
         "Two planets collided and formed one planet ... (2 planets remain)", 2, false},
        {"pair of two", {one, atOne},
         "Two planets collided and formed one planet ... (only one planet remains)", 1, false},
        {"star and one of three", {one, inStar, far},
         "One of the planets crashed against the star ... (2 planets remain)", 2, false},
        {"star and one of two", {one, inStar},
         "One of the planets crashed against the star ... (only one planet remains)", 1, false},
        {"the last planet", {inStar}, "All the planets crashed against the star ...", 0, true,
         true},
        {"planet 1 of three", {inStar, one, far},
         "One of the planets crashed against the star ... (2 planets remain)", 2, false, true},
    };
    ViewRig rig;
    MULTIORB& M = rig.M;
    for (const Case& c : cases)
        for (FrameWindow w : AllFrameWindows) {
            SCOPED_TRACE(std::string(c.name) + " in " + Name(w));
            rig.Load(c.planets);
            ViewWindow& v = rig.Enter(w);
            v.Command_Go_Click();
            ASSERT_TRUE(v.Running);
            v.AdvanceTick();
            const bool earthLost = c.earth && ProfileOf(w).stopsWhenEarthLost;
            EXPECT_EQ(v.Message(), earthLost ? "The earth crashed against the sun ... " : c.message);
            EXPECT_EQ(M.PlanetCount, c.remaining);
            EXPECT_EQ(M.BodyMass.size(), size_t(c.remaining) + 1);
            EXPECT_EQ(M.HelioScreenX.size(), size_t(c.remaining) + 1);
            const bool stops = c.stops || earthLost;
            EXPECT_EQ(v.Running, !stops);
            EXPECT_EQ(v.Command_Go->isEnabled(), !stops);
            EXPECT_EQ(v.Command_Go->text().toStdString(), stops ? "&Go" : "&Pause");
            EXPECT_FALSE(M.PlanetCollision || M.StarCollision);
            for (tk::Picture* p : v.Pictures()) EXPECT_TRUE(StripHasText(*p));
            if (v.Running) v.Command_Go_Click();
        }
}

// The merged planet keeps the heavier one's colours and radius, the summed
// mass and the pair's momentum; the star keeps its own.
TEST(MultiorbRun, TheMergedBodyLooksLikeTheHeavierOne) {
    ViewRig rig;
    MULTIORB& M = rig.M;
    rig.Load({{0.002, 2, 0, 1.15, -90, 0.05}, {0.008, 2, 0, 1.15, -90, 0.3}});
    ViewWindow& v = rig.Enter(FrameWindow::Center);
    const Color fill2 = M.BodyFillColor[2], trace2 = M.TraceColor[2], mark2 = M.MarkColor[2];
    const double radius2 = M.BodyRadius[2];
    const Integer disc2 = M.MarkerRadius[2];
    const double px = 0.002 * M.BodyVX[1] + 0.008 * M.BodyVX[2];
    v.AdvanceTick();
    ASSERT_EQ(M.PlanetCount, 1);
    EXPECT_DOUBLE_EQ(M.BodyMass[1], 0.01);
    EXPECT_EQ(M.BodyFillColor[1], fill2);
    EXPECT_EQ(M.TraceColor[1], trace2);
    EXPECT_EQ(M.MarkColor[1], mark2);
    EXPECT_EQ(M.BodyRadius[1], radius2);
    EXPECT_EQ(M.MarkerRadius[1], disc2);
    EXPECT_NEAR(M.BodyMass[1] * M.BodyVX[1], px, 1e-15);

    rig.Load({{0.005, 0.02, 0, 1, -90, 0.3}});
    rig.Enter(FrameWindow::Center);
    const Color starFill = M.BodyFillColor[0];
    v.AdvanceTick();
    EXPECT_EQ(M.PlanetCount, 0);
    EXPECT_DOUBLE_EQ(M.BodyMass[0], 1.005);
    EXPECT_EQ(M.BodyRadius[0], 0.03);
    EXPECT_EQ(M.BodyFillColor[0], starFill);
}

// A planet inside the star merges on the first tick, planets 1 and 2 at one
// place on the second: the heliocentric view's marks grow 156 -> 234 -> 351
// (by 1 + 1.5 / 3), the others' stay 156; the log keeps the changes.
TEST(MultiorbRun, OnlyTheHeliocentricViewStretchesTheMarks) {
    ViewRig rig;
    MULTIORB& M = rig.M;
    for (FrameWindow w : AllFrameWindows) {
        SCOPED_TRACE(Name(w));
        rig.Load({{0.006, 2, 0, 1.15, -90, 0.35},
                  {0.005, 2, 0, 1.15, -90, 0.05},
                  {0.0022, 0.02, 60, 0.75, -90, 0.1}});
        ViewWindow& v = rig.Enter(w);
        const double step = M.TimeStep;
        v.AdvanceTick();
        ASSERT_EQ(M.PlanetCount, 2);
        EXPECT_EQ(v.Message(), "One of the planets crashed against the star ... (2 planets remain)");
        v.AdvanceTick();
        ASSERT_EQ(M.PlanetCount, 1);
        const bool helio = w == FrameWindow::Helio;
        EXPECT_EQ(M.TicksPerMonth, helio ? 351 : 156);
        EXPECT_DOUBLE_EQ(M.TimeStep, helio ? step * 156 / 351 : step);
        ASSERT_EQ(M.StepChanges.size(), helio ? 3u : 1u);
        if (helio) {
            EXPECT_EQ(M.StepChanges[1].tick, 1);
            EXPECT_EQ(M.StepChanges[1].ticksPerMonth, 234);
            EXPECT_EQ(M.StepChanges[2].tick, 2);
            EXPECT_EQ(M.StepChanges[2].ticksPerMonth, 351);
            EXPECT_EQ(M.StepChanges[2].cause, MULTIORB::StepCause::Merge);
        }
        // Restart brings every planet back.
        v.Command_Restart_Click();
        EXPECT_EQ(M.PlanetCount, 3);
        EXPECT_EQ(M.TickCount, 0);
        EXPECT_DOUBLE_EQ(M.BodyMass[3], 0.0022);
    }
}

// A merge on the tick of a mark still counts the mark: the years follow the
// model's time, one every N x M = 936 ticks.
TEST(MultiorbRun, YearsFollowTimeAcrossAMergeOnAMark) {
    ViewRig rig;
    MULTIORB& M = rig.M;
    ViewWindow& v = rig.Enter(FrameWindow::Center);
    for (int t = 1; t < 156; ++t) v.AdvanceTick();
    rig.Collide(1, 2);
    v.AdvanceTick();
    ASSERT_EQ(M.TickCount, 156);
    ASSERT_EQ(M.PlanetCount, 2);
    EXPECT_EQ(M.MonthCount, 1);
    for (Long t = 157; t < 936; ++t) v.AdvanceTick();
    EXPECT_EQ(v.Label_Years->Caption(), "0");
    v.AdvanceTick();
    EXPECT_EQ(v.Label_Years->Caption(), "1");
    for (Long t = 937; t <= 1872; ++t) v.AdvanceTick();
    EXPECT_EQ(v.Label_Years->Caption(), "2");
    EXPECT_EQ(M.PlanetCount, 2);
}

// Without traces, marks, orbits and stars, every picture after a run (and
// after a merge drawn on its own tick) equals the picture that a redraw
// from scratch gives at the state reached: each glyph XORed off exactly as
// it went on. The message strip at the top is left out of the comparison.
TEST(MultiorbRun, GlyphsMoveWithoutLeavingATrace) {
    ViewRig rig;
    MULTIORB& M = rig.M;
    M.StarsOn = false;
    M.OsculatingOrbitOn = false;
    M.TracesOn = false;
    M.MarksPerRevolution = 0;
    for (bool merge : {false, true})
        for (FrameWindow w : AllFrameWindows) {
            SCOPED_TRACE(std::string(Name(w)) + (merge ? " with a merge" : ""));
            rig.Load(testing::DefaultPlanets());
            ViewWindow& v = rig.Enter(w);
            v.AdvanceTick();
            v.Command_Erase_Click();  // from a state without start marks
            for (int t = 0; t < 150; ++t) v.AdvanceTick();
            if (merge) {
                rig.Collide(1, 2);
                v.AdvanceTick();
                ASSERT_EQ(M.PlanetCount, 2);
                for (int t = 0; t < 60; ++t) v.AdvanceTick();
            }
            ASSERT_EQ(M.PlanetCount, merge ? 2 : 3);
            const std::vector<QImage> ran = Images(v);
            v.RedrawWindow();
            const std::vector<QImage> fresh = Images(v);
            for (size_t i = 0; i < ran.size(); ++i) {
                const int top = merge ? 31 : 0;
                const QRect below(0, top, ran[i].width(), ran[i].height() - top);
                EXPECT_TRUE(ran[i].copy(below) == fresh[i].copy(below)) << "picture " << i;
            }
        }
}

// The bodies restored and recoloured outside the view (as the printed
// figure's re-run does): the next tick draws from a redraw of the state it
// finds, with every planet back, as Restart and the same ticks draw it.
TEST(MultiorbRun, ATickAfterARestoreOutsideTheViewStartsFromARedraw) {
    ViewRig rig;
    MULTIORB& M = rig.M;
    M.StarsOn = false;
    M.TracesOn = false;
    M.MarksPerRevolution = 0;
    M.OsculatingOrbitOn = false;
    for (FrameWindow w : {FrameWindow::Helio, FrameWindow::CenGeo}) {
        SCOPED_TRACE(Name(w));
        rig.Load(testing::DefaultPlanets());
        ViewWindow& v = rig.Enter(w);
        for (int t = 0; t < 100; ++t) v.AdvanceTick();
        rig.Collide(1, 2);
        v.AdvanceTick();
        ASSERT_EQ(M.PlanetCount, 2);
        M.RestoreCollidedBodies();
        M.ComputeInitialState();
        for (int t = 0; t < 20; ++t) v.AdvanceTick();
        EXPECT_EQ(M.PlanetCount, 3);
        const std::vector<QImage> ran = Images(v);
        v.Command_Restart_Click();
        for (int t = 0; t < 20; ++t) v.AdvanceTick();
        EXPECT_TRUE(ran == Images(v));
    }
}

// Time marks draw dots and keep counting with no dots; start marks only at
// the start; Erase during a run keeps only the moving bodies.
TEST(MultiorbRun, MarksDotsAndStartMarks) {
    ViewRig rig;
    MULTIORB& M = rig.M;
    M.StarsOn = false;
    M.OsculatingOrbitOn = false;
    ViewWindow& v = rig.Enter(FrameWindow::Helio);
    tk::Picture& pic = *v.Picture_Helio;
    auto count = [&](Color c) {
        int n = 0;
        const QImage& img = pic.ScreenImage();
        for (int y = 31; y < img.height(); ++y)  // below the text strips
            for (int x = 0; x < img.width(); ++x) n += pic.Point(x, y) == c;
        return n;
    };
    // A mark's ring, bare or under a glyph's ring.
    auto rings = [&] { return count(M.MarkOutlineColor) + count(M.MarkOutlineColor ^ M.XorPenColor); };
    EXPECT_GT(rings(), 0);  // the start marks
    v.AdvanceTick();
    v.Command_Erase_Click();
    EXPECT_EQ(rings(), 0);
    for (int t = 2; t < 156; ++t) v.AdvanceTick();
    EXPECT_EQ(rings(), 0);
    v.AdvanceTick();
    EXPECT_GT(rings(), 0);  // the first mark's dots, under the glyphs
    EXPECT_EQ(M.MonthCount, 1);
    for (int t = 157; t < 170; ++t) v.AdvanceTick();
    EXPECT_GT(count(M.MarkOutlineColor), 0);  // left behind by the glyphs

    M.MarksPerRevolution = 0;  // counted, not drawn
    v.Command_Erase_Click();
    for (int t = 170; t < 320; ++t) v.AdvanceTick();
    EXPECT_EQ(rings(), 0);
    EXPECT_EQ(M.MonthCount, 2);
}

// A view with a geocentric picture never steps without planet 1; its entry
// leaves Go disabled then. The heliocentric view may run on with the star.
TEST(MultiorbRun, NoGeocentricStepWithoutAPlanet) {
    ViewRig rig;
    MULTIORB& M = rig.M;
    rig.Load({{0.005, 0.02, 0, 1, -90, 0.05}});
    ViewWindow& helio = rig.Enter(FrameWindow::Helio);
    helio.Command_Go_Click();
    helio.AdvanceTick();
    ASSERT_EQ(M.PlanetCount, 0);
    EXPECT_FALSE(helio.Command_Go->isEnabled());
    for (FrameWindow w : {FrameWindow::Geo, FrameWindow::HelGeo, FrameWindow::CenGeo}) {
        SCOPED_TRACE(Name(w));
        ViewWindow& v = rig.Enter(w);
        EXPECT_FALSE(v.Command_Go->isEnabled());
        v.Command_Go_Click();  // the context menu's Start as well
        EXPECT_FALSE(v.Running);
        const Long ticks = M.TickCount;
        v.AdvanceTick();
        EXPECT_EQ(M.TickCount, ticks);
    }
}

}  // namespace
}  // namespace multiorb
