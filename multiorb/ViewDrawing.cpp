// The views' pictures drawn from scratch: star fields, axes, the fixed star,
// titles, osculating orbits, start marks and the moving glyphs; the glyphs'
// exclusive-or layer.
#include <cmath>

#include "multiorb/MultiorbApp.h"
#include "multiorb/RunRules.h"
#include "multiorb/ViewWindow.h"
#include "shared/suite/Glyphs.h"
#include "shared/suite/Suite.h"

namespace multiorb {

namespace {

constexpr Color kAxisColor = 0x808000;

// Code that draws in exclusive-or ends with this call, since a later line or title would otherwise
// invert pixels instead of replacing them. The fill style and the font are not reset.
void CopyPen(tk::Canvas& c) {
    c.DrawMode = tk::DrawMode::Copy;
    c.DrawWidth = 1;
    c.DrawStyle = tk::DrawStyle::Solid;
}

}  // namespace

// ---- geometry ---------------------------------------------------------------------

void ViewWindow::FitViewScale() {
    // Both pictures of a pair have one size; the second is measured.
    const tk::Picture& measured = *Pics.back().pic;
    // The qualifier is needed: inside the class the plain name means this member, which would hide
    // the free function.
    Fit = multiorb::FitViewScale(M, window_, int(measured.ScaleWidth()),
                                 int(measured.ScaleHeight()));
    TakeFitGeometry();
}

// Drawing reads the origin and ray sizes from the pictures, not from Fit, so a new fit has no
// effect on them until it is copied here.
void ViewWindow::TakeFitGeometry() {
    for (ViewPicture& p : Pics) {
        p.OriginX = Fit.OriginX, p.OriginY = Fit.OriginY;
        p.StarRayReach = Fit.StarRayReach;
        p.StarRayOuter = Fit.StarRayOuter;
        p.StarRayInner = Fit.StarRayInner;
    }
}

StarSymbolSizes ViewWindow::StarSizes(int picture, Integer disc, Integer outline) const {
    const ViewPicture& p = Pics[picture];
    return {disc, outline, p.StarRayReach, p.StarRayOuter, p.StarRayInner};
}

Single ViewWindow::Scale(int picture) const { return PictureScale(M, Fit, window_, picture); }

// Pixel rows grow downwards, hence the minus for Y: with origin row 300 and 100 pixels per AU, a
// body at y = 1 lands on row 200. The picture's own scale is used, as the two pictures of a pair
// may differ.
void ViewWindow::MapBody(int picture, int body, Single& X, Single& Y) const {
    double x = 0, y = 0;
    switch (Pics[picture].frame) {
        case PictureFrame::Helio: x = M.HelioX[body], y = M.HelioY[body]; break;
        case PictureFrame::Center: x = M.BodyX[body], y = M.BodyY[body]; break;
        case PictureFrame::Geo: x = M.GeoX[body], y = M.GeoY[body]; break;
    }
    const double s = Scale(picture);
    X = Single(Pics[picture].OriginX + x * s);
    Y = Single(Pics[picture].OriginY - y * s);
}

// The bounds lie two outer star rays outside the picture, so a symbol partly over the edge is
// still drawn. The comparisons are strict, and a coordinate that is not a number fails them.
bool ViewWindow::InBox(Single X, Single Y) const {
    return Fit.ClipMin < X && X < Fit.ClipMaxX && Fit.ClipMin < Y && Y < Fit.ClipMaxY;
}

bool ViewWindow::Moves(const ViewPicture& p, int body) const {
    switch (p.frame) {
        case PictureFrame::Helio: return body >= 1;  // the star is the origin
        case PictureFrame::Center: return true;
        case PictureFrame::Geo: return body != 1;    // planet 1 is the origin
    }
    return true;
}

// ---- the glyphs' exclusive-or layer -------------------------------------------------------

Glyph ViewWindow::GlyphOf(int picture, int body, Single X, Single Y) const {
    // The glyph is a full record of what gets drawn: place, sizes, colours and order. Erasing
    // repeats the same drawing, so it works from this record and not from the model, whose values
    // may have changed since.
    const ViewPicture& p = Pics[picture];
    Glyph g;
    g.on = true;
    g.star = body == 0;
    g.x = X, g.y = Y;
    g.size = StarSizes(picture, (M.*p.disc)[body], (M.*p.outer)[body]);
    g.fill = M.BodyFillColor[body];
    g.pen = M.XorPenColor;
    if (p.frame == PictureFrame::Geo && profile_.geoStarDiscFirst) g.order = StarOrder::DiscFirst;
    return g;
}

// Leaves the canvas in exclusive-or mode; the caller restores the copy pen after its last glyph.
void ViewWindow::XorGlyph(tk::Canvas& c, const Glyph& g) const {
    c.DrawMode = tk::DrawMode::Xor;
    c.DrawWidth = 1;
    c.DrawStyle = tk::DrawStyle::Solid;
    if (g.star) {
        DrawStarSymbol(c, g.x, g.y, g.size, tk::FillStyle::Solid, g.fill, g.pen, g.order);
        return;
    }
    tk::XorGroup group(c);
    orv::Disc(c, g.x, g.y, g.size.disc, g.fill, g.pen);
    orv::Ring(c, g.x, g.y, g.size.outline, g.pen);
}

// Each call toggles: the first takes the glyphs off, the next puts them back. Code that draws
// beneath them must therefore call it in pairs, with the records unchanged in between.
void ViewWindow::XorGlyphs(ViewPicture& p) {
    for (const Glyph& g : p.glyphs)
        if (g.on) XorGlyph(*p.pic, g);
    CopyPen(*p.pic);
}

// Only the records are dropped, no pixel changes. The glyphs must already be off the picture, by
// Cls or XorGlyphs, or their images stay with nothing left to erase them. The new size has one
// place for the star and one for each planet.
void ViewWindow::ClearGlyphs(ViewPicture& p) { p.glyphs.assign(size_t(M.PlanetCount) + 1, {}); }

// ---- marks and traces (copy pen) ---------------------------------------------------------

void ViewWindow::DrawMarkDot(int picture, int body) {
    ViewPicture& p = Pics[picture];
    tk::Canvas& c = *p.pic;
    CopyPen(c);
    // Reads the stored screen position, so RedrawView fills those arrays before it asks for any
    // mark. The mark is drawn with the copy pen and is not recorded as a glyph, so it stays until
    // the picture is cleared.
    const Single X = (M.*p.screenX)[body][0], Y = (M.*p.screenY)[body][0];
    const Integer disc = (M.*p.disc)[body], outer = (M.*p.outer)[body];
    if (body == 0 && p.frame == PictureFrame::Geo) {
        const StarOrder order =
            profile_.geoStarDiscFirst ? StarOrder::DiscFirst : StarOrder::RingFirst;
        DrawStarSymbol(c, X, Y, StarSizes(picture, disc, outer), tk::FillStyle::Solid,
                       M.MarkColor[0], M.MarkOutlineColor, order);
    } else {
        orv::Disc(c, X, Y, disc, M.MarkColor[body], M.MarkColor[body]);
        orv::Ring(c, X, Y, outer, M.MarkOutlineColor);
    }
    CopyPen(c);
}

void ViewWindow::DrawTrace(tk::Canvas& c, Single x1, Single y1, Single x2, Single y2,
                           Color color) {
    CopyPen(c);
    c.DrawWidth = M.CurveWidth;
    c.Line(x1, y1, x2, y2, color);
    // The width goes back to 1 so that a thick curve setting does not carry over to the next
    // drawing.
    c.DrawWidth = 1;
}

// ---- star fields ---------------------------------------------------------------------------

void ViewWindow::DrawPanelStarField(int picture) {
    ViewPicture& p = Pics[picture];
    CopyPen(*p.pic);
    // Cls wipes the glyphs' pixels, so their records can simply be dropped after it. Both happen
    // even with the stars off: this is also where a pair's picture gets cleared.
    p.pic->Cls();
    ClearGlyphs(p);
    if (!M.StarsOn) return;
    // The width is turned from pixels into twips to be comparable with the screen width, which is
    // held in twips.
    const double width = p.pic->ScaleWidth() * tk::TwipsPerPixelX();
    const int count = orv::StarCount(100, width, double(M.ScreenWidthTwips));
    orv::DrawStarField(*p.pic, count + 1, Fit.PictureWidth, Fit.PictureHeight, app_.Random,
                       {.singleProducts = true, .wholePixels = true});
}

// Both pictures are cleared first and then handed to a single star field call. The first picture's
// width serves for both, since a pair has one size.
void ViewWindow::DrawSharedStarField() {
    std::vector<tk::Canvas*> pictures;
    for (ViewPicture& p : Pics) {
        CopyPen(*p.pic);
        p.pic->Cls();
        ClearGlyphs(p);
        pictures.push_back(p.pic);
    }
    if (!M.StarsOn) return;
    const double width = Pics[0].pic->ScaleWidth() * tk::TwipsPerPixelX();
    const int count = orv::StarCount(100, width, double(M.ScreenWidthTwips));
    orv::DrawStarField(pictures, count + 1, Fit.PictureWidth, Fit.PictureHeight, app_.Random,
                       {.singleProducts = true, .wholePixels = true});
}

// Drawing the same box again in exclusive-or removes it, which needs the corners and pen colour it
// was drawn with. The test of the flag matters: with no rectangle on the picture, the same call
// would make one appear. The transparent fill keeps the inside out of it.
void ViewWindow::EraseZoomRectangle(int picture) {
    ViewPicture& p = Pics[picture];
    if (!p.ZoomRectShown) return;
    tk::Canvas& c = *p.pic;
    c.DrawMode = tk::DrawMode::Xor;
    c.FillStyle = tk::FillStyle::Transparent;
    c.Line(p.RectLeft, p.RectTop, p.RectRight, p.RectBottom, M.XorPenColor, tk::BoxMode::Box);
    CopyPen(c);
    p.ZoomRectShown = p.BandDrawing = p.RectDragging = false;
}

// ---- the static redraw ----------------------------------------------------------------------

void ViewWindow::DrawTitle(int picture) {
    ViewPicture& p = Pics[picture];
    tk::Picture& c = *p.pic;
    const Integer n = M.PlanetCount;
    std::string title;
    if (Pics.size() == 1) {
        title = PictureTitle(p.frame, n);
    } else {
        // With two pictures, 1 - picture is the other one's index. Scales of 200 and 100 give the
        // first title the ratio 2 and the second 0.5.
        title = PictureTitle(p.frame, n, Single(Scale(picture) / Scale(1 - picture)));
        // Bold while it fits the picture.
        tk::FontSpec f = c.Font();
        f.bold = true;
        // TextWidth measures in the font now set, so bold has to be set before the test and taken
        // back if the title is too wide.
        c.SetFont(f);
        if (c.TextWidth(title) > Fit.PictureWidth) {
            f.bold = false;
            c.SetFont(f);
        }
    }
    CopyPen(c);
    // A filled strip in the background colour goes under the title and covers an earlier one.
    c.Line(0, 0, c.TextWidth(title) + 3, c.TextHeight(title) + 3, M.BackgroundColor,
           tk::BoxMode::BoxFilled);
    c.CurrentX = 3;
    c.CurrentY = 0;
    c.Print(title);
}

void ViewWindow::DrawTitles() {
    // Every picture's strip; glyphs already on a picture come off meanwhile.
    for (int i = 0; i < int(Pics.size()); ++i) {
        // The strip overwrites pixels. If a glyph stood there, its next exclusive-or pass would
        // leave a stain instead of erasing it.
        XorGlyphs(Pics[i]);
        DrawTitle(i);
        XorGlyphs(Pics[i]);
    }
}

// Brings the body's motion to units in which the central mass is 1 and hands it to the conic
// drawing. Pictures without a conic setting draw nothing. In the heliocentric frame the relative
// velocity is also stored in the model's HelioInit arrays, so the call changes M.
void ViewWindow::DrawOsculatingOrbit(int picture, int body) {
    ViewPicture& p = Pics[picture];
    if (!p.conic) return;
    tk::Picture& c = *p.pic;
    const double m0 = M.BodyMass[0], m = M.BodyMass[body];
    Single x, y;
    double vx, vy;
    if (p.frame == PictureFrame::Helio) {
        x = M.HelioX[body], y = M.HelioY[body];
        M.HelioInitVX[body] = M.BodyVX[body] - M.BodyVX[0];
        M.HelioInitVY[body] = M.BodyVY[body] - M.BodyVY[0];
        // The relative motion is governed by the sum of both masses, and dividing by its root
        // removes it: masses 1 and 0.21 give q = 1.1.
        const double q = std::sqrt(m0 + m);
        vx = M.HelioInitVX[body] / q;
        vy = M.HelioInitVY[body] / q;
    } else {
        x = Single(M.BodyX[body]), y = Single(M.BodyY[body]);
        // About the common centre the body moves as if a mass m0^3 / (m0 + m)^2 sat there, and f
        // is one over the root of that. With m0 = 1 and m = 0.1, f is 1.1.
        const double f = (1 + m / m0) / std::sqrt(m0);
        vx = M.BodyVX[body] * f;
        vy = M.BodyVY[body] * f;
        if (window_ == FrameWindow::Center) {  // this window holds them in Single
            const Single fs = Single(f);
            vx = Single(M.BodyVX[body] * fs);
            vy = Single(M.BodyVY[body] * fs);
        }
    }
    const ConicPicture target{c,
                              p.OriginX,
                              p.OriginY,
                              double(Scale(picture)),
                              double(Fit.PictureWidth),
                              double(Fit.PictureHeight),
                              [&c](int px, int py) { return c.Point(px, py); }};
    DrawConicOrbit(target, *p.conic, ConicColorsOf(M), x, y, vx, vy);
    CopyPen(c);
}

// Draws from the bottom layer up: axes, fixed star, titles, orbits, start marks, then the glyphs.
// The glyphs come last because anything copied over them afterwards would spoil their removal.
void ViewWindow::RedrawView(int picture) {
    ViewPicture& p = Pics[picture];
    tk::Picture& c = *p.pic;
    const int n = M.PlanetCount;
    // Whatever stood on the picture goes, its zoom rectangle too.
    p.ZoomRectShown = p.BandDrawing = p.RectDragging = false;
    CopyPen(c);
    // A pair's star fields are drawn before its redraws; whatever glyphs
    // still stand on the picture come off first.
    XorGlyphs(p);
    ClearGlyphs(p);
    // A pair's pictures were cleared and given their stars by RedrawWindow, so clearing here would
    // wipe those stars. A direct call for one picture of a pair therefore draws over what is
    // there.
    if (Pics.size() == 1) {
        c.Cls();
        if (M.StarsOn) {
            const double width = c.ScaleWidth() * tk::TwipsPerPixelX();
            orv::DrawStarField(c, orv::StarCount(100, width, double(M.ScreenWidthTwips)) + 1,
                               c.ScaleWidth(), c.ScaleHeight(), app_.Random);
        }
    }
    message_.clear();

    const double W = Fit.PictureWidth, H = Fit.PictureHeight;
    const Integer X0 = orv::ToPixel(p.OriginX), Y0 = orv::ToPixel(p.OriginY);
    // The axes keep 2% off each edge: on a picture 500 pixels wide the horizontal one runs from 10
    // to 490.
    c.Line(0.02 * W, Y0, 0.98 * W, Y0, kAxisColor);
    c.Line(X0, 0.02 * H, X0, 0.98 * H, kAxisColor);
    // The star is the origin of this frame and does not move, so it is drawn once with the copy
    // pen and gets no glyph below.
    if (p.frame == PictureFrame::Helio) {
        DrawStarSymbol(c, X0, Y0, StarSizes(picture, (M.*p.disc)[0], (M.*p.outer)[0]),
                       FixedStarPen(M), M.BodyFillColor[0]);
        CopyPen(c);
    }
    // This redraws the titles of both pictures of a pair. The other picture may already carry its
    // glyphs, which is why DrawTitles lifts them.
    DrawTitles();
    if (M.OsculatingOrbitOn)
        for (int i = 1; i <= n; ++i) DrawOsculatingOrbit(picture, i);

    // Present positions, the previous ones equal to them.
    auto& sx = M.*p.screenX;
    auto& sy = M.*p.screenY;
    for (int i = 0; i <= n; ++i) {
        Single X, Y;
        MapBody(picture, i, X, Y);
        // The clip test, the marks and the glyphs below all read place 0 of these pairs, so the
        // loop has to finish before them.
        sx[i] = {X, X};
        sy[i] = {Y, Y};
    }
    const bool geo = p.frame == PictureFrame::Geo;
    auto shown = [&](int i) { return !geo || InBox(sx[i][0], sy[i][0]); };

    // Start marks belong to the initial positions. After the first tick the bodies have left them,
    // so a redraw during a run shows none.
    if (M.TickCount == 0) {  // the start marks
        // In the geocentric frame planet 1 sits at the origin and gets no start mark.
        for (int i = geo ? 2 : 1; i <= n; ++i)
            if (shown(i)) DrawMarkDot(picture, i);
        if (p.frame == PictureFrame::Center || (geo && profile_.geoStarStartMark))
            DrawMarkDot(picture, 0);
    }

    // The moving glyphs, exclusive-or.
    if (p.frame != PictureFrame::Helio && shown(0)) p.glyphs[0] = GlyphOf(picture, 0, sx[0][0], sy[0][0]);
    for (int i = 1; i <= n; ++i)
        if (shown(i)) p.glyphs[i] = GlyphOf(picture, i, sx[i][0], sy[i][0]);
    // All records are complete before the first glyph is drawn, and the picture then shows exactly
    // the ones marked on. Any later XorGlyphs can thus take them off again.
    for (int i = 0; i <= n; ++i)
        if (p.glyphs[i].on) XorGlyph(c, p.glyphs[i]);
    CopyPen(c);
}

void ViewWindow::RedrawWindow(bool sharedStars) {
    cleared_ = false;
    if (Pics.size() == 1) {
        RedrawView(0);
        return;
    }
    // With equal scales the pair shares one star field even if the caller did not ask for it.
    // Either way both pictures are cleared before the first RedrawView, which relies on that.
    if (sharedStars || Scale(0) == Scale(1)) {
        DrawSharedStarField();
    } else {
        DrawPanelStarField(0);
        DrawPanelStarField(1);
    }
    for (int i : profile_.redrawOrder) RedrawView(i);
}

}  // namespace multiorb
