// The screen run and the Print command as the views make them, and a canvas
// that records what is drawn on it, for the printed figure and data file.
#pragma once

#include <string>
#include <vector>

#include "toolkit/Canvas.h"
#include "twinsun/TWINSUN1.h"

namespace twinsun::testing {

// The views' tick (forward), without drawing: counters, marks, revolutions,
// extents. Stops early at a hit; returns the ticks run.
inline long ScreenRun(TWINSUN1& M, long ticks) {
    long n = 0;
    for (; n < ticks; ++n) {
        M.TickCount = M.TickCount + M.MotionDirection;
        M.IntegrateTick();
        if (M.HitLighter || M.HitHeavier) return n + 1;
        M.SatHeavierX = M.SatX + M.LighterFraction * M.PairX;
        M.SatHeavierY = M.SatY + M.LighterFraction * M.PairY;
        M.SatLighterX = M.SatHeavierX - M.PairX;
        M.SatLighterY = M.SatHeavierY - M.PairY;
        M.WidenExtents();
        if (M.TickCount % M.TicksPerMonth == 0) {
            M.MonthCount = Integer(M.MonthCount + M.MotionDirection);
            if (M.MonthCount % M.MonthsPerYear == 0) {
                if (M.TickCount != 0) M.YearCount += M.MotionDirection;
                M.MonthCount = 0;
            }
        }
    }
    return n;
}

// The single-panel view's Print command: records the moment reached.
inline void RecordPrintMoment(TWINSUN1& M) {
    M.TargetYear = M.YearCount;
    M.TargetMonth = M.MonthCount;
    M.TargetTick = M.TickCount;
}

// Canvas double: logs every drawing call with the pen state at that moment.
class RecordingCanvas : public tk::Canvas {
public:
    enum class Kind { PSet, Line, Circle, Print };
    struct Op {
        Kind kind;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
        tk::Color color = 0;
        int width = 1;
        tk::DrawStyle style = tk::DrawStyle::Solid;
        tk::FillStyle fill = tk::FillStyle::Transparent;
        tk::Color fillColor = 0;
        std::string text;
        double fontSize = 0;
    };
    std::vector<Op> ops;

    tk::Color BackColor() const override { return 0xFFFFFF; }
    void SetBackColor(tk::Color) override {}
    tk::FontSpec Font() const override { return font_; }
    void SetFont(const tk::FontSpec& f) override { font_ = f; }
    double ScaleWidth() const override { return 12000; }
    double ScaleHeight() const override { return 16000; }
    void Cls() override { ops.clear(); }
    void PSet(double x, double y, tk::Color c) override {
        ops.push_back(Make(Kind::PSet, x, y, x, y, c));
        CurrentX = x, CurrentY = y;
    }
    using Canvas::PSet;
    void Line(double x1, double y1, double x2, double y2, tk::Color c, tk::BoxMode) override {
        ops.push_back(Make(Kind::Line, x1, y1, x2, y2, c));
        CurrentX = x2, CurrentY = y2;
    }
    using Canvas::Line;
    void Circle(double x, double y, double r, tk::Color c, double, double, double) override {
        Op o = Make(Kind::Circle, x, y, x, y, c);
        o.r = r;
        ops.push_back(o);
        CurrentX = x, CurrentY = y;
    }
    using Canvas::Circle;
    void Print(const std::string& text, bool newline) override {
        Op o = Make(Kind::Print, CurrentX, CurrentY, CurrentX, CurrentY, ForeColor);
        o.text = text;
        ops.push_back(o);
        if (newline) {
            CurrentX = 0;
            CurrentY += TextHeight(text);
        } else {
            CurrentX += TextWidth(text);
        }
    }
    // 0.6 of the point size per character, in printer pixels of 720 dpi.
    double TextWidth(const std::string& text) const override {
        return double(text.size()) * font_.size * 6;
    }
    double TextHeight(const std::string&) const override { return font_.size * 12; }
    void BeginGroup() override {}
    void EndGroup() override {}

    std::vector<Op> Of(Kind k, size_t from = 0) const {
        std::vector<Op> out;
        for (size_t i = from; i < ops.size(); ++i)
            if (ops[i].kind == k) out.push_back(ops[i]);
        return out;
    }

private:
    Op Make(Kind k, double x1, double y1, double x2, double y2, tk::Color c) const {
        Op o;
        o.kind = k;
        o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
        o.color = c;
        o.width = DrawWidth;
        o.style = DrawStyle;
        o.fill = FillStyle;
        o.fillColor = FillColor;
        o.fontSize = font_.size;
        return o;
    }
    tk::FontSpec font_;
};

}  // namespace twinsun::testing
