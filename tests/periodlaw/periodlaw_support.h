// Test doubles for periodlaw's core: a window layer that records what the
// single-orbit window shows, and FormM's scene on a recording picture of a
// form on a screen of 1280 x 1024 pixels.
#pragma once

#include <string>
#include <vector>

#include "periodlaw/FormMScene.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/recording_windows.h"

namespace periodlaw::testing {

class RecordingWindow : public FormMWindow, public testsupport::RecordingSceneWindows {
public:
    std::string time, input;
    Readouts strip;
    std::string derived1, derived2;
    Color timeColor = 0, derivedColor = 0;
    int scroll = -1, focus = 0, calls = 0;
    bool timer = false;
    InputQuantity checked = InputVelocity;
    double formWidth = 0, formHeight = 0;

    void SetTimerEnabled(bool on) override { timer = on, ++calls; }
    void PrintReadouts(const Readouts& r, Color) override { strip = r, ++calls; }
    void PrintDerived(const std::string& v1, const std::string& v2, Color c) override {
        derived1 = v1, derived2 = v2, derivedColor = c, ++calls;
    }
    void PrintTime(const std::string& t, Color c) override { time = t, timeColor = c, ++calls; }
    void SetInputText(const std::string& t) override { input = t, ++calls; }
    void FocusInput() override { ++focus, ++calls; }
    void SetScrollValue(int v) override { scroll = v, ++calls; }
    void ShowInputChecks(InputQuantity q) override { checked = q, ++calls; }
    double FormWidthTwips() const override { return formWidth; }
    double FormHeightTwips() const override { return formHeight; }
};

// FormM's picture of w x h pixels in a form 360 twips wider and 1880 higher.
struct FormM {
    explicit FormM(double w = 500, double h = 640) : scene(M, picture) {
        picture.width = w;
        picture.height = h;
        window.formWidth = w * 15 + 360;
        window.formHeight = h * 15 + 1880;
        M.ScreenWidthTwips = 1280 * 15;
        M.ScreenHeightTwips = 1024 * 15;
        scene.Windows = &window;
        scene.LoadDefaults();
        scene.Command_Restart_Click();
    }
    // Ticks until the run stops (at most maxTicks); the ticks it took.
    int RunToEnd(int maxTicks = 100000) {
        int ticks = 0;
        while (scene.Running && ticks < maxTicks) {
            scene.Timer1_Timer();
            ++ticks;
        }
        return ticks;
    }
    // The input box typed and left.
    void Type(const std::string& text) {
        window.input = text;
        scene.Text_Velocity_Change();
        scene.Text_Velocity_LostFocus(text);
    }
    // Mark discs on the picture: copy-pen circles filled in the mark colour.
    int Marks() const {
        int n = 0;
        for (const auto& op : picture.Of(testsupport::RecordingCanvas::Kind::Circle))
            if (op.mode == tk::DrawMode::Copy && op.fill == tk::FillStyle::Solid &&
                op.fillColor == scene.Draw.C.mark)
                ++n;
        return n;
    }

    PERIODLAW_GLB M;
    testsupport::RecordingCanvas picture;
    RecordingWindow window;
    FormMScene scene;
};

}  // namespace periodlaw::testing
