// The fit of a view window's pictures to the planetary system: extents,
// scales, origins, the bodies' disc radii, the star symbol's sizes and the
// clip bounds, from the planets' input data. No Qt here.
#pragma once

#include "multiorb/MULTIORB.h"

namespace multiorb {

// The frame a picture is drawn in.
enum class PictureFrame { Helio, Center, Geo };

// A view window's fit state (each window keeps its own).
struct ViewFit {
    Integer PictureWidth = 0, PictureHeight = 0;
    Single FitExtent = 0;                           // single-picture windows, AU
    Single HelioExtent = 0, ComExtent = 0, GeoExtent = 0;  // two-picture windows
    Single HelioPanelScale = 0, ComPanelScale = 0, GeoPanelScale = 0;
    // Both pictures of a window have one size, so one origin and one set of
    // star sizes and clip bounds serve both.
    Integer OriginX = 0, OriginY = 0;
    Integer StarRayReach = 0, StarRayOuter = 0, StarRayInner = 0;
    Integer ClipMin = 0, ClipMaxX = 0, ClipMaxY = 0;
};

// The apocentre estimate of planet i from its input distance and speed.
double ApocentreEstimate(const MULTIORB& M, int i);

// FitViewScale of the window, for pictures of the given pixel size: writes
// the module's scale (ViewScale), for a single-picture window also the
// exports the printed figure reads (ViewScalePerPixel, ViewOriginXFraction,
// ViewOriginYFraction), and the disc radii of the window's pictures. Runs
// after ComputeInitialState. An extent that comes to 0 (no planet) shows
// 1 AU.
ViewFit FitViewScale(MULTIORB& M, FrameWindow window, int pictureWidth, int pictureHeight);

// The frames of a window's pictures in drawing order (the second is the
// first for a single-picture window); the number of pictures.
int PictureCount(FrameWindow window);
PictureFrame PictureFrameOf(FrameWindow window, int picture);
// The scale (pixels per AU) of a window's picture after its fit.
Single PictureScale(const MULTIORB& M, const ViewFit& fit, FrameWindow window, int picture);

}  // namespace multiorb
