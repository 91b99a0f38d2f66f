// Test doubles for binstar's core: a window layer that records captions and
// read-outs, and a scene on a recording picture with a screen four times the
// picture's diagonal.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "binstar/BINSTAR_GLB.h"
#include "binstar/BinstarScene.h"
#include "tests/support/data_lines.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/ticks.h"
#include "tests/support/recording_windows.h"

namespace binstar::testing {

class RecordingWindows : public BinstarWindows, public testsupport::RecordingSceneWindows {
public:
    std::string relCaption;
    ParameterLabels labels;
    Color formColor = 0;
    int copies = 0;
    double formWidth = 0;
    void SetFormForeColor(Color c) override { formColor = c; }
    void ShowParameterLabels(const ParameterLabels& l) override { labels = l; }
    void CopyToScreen() override { ++copies; }
    double FormWidthTwips() const override { return formWidth; }
    void SetRelativeCaption(const std::string& c) override { relCaption = c; }
};

// A picture of w x h pixels, 15 twips each, on a screen of four times its
// diagonal (five steps per frame).
struct Scene {
    explicit Scene(double w = 600, double h = 800) : scene(M, picture) {
        picture.width = w;
        picture.height = h;
        windows.pictureWidth = w * 15;
        windows.pictureHeight = h * 15;
        windows.formWidth = w * 15 + 360;
        M.ScreenWidthTwips = tk::Long(4 * w * 15);
        M.ScreenHeightTwips = tk::Long(4 * h * 15);
        scene.Windows = &windows;
    }
    // Ticks until the run stops (at most maxTicks); the ticks it took.
    int RunToEnd(int maxTicks = 100000) {
        return testsupport::TickWhile(scene.Running, [this] { scene.AdvanceTick(); }, maxTicks);
    }
    // A fresh start and Go.
    void Start() {
        scene.Command_Restart_Click();
        scene.Command_Go_Click();
    }

    BINSTAR_GLB M;
    testsupport::RecordingCanvas picture;
    RecordingWindows windows;
    BinstarScene scene;
};

// The data lines written to a string, as four numbers each.
struct DataLine {
    double xm, ym, xM, yM;
};
inline std::vector<DataLine> ReadDataLines(const std::string& text) {
    return testsupport::ReadDataLinesAs<DataLine, 4>(text);
}

}  // namespace binstar::testing
