// Discs, rings, rays and the pixel clamp.
#include "shared/suite/Glyphs.h"

#include <cmath>

namespace orv {

tk::Integer ToPixel(double v) {
    if (!(v > -30000.0)) v = std::isnan(v) ? 0.0 : -30000.0;
    if (v > 30000.0) v = 30000.0;
    return tk::CInt(v);
}

void Disc(tk::Canvas& pic, double x, double y, double r, tk::Color fill, tk::Color outline) {
    pic.FillStyle = tk::FillStyle::Solid;
    pic.FillColor = fill;
    pic.Circle(x, y, r, outline);
}

void Ring(tk::Canvas& pic, double x, double y, double r, tk::Color c) {
    pic.FillStyle = tk::FillStyle::Transparent;
    pic.Circle(x, y, r, c);
}

void Arrow(tk::Canvas& pic, double fromX, double fromY, double toX, double toY, double length,
           double halfWidth, tk::Color c) {
    pic.Line(fromX, fromY, toX, toY, c);
    const double dx = toX - fromX, dy = toY - fromY;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (!(d > 0) || !std::isfinite(d)) return;
    const double ux = dx / d, uy = dy / d;
    const double bx = toX - length * ux, by = toY - length * uy;
    pic.Line(toX, toY, bx - halfWidth * uy, by + halfWidth * ux, c);
    pic.Line(toX, toY, bx + halfWidth * uy, by - halfWidth * ux, c);
}

void Rays(tk::Canvas& pic, double x, double y, double outer, double inner, double diagOuter,
          double diagInner, tk::Color c) {
    const double r2 = outer, r1 = inner, d1 = diagOuter, d2 = diagInner;
    pic.Line(x - r2, y, x - r1, y, c);
    pic.Line(x, y - r2, x, y - r1, c);
    pic.Line(x + r2, y, x + r1, y, c);
    pic.Line(x, y + r2, x, y + r1, c);
    pic.Line(x - d1, y - d1, x - d2, y - d2, c);
    pic.Line(x - d1, y + d1, x - d2, y + d2, c);
    pic.Line(x + d1, y - d1, x + d2, y - d2, c);
    pic.Line(x + d1, y + d1, x + d2, y + d2, c);
}

}  // namespace orv
