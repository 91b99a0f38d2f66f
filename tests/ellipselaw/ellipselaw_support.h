// Test doubles for ellipselaw's core: a window layer that records the Go
// caption, the velocity box and the print dialog's calls, and a scene on two
// recording pictures of 600 x 800 with a screen of 1280 x 1024.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "ellipselaw/ELLIPSELAW_GLB.h"
#include "ellipselaw/EllipselawScene.h"
#include "tests/support/data_lines.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/ticks.h"

namespace ellipselaw::testing {

class RecordingWindows : public EllipselawWindows {
public:
    std::string go, velocity = "1.2";
    std::vector<std::string> velocityShown;
    int printDialogs = 0;
    bool timer = false;
    void SetGoCaption(const std::string& c) override { go = c; }
    void SetTimerEnabled(bool on) override { timer = on; }
    std::string VelocityText() const override { return velocity; }
    void SetVelocityText(const std::string& t) override {
        velocity = t;
        velocityShown.push_back(t);
    }
    void ShowPrintDialog() override { ++printDialogs; }
    double FormWidthTwips() const override { return 1024 * 15; }
    double FormHeightTwips() const override { return 819 * 15; }
};

struct Scene {
    explicit Scene(double w = 600, double h = 800) : scene(M, picture1, picture2) {
        for (testsupport::RecordingCanvas* p : {&picture1, &picture2}) {
            p->width = w;
            p->height = h;
        }
        M.ScreenWidthTwips = 1280 * 15;
        scene.Windows = &windows;
        scene.RunWindows = &windows;
    }
    // Restart with the box showing velocity, then Go.
    void Start(Integer kind, const std::string& velocity) {
        scene.MotionKind = kind;
        windows.velocity = velocity;
        scene.Command_Restart_Click();
        scene.Command_Go_Click();
    }
    // Timer ticks until the run stops (at most maxTicks); the ticks it took.
    int RunToEnd(int maxTicks = 100000) {
        return testsupport::TickWhile(scene.Running, [this] { scene.Timer1_Timer(); }, maxTicks);
    }

    ELLIPSELAW_GLB M;
    testsupport::RecordingCanvas picture1, picture2;
    RecordingWindows windows;
    EllipselawScene scene;
};

// The data lines written to a string, four numbers each.
struct DataLine {
    double x, y, s1, s2;
};
inline std::vector<DataLine> ReadDataLines(const std::string& text) {
    return testsupport::ReadDataLinesAs<DataLine, 4>(text);
}

}  // namespace ellipselaw::testing
