// A Qt-free canvas that records every drawing call with the pen state at
// that moment, for core tests of drawing code: a printer sheet by default
// (12000 x 16000 printer pixels, white, text 0.6 of the point size per
// character).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "toolkit/Canvas.h"

namespace testsupport {

// Stands in for a drawing surface in tests: PSet, Line, Circle and Print append an Op to ops
// instead of painting, and a test reads the list directly or through Of and Count. Make copies
// pen, font, group and clip state into the Op at the moment of the call, so later changes leave
// earlier entries as they were. The drawing calls also move CurrentX and CurrentY, from which
// Print takes its position. Cls empties the list but keeps pen, font, groups and clip.
class RecordingCanvas : public tk::Canvas {
public:
    enum class Kind { PSet, Line, Circle, Print };
    struct Op {
        Kind kind;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
        double start = 0, end = 0;  // a circle's arc
        tk::Color color = 0;
        int width = 1;
        tk::DrawStyle style = tk::DrawStyle::Solid;
        tk::FillStyle fill = tk::FillStyle::Transparent;
        tk::Color fillColor = 0;
        std::string text;
        double fontSize = 0;
        tk::DrawMode mode = tk::DrawMode::Copy;
        int group = 0;  // XOR groups open when it was drawn
        bool clipped = false;  // drawn inside ClipTo's rectangle
        double clipX1 = 0, clipY1 = 0, clipX2 = 0, clipY2 = 0;
    };
    std::vector<Op> ops;
    double width = 12000, height = 16000;

    tk::Color BackColor() const override { return 0xFFFFFF; }
    // Ignored, so BackColor stays white whatever the drawing code sets.
    void SetBackColor(tk::Color) override {}
    tk::FontSpec Font() const override { return font_; }
    void SetFont(const tk::FontSpec& f) override { font_ = f; }
    double ScaleWidth() const override { return width; }
    double ScaleHeight() const override { return height; }
    void Cls() override { ops.clear(); }
    void PSet(double x, double y, tk::Color c) override {
        ops.push_back(Make(Kind::PSet, x, y, x, y, c));
        CurrentX = x, CurrentY = y;
    }
    using Canvas::PSet;
    // The box mode is dropped: a box and a plain line between the same corners give equal Ops.
    void Line(double x1, double y1, double x2, double y2, tk::Color c, tk::BoxMode) override {
        ops.push_back(Make(Kind::Line, x1, y1, x2, y2, c));
        CurrentX = x2, CurrentY = y2;
    }
    using Canvas::Line;
    void Circle(double x, double y, double r, tk::Color c, double start, double end,
                double) override {
        Op o = Make(Kind::Circle, x, y, x, y, c);
        o.r = r;
        o.start = start;
        o.end = end;
        ops.push_back(o);
        CurrentX = x, CurrentY = y;
    }
    using Canvas::Circle;
    // The Op holds the position before the text moves it, and takes ForeColor because Print is
    // given no colour.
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
        // At 720 dpi a point is 10 pixels, so 0.6 of the size is size * 6: "abc" at 10 points is
        // 180 wide. Bytes are counted, so a multi-byte UTF-8 character counts more than once.
        return double(text.size()) * font_.size * 6;
    }
    double TextHeight(const std::string&) const override { return font_.size * 12; }
    void BeginGroup() override { ++groups_; }
    void EndGroup() override { --groups_; }
    int OpenGroups() const { return groups_; }
    // Nothing is cut off: calls outside the rectangle are still recorded, only marked as clipped.
    void ClipTo(double x1, double y1, double x2, double y2) override {
        clipped_ = true;
        clip_[0] = x1, clip_[1] = y1, clip_[2] = x2, clip_[3] = y2;
    }
    // The corners stay in clip_, so later Ops still carry them; read clipX1 to clipY2 only where
    // clipped is true.
    void ClipOff() override { clipped_ = false; }

    // from is an index into ops, not into the matches: keep ops.size() before a call to see just
    // what it drew.
    std::vector<Op> Of(Kind k, std::size_t from = 0) const {
        std::vector<Op> out;
        for (std::size_t i = from; i < ops.size(); ++i)
            if (ops[i].kind == k) out.push_back(ops[i]);
        return out;
    }
    int Count(Kind k) const { return int(Of(k).size()); }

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
        o.mode = DrawMode;
        o.group = groups_;
        o.clipped = clipped_;
        o.clipX1 = clip_[0], o.clipY1 = clip_[1], o.clipX2 = clip_[2], o.clipY2 = clip_[3];
        return o;
    }
    tk::FontSpec font_;
    int groups_ = 0;
    bool clipped_ = false;
    double clip_[4] = {0, 0, 0, 0};
};

}  // namespace testsupport
