// Pens, discs, rings, rays, arrows and the pixel clamp.
#include "shared/suite/Glyphs.h"

#include <cmath>

namespace orv {

tk::Integer ToPixel(double v) {
    // The negated test also catches NaN, which fails every comparison and becomes 0; minus
    // infinity becomes -30000.
    if (!(v > -30000.0)) v = std::isnan(v) ? 0.0 : -30000.0;
    if (v > 30000.0) v = 30000.0;
    // The clamp has to come before CInt: at most 30000 arrives here, which leaves 2767 pixels
    // below 32767 for the offsets a glyph adds.
    return tk::CInt(v);
}

void Disc(tk::Canvas& pic, double x, double y, double r, tk::Color fill, tk::Color outline) {
    pic.FillStyle = tk::FillStyle::Solid;
    pic.FillColor = fill;
    pic.Circle(x, y, r, outline);
}

void FilledDisc(tk::Canvas& pic, double x, double y, double r, tk::Color fill, tk::Color outline) {
    Disc(pic, x, y, r, fill, outline);
    pic.FillStyle = tk::FillStyle::Transparent;
}

void Ring(tk::Canvas& pic, double x, double y, double r, tk::Color c) {
    pic.FillStyle = tk::FillStyle::Transparent;
    pic.Circle(x, y, r, c);
}

void Rays(tk::Canvas& pic, double x, double y, double outer, double inner, double diagOuter,
          double diagInner, tk::Color c) {
    const double r2 = outer, r1 = inner, d1 = diagOuter, d2 = diagInner;
    // With outer 10 and inner 6 this ray runs from x - 10 to x - 6, so the middle stays free.
    pic.Line(x - r2, y, x - r1, y, c);
    pic.Line(x, y - r2, x, y - r1, c);
    pic.Line(x + r2, y, x + r1, y, c);
    pic.Line(x, y + r2, x, y + r1, c);
    pic.Line(x - d1, y - d1, x - d2, y - d2, c);
    pic.Line(x - d1, y + d1, x - d2, y + d2, c);
    pic.Line(x + d1, y - d1, x + d2, y - d2, c);
    pic.Line(x + d1, y + d1, x + d2, y + d2, c);
}

void SolidCopy(tk::Canvas& pic) {
    pic.DrawMode = tk::DrawMode::Copy;
    pic.DrawStyle = tk::DrawStyle::Solid;
}

void CopyPen(tk::Canvas& pic, int width) {
    SolidCopy(pic);
    pic.FillStyle = tk::FillStyle::Transparent;
    pic.DrawWidth = width;
}

void XorPen(tk::Canvas& pic, int width) {
    CopyPen(pic, width);
    // Must follow CopyPen, which sets copy mode itself.
    pic.DrawMode = tk::DrawMode::Xor;
}

void Arrow(tk::Canvas& pic, double fromX, double fromY, double toX, double toY, double length,
           double halfWidth, tk::Color color) {
    pic.Line(fromX, fromY, toX, toY, color);
    const double dx = toX - fromX, dy = toY - fromY;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Coincident ends would divide zero by zero below. The shaft is already drawn by now.
    if (!(d > 0) || !std::isfinite(d)) return;
    const double ux = dx / d, uy = dy / d;
    // (bx, by) is the foot of the head on the shaft, and (-uy, ux) is the unit normal. From (0, 0)
    // to (10, 0) with length 4 and halfWidth 2 the foot is (6, 0) and the strokes end at (6, 2)
    // and (6, -2).
    const double bx = toX - length * ux, by = toY - length * uy;
    pic.Line(toX, toY, bx - halfWidth * uy, by + halfWidth * ux, color);
    pic.Line(toX, toY, bx + halfWidth * uy, by - halfWidth * ux, color);
}

}  // namespace orv
