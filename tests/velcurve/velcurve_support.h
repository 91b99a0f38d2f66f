// Test doubles for velcurve's core: a window layer that records what the
// run shows, and a scene on two recording pictures of the default window's
// size on a 1280 x 1024 screen.
#pragma once

#include <string>
#include <vector>

#include "tests/support/data_lines.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/ticks.h"
#include "tests/support/recording_windows.h"
#include "velcurve/VELCURVE_GLB.h"
#include "velcurve/VelcurveScene.h"

namespace velcurve::testing {

class RecordingWindows : public VelcurveWindows, public testsupport::RecordingSceneWindows {
public:
    std::string remark;
    bool remarkShown = false, imageShown = false;
    int finished = 0;
    void ShowRemark(const std::string& t, Color) override { remark = t, remarkShown = true; }
    void HideRemark() override { remarkShown = false; }
    void ShowCentralImage(Integer, Integer) override { imageShown = true; }
    void HideCentralImage() override { imageShown = false; }
    void FinishPrintedFigure() override { ++finished; }
    double FormWidthTwips() const override { return 1088 * 15; }
    double FormHeightTwips() const override { return 870 * 15; }
    double ScreenWidthTwips() const override { return 1280 * 15; }
};

struct Scene {
    explicit Scene(double w = 528, double h = 740) : scene(M, picture1, picture2) {
        picture1.width = picture2.width = w;
        picture1.height = picture2.height = h;
        scene.Windows = &windows;
    }
    // Ticks until the run stops (at most maxTicks); the ticks it took.
    int RunToEnd(int maxTicks = 100000) {
        return testsupport::TickWhile(scene.Running, [this] { scene.Timer1_Timer(); }, maxTicks);
    }
    // A new start of the kind at V, and Go.
    void Start(Integer kind, double V) {
        scene.MotionKind = kind;
        M.InitialVelocity = V;
        scene.Command_Restart_Click();
        scene.Command_Go_Click();
    }

    VELCURVE_GLB M;
    testsupport::RecordingCanvas picture1, picture2;
    RecordingWindows windows;
    VelcurveScene scene;
};

// A data line x, y, vx, vy.
struct DataLine {
    double x, y, vx, vy;
};
inline std::vector<DataLine> ReadDataLines(const std::string& text) {
    return testsupport::ReadDataLinesAs<DataLine, 4>(text);
}

}  // namespace velcurve::testing
