// The views' zoom: Zoom In and Out about the pictures' centres, Rescale, and
// the rubber band drawn, dragged and zoomed into in a picture.
#include <QEvent>
#include <QMouseEvent>
#include <cmath>

#include "multiorb/ViewWindow.h"
#include "multiorb/ZoomRules.h"

namespace multiorb {

namespace {

// Turns the zoom commands and the mouse into new origins, scales, disc radii and star symbol sizes
// for the window's one or two pictures. The mouse handlers share a rectangle kept in each
// picture's entry in Pics: a press anchors it, moves draw or drag it, and the release snaps it to
// the picture's proportions. Zoom In, from the menu or a double click, uses up such a rectangle;
// without one it scales the whole window, as Zoom Out does in any case. The band is drawn in Xor
// mode, so a handler must draw it again at its old corners before it changes them.
constexpr double kZoomIn = 1.25, kZoomOut = 0.8;

// The edges count as outside: with RectLeft 10 and RectRight 50, x must be 11 to 49. A press on
// the border therefore removes the rectangle instead of dragging it.
bool StrictlyInside(const ViewPicture& p, int x, int y) {
    return p.RectLeft < x && x < p.RectRight && p.RectTop < y && y < p.RectBottom;
}

}  // namespace

// Each handler keeps its picture's index, not a pointer, so the order of Pics must not change once
// the handlers are set.
void ViewWindow::WireZoom() {
    for (int i = 0; i < int(Pics.size()); ++i) {
        tk::Picture* pic = Pics[i].pic;
        pic->MouseDown = [this, i](int b, int x, int y) { Picture_MouseDown(i, b, x, y); };
        pic->MouseMove = [this, i](int b, int x, int y) { Picture_MouseMove(i, b, x, y); };
        pic->MouseUp = [this, i](int b, int x, int y) { Picture_MouseUp(i, b, x, y); };
        pic->installEventFilter(this);
    }
}

bool ViewWindow::eventFilter(QObject* watched, QEvent* e) {
    // A double click is the design's DblClick, not a second button press.
    if (e->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < int(Pics.size()); ++i) {
            if (watched != Pics[i].pic) continue;
            auto* m = static_cast<QMouseEvent*>(e);
            // Returning false lets the picture handle a double click of another button itself.
            if (m->button() != Qt::LeftButton) return false;
            const QPointF at = m->position();
            // Rounding down keeps points beyond the left or top edge negative: -0.5 becomes -1,
            // where a plain cast would give pixel 0.
            Picture_DblClick(i, int(std::floor(at.x())), int(std::floor(at.y())));
            return true;
        }
    }
    return orv::SimWindow::eventFilter(watched, e);
}

// ---- the pictures' scales, extents and star sizes ---------------------------------

Single& ViewWindow::ScaleOf(int picture) {
    // The result is a reference because the zoom writes the new scale through it. Which variable
    // belongs to a picture depends on the window's pair of frames as well as on the index.
    switch (window_) {
        case FrameWindow::HelCen: return picture == 0 ? M.ViewScale : Fit.ComPanelScale;
        case FrameWindow::HelGeo: return picture == 0 ? Fit.HelioPanelScale : Fit.GeoPanelScale;
        case FrameWindow::CenGeo: return picture == 0 ? Fit.ComPanelScale : Fit.GeoPanelScale;
        default: return M.ViewScale;
    }
}

Single ViewWindow::ExtentOf(int picture) const {
    // A lone picture has its own fitted extent, whatever its frame.
    if (Pics.size() == 1) return Fit.FitExtent;
    switch (Pics[picture].frame) {
        case PictureFrame::Helio: return Fit.HelioExtent;
        case PictureFrame::Center: return Fit.ComExtent;
        case PictureFrame::Geo: return Fit.GeoExtent;
    }
    return Fit.FitExtent;
}

void ViewWindow::SetStarSizes(int picture, const StarSymbolSizes& s) {
    ViewPicture& p = Pics[picture];
    p.StarRayReach = s.reach, p.StarRayOuter = s.outer, p.StarRayInner = s.inner;
    Fit.StarRayReach = s.reach, Fit.StarRayOuter = s.outer, Fit.StarRayInner = s.inner;
    // The clip range reaches two outer ray lengths past each edge: an outer length of 9 gives -18
    // and the width plus 18. Fit has one set of these values, so with two pictures the last call
    // decides them.
    Fit.ClipMin = Integer(-2 * s.outer);
    Fit.ClipMaxX = Integer(Fit.PictureWidth + 2 * s.outer);
    Fit.ClipMaxY = Integer(Fit.PictureHeight + 2 * s.outer);
}

void ViewWindow::ExportSinglePicture() {
    const int S = std::min(Fit.PictureWidth, Fit.PictureHeight);
    // Both dimensions are at least S, so this test covers all three divisions below.
    if (S <= 0) return;
    // The scale and origin are stored relative to the picture's size, so they don't depend on its
    // pixels: a scale of 300 in an 800 x 600 picture is stored as 0.5.
    M.ViewScalePerPixel = Single(double(M.ViewScale) / S);
    M.ViewOriginXFraction = Single(Pics[0].OriginX / Fit.PictureWidth);
    M.ViewOriginYFraction = Single(Pics[0].OriginY / Fit.PictureHeight);
}

// ---- Zoom In, Zoom Out, Rescale ------------------------------------------------------

void ViewWindow::ZoomIntoRectangle(int picture) {
    ViewPicture& p = Pics[picture];
    // The width alone gives the factor, since SnapBand gave the rectangle the picture's
    // proportions: 200 pixels out of 800 zoom by 4. SnapBand also keeps RectWidth at 1 or more, so
    // this never divides by 0.
    const double f = double(Fit.PictureWidth) / p.RectWidth;
    p.OriginX = RectOrigin(p.OriginX, p.RectLeft, f);
    p.OriginY = RectOrigin(p.OriginY, p.RectTop, f);
    p.ZoomRectShown = false;
    ScaleOf(picture) = Single(ScaleOf(picture) * f);
    // p.disc and p.outer are pointers to members, so this changes the radii held in the module
    // itself. It must come before the star sizes, which are worked out from the new radius of body
    // 0.
    ZoomDiscs(M.*p.disc, M.*p.outer, f, ZoomInLimits(M, Pics.size() == 2));
    SetStarSizes(picture, StarSizesAfterZoom(profile_.rectStar[size_t(picture)], (M.*p.disc)[0]));
}

// The whole window by f about its pictures' centres.
void ViewWindow::ZoomWindow(double f) {
    const bool in = f > 1;
    const double cx = 0.5 * Fit.PictureWidth, cy = 0.5 * Fit.PictureHeight;
    // Zooming in is held by upper limits only, zooming out by lower limits only.
    const DiscLimits limits = in ? ZoomInLimits(M, Pics.size() == 2) : ZoomOutLimits(M);
    for (int i = 0; i < int(Pics.size()); ++i) {
        ViewPicture& p = Pics[i];
        // A rectangle's corners are pixels of the old scale, so a whole-window zoom drops it.
        p.ZoomRectShown = false;
        p.OriginX = ZoomedOrigin(p.OriginX, cx, f);
        p.OriginY = ZoomedOrigin(p.OriginY, cy, f);
        ZoomDiscs(M.*p.disc, M.*p.outer, f, limits);
        ScaleOf(i) = Single(ScaleOf(i) * f);
    }
    // With two pictures, the profile names the one whose star disc sets the star symbol's size in
    // both.
    const int primary = Pics.size() == 2 ? profile_.primaryPicture : 0;
    const ViewPicture& first = Pics[size_t(primary)];
    // The other picture is found as 1 - primary, so the profile may ask for this copy only where
    // there are two pictures.
    if (in && profile_.zoomInCopiesStar) {
        ViewPicture& other = Pics[size_t(1 - primary)];
        (M.*other.disc)[0] = (M.*first.disc)[0];
        (M.*other.outer)[0] = (M.*first.outer)[0];
    }
    const StarSymbolSizes s = StarSizesAfterZoom(in ? profile_.zoomInStar : profile_.zoomOutStar,
                                                 (M.*first.disc)[0]);
    for (int i = 0; i < int(Pics.size()); ++i) SetStarSizes(i, s);
}

void ViewWindow::Mnu_In_Click() {
    if (Pics.size() == 1) {
        if (Pics[0].ZoomRectShown) {
            ZoomIntoRectangle(0);
        } else {
            // ZoomLevel counts whole-window steps only; a rectangle's factor depends on its size
            // and leaves the count alone.
            M.ZoomLevel = Integer(M.ZoomLevel + 1);
            ZoomWindow(kZoomIn);
        }
        // Both kinds of zoom change the scale and the origin, so the stored relative values are
        // renewed after either.
        ExportSinglePicture();
        RedrawView(0);
        return;
    }
    bool anyRect = false;
    for (const ViewPicture& p : Pics) anyRect = anyRect || p.ZoomRectShown;
    // One rectangle in either picture is enough to rule out the whole-window zoom; a picture
    // without a rectangle then keeps its scale.
    if (!anyRect) {
        M.ZoomLevel = Integer(M.ZoomLevel + 1);
        ZoomWindow(kZoomIn);
        RedrawWindow(true);
        return;
    }
    for (int i = 0; i < int(Pics.size()); ++i) {
        if (!Pics[i].ZoomRectShown) continue;
        ZoomIntoRectangle(i);
        DrawPanelStarField(i);
        RedrawView(i);
    }
}

void ViewWindow::Mnu_Out_Click() {
    // The count may go below 0. Since 0.8 x 1.25 = 1, a step out undoes the scale of a step in,
    // apart from rounding.
    M.ZoomLevel = Integer(M.ZoomLevel - 1);
    ZoomWindow(kZoomOut);
    if (Pics.size() == 1) {
        ExportSinglePicture();
        RedrawView(0);
    } else {
        RedrawWindow(true);
    }
}

void ViewWindow::Mnu_Rescale_Click() {
    M.ZoomLevel = 0;
    FitViewScale();
    RedrawWindow(true);
}

// ---- the rubber band -----------------------------------------------------------------

void ViewWindow::DrawBand(ViewPicture& p, Integer right, Integer bottom, bool dotted) {
    tk::Canvas& c = *p.pic;
    // In Xor mode a second, identical drawing restores the pixels. The corners, the pen and the
    // dotted flag must therefore all match the drawing to be removed.
    c.DrawMode = tk::DrawMode::Xor;
    c.FillStyle = tk::FillStyle::Transparent;
    c.DrawStyle = dotted ? tk::DrawStyle::Dot : tk::DrawStyle::Solid;
    c.DrawWidth = 1;
    c.Line(p.RectLeft, p.RectTop, right, bottom, M.XorPenColor, tk::BoxMode::Box);
    // Later drawing on this canvas must replace pixels again, so the mode and the line style are
    // put back.
    c.DrawMode = tk::DrawMode::Copy;
    c.DrawStyle = tk::DrawStyle::Solid;
}

void ViewWindow::Picture_MouseDown(int picture, int button, int x, int y) {
    if (button == 2) return;  // the context menu comes at the release
    ViewPicture& p = Pics[picture];
    // The run pauses while the button is down; the release reads savedRunning_ to decide whether
    // to resume it.
    savedRunning_ = Running;
    if (Running) Command_Go_Click();
    const bool hadRect = p.ZoomRectShown;
    if (hadRect) {
        if (button == 1 && StrictlyInside(p, x, y)) {
            p.RectDragging = true;
            p.DragX = Integer(x), p.DragY = Integer(y);
        } else {
            EraseZoomRectangle(picture);
            p.pic->setCursor(Qt::ArrowCursor);
            // Until the release sets this again, moves leave the arrow in place, so the click that
            // removed a rectangle shows no crosshair.
            crosshairAllowed_ = false;
        }
    } else if (button == 1) {
        p.BandDrawing = true;
        // Pointer and anchor start out equal, which tells the first move that there is no box to
        // remove yet.
        p.RectLeft = p.PointerX = Integer(x);
        p.RectTop = p.PointerY = Integer(y);
    }
    const bool keeps = profile_.anyButtonKeepsPause ? button != 2 : button == 1;
    // Running is read again after the pause, so the release finds no run to resume and the picture
    // stays still under the new rectangle.
    if (!hadRect && keeps && profile_.bandKeepsPause[size_t(picture)]) savedRunning_ = Running;
}

void ViewWindow::Picture_MouseMove(int picture, int, int x, int y) {
    ViewPicture& p = Pics[picture];
    if (!p.ZoomRectShown) {
        if (crosshairAllowed_) p.pic->setCursor(Qt::CrossCursor);
        if (p.BandDrawing) {
            // A box stands on the picture once the pointer left the anchor.
            if (p.PointerX != p.RectLeft || p.PointerY != p.RectTop)
                DrawBand(p, p.PointerX, p.PointerY, true);  // off
            if (x != p.RectLeft || y != p.RectTop) DrawBand(p, Integer(x), Integer(y), true);
        }
    } else if (StrictlyInside(p, x, y)) {
        p.pic->setCursor(Qt::SizeAllCursor);
        if (p.RectDragging) {
            // The old outline has to go before the corners change, or it would stay on the
            // picture.
            DrawBand(p, p.RectRight, p.RectBottom, false);  // off
            p.RectLeft = Integer(p.RectLeft + x - p.DragX);
            p.RectTop = Integer(p.RectTop + y - p.DragY);
            // Right and bottom follow from the stored size, so a long drag cannot stretch the
            // rectangle. With DragX 100, x 107 and RectLeft 40, the left edge moves to 47.
            p.RectRight = Integer(p.RectLeft + p.RectWidth);
            p.RectBottom = Integer(p.RectTop + p.RectHeight);
            DrawBand(p, p.RectRight, p.RectBottom, false);
            p.DragX = Integer(x), p.DragY = Integer(y);
        }
    } else {
        // Outside the rectangle a drag stands still but isn't ended; it goes on from the last
        // DragX and DragY when the pointer is inside again.
        p.pic->setCursor(Qt::ArrowCursor);
    }
    // This comes last because removing the dotted box above needs the previous pointer position.
    p.PointerX = Integer(x), p.PointerY = Integer(y);
}

void ViewWindow::Picture_MouseUp(int picture, int button, int, int) {
    if (button == 2) {
        if (Menu_Context) tk::Form::Popup(Menu_Context);
        return;
    }
    ViewPicture& p = Pics[picture];
    crosshairAllowed_ = true;
    if (p.BandDrawing) {
        if (p.PointerX != p.RectLeft || p.PointerY != p.RectTop)
            DrawBand(p, p.PointerX, p.PointerY, true);  // off
        // The last move's position is used, not the release's, because the dotted box was drawn
        // there. A click without a move gives a band of no size, which SnapBand widens to its
        // minimum.
        const ZoomRect r = SnapBand(p.RectLeft, p.RectTop, p.PointerX, p.PointerY,
                                    Fit.PictureWidth, Fit.PictureHeight, Scale(picture),
                                    ExtentOf(picture));
        p.RectLeft = r.Left, p.RectTop = r.Top, p.RectRight = r.Right, p.RectBottom = r.Bottom;
        p.RectWidth = r.Width, p.RectHeight = r.Height;
        DrawBand(p, p.RectRight, p.RectBottom, false);
        p.ZoomRectShown = true;
        p.BandDrawing = false;
    } else if (p.RectDragging) {
        p.RectDragging = false;
    }
    p.pic->setCursor(Qt::ArrowCursor);
    // The run resumes only if the press paused it and the profile didn't ask to keep the pause.
    if (savedRunning_) Command_Go_Click();
}

void ViewWindow::Picture_DblClick(int picture, int x, int y) {
    ViewPicture& p = Pics[picture];
    p.PointerX = Integer(x), p.PointerY = Integer(y);
    // In a window of two pictures this zooms each picture that shows a rectangle, not just the one
    // clicked.
    if (p.ZoomRectShown && StrictlyInside(p, p.PointerX, p.PointerY)) Mnu_In_Click();
}

}  // namespace multiorb
