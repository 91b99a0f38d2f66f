// A Qt-free canvas that records every drawing call with the pen state at
// that moment, for core tests of drawing code.
#pragma once

#include <string>
#include <vector>

#include "toolkit/Canvas.h"

namespace testsupport {

class RecordingCanvas : public tk::Canvas {
public:
    enum class Kind { PSet, Line, Circle, Print };
    struct Op {
        Kind kind;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
        tk::Color color = 0;
        tk::DrawMode mode = tk::DrawMode::Copy;
        tk::FillStyle fill = tk::FillStyle::Transparent;
        tk::Color fillColor = 0;
        int width = 1;
        int group = 0;  // open XOR groups when drawn
        std::string text;
    };
    std::vector<Op> ops;
    double width = 400, height = 400;

    tk::Color BackColor() const override { return back_; }
    void SetBackColor(tk::Color c) override { back_ = c; }
    tk::FontSpec Font() const override { return font_; }
    void SetFont(const tk::FontSpec& f) override { font_ = f; }
    double ScaleWidth() const override { return width; }
    double ScaleHeight() const override { return height; }
    void Cls() override {
        ops.clear();
        CurrentX = CurrentY = 0;
    }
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
        if (newline) CurrentX = 0;
    }
    double TextWidth(const std::string& text) const override { return 6.0 * text.size(); }
    double TextHeight(const std::string&) const override { return 13; }
    void BeginGroup() override { ++groups_; }
    void EndGroup() override { --groups_; }
    int OpenGroups() const { return groups_; }

    int Count(Kind k) const {
        int n = 0;
        for (const Op& o : ops) n += o.kind == k;
        return n;
    }

private:
    Op Make(Kind k, double x1, double y1, double x2, double y2, tk::Color c) const {
        Op o{k, x1, y1, x2, y2, 0, c, DrawMode, FillStyle, FillColor, DrawWidth, groups_, {}};
        return o;
    }
    tk::Color back_ = 0;
    tk::FontSpec font_;
    int groups_ = 0;
};

}  // namespace testsupport
