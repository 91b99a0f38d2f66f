// The views' zoom arithmetic: the band snapped to the picture, origins,
// disc radii and the star symbol's sizes after a zoom.
#include <gtest/gtest.h>

#include "multiorb/ZoomRules.h"

namespace multiorb {
namespace {

bool Same(const ZoomRect& a, const ZoomRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom &&
           a.Width == b.Width && a.Height == b.Height;
}

TEST(ZoomRules, BandSnapsToThePicture) {
    const int W = 640, H = 480;
    const double s = 60, E = 4;  // a tenth of the extent: 24 px high, 32 px wide
    // Half the picture's width in its proportions.
    ZoomRect r = SnapBand(160, 120, 480, 360, W, H, s, E);
    EXPECT_EQ(r.Width, 320);
    EXPECT_EQ(r.Height, 240);
    EXPECT_EQ(r.Left, 160);
    EXPECT_EQ(r.Top, 120);
    EXPECT_EQ(r.Right, 480);
    EXPECT_EQ(r.Bottom, 360);
    // Drawn upward and to the left: the same rectangle.
    EXPECT_TRUE(Same(SnapBand(480, 360, 160, 120, W, H, s, E), r));
    EXPECT_TRUE(Same(SnapBand(480, 120, 160, 360, W, H, s, E), r));
    // A wide flat band takes the picture's proportions about its centre.
    r = SnapBand(100, 200, 500, 220, W, H, s, E);
    EXPECT_EQ(r.Width, 400);
    EXPECT_EQ(r.Height, 300);
    EXPECT_EQ(r.Left, 100);
    EXPECT_EQ(r.Top, 60);
    // A click: widened to a tenth of the extent, centred on the point.
    r = SnapBand(300, 300, 300, 300, W, H, s, E);
    EXPECT_EQ(r.Height, 24);
    EXPECT_EQ(r.Width, 32);
    EXPECT_EQ(r.Left, 284);
    EXPECT_EQ(r.Top, 288);
    // Never larger than the picture, however large a tenth of the extent is.
    r = SnapBand(10, 10, 12, 12, W, H, s, 100);
    EXPECT_LE(r.Width, W);
    EXPECT_LE(r.Height, H);
    // An extent of 0 still leaves a rectangle to zoom into.
    r = SnapBand(10, 10, 10, 10, W, H, s, 0);
    EXPECT_GE(r.Width, 1);
    EXPECT_GE(r.Height, 1);
}

TEST(ZoomRules, OriginsLeaveThe16BitRange) {
    EXPECT_EQ(ZoomedOrigin(320, 320, 1.25), 320);
    EXPECT_EQ(ZoomedOrigin(300, 320, 1.25), 295);
    EXPECT_EQ(ZoomedOrigin(300, 320, 0.8), 304);
    EXPECT_EQ(RectOrigin(320, 160, 2), 320);
    // Zooms into the far corner again and again.
    double o = 320;
    for (int i = 0; i < 4; ++i) o = RectOrigin(o, 600, 16);
    EXPECT_EQ(o, ((((320.0 - 600) * 16 - 600) * 16 - 600) * 16 - 600) * 16);
    EXPECT_LT(o, -32768);
}

TEST(ZoomRules, StarSizesAfterAZoom) {
    const struct {
        StarSizing v;
        Integer reach, outer, inner;
    } cases[] = {
        {StarSizing::A, 23, 16, 7},  // 2 O + 1, CInt(1.4 O + 1) = CInt(16.4), CInt(7)
        {StarSizing::B, 23, 16, 8},
        {StarSizing::C, 24, 17, 8},  // CInt(17.4), CInt(8.5) = 8
        {StarSizing::D, 22, 16, 8},  // from R: 2 R + 2, CInt(16)
        {StarSizing::E, 24, 16, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.v));
        const StarSymbolSizes s = StarSizesAfterZoom(c.v, 10);
        EXPECT_EQ(s.disc, 10);
        EXPECT_EQ(s.outline, 11);
        EXPECT_EQ(s.reach, c.reach);
        EXPECT_EQ(s.outer, c.outer);
        EXPECT_EQ(s.inner, c.inner);
    }
}

TEST(ZoomRules, DiscsGrowByAQuarterPowerWithinLimits) {
    std::vector<Integer> disc{12, 3, 8}, outer;
    ZoomDiscs(disc, outer, 16, {.starMax = 14});  // x 2
    EXPECT_EQ(disc, (std::vector<Integer>{14, 6, 16}));
    EXPECT_EQ(outer, (std::vector<Integer>{15, 7, 17}));
    ZoomDiscs(disc, outer, 16, {.starMax = 14, .planetMax = 8});
    EXPECT_EQ(disc, (std::vector<Integer>{14, 8, 8}));
    ZoomDiscs(disc, outer, 1.0 / 4096, {.starMin = 6, .planetMin = 3});  // / 8
    EXPECT_EQ(disc, (std::vector<Integer>{6, 3, 3}));
}

}  // namespace
}  // namespace multiorb
