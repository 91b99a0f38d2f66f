// The drawing interface of a picture box or a printer sheet.
// Coordinates are in the surface's scale units (pixels for a Picture,
// printer pixels for a sheet); they round half to even and are clamped to a
// safe range instead of overflowing.
#pragma once

#include <cstdint>
#include <string>

namespace tk {

using Color = std::uint32_t;  // 0xBBGGRR, red in the low byte
inline constexpr Color RGB(int r, int g, int b) {
    return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16);
}

enum class DrawMode { Copy, Xor };
enum class DrawStyle { Solid, Dash, Dot };
enum class FillStyle { Solid, Transparent };
enum class BoxMode { None, Box, BoxFilled };  // Line's B and BF forms

struct FontSpec {
    std::string name = "MS Sans Serif";  // mapped to a metric-compatible face
    double size = 8.25;                  // points
    bool bold = false;
    bool italic = false;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Pen, fill and text state, read and written directly as the design does.
    Color ForeColor = 0x000000;
    Color FillColor = 0x000000;
    // Qualified type names: the members carry the types' names.
    ::tk::FillStyle FillStyle = ::tk::FillStyle::Transparent;
    int DrawWidth = 1;
    ::tk::DrawStyle DrawStyle = ::tk::DrawStyle::Solid;
    ::tk::DrawMode DrawMode = ::tk::DrawMode::Copy;
    bool FontTransparent = true;
    double CurrentX = 0;
    double CurrentY = 0;

    virtual Color BackColor() const = 0;
    // Setting the back colour clears the surface (and its persistent image).
    virtual void SetBackColor(Color c) = 0;
    virtual FontSpec Font() const = 0;
    virtual void SetFont(const FontSpec& f) = 0;

    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    // Clears to the persistent image (a Picture with AutoRedraw off) or to
    // the back colour; CurrentX/Y to 0.
    virtual void Cls() = 0;

    // One point in colour c (the design's PSet); CurrentX/Y to it.
    virtual void PSet(double x, double y, Color c) = 0;
    void PSet(double x, double y) { PSet(x, y, ForeColor); }

    // Line from (x1, y1) to (x2, y2) in colour c with DrawWidth/DrawStyle;
    // Box draws the rectangle's outline, BoxFilled fills it with c.
    // CurrentX/Y to (x2, y2).
    virtual void Line(double x1, double y1, double x2, double y2, Color c,
                      BoxMode box = BoxMode::None) = 0;
    void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor); }
    // Line from (CurrentX, CurrentY).
    void LineTo(double x2, double y2, Color c) { Line(CurrentX, CurrentY, x2, y2, c); }

    // Circle or arc of radius r outlined in colour c (aspect > 1: r is the
    // vertical radius, else the horizontal one),
    // filled per FillStyle/FillColor. start/end are radians counter-clockwise
    // from +x; a negative angle also draws the radius to it. Both 0 and equal
    // means a full circle. aspect > 1 makes it taller. CurrentX/Y to centre.
    virtual void Circle(double x, double y, double r, Color c,
                        double start = 0, double end = 0, double aspect = 1.0) = 0;
    void Circle(double x, double y, double r) { Circle(x, y, r, ForeColor); }

    // Text at (CurrentX, CurrentY) in ForeColor; with newline CurrentX goes
    // back to 0 and CurrentY down one line, else CurrentX moves past it.
    virtual void Print(const std::string& text, bool newline = true) = 0;
    virtual double TextWidth(const std::string& text) const = 0;
    virtual double TextHeight(const std::string& text) const = 0;

    // In Xor mode, shapes drawn between BeginGroup and EndGroup are composed
    // first (later pieces over earlier ones) and XORed on in one pass, so each
    // pixel flips once and drawing the group again erases it exactly. A single
    // shape (a filled, outlined disc) is always one group. Nests by count.
    virtual void BeginGroup() = 0;
    virtual void EndGroup() = 0;

    // Later drawing is cut to the rectangle (x1, y1)-(x2, y2) until ClipOff.
    // Surfaces that keep only to their own area (pictures) ignore it.
    virtual void ClipTo(double, double, double, double) {}
    virtual void ClipOff() {}
};

// RAII form of BeginGroup/EndGroup.
class XorGroup {
public:
    explicit XorGroup(Canvas& c) : c_(c) { c_.BeginGroup(); }
    ~XorGroup() { c_.EndGroup(); }
    XorGroup(const XorGroup&) = delete;
    XorGroup& operator=(const XorGroup&) = delete;
private:
    Canvas& c_;
};

}  // namespace tk
