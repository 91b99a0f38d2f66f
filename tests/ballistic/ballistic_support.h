// Test doubles for ballistic's core: a canvas that records what is drawn on
// it, a window layer that records captions and texts, and a scene with the
// five default launches on a recording picture.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ballistic/BALLISTIC_AIR1.h"
#include "ballistic/BallisticScene.h"
#include "ballistic/LaunchModel.h"
#include "tests/support/recording_windows.h"
#include "toolkit/Canvas.h"

namespace ballistic::testing {

class RecordingCanvas : public tk::Canvas {
public:
    struct Op {
        enum Kind { Point, Line, Circle, Clear } kind;
        double x1, y1, x2, y2, r;
        tk::Color color;
        tk::FillStyle fill;
        tk::Color fillColor;
        tk::DrawMode mode;
        tk::DrawStyle style;
        int width;
    };
    RecordingCanvas(double w = 800, double h = 600) : w_(w), h_(h) {}
    std::vector<Op> ops;

    tk::Color BackColor() const override { return back_; }
    void SetBackColor(tk::Color c) override { back_ = c; }
    tk::FontSpec Font() const override { return {}; }
    void SetFont(const tk::FontSpec&) override {}
    double ScaleWidth() const override { return w_; }
    double ScaleHeight() const override { return h_; }
    void Cls() override { ops.push_back(Make(Op::Clear, 0, 0, 0, 0, 0, back_)); }
    void PSet(double x, double y, tk::Color c) override {
        ops.push_back(Make(Op::Point, x, y, x, y, 0, c));
        CurrentX = x;
        CurrentY = y;
    }
    void Line(double x1, double y1, double x2, double y2, tk::Color c, tk::BoxMode) override {
        ops.push_back(Make(Op::Line, x1, y1, x2, y2, 0, c));
        CurrentX = x2;
        CurrentY = y2;
    }
    void Circle(double x, double y, double r, tk::Color c, double, double, double) override {
        ops.push_back(Make(Op::Circle, x, y, x, y, r, c));
        CurrentX = x;
        CurrentY = y;
    }
    void Print(const std::string&, bool) override {}
    double TextWidth(const std::string&) const override { return 0; }
    double TextHeight(const std::string&) const override { return 0; }
    void BeginGroup() override {}
    void EndGroup() override {}

    template <class Pred>
    std::vector<Op> Where(Pred pred) const {
        std::vector<Op> out;
        for (const Op& op : ops)
            if (pred(op)) out.push_back(op);
        return out;
    }
    std::vector<Op> OfColor(tk::Color c) const {
        return Where([c](const Op& op) { return op.color == c; });
    }
    std::vector<Op> Xors() const {
        return Where([](const Op& op) { return op.mode == tk::DrawMode::Xor; });
    }

private:
    Op Make(Op::Kind k, double x1, double y1, double x2, double y2, double r, tk::Color c) const {
        return {k, x1, y1, x2, y2, r, c, FillStyle, FillColor, DrawMode, DrawStyle, DrawWidth};
    }
    double w_, h_;
    tk::Color back_ = 0;
};

class RecordingWindows : public BallisticWindows, public testsupport::RecordingSceneWindows {
public:
    std::string restart;
    std::vector<std::string> lines;
    int selected = 0, zooms = 0, panelOks = 0;
    double screenTwips = 0;
    double ScreenWidthTwips() const override { return screenTwips; }
    void SetRestartCaption(const std::string& c) override { restart = c; }
    void ClearLaunchList() override { lines.clear(); }
    void AppendLaunchLine(const std::string& l) override { lines.push_back(l); }
    int SelectedLaunch() const override { return selected; }
    void ClearLaunchSelection() override { selected = 0; }
    void ClickPanelOk() override { ++panelOks; }
    void Zoom() override { ++zooms; }
};

// The box in the scene frame of the drag-free path from the scene's present
// state down to r < 0.975, stepped finely: what the zoom fit is to frame.
struct PathBox {
    double minX, maxX, minY, maxY;
};
inline PathBox DragFreePathDown(const BallisticScene& s) {
    double x = s.x, y = s.y, vx = s.vx, vy = s.vy, r = s.r, v = s.s;
    DragStepper step;
    step.SetStepSize(1e-4);
    PathBox b{x, x, y, y};
    for (int i = 0; i < 10000000 && r >= 0.975; ++i) {
        step.StepWithDrag(x, y, vx, vy, r, v);
        b = {std::min(b.minX, x), std::max(b.maxX, x), std::min(b.minY, y), std::max(b.maxY, y)};
    }
    return b;
}
// The zoom scale of a box of w x h in a picture of W2 x H2.
inline double ZoomFitScale(double w, double h, double W2, double H2) {
    return W2 / H2 > w / h ? 0.95 * H2 / h : 0.95 * W2 / w;
}

// The module, window layer, picture and scene of one test.
struct Scene {
    explicit Scene(double w = 800, double h = 600) : picture(w, h), scene(M, picture) {
        M.Windows = &windows;
    }
    // The five default launches, scaled and drawn as at start-up.
    void Defaults() {
        M.LoadDefaultLaunches();
        scene.RedimRunTables();
        scene.AutoScaleLayout();
        scene.DrawBackground();
    }
    // Launches set from (position, height, speed, angle, drag) rows.
    struct Input {
        double position, height, speed, angle, drag;
    };
    void Launches(const std::vector<Input>& rows, double H) {
        M.LaunchCount = tk::Integer(rows.size());
        M.RedimLaunches(M.LaunchCount);
        windows.lines.clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            M.EditPosition = rows[i].position;
            M.EditHeight = rows[i].height;
            M.EditSpeed = rows[i].speed;
            M.EditAngle = rows[i].angle;
            M.EditDrag = rows[i].drag;
            M.ComputeLaunchOrbit(int(i) + 1);
        }
        M.AtmosphereHeight = H;
        M.DragCutoff = 1 + 10 * H;
        M.CurrentLaunch = 1;
        scene.RedimRunTables();
        scene.AutoScaleLayout();
        scene.DrawBackground();
    }
    // Ticks until the run stops (at most maxTicks).
    int RunToEnd(int maxTicks = 1000000) {
        int ticks = 0;
        while (scene.Running && ticks < maxTicks) {
            scene.Timer1_Timer();
            ++ticks;
        }
        return ticks;
    }

    BALLISTIC_AIR1 M;
    RecordingWindows windows;
    RecordingCanvas picture;
    BallisticScene scene;
};

}  // namespace ballistic::testing
