// The Kepler programs' run commands and head step, on a run of a few ticks.
#include <gtest/gtest.h>

#include "shared/suite/KeplerRun.h"
#include "tests/support/recording_canvas.h"

namespace orv {
namespace {

using Kind = testsupport::RecordingCanvas::Kind;

class Windows : public KeplerRunWindows {
public:
    std::string go;
    bool timer = false;
    void SetGoCaption(const std::string& c) override { go = c; }
    void SetTimerEnabled(bool on) override { timer = on; }
};

// A run of three ticks.
class ThreeTicks : public KeplerRun {
public:
    int inits = 0, ticks = 0, cleared = 0, stars = 0, scenes = 0;
    void InitRun() override {
        ++inits;
        ticks = 0;
    }
    void AdvanceTick() override {
        if (++ticks == 3) Running = false;
    }
    bool RunFinished() const override { return ticks == 3; }
    void ClearRunCount() override { ++cleared; }
    void DrawStarField() override { ++stars; }
    void DrawStaticScene() override { scenes += stars; }
};

TEST(KeplerRun, StartPauseRestart) {
    ThreeTicks run;
    Windows win;
    run.RunWindows = &win;
    run.Command_Restart_Click();
    EXPECT_EQ(win.go, "&Start");
    EXPECT_EQ(run.inits, 1);
    EXPECT_EQ(run.cleared, 1);

    run.Command_Go_Click();
    EXPECT_TRUE(run.Running);
    EXPECT_TRUE(win.timer);
    EXPECT_EQ(win.go, "&Pause");
    run.Timer1_Timer();
    run.Command_Go_Click();  // pause
    EXPECT_FALSE(run.Running);
    EXPECT_FALSE(win.timer);
    EXPECT_EQ(win.go, "&Go");
    run.Timer1_Timer();  // a tick while paused does nothing
    EXPECT_EQ(run.ticks, 1);

    // Restart while running: Start caption, Running cleared; the timer goes
    // off at its next tick.
    run.Command_Go_Click();
    win.timer = true;
    run.Command_Restart_Click();
    EXPECT_FALSE(run.Running);
    EXPECT_EQ(win.go, "&Start");
    EXPECT_TRUE(win.timer);
    run.Timer1_Timer();
    EXPECT_FALSE(win.timer);
    EXPECT_EQ(run.inits, 2);

    // Go on a finished run starts it afresh.
    run.Command_Go_Click();
    for (int i = 0; i < 5; ++i) run.Timer1_Timer();
    EXPECT_EQ(run.ticks, 3);
    EXPECT_FALSE(run.Running);
    run.Command_Go_Click();
    EXPECT_EQ(run.inits, 3);
    EXPECT_EQ(run.ticks, 0);
    EXPECT_TRUE(run.Running);
    EXPECT_EQ(win.go, "&Pause");

    // The focus picture re-initialises without touching Running; Erase
    // draws the stars before the scene.
    run.Picture3_GotFocus();
    EXPECT_EQ(run.inits, 4);
    EXPECT_TRUE(run.Running);
    run.Menu_Erase_Click();
    EXPECT_EQ(run.scenes, 1);
    EXPECT_TRUE(run.Running);
}

TEST(HeadTrail, NewestNineSegmentsInTheHeadColour) {
    testsupport::RecordingCanvas pic;
    HeadTrail head;
    head.Fill(5, 5);
    const tk::Color H = 1, T = 2;
    for (int i = 1; i <= 12; ++i) head.Advance(pic, tk::Integer(5 + i), 5, H, T, 2);
    EXPECT_EQ(pic.DrawWidth, 1);
    const auto lines = pic.Of(Kind::Line);
    ASSERT_EQ(lines.size(), 24u);
    // Step 12: the newest segment 16 -> 17 in the head colour, the one nine
    // back (8 -> 9) in the trace colour; both at width 2.
    EXPECT_EQ(lines[22].color, H);
    EXPECT_EQ(lines[22].x1, 16);
    EXPECT_EQ(lines[22].x2, 17);
    EXPECT_EQ(lines[23].color, T);
    EXPECT_EQ(lines[23].x1, 8);
    EXPECT_EQ(lines[23].x2, 9);
    EXPECT_EQ(lines[23].width, 2);
    EXPECT_EQ(head.HeadX[0], 17);
    EXPECT_EQ(head.HeadX[9], 8);

    pic.ops.clear();
    head.Redraw(pic, T, 2);
    const auto redrawn = pic.Of(Kind::Line);
    ASSERT_EQ(redrawn.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(redrawn[i].color, T);
        EXPECT_EQ(redrawn[i].x1, 8 + int(i));
        EXPECT_EQ(redrawn[i].x2, 9 + int(i));
    }
}

}  // namespace
}  // namespace orv
