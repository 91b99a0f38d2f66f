// The pieces the bodies' glyphs are drawn from (discs, rings, arrows, star rays) and
// the clamp of a mapped pixel position. No Qt here.
#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/basic.h"

namespace orv {

// Pixel coordinate of a mapped value: clamped first, so a far body cannot
// overflow the 16-bit position (glyph offsets still fit beside it).
tk::Integer ToPixel(double v);

// A circle filled solid with fill and outlined with outline.
void Disc(tk::Canvas& pic, double x, double y, double r, tk::Color fill, tk::Color outline);

// An unfilled circle.
void Ring(tk::Canvas& pic, double x, double y, double r, tk::Color c);

// An arrow from (fromX, fromY) to (toX, toY): the shaft and two head lines
// from the tip to the points length back along it and halfWidth to either
// side. A zero-length arrow is its shaft only.
void Arrow(tk::Canvas& pic, double fromX, double fromY, double toX, double toY, double length,
           double halfWidth, tk::Color c);

// The eight rays round (x, y): four axis rays from distance outer to inner,
// four diagonal ones from offset diagOuter to diagInner in both coordinates.
void Rays(tk::Canvas& pic, double x, double y, double outer, double inner, double diagOuter,
          double diagInner, tk::Color c);

}  // namespace orv
