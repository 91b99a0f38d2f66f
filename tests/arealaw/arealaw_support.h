// Test doubles for arealaw's core: a window layer that records the Go
// caption and the velocity box, and a scene on a recording picture of
// 616 x 789 (the default window on a 1280 x 1024 screen) with a recording
// strip of 2 twips a pixel for the read-outs.
#pragma once

#include <string>
#include <vector>

#include "arealaw/AREALAW_GLB.h"
#include "arealaw/ArealawScene.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/ticks.h"

namespace arealaw::testing {

class RecordingWindows : public ArealawWindows {
public:
    std::string go, velocity;
    double formWidth = 640 * 15;
    void SetGoCaption(const std::string& c) override { go = c; }
    void SetVelocityText(const std::string& t) override { velocity = t; }
    double FormWidthTwips() const override { return formWidth; }
    double PictureWidthTwips() const override { return 616 * 15; }
    double PictureHeightTwips() const override { return 789 * 15; }
};

struct Scene {
    explicit Scene(double w = 616, double h = 789) : scene(M, picture) {
        picture.width = w;
        picture.height = h;
        strip.width = 640 * 15 / 2.0;
        strip.height = 1200 / 2.0;
        M.ScreenWidthTwips = 1280 * 15;
        scene.Strip = &strip;
        scene.TwipsPerPixel = 2;
        scene.Windows = &windows;
        scene.RunWindows = &windows;
        scene.MeasureReadouts();
    }
    // Restart at velocity v (as the box sets it), then Go.
    void Start(double v) {
        M.SetVelocity(v);
        scene.Command_Restart_Click();
        scene.Command_Go_Click();
    }
    int RunToEnd(int maxTicks = 100000) {
        return testsupport::TickWhile(scene.Running, [this] { scene.Timer1_Timer(); }, maxTicks);
    }
    // The texts of the read-outs shown in black (a sector's final value).
    std::vector<std::string> FinalReadouts() const {
        std::vector<std::string> out;
        for (const auto& o : strip.Of(testsupport::RecordingCanvas::Kind::Print))
            if (o.color == ArealawScene::FinalReadout && o.text.rfind("Area", 0) != 0)
                out.push_back(o.text);
        return out;
    }

    AREALAW_GLB M;
    testsupport::RecordingCanvas picture, strip;
    RecordingWindows windows;
    ArealawScene scene;
};

}  // namespace arealaw::testing
