// The views' zoom driven through their menus and the mouse: Zoom In, Zoom
// Out and Rescale, the rubber band drawn, dragged and zoomed into, the run
// paused by a press, and redraws that leave no rectangle behind.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/multiorb/input_support.h"

namespace multiorb {
namespace {

using testing::ProgramRig;
using testing::Settle;

// A view shown with a known client size.
ViewWindow& Enter(ProgramRig& rig, FrameWindow w, int width = 640, int height = 600) {
    for (FrameWindow other : AllFrameWindows)
        if (rig.app->ViewExists(other)) rig.app->View(other).hide();
    rig.M.FrameCode = ProfileOf(w).frameCode;
    ViewWindow& v = rig.View(w);
    v.ShowView();
    Settle();
    v.resize(width, height);
    Settle();
    return v;
}

// A band dragged with the left button from (x0, y0) to (x1, y1).
void Band(ViewWindow& v, int picture, int x0, int y0, int x1, int y1) {
    v.Picture_MouseDown(picture, 1, x0, y0);
    v.Picture_MouseMove(picture, 1, (x0 + x1) / 2, (y0 + y1) / 2);
    v.Picture_MouseMove(picture, 1, x1, y1);
    v.Picture_MouseUp(picture, 1, x1, y1);
}

QImage Image(const ViewWindow& v, int picture) {
    return v.Pictures()[size_t(picture)]->ScreenImage().copy();
}

TEST(MultiorbZoom, HalfWidthRectangleDoublesTheScale) {
    ProgramRig rig;
    ViewWindow& v = Enter(rig, FrameWindow::Helio);
    const int W = v.Fit.PictureWidth, H = v.Fit.PictureHeight;
    ASSERT_EQ(W % 4, 0) << W;
    const ViewPicture& p = v.Pics[0];
    const double scale = rig.M.ViewScale, ox = p.OriginX, oy = p.OriginY;
    const Integer level = rig.M.ZoomLevel;
    const QImage before = Image(v, 0);
    Band(v, 0, W / 4, H / 4, 3 * W / 4, 3 * H / 4);
    ASSERT_TRUE(p.ZoomRectShown);
    EXPECT_EQ(p.RectWidth, W / 2);
    EXPECT_NE(Image(v, 0), before);  // the rectangle is on the picture
    v.Mnu_In_Click();
    EXPECT_FLOAT_EQ(rig.M.ViewScale, Single(scale * 2));
    EXPECT_EQ(rig.M.ZoomLevel, level);
    EXPECT_EQ(p.OriginX, (ox - p.RectLeft) * 2);
    EXPECT_EQ(p.OriginY, (oy - p.RectTop) * 2);
    EXPECT_FALSE(p.ZoomRectShown);
    EXPECT_FLOAT_EQ(rig.M.ViewOriginXFraction, Single(p.OriginX / W));
    // A refit undoes it: the zoom level alone is applied again.
    v.Mnu_Rescale_Click();
    EXPECT_EQ(rig.M.ZoomLevel, 0);
    EXPECT_FLOAT_EQ(rig.M.ViewScale, Single(scale / std::pow(1.25, level)));
    EXPECT_EQ(p.OriginX, v.Fit.OriginX);
}

TEST(MultiorbZoom, ZoomInAndOutByTheLevel) {
    ProgramRig rig;
    ViewWindow& v = Enter(rig, FrameWindow::Helio);
    const double scale = rig.M.ViewScale;
    const Integer level = rig.M.ZoomLevel;
    v.Mnu_In_Click();
    EXPECT_EQ(rig.M.ZoomLevel, level + 1);
    EXPECT_FLOAT_EQ(rig.M.ViewScale, Single(scale * 1.25));
    v.Mnu_Out_Click();
    v.Mnu_Out_Click();
    EXPECT_EQ(rig.M.ZoomLevel, level - 1);
    // A refit applies the level: the same scale as the two commands gave.
    const double zoomed = rig.M.ViewScale;
    v.FitViewScale();
    EXPECT_NEAR(rig.M.ViewScale, zoomed, 1e-3 * zoomed);
}

// Each zoom rounds the discs: one of fewer than 9 pixels stays as it is
// under 1.25^(1/4); larger ones grow.
TEST(MultiorbZoom, TenZoomsGrowThePlanetsButNotTheStar) {
    for (FrameWindow w : {FrameWindow::Helio, FrameWindow::HelCen}) {
        SCOPED_TRACE(int(w));
        ProgramRig rig;
        ViewWindow& v = Enter(rig, w, w == FrameWindow::Helio ? 640 : 1100);
        std::vector<Integer>& disc = rig.M.*v.Pics[0].disc;
        disc[1] = 10;
        disc[2] = 5;
        for (int i = 0; i < 10; ++i) v.Mnu_In_Click();
        EXPECT_EQ(disc[0], rig.M.StarMarkerMax + 2);
        EXPECT_EQ(disc[2], 5);
        // No limit in one picture; in two, PlanetMarkerMax.
        EXPECT_EQ(disc[1], w == FrameWindow::Helio ? 20 : rig.M.PlanetMarkerMax);
    }
}

TEST(MultiorbZoom, RectangleInOnePictureOfTwo) {
    ProgramRig rig;
    ViewWindow& v = Enter(rig, FrameWindow::HelGeo, 1100, 600);
    const Single helio = v.Fit.HelioPanelScale, geo = v.Fit.GeoPanelScale;
    const double geoOrigin = v.Pics[1].OriginX;
    const int W = v.Fit.PictureWidth, H = v.Fit.PictureHeight;
    Band(v, 0, W / 4, H / 4, 3 * W / 4, 3 * H / 4);
    v.Mnu_In_Click();
    EXPECT_NEAR(v.Fit.HelioPanelScale, helio * double(W) / v.Pics[0].RectWidth, 1e-3 * helio);
    EXPECT_EQ(v.Fit.GeoPanelScale, geo);
    EXPECT_EQ(v.Pics[1].OriginX, geoOrigin);
    // Without a rectangle both pictures zoom.
    v.Mnu_In_Click();
    EXPECT_FLOAT_EQ(v.Fit.GeoPanelScale, Single(geo * 1.25));
}

TEST(MultiorbZoom, RightClickStartsNoBand) {
    ProgramRig rig;
    ViewWindow& v = Enter(rig, FrameWindow::Helio);
    v.Picture_MouseDown(0, 2, 100, 100);
    v.Picture_MouseMove(0, 2, 200, 200);
    EXPECT_FALSE(v.Pics[0].BandDrawing);
    EXPECT_FALSE(v.Pics[0].ZoomRectShown);
}

TEST(MultiorbZoom, DragAndDoubleClick) {
    ProgramRig rig;
    ViewWindow& v = Enter(rig, FrameWindow::Center);
    ViewPicture& p = v.Pics[0];
    Band(v, 0, 100, 100, 300, 260);
    ASSERT_TRUE(p.ZoomRectShown);
    const Integer left = p.RectLeft, top = p.RectTop, width = p.RectWidth;
    // Dragged from inside by (30, 15).
    const int x = left + 10, y = top + 10;
    v.Picture_MouseDown(0, 1, x, y);
    v.Picture_MouseMove(0, 1, x + 30, y + 15);
    v.Picture_MouseUp(0, 1, x + 30, y + 15);
    EXPECT_EQ(p.RectLeft, left + 30);
    EXPECT_EQ(p.RectTop, top + 15);
    EXPECT_EQ(p.RectWidth, width);
    // A double click outside does nothing; inside it zooms in.
    const double scale = rig.M.ViewScale;
    v.Picture_DblClick(0, p.RectRight + 5, p.RectBottom + 5);
    EXPECT_TRUE(p.ZoomRectShown);
    v.Picture_DblClick(0, p.RectLeft + 5, p.RectTop + 5);
    EXPECT_FALSE(p.ZoomRectShown);
    EXPECT_NEAR(rig.M.ViewScale, scale * double(v.Fit.PictureWidth) / width, 1e-3 * scale);
}

TEST(MultiorbZoom, PressOutsideOrMiddleButtonRemovesTheRectangle) {
    ProgramRig rig;
    ViewWindow& v = Enter(rig, FrameWindow::Helio);
    const QImage clean = Image(v, 0);
    for (int button : {1, 4}) {
        SCOPED_TRACE(button);
        Band(v, 0, 100, 100, 300, 260);
        ASSERT_TRUE(v.Pics[0].ZoomRectShown);
        const int inside = v.Pics[0].RectLeft + 5;
        v.Picture_MouseDown(0, button, button == 4 ? inside : 10, button == 4 ? inside : 10);
        EXPECT_FALSE(v.Pics[0].ZoomRectShown);
        v.Picture_MouseUp(0, button, 10, 10);
        EXPECT_EQ(Image(v, 0), clean);
    }
}

TEST(MultiorbZoom, PressPausesTheRun) {
    // The heliocentric view stays paused after a band; the centre-of-mass
    // view goes on at the release.
    for (FrameWindow w : {FrameWindow::Helio, FrameWindow::Center}) {
        SCOPED_TRACE(int(w));
        ProgramRig rig;
        ViewWindow& v = Enter(rig, w);
        v.Command_Go_Click();
        ASSERT_TRUE(v.Running);
        v.Picture_MouseDown(0, 1, 100, 100);
        EXPECT_FALSE(v.Running);
        v.Picture_MouseUp(0, 1, 100, 100);
        EXPECT_EQ(v.Running, w == FrameWindow::Center);
        if (v.Running) v.Command_Go_Click();
    }
}

// Every redraw takes the rectangles off with the picture, so no rectangle
// is exclusive-or drawn onto a picture that no longer holds it.
TEST(MultiorbZoom, RedrawLeavesNoGhostRectangle) {
    ProgramRig rig;
    ViewWindow& v = Enter(rig, FrameWindow::HelGeo, 1100, 600);
    for (int i : {0, 1}) Band(v, i, 100, 100, 300, 260);
    v.Command_Erase_Click();
    for (const ViewPicture& p : v.Pics) EXPECT_FALSE(p.ZoomRectShown);
    const QImage clean = Image(v, 1);
    // A press now starts a band; it leaves the picture as it was.
    v.Picture_MouseDown(1, 1, 50, 50);
    v.Picture_MouseUp(1, 1, 50, 50);
    v.Picture_MouseDown(1, 1, 500, 400);  // outside: removes the new one
    v.Picture_MouseUp(1, 1, 500, 400);
    EXPECT_EQ(Image(v, 1), clean);
}

TEST(MultiorbZoom, CornerZoomsKeepTheOriginExact) {
    ProgramRig rig;
    ViewWindow& v = Enter(rig, FrameWindow::Helio);
    ViewPicture& p = v.Pics[0];
    const int W = v.Fit.PictureWidth, H = v.Fit.PictureHeight;
    double expected = p.OriginX;
    // Rectangles in the far corner, again and again, until the origin lies
    // beyond the 16-bit range.
    for (int i = 0; i < 400 && expected > -40000; ++i) {
        Band(v, 0, W - 3, H - 3, W - 2, H - 2);
        ASSERT_TRUE(p.ZoomRectShown);
        expected = std::nearbyint((expected - p.RectLeft) * (double(W) / p.RectWidth));
        v.Mnu_In_Click();
        ASSERT_EQ(p.OriginX, expected) << i;
    }
    EXPECT_LT(p.OriginX, -40000);
    // The star lies far off the picture: nothing of it shows in the corner.
    const QImage img = Image(v, 0);
    EXPECT_NE(img.pixel(0, 0), 0u);  // the picture is drawn at all
}

}  // namespace
}  // namespace multiorb
