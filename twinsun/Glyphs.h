// Drawing pieces shared by the views and the zoom windows: the parts the
// bodies' glyphs are built of, and the clamp of a mapped pixel position.
#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/basic.h"

namespace twinsun {

// Pixel coordinate of a mapped value: clamped first, so a far body cannot
// overflow the 16-bit position (glyph offsets still fit beside it).
tk::Integer ToPixel(double v);

// A circle filled solid with fill and outlined with outline.
void Disc(tk::Canvas& pic, int x, int y, int r, tk::Color fill, tk::Color outline);

// An unfilled circle.
void Ring(tk::Canvas& pic, int x, int y, int r, tk::Color c);

// The eight rays round (x, y): four axis rays from distance outer to inner,
// four diagonal ones from offset diagOuter to diagInner in both coordinates.
void Rays(tk::Canvas& pic, int x, int y, int outer, int inner, int diagOuter, int diagInner,
          tk::Color c);

}  // namespace twinsun
