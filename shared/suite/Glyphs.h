// The pieces the bodies' glyphs are drawn from (pens, discs, rings, star
// rays, arrows) and the clamp of a mapped pixel position. No Qt here.
#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/basic.h"

namespace orv {

// Pixel coordinate of a mapped value: clamped first, so a far body cannot
// overflow the 16-bit position (glyph offsets still fit beside it).
tk::Integer ToPixel(double v);

// A circle filled solid with fill and outlined with outline.
void Disc(tk::Canvas& pic, double x, double y, double r, tk::Color fill, tk::Color outline);

// Disc, with the fill style transparent again after it.
void FilledDisc(tk::Canvas& pic, double x, double y, double r, tk::Color fill, tk::Color outline);

// An unfilled circle.
void Ring(tk::Canvas& pic, double x, double y, double r, tk::Color c);

// The eight rays round (x, y): four axis rays from distance outer to inner,
// four diagonal ones from offset diagOuter to diagInner in both coordinates.
void Rays(tk::Canvas& pic, double x, double y, double outer, double inner, double diagOuter,
          double diagInner, tk::Color c);

// Solid lines in copy mode; width and fill as they are.
void SolidCopy(tk::Canvas& pic);

// The copy pen: solid lines of width in copy mode, no fill.
void CopyPen(tk::Canvas& pic, int width = 1);

// The copy pen in XOR mode: what it draws twice is gone again.
void XorPen(tk::Canvas& pic, int width = 1);

// A line from (fromX, fromY) to (toX, toY) with a head of two strokes of
// length back along it and halfWidth across, in the pen as it is. A line of
// no length (or not finite) gets no head.
void Arrow(tk::Canvas& pic, double fromX, double fromY, double toX, double toY, double length,
           double halfWidth, tk::Color color);

}  // namespace orv
