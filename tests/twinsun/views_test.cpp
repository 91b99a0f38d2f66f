// The six views driven as the program drives them: the entry after the
// settings panel's OK, Go and the ticks, the end of a run, the step and
// time-mark commands, Reverse; pixels of the pictures where they show a fault.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "tests/twinsun/views_support.h"
#include "toolkit/platform.h"

namespace twinsun {
namespace {

using testing::Frame;
using testing::Images;
using testing::Name;
using testing::Planet;
using testing::ViewRig;

int Distance(PixelPos a, PixelPos b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

TEST(TwinsunViews, RunMovesThePlanetAndCountsRevolutions) {
    tk::ScopedDialogs dlg;
    ViewRig rig;
    TWINSUN1& M = rig.M;
    ViewWindow& v = rig.Enter(ViewKind::Helio);
    EXPECT_FALSE(M.SettingsChanged);  // the entry reset and cleared it
    EXPECT_EQ(v.Command_Go->text().toStdString(), "&Go");

    v.Scroll_Speed->SetValue(5);
    EXPECT_EQ(v.Timer1->Interval(), 5);

    const PixelPos start = v.Panels[0].SatPos;
    v.Command_Go_Click();
    EXPECT_TRUE(v.Running);
    EXPECT_TRUE(v.Timer1->Enabled());
    EXPECT_EQ(v.Command_Go->text().toStdString(), "&Pause");

    const int year = M.TicksPerMonth * M.MonthsPerYear;
    for (int i = 0; i < 40; ++i) v.AdvanceTick();
    EXPECT_EQ(M.TickCount, 40);
    EXPECT_GT(Distance(v.Panels[0].SatPos, start), 3);

    for (int i = 40; i < year; ++i) v.AdvanceTick();
    EXPECT_EQ(M.YearCount, 1);
    EXPECT_EQ(M.MonthCount, 0);
    EXPECT_EQ(v.Label_Years->Caption(), "1");
    EXPECT_EQ(M.SatTraceColor, M.TraceColors[1]);
    EXPECT_EQ(M.LighterTraceColor, M.TraceColors[5]);

    // Minimising pauses; a tick that still arrives only switches the timer
    // off; restoring does not resume.
    v.SetState(tk::WindowState::Minimized);
    testing::Settle();
    EXPECT_FALSE(v.Running);
    EXPECT_EQ(v.Command_Go->text().toStdString(), "&Go");
    v.SetState(tk::WindowState::Normal);
    testing::Settle();
    EXPECT_FALSE(v.Running);
    v.Timer1->SetEnabled(true);
    v.Timer1_Timer();
    EXPECT_FALSE(v.Timer1->Enabled());
    EXPECT_EQ(M.TickCount, year);
}

// The moving glyphs are XORed on and off: after a run without traces and
// marks, past a revolution (whose colour change re-picks the joining
// line's colour), every picture equals the static figure drawn afresh at
// the state reached, pixel for pixel. Landscape and portrait panels.
TEST(TwinsunViews, XorGlyphsLeaveNoTrace) {
    tk::ScopedDialogs dlg;
    ViewRig rig;
    TWINSUN1& M = rig.M;
    for (QSize size : {QSize(900, 640), QSize(640, 900)})
    for (ViewKind k : AllViews) {
        SCOPED_TRACE(std::string(Name(k)) + (size.width() > size.height() ? " wide" : " tall"));
        rig.Restart();
        M.StarsOn = false;
        M.TracesOn = false;
        M.OsculatingOrbitOn = false;  // Go's orbits are copy drawing too
        M.MarksPerRevolution = 0;
        ViewWindow& v = rig.Enter(k, size.width(), size.height());
        v.Command_Go_Click();
        const int ticks = M.TicksPerMonth * M.MonthsPerYear + 50;
        for (int i = 0; i < ticks; ++i) v.AdvanceTick();
        ASSERT_EQ(M.YearCount, 1);
        v.Command_Go_Click();
        ASSERT_FALSE(M.HitLighter || M.HitHeavier || M.GoneFar);
        const auto ran = Images(v);
        v.DrawStaticFigure();
        const auto fresh = Images(v);
        for (size_t i = 0; i < ran.size(); ++i) EXPECT_TRUE(ran[i] == fresh[i]) << "panel " << i;
        v.hide();
    }
}

// Time marks are put with the copy pen between an erase and a redraw of the
// glyphs: once the glyphs have moved on, every pixel that differs from the
// static figure is a mark's colour, never a ghost of a glyph.
TEST(TwinsunViews, TimeMarksLeaveNoGhosts) {
    tk::ScopedDialogs dlg;
    for (ViewKind k : AllViews) {
        SCOPED_TRACE(Name(k));
        ViewRig rig;
        TWINSUN1& M = rig.M;
        M.StarsOn = false;
        M.TracesOn = false;
        M.OsculatingOrbitOn = false;
        ViewWindow& v = rig.Enter(k, 900, 640);
        v.Command_Go_Click();
        for (int i = 0; i < 5 * M.TicksPerMonth + 40; ++i) v.AdvanceTick();
        ASSERT_EQ(M.MonthCount, 5);
        ASSERT_EQ(M.LighterTraceColor, M.TraceColors[4]);
        const auto ran = Images(v);
        v.DrawStaticFigure();
        const auto fresh = Images(v);
        const std::set<tk::Color> markColors{M.MarkFillColor, M.MarkOutlineColor,
                                             M.BackgroundColor, M.LighterTraceColor};
        for (size_t i = 0; i < ran.size(); ++i) {
            const Panel& p = v.Panels[i];
            const int reach = 2 * M.HeavierRadiusPx + 2;
            auto nearGlyph = [&](int x, int y) {
                for (PixelPos g : {p.SatPos, p.LighterPos, p.HeavierPos})
                    if (std::abs(x - g.x) <= reach && std::abs(y - g.y) <= reach) return true;
                return false;
            };
            int marks = 0, ghosts = 0;
            for (int y = 0; y < ran[i].height(); ++y)
                for (int x = 0; x < ran[i].width(); ++x) {
                    const QRgb a = ran[i].pixel(x, y), b = fresh[i].pixel(x, y);
                    const tk::Color c = tk::RGB(qRed(a), qGreen(a), qBlue(a));
                    marks += c == M.MarkFillColor;
                    if (a != b && !nearGlyph(x, y) && !markColors.count(c)) ++ghosts;
                }
            EXPECT_GT(marks, 20) << "panel " << i;
            EXPECT_EQ(ghosts, 0) << "panel " << i;
        }
        v.hide();
    }
}

// The run ends on a hit or when the planet goes far, with the text on the
// picture and the final disc; Restart brings Go back.
TEST(TwinsunViews, EndOfRunShowsItsText) {
    tk::ScopedDialogs dlg;
    struct Case {
        ViewKind view;
        Planet planet;
        const char* text;
    } cases[] = {
        {ViewKind::Helio, {Frame::Lighter, 0.05, 0, 0, 90},
         "The planet crashed against the surface of the lighter star ..."},
        {ViewKind::HelGeo, {Frame::Heavier, 0.05, 0, 0, 90},
         "The planet crashed against the surface of the heavier star ..."},
        {ViewKind::Cen, {Frame::Lighter, 0.3, 0, 4, 90}, "The planet has gone very far ... "},
        {ViewKind::GeoCen, {Frame::Lighter, 0.3, 0, 4, 90},
         "The planet has gone very far ...                              "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.view));
        ViewRig rig(1, c.planet);
        TWINSUN1& M = rig.M;
        ViewWindow& v = rig.Enter(c.view, 900, 640);
        v.Command_Go_Click();
        for (int i = 0; i < 20000 && v.Running; ++i) v.AdvanceTick();
        ASSERT_FALSE(v.Running);
        EXPECT_EQ(v.EndMessage(), c.text);
        EXPECT_EQ(v.EndMessage().size(), std::string(c.text).size());
        EXPECT_FALSE(v.Command_Go->isEnabled());
        EXPECT_EQ(v.Command_Go->text().toStdString(), "&Go");
        EXPECT_FALSE(v.Timer1->Enabled());
        for (const Panel& p : v.Panels) {
            // The text in the picture's foreground colour in the top strip.
            const int strip = int(p.pic->TextHeight("R")) + 3;
            int text = 0;
            for (int y = 0; y < strip; ++y)
                for (int x = 0; x < 300; ++x) text += p.pic->Point(x, y) == M.EndRingColor;
            EXPECT_GT(text, 50);
            // The final disc, at a hit inside the picture.
            if (!M.GoneFar) {
                EXPECT_EQ(p.pic->Point(p.SatPos.x, p.SatPos.y), M.SatColor);
            }
        }
        v.Command_Restart_Click();
        EXPECT_TRUE(v.Command_Go->isEnabled());
        EXPECT_EQ(M.TickCount, 0);
        EXPECT_FALSE(M.HitLighter || M.HitHeavier || M.GoneFar);
        v.hide();
    }
}

// Change Step and Time Marks: the sequences and limits, the enabled items.
TEST(TwinsunViews, StepCommands) {
    tk::ScopedDialogs dlg;
    struct Case {
        const char* name;
        ViewKind view;
        Integer ticks, substeps, months;
        const char* ops;  // I increase, D decrease, digits: time marks (0, 1, 2, 6, c = 12)
        Integer wantTicks, wantSubsteps, wantMonths;
        bool increaseOn, decreaseOn;
    } cases[] = {
        {"increase", ViewKind::Helio, 136, 85, 12, "I", 91, 128, 12, true, true},
        {"to the floor", ViewKind::Helio, 60, 10, 12, "I", 50, 15, 12, false, true},
        {"floor of HelCen", ViewKind::HelCen, 29, 10, 12, "I", 20, 15, 12, false, true},
        // 20 -> 30 -> 45 keep Increase off; 67.5 rounds to 68 (> 50) and enables it.
        {"back from 20", ViewKind::HelCen, 29, 10, 12, "IDD", 45, 7, 12, false, true},
        {"back above 50", ViewKind::HelCen, 29, 10, 12, "IDDD", 68, 5, 12, true, true},
        {"ceiling", ViewKind::Helio, 800, 9, 12, "D", 1000, 6, 12, true, false},
        {"HelGeo factor", ViewKind::HelGeo, 100, 80, 12, "D", 125, 64, 12, true, true},
        // At the limits nothing happens, whichever view's item is pressed.
        {"no pass at the ceiling", ViewKind::Cen, 1000, 6, 12, "DDD", 1000, 6, 12, true, false},
        {"no pass at the floor", ViewKind::Planet, 20, 30, 12, "I", 20, 30, 12, false, true},
        {"substeps stay 1", ViewKind::Helio, 100, 1, 12, "DDD", 338, 1, 12, true, true},
        {"marks as before", ViewKind::Cen, 67, 85, 12, "c", 67, 85, 12, true, true},
        {"one mark", ViewKind::Cen, 67, 85, 12, "1", 804, 85, 1, true, true},
        {"half", ViewKind::Planet, 804, 85, 1, "2", 402, 85, 2, true, true},
        {"no marks", ViewKind::Planet, 67, 85, 12, "0", 67, 85, 12, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewRig rig;
        TWINSUN1& M = rig.M;
        ViewWindow& v = rig.Enter(c.view, 700, 600);
        M.TicksPerMonth = c.ticks;
        M.SubstepsPerTick = c.substeps;
        M.MonthsPerYear = c.months;
        v.SetStepCommandsEnabled(true);
        for (int i = 0; i < 50; ++i) v.AdvanceTick();
        for (const char* op = c.ops; *op; ++op) {
            switch (*op) {
                case 'I': v.Mnu_Increase_Click(); break;
                case 'D': v.Mnu_Decrease_Click(); break;
                case 'c': v.Mnu_Marks_Click(12); break;
                default: v.Mnu_Marks_Click(Integer(*op - '0')); break;
            }
        }
        EXPECT_EQ(M.TicksPerMonth, c.wantTicks);
        EXPECT_EQ(M.SubstepsPerTick, c.wantSubsteps);
        EXPECT_EQ(M.MonthsPerYear, c.wantMonths);
        EXPECT_EQ(v.Mnu_Increase->isEnabled(), c.increaseOn);
        EXPECT_EQ(v.Mnu_Decrease->isEnabled(), c.decreaseOn);
        const bool changed = c.wantTicks != c.ticks || c.wantMonths != c.months;
        EXPECT_EQ(M.TickCount, changed ? 0 : 50);  // a change restarts
        if (changed) {
            const double step = M.PairPeriod / M.TicksPerMonth / M.MonthsPerYear / M.SubstepsPerTick;
            EXPECT_EQ(M.TimeStep, step);
        }
        v.hide();
    }
}

// The entry resets the run only after the settings' OK or when the panels'
// orientation changed; it always rebuilds the figure and enables Go.
TEST(TwinsunViews, EntryResetsOnlyWhenTheFlagsSaySo) {
    tk::ScopedDialogs dlg;
    struct Case {
        ViewKind view;
        bool settingsChanged, turn;
        bool reset;
    } cases[] = {
        {ViewKind::Planet, false, false, false}, {ViewKind::Planet, true, false, true},
        {ViewKind::Planet, false, true, true},   {ViewKind::HelCen, false, false, false},
        {ViewKind::GeoCen, true, false, true},   {ViewKind::Helio, false, false, false},
        {ViewKind::Helio, true, false, true},    {ViewKind::Helio, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.view)) + (c.settingsChanged ? " settings" : "") +
                     (c.turn ? " turned" : ""));
        ViewRig rig;
        TWINSUN1& M = rig.M;
        ViewWindow& v = rig.Enter(c.view, 700, 600);
        v.Command_Go_Click();
        for (int i = 0; i < 30; ++i) v.AdvanceTick();
        v.Command_Go_Click();
        v.Command_Go->setEnabled(false);
        M.SettingsChanged = c.settingsChanged;
        if (c.turn) M.PortraitLayout = !M.PortraitLayout;
        v.Picture1_GotFocus();
        EXPECT_EQ(M.TickCount, c.reset ? 0 : 30);
        EXPECT_FALSE(M.SettingsChanged);
        EXPECT_TRUE(v.Command_Go->isEnabled());
        EXPECT_EQ(v.Mnu_Traces->isChecked(), M.TracesOn);
        EXPECT_EQ(v.Mnu_Head->isChecked(), M.BrightHead);
        v.hide();
    }
}

// Reverse Velocities and as many ticks back return to the start.
TEST(TwinsunViews, ReverseReturnsToTheStart) {
    tk::ScopedDialogs dlg;
    for (ViewKind k : {ViewKind::Helio, ViewKind::GeoCen}) {
        SCOPED_TRACE(Name(k));
        ViewRig rig;
        TWINSUN1& M = rig.M;
        ViewWindow& v = rig.Enter(k, 700, 600);
        const double x0 = M.SatX, y0 = M.SatY, px0 = M.PairX, py0 = M.PairY;
        const PixelPos start = v.Panels[0].SatPos;
        v.Command_Go_Click();
        const int n = M.TicksPerMonth * 3 + 17;
        for (int i = 0; i < n; ++i) v.AdvanceTick();
        EXPECT_GT(std::hypot(M.SatX - x0, M.SatY - y0), 0.1);
        v.Mnu_Reverse_Click();
        EXPECT_EQ(M.MotionDirection, -1);
        EXPECT_TRUE(v.Running);
        for (int i = 0; i < n; ++i) v.AdvanceTick();
        EXPECT_NEAR(M.SatX, x0, 1e-9);
        EXPECT_NEAR(M.SatY, y0, 1e-9);
        EXPECT_NEAR(M.PairX, px0, 1e-9);
        EXPECT_NEAR(M.PairY, py0, 1e-9);
        EXPECT_EQ(v.Panels[0].SatPos, start);
        // One view counts the reversing tick itself.
        EXPECT_EQ(M.TickCount, k == ViewKind::GeoCen ? 1 : 0);
        EXPECT_EQ(M.YearCount, 0);
        v.hide();
    }
}

}  // namespace
}  // namespace twinsun
