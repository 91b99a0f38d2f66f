// The arithmetic of the views' zoom: the rubber band snapped to a picture's
// proportions, origins moved by a zoom factor, disc radii and the star
// symbol's sizes after a zoom. No Qt here.
#pragma once

#include <vector>

#include "multiorb/MULTIORB.h"
#include "multiorb/OrbitCurves.h"

namespace multiorb {

// A rectangle in picture pixels.
struct ZoomRect {
    Integer Left = 0, Top = 0, Right = 0, Bottom = 0, Width = 0, Height = 0;
};

// The band from the anchor to the pointer as the release makes it: corners
// in order, at least a tenth of the picture's extent E (AU, at s pixels per
// AU) wide and high but never larger than the picture, the picture's
// proportions, centred on the band drawn.
ZoomRect SnapBand(int anchorX, int anchorY, int pointerX, int pointerY, int width, int height,
                  double scale, double extent);

// An origin after a zoom by f about the picture's centre c.
double ZoomedOrigin(double origin, double centre, double f);
// An origin after a zoom into a rectangle starting at edge, by f.
double RectOrigin(double origin, double edge, double f);

// The star symbol's sizes after a zoom, from the star's new disc radius R
// and outline radius R + 1; the variants a to e of the views.
enum class StarSizing { A, B, C, D, E };
StarSymbolSizes StarSizesAfterZoom(StarSizing sizing, Integer disc);

// Each body's disc radius x f^(1/4), its outline 1 more; the star (body 0)
// and the planets within their limits (0: none).
struct DiscLimits {
    Integer starMin = 0, starMax = 0, planetMin = 0, planetMax = 0;
};
void ZoomDiscs(std::vector<Integer>& disc, std::vector<Integer>& outline, double f,
               const DiscLimits& limits);
// The limits of Zoom In (and a rectangle zoom) and of Zoom Out.
DiscLimits ZoomInLimits(const MULTIORB& M, bool twoPictures);
DiscLimits ZoomOutLimits(const MULTIORB& M);

}  // namespace multiorb
