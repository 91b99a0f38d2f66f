/*
 * Shows the planet's motion close up about one star of the pair, in a small window beside the main
 * views. One class serves both stars: the profile holds pointers to members of the module M, so
 * scale, origin and pixel positions live in M and are shared with other code. RedrawWindow
 * rebuilds the whole picture, while StepWindow only moves the planet and adds its trace. The
 * planet is XORed on and drawn_ remembers that exact glyph, so lasting drawing made while it
 * stands has to lift it first, as UnderPlanet does. The free functions at the end pass ticks,
 * marks and the end of a run to the windows that are both visible and switched on.
 */
#include "twinsun/ZoomWindow.h"

#include <QMenuBar>
#include <algorithm>
#include <cmath>

#include "shared/suite/Suite.h"
#include "toolkit/Controls.h"
#include "twinsun/Glyphs.h"
#include "twinsun/ViewWindow.h"

namespace twinsun {

namespace {

constexpr Color kAxisColor = 0x808000;
constexpr Color kInfluenceColor = 0x0000FF;

// The design's sizes are outer ones: the client area is 120 twips narrower
// and 690 twips lower (border, caption and menu bar).
constexpr double kFrameWidthTwips = 120, kFrameHeightTwips = 690;
constexpr double kMinWidthTwips = 3000, kMinHeightTwips = 2600;


// Undoes what XOR, dashed or thick drawing leaves on the pen. FillStyle is not touched, so code
// that changes it has to set it again itself.
void CopyPen(tk::Canvas& pic) {
    pic.DrawMode = tk::DrawMode::Copy;
    pic.DrawWidth = 1;
    pic.DrawStyle = tk::DrawStyle::Solid;
}

// The ratio of a window's scale to the view's, as the caption shows it.
std::string Ratio(Single scale, Single viewScale) {
    // A view scale of zero gives the ratio 0 instead of a division by zero. A window scale of 30
    // against a view scale of 12 shows as 2.5.
    const Single ratio = viewScale != 0 ? Single(scale / viewScale) : Single(0);
    return tk::Format(ratio, "0.0#");
}

}  // namespace

ZoomWindow::ZoomWindow(TwinsunApp& app, ZoomKind kind)
    : app_(app), M(app.M), kind_(kind), profile_(app.Profile().Zoom(kind)) {
    SetCaption(profile_.designCaption);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    // The picture is also published under its star's own name; the other star's name is not
    // assigned here.
    pic_ = new tk::Picture(Client());
    (kind_ == ZoomKind::Lighter ? Pic_Geo : Pic_Hel) = pic_;
    pic_->SetAutoRedraw(true);
    // A window made again after a close takes the colour set in use.
    pic_->ForeColor = M.EndRingColor;
    pic_->SetBackColor(M.BackgroundColor);
    pic_->MouseUp = [this](int button, int, int) {
        if (button == 2) tk::Form::Popup(Menu_Context);
    };

    BuildMenus();

    // Design size; the picture at its design size in the middle.
    const int clientW = tk::TwipsToPixelsX(profile_.designWidth - kFrameWidthTwips);
    const int clientH = tk::TwipsToPixelsY(profile_.designHeight - kFrameHeightTwips);
    // Qt counts the menu bar as part of the window's size, so its height is added; otherwise the
    // client area would come out too short.
    resize(clientW, clientH + menuBar()->sizeHint().height());
    const int pw = tk::TwipsToPixelsX(profile_.pictureWidth);
    const int ph = tk::TwipsToPixelsY(profile_.pictureHeight);
    tk::Place(pic_, std::max(0, (clientW - pw) / 2), std::max(0, (clientH - ph) / 2), pw, ph);

    // Attached after the picture and menus are made, since both handlers lay out or draw on the
    // picture.
    Activate = [this] { Form_Activate(); };
    Resize = [this] { Form_Resize(); };
    // Closing by the user runs Close; the window is then destroyed, and the
    // next use makes it again at its default place.
    QueryUnload = [this](tk::CloseReason) {
        Mnu_Close_Click();
        return true;
    };
    Unload = [this] { app_.ReleaseZoom(kind_); };
    DestroyOnClose = true;
}

ZoomWindow::~ZoomWindow() = default;

void ZoomWindow::BuildMenus() {
    Mnu_Erase = AddCommand("&Erase", [this] { Mnu_Erase_Click(); });
    Mnu_Zoom = AddMenu("&Zoom");
    Mnu_In = AddItem(Mnu_Zoom, "Zoom &In", [this] { Mnu_In_Click(); });
    Mnu_Out = AddItem(Mnu_Zoom, "Zoom &Out", [this] { Mnu_Out_Click(); });
    Mnu_Oscul = AddCommand("&Oscul.", [this] { Mnu_Oscul_Click(); });
    Mnu_Close = AddCommand("&Close", [this] { Mnu_Close_Click(); });

    Menu_Context = new QMenu("Context Menu", this);
    AddItem(Menu_Context, "Erase", [this] { Mnu_Erase_Click(); });
    AddItem(Menu_Context, "Close", [this] { Mnu_Close_Click(); });
    Menu_Context->addSeparator();
    AddItem(Menu_Context, "Exit", [this] { M.ExitProgram(); });
    // The picture answers the right button through its own MouseUp; this covers the client area
    // around it.
    PopupOnRightRelease(Client(), Menu_Context);
}

// The flag belongs to the module, not to the window, and is independent of visibility: a window
// can be hidden while still switched on.
bool ZoomWindow::On() const { return M.*profile_.windowOn; }

// ---- placement and size ---------------------------------------------------------

void ZoomWindow::ShowWindow() {
    // Showing may already run Form_Activate through the window system; WindowPlaced then stops the
    // call below from placing the window twice.
    if (!isVisible()) show();
    SetState(tk::WindowState::Normal);
    raise();
    // The first activation, at the moment the window is first shown (the
    // window system's own activation may come later or not at all).
    if (!WindowPlaced) Form_Activate();
}

// Does its work once per window object, so later activations leave the place and size the user has
// chosen.
void ZoomWindow::Form_Activate() {
    if (WindowPlaced) return;
    const double sw = M.ScreenWidthTwips > 0 ? M.ScreenWidthTwips : tk::ScreenWidthTwips();
    const double sh = M.ScreenHeightTwips > 0 ? M.ScreenHeightTwips : tk::ScreenHeightTwips();
    // Set before the move, so that an activation arriving during it returns at once.
    WindowPlaced = true;
    // On a screen 28800 twips wide the left edge falls at 18720 and the width is 8640, which
    // leaves 5% free at the right.
    MoveTwips(0.65 * sw, profile_.firstTop * sh, 0.3 * sw, 0.45 * sh);
    ScaleWindow();
    // When RedrawWindow itself showed the window, that redraw is still under way and finishes the
    // picture, so no second one is started inside it.
    if (redrawDepth_ == 0) RedrawWindow();
}

// The picture: the window's width less 350 twips and its height less 915.
void ZoomWindow::LayoutPicture() {
    const double cw = Client()->width() * tk::TwipsPerPixelX();
    const double ch = Client()->height() * tk::TwipsPerPixelY();
    // Adding the frame back gives the outer size the design's margins refer to. The net margin is
    // 230 twips across and 225 down, about 15 pixels each at 15 twips per pixel. The floor of 1
    // keeps the picture from vanishing in a tiny window.
    const int pw = std::max(1, tk::TwipsToPixelsX(cw + kFrameWidthTwips - 350));
    const int ph = std::max(1, tk::TwipsToPixelsY(ch + kFrameHeightTwips - 915));
    tk::Place(pic_, std::max(0, (Client()->width() - pw) / 2),
              std::max(0, (Client()->height() - ph) / 2), pw, ph);
}

void ZoomWindow::Form_Resize() {
    // A hidden or minimized window has no useful size, and scaling to it would spoil the module's
    // scale and origin.
    if (!isVisible() || State() == tk::WindowState::Minimized) return;
    // Set while a request for the minimum size is pending. The next pass then accepts whatever
    // size the window got, so a system that grants less cannot cause endless requests.
    if (!minSizeRequested_) {
        const double w = WidthTwips(), h = HeightTwips();
        if (w < kMinWidthTwips || h < kMinHeightTwips) {
            // One request; the resize it causes lays out.
            minSizeRequested_ = true;
            MoveTwips(LeftTwips(), TopTwips(), std::max(w, kMinWidthTwips),
                      std::max(h, kMinHeightTwips));
            return;
        }
    }
    minSizeRequested_ = false;
    LayoutPicture();
    // Computes the scale afresh from the planet's present distances, so a zoom made with Zoom In
    // or Zoom Out is normally lost on a resize.
    ScaleWindow();
    // Inside a redraw (which showed the window) the redraw goes on with the
    // new scale.
    if (redrawDepth_ == 0) RedrawWindow();
}

void ZoomWindow::SetPictureColors(Color fore, Color back) {
    pic_->ForeColor = fore;
    pic_->SetBackColor(back);
    // Nothing is redrawn here. With the record dropped, the next step draws the planet without
    // first XORing an old glyph.
    drawn_.reset();
}

// ---- scale and mapping -------------------------------------------------------------

void ZoomWindow::ScaleWindow() {
    const Integer W = tk::CInt(pic_->ScaleWidth());
    const Integer H = tk::CInt(pic_->ScaleHeight());
    M.*profile_.width = W;
    M.*profile_.height = H;
    M.*profile_.x0 = tk::CInt(0.5 * W);
    M.*profile_.y0 = tk::CInt(0.5 * H);
    const double least = std::min(W, H);
    Single& s = M.*profile_.scale;
    // The scale follows the planet's distance from the lighter star in both windows, and its
    // distance from the heavier star is the fallback. With a HeavierFraction of 0.5, a shorter
    // side of 300 pixels and a distance of 0.05, the scale is 0.5 * 0.4 * 300 / 0.05 = 1200 pixels
    // per unit. If neither threshold is passed, the former scale stays.
    if (M.LighterDistance > profile_.scaleAbove)
        s = Single(M.HeavierFraction * 0.4 * least / M.LighterDistance);
    else if (M.HeavierDistance > profile_.fallbackAbove && M.HeavierDistance > 0)
        // (a planet at the star keeps the scale)
        s = Single(M.HeavierFraction * 0.7 * (profile_.fallbackByHeight ? H : least) /
                   M.HeavierDistance);
}

// Portrait puts the first coordinate to the right and the second upwards; otherwise the figure is
// turned a quarter counterclockwise, with the first upwards and the second to the left. With
// origin (150, 100), scale 100 and position (0.5, 0.2), portrait gives (200, 80) and the other
// layout (130, 50).
void ZoomWindow::MapPlanet() {
    const double u = M.*profile_.relX, w = M.*profile_.relY;
    const double s = M.*profile_.scale;
    const double X0 = M.*profile_.x0, Y0 = M.*profile_.y0;
    if (M.PortraitLayout) {
        M.*profile_.satX = ToPixel(X0 + u * s);
        M.*profile_.satY = ToPixel(Y0 - w * s);
    } else {
        M.*profile_.satX = ToPixel(X0 - w * s);
        M.*profile_.satY = ToPixel(Y0 - u * s);
    }
}

// ---- the planet's glyph -----------------------------------------------------------

PlanetGlyph ZoomWindow::CurrentGlyph() const {
    // Copies everything the glyph's pixels depend on, so the erase still matches when colours,
    // sizes or BrightHead change before the next step.
    PlanetGlyph g;
    g.x = M.*profile_.satX;
    g.y = M.*profile_.satY;
    g.satR = M.SatRadiusPx;
    g.satRing = M.SatRingPx;
    g.fill = M.SatFillColor;
    g.xorPen = M.XorPenColor;
    g.ring = !M.BrightHead;
    return g;
}

// Ring and disc composed and XORed in one pass: drawing it twice restores
// the picture.
void ZoomWindow::XorPlanet(const PlanetGlyph& g) {
    tk::Picture& pic = *pic_;
    pic.DrawMode = tk::DrawMode::Xor;
    pic.DrawWidth = 1;
    pic.DrawStyle = tk::DrawStyle::Solid;
    // Without the group, pixels shared by ring and disc would be XORed twice and could cancel out.
    tk::XorGroup group(pic);
    if (g.ring) Ring(pic, g.x, g.y, g.satRing, g.xorPen);
    Disc(pic, g.x, g.y, g.satR, g.fill, g.xorPen);
}

// Takes the planet off, runs the drawing and puts the same glyph back. Copy-pen drawing over a
// standing glyph would make the next XOR leave a ghost instead of erasing. Lifting leaves the
// picture in XOR mode, so the drawing passed in has to set its own pen.
template <class F>
void ZoomWindow::UnderPlanet(F&& draw) {
    const std::optional<PlanetGlyph> lifted = drawn_;
    if (lifted) XorPlanet(*lifted);
    draw();
    if (lifted) XorPlanet(*lifted);
    CopyPen(*pic_);
}

// ---- the full picture ---------------------------------------------------------------

void ZoomWindow::DrawStarField() {
    tk::Picture& pic = *pic_;
    const double screen = M.ScreenWidthTwips > 0 ? M.ScreenWidthTwips : tk::ScreenWidthTwips();
    const double widthTwips = pic.ScaleWidth() * tk::TwipsPerPixelX();
    const int n = orv::StarCount(100, widthTwips, screen);
    // Clears the picture, so the star field has to come before everything else in a redraw.
    pic.Cls();
    orv::DrawStarField(pic, n + 1, pic.ScaleWidth(), pic.ScaleHeight(), app_.Random);
}

void ZoomWindow::DrawAxes() {
    tk::Picture& pic = *pic_;
    const double W = M.*profile_.width, H = M.*profile_.height;
    const double X0 = M.*profile_.x0, Y0 = M.*profile_.y0;
    if (!profile_.brokenAxes) {
        pic.Line(0.02 * W, Y0, 0.98 * W, Y0, kAxisColor);
        pic.Line(X0, 0.02 * H, X0, 0.98 * H, kAxisColor);
        return;
    }
    // The gap reaches two star radii each way from the centre, the same 2r that DrawWindowStar
    // hands to the rays. With a radius of 6 and the centre at 200, the horizontal axis stops at
    // 188 and resumes at 212. The radius must therefore be set before the axes are drawn.
    const double r2 = 2.0 * (kind_ == ZoomKind::Lighter ? M.LighterWindowRadiusPx
                                                         : M.HeavierWindowRadiusPx);
    pic.Line(0.02 * W, Y0, X0 - r2, Y0, kAxisColor);
    pic.Line(X0 + r2, Y0, 0.98 * W, Y0, kAxisColor);
    pic.Line(X0, 0.02 * H, X0, Y0 - r2, kAxisColor);
    pic.Line(X0, Y0 + r2, X0, 0.98 * H, kAxisColor);
}

void ZoomWindow::RedrawWindow() {
    // While this is above zero, Form_Activate and Form_Resize may still lay out and rescale but
    // start no redraw of their own. It has to be lowered again on every way out.
    ++redrawDepth_;
    tk::Picture& pic = *pic_;
    const bool lighter = kind_ == ZoomKind::Lighter;

    // 1. The star's symbol sizes.
    const double symbol = SymbolScale();
    if (lighter) {
        const Integer r = tk::CInt(M.LighterRadiusPx * symbol);
        M.LighterWindowRadiusPx = r;
        M.LighterWindowRingPx = Integer(r + 1);
        // This is a true distance, so it follows the window's scale and grows with zooming,
        // whereas the star's disc is a symbol with its own factor.
        M.InfluenceRadiusPx = tk::CInt(M.InfluenceFactor * M.LighterWindowScale);
    } else {
        // With R = 12 the outer ring is 13, the inner ring 9 and the core 6.
        const Integer R = tk::CInt(M.HeavierRadiusPx * symbol);
        M.HeavierWindowRadiusPx = R;
        M.HeavierWindowRingPx = Integer(R + 1);
        M.HeavierWindowInnerRingPx = tk::CInt(0.75 * R);
        M.HeavierWindowCorePx = tk::CInt(0.5 * M.HeavierWindowRadiusPx);
    }
    // 2. Normal state; the heavier star's window is also shown.
    if (profile_.redrawShows && !isVisible()) ShowWindow();
    SetState(tk::WindowState::Normal);
    // 3. The planet's position; the old one the same.
    MapPlanet();
    // Otherwise the old position could still be a pixel of an earlier scale, and a trace from it
    // would cut across the picture.
    M.*profile_.satOldX = M.*profile_.satX;
    M.*profile_.satOldY = M.*profile_.satY;
    // 4. Copy pen, text not bold.
    CopyPen(pic);
    tk::FontSpec font = pic.Font();
    if (font.bold) {
        font.bold = false;
        pic.SetFont(font);
    }
    // 5. Background.
    if (M.StarsOn)
        DrawStarField();
    else
        pic.Cls();
    // Clearing removed the glyph too. A stale record would make the orbit and caption steps below
    // XOR a planet onto the fresh picture.
    drawn_.reset();
    // 6. Axes, broken round the star.
    DrawAxes();
    // 7. The lighter star's sphere of influence.
    pic.DrawStyle = tk::DrawStyle::Dash;
    pic.FillStyle = tk::FillStyle::Transparent;
    if (profile_.influenceCircle && M.MassRatio < 0.25)
        pic.Circle(M.LighterWindowX0, M.LighterWindowY0, M.InfluenceRadiusPx, kInfluenceColor);
    pic.DrawStyle = tk::DrawStyle::Solid;
    // 8. The osculating orbit.
    if (M.OsculatingOrbitOn) {
        // The orbit is computed from the planet's motion relative to the heavier star, which
        // DrawPresentOsculatingOrbit reads but does not derive.
        if (!lighter) RecomputeHeavierRelative(M);
        DrawPresentOsculatingOrbit();
    }
    // 9. Caption.
    CaptionWindow();
    // 10. The start mark; 11. the star, XOR pen (or the other way round).
    const Integer sx = M.*profile_.satX, sy = M.*profile_.satY;
    // Drawn only before the first tick. Its order against the star matters where they overlap: the
    // XORed star inverts a mark already there, while a mark drawn later covers the star.
    auto startMark = [&] {
        if (M.TickCount != 0 || !M.TimeMarksDrawn()) return;
        CopyPen(pic);
        Disc(pic, sx, sy, M.SatRadiusPx, M.MarkFillColor, M.MarkOutlineColor);
    };
    if (!profile_.markAfterStar) startMark();
    DrawWindowStar(M.*profile_.x0, M.*profile_.y0);
    if (profile_.markAfterStar) startMark();
    // 12, 13. The planet, XOR pen, so that the next step erases it.
    const PlanetGlyph g = CurrentGlyph();
    XorPlanet(g);
    // From here on the record and the picture agree, and the next step can take the planet off
    // cleanly.
    drawn_ = g;
    CopyPen(pic);
    --redrawDepth_;
}

void ZoomWindow::CaptionWindow() {
    // The ratio compares with the scale the user sees beside this window: the matching panel's in
    // the HelGeo view, otherwise the single view scale.
    const Single viewScale = M.HelGeoViewChosen ? M.*profile_.helGeoPanelScale : M.ViewScale;
    const std::string ratio = Ratio(M.*profile_.scale, viewScale);
    SetCaption(std::string(profile_.captionHead) + ratio + " : 1)");
    tk::Picture& pic = *pic_;
    UnderPlanet([&] {
        CopyPen(pic);
        const double h = profile_.stripFromLetter ? pic.TextHeight("R") + 3 : 20;
        // Blanks the strip across the full width first, or digits of the previous ratio would show
        // through the new text.
        pic.Line(0, 0, pic.ScaleWidth(), h, M.BackgroundColor, tk::BoxMode::BoxFilled);
        // The pictures' foreground colour: the same white as the XOR pen under
        // a dark sky, and still readable (black) under a light one.
        pic.ForeColor = M.EndRingColor;
        pic.CurrentX = 5;
        pic.CurrentY = 0;
        pic.Print(std::string(profile_.stripHead) + ratio + " : 1)");
    });
}

void ZoomWindow::DrawWindowStar(int x, int y) {
    tk::Picture& pic = *pic_;
    pic.DrawMode = tk::DrawMode::Xor;
    // Rays, rings and discs overlap, so they are composed as one XOR pass.
    tk::XorGroup group(pic);
    if (kind_ == ZoomKind::Lighter) {
        const int r = M.LighterWindowRadiusPx, ring = M.LighterWindowRingPx;
        const int b = tk::CInt(1.4 * r), c = tk::CInt(0.5 * b);
        if (profile_.starRays) Rays(pic, x, y, 2 * r, r, b, c, M.XorPenColor);
        // The two radii differ by one pixel. The profile decides whether the disc lies within the
        // ring or is the larger one with the ring drawn on it.
        const bool inside = profile_.discInsideRing;
        Disc(pic, x, y, inside ? r : ring, M.LighterBodyColor, M.XorPenColor);
        Ring(pic, x, y, inside ? ring : r, M.XorPenColor);
    } else {
        const int R = M.HeavierWindowRadiusPx;
        const int b = tk::CInt(1.4 * R), c = tk::CInt(0.5 * b);
        pic.FillStyle = tk::FillStyle::Transparent;
        if (profile_.starRays)
            Rays(pic, x, y, 2 * R, R, b, c,
                 profile_.raysInBodyColor ? M.HeavierBodyColor : M.XorPenColor);
        Ring(pic, x, y, R, M.HeavierBodyColor);
        // One pixel outside the ring before it, so the two together make a thicker outline.
        Ring(pic, x, y, M.HeavierWindowRingPx, M.HeavierBodyColor);
        Ring(pic, x, y, M.HeavierWindowInnerRingPx, M.HeavierBodyColor);
        Disc(pic, x, y, M.HeavierWindowCorePx, M.SatFillColor, M.HeavierBodyColor);
    }
    pic.FillStyle = tk::FillStyle::Solid;
}

// ---- osculating orbits ----------------------------------------------------------------

OsculatingResult ZoomWindow::DrawWindowOsculatingOrbit(double x, double y, double vx,
                                                      double vy) {
    // Filled inside the drawing while the planet is lifted. The velocities passed in must already
    // be divided by the root of the star's mass share.
    OsculatingResult result;
    UnderPlanet([&] {
        const OrbitPanel panel{*pic_, double(M.*profile_.x0), double(M.*profile_.y0),
                               double(M.*profile_.scale), M.PortraitLayout};
        result = DrawOsculatingOrbit(panel, *profile_.orbit, OrbitColorsOf(M), x, y, vx, vy);
    });
    return result;
}

OsculatingResult ZoomWindow::DrawPresentOsculatingOrbit() {
    // Dividing the relative velocity by the root of the star's mass share reduces the motion to
    // that about a unit mass, so one bound-orbit test, v² r < 2, fits both stars. For a share of
    // 0.25 the root is 0.5 and velocities double: v² = 1 at r = 0.4 becomes 4 * 0.4 = 1.6, which
    // is bound. The lighter star's velocity is subtracted here; the heavier star's relative values
    // have to be current already.
    if (kind_ == ZoomKind::Lighter) {
        if (!(M.LighterFraction > 0.01)) return {};
        const double q = std::sqrt(M.LighterFraction);
        return DrawWindowOsculatingOrbit(M.SatLighterX, M.SatLighterY,
                                         (M.SatVX - M.PairVX * M.HeavierFraction) / q,
                                         (M.SatVY - M.PairVY * M.HeavierFraction) / q);
    }
    if (!(M.HeavierFraction > 0)) return {};
    const double q = std::sqrt(M.HeavierFraction);
    return DrawWindowOsculatingOrbit(M.SatHeavierX, M.SatHeavierY, M.SatHeavierVX / q,
                                     M.SatHeavierVY / q);
}

// ---- the tick, marks, end of a run -------------------------------------------------------

void ZoomWindow::StepWindow() {
    // Maps nothing itself: the module's old and new pixel positions must be set before the call.
    tk::Picture& pic = *pic_;
    // 1. Erase the planet where and as it was drawn.
    if (drawn_) XorPlanet(*drawn_);
    drawn_.reset();
    // 2. The trace.
    if (M.TracesOn) {
        // Drawn while the planet is off, so the trace becomes part of the background that later
        // XOR erases restore.
        pic.DrawMode = tk::DrawMode::Copy;
        pic.DrawWidth = M.CurveWidth;
        pic.Line(M.*profile_.satOldX, M.*profile_.satOldY, M.*profile_.satX, M.*profile_.satY,
                 M.SatTraceColor);
        pic.DrawWidth = 1;
    }
    // 3. The planet at its new place.
    const PlanetGlyph g = CurrentGlyph();
    XorPlanet(g);
    drawn_ = g;
    // 4. Copy pen.
    CopyPen(pic);
}

void ZoomWindow::MarkPlanet() {
    tk::Picture& pic = *pic_;
    const Integer x = M.*profile_.satX, y = M.*profile_.satY;
    // The mark stays for good and lies beneath the planet, so it appears undisturbed once the
    // planet moves on.
    UnderPlanet([&] {
        CopyPen(pic);
        Disc(pic, x, y, M.SatRadiusPx, M.MarkFillColor, M.MarkOutlineColor);
    });
}

void ZoomWindow::DrawFinalPlanet() {
    tk::Picture& pic = *pic_;
    const Integer x = M.*profile_.satX, y = M.*profile_.satY;
    // The planet's last place is drawn to stay, with the copy pen and without lifting the glyph,
    // which this drawing covers.
    CopyPen(pic);
    if (!M.BrightHead) Ring(pic, x, y, M.SatRingPx, M.EndRingColor);
    Disc(pic, x, y, M.SatRadiusPx, M.SatColor,
         app_.Profile().endDiscRinged ? M.EndRingColor : M.XorPenColor);
    // The copy pen covered the XOR glyph: nothing is left to erase.
    drawn_.reset();
}

// ---- handlers ---------------------------------------------------------------------------

void ZoomWindow::Mnu_Erase_Click() { RedrawWindow(); }

void ZoomWindow::Mnu_In_Click() {
    Single& s = M.*profile_.scale;
    // The inverse of Zoom Out's factor: 100 goes to 125 and back to 100. The redraw clears the
    // picture, so traces and marks drawn so far are lost.
    s = Single(s * 1.25);
    RedrawWindow();
}

void ZoomWindow::Mnu_Out_Click() {
    Single& s = M.*profile_.scale;
    s = Single(s * 0.8);
    RedrawWindow();
}

void ZoomWindow::Mnu_Oscul_Click() {
    // Brings the relative motion up to date first. The orbit is then added to the picture as it
    // stands, without clearing earlier ones or changing OsculatingOrbitOn.
    if (kind_ == ZoomKind::Heavier) RecomputeHeavierRelative(M);
    // The drawing itself refuses v² r ≥ 2 (and the lighter star's orbit
    // when its share is 0.01 or less).
    DrawPresentOsculatingOrbit();
}

void ZoomWindow::Mnu_Close_Click() {
    hide();
    M.*profile_.windowOn = false;
    for (ViewKind k : {ViewKind::Helio, ViewKind::Cen, ViewKind::Planet}) {
        if (!app_.ViewExists(k)) continue;
        ViewWindow& v = app_.View(k);
        QAction* item = kind_ == ZoomKind::Lighter ? v.Mnu_Geo : v.Mnu_Hel;
        // In Qt, setChecked does not emit triggered, so clearing the check does not run the item's
        // command.
        if (item) item->setChecked(false);
    }
}

// ---- what the views call ---------------------------------------------------------------

bool ZoomVisible(TwinsunApp& app, ZoomKind kind) {
    // Existence is tested first, so the window is not asked for when there is none.
    return app.ZoomExists(kind) && app.Zoom(kind).isVisible();
}

bool ZoomShown(TwinsunApp& app, ZoomKind kind) {
    // Both conditions are needed, since the views can hide a window and leave its flag set.
    return ZoomVisible(app, kind) && app.Zoom(kind).On();
}

// Positions are measured from the centre of mass, and the pair vector runs from the heavier star
// to the lighter. With a LighterFraction of 0.2 and PairX = 1 the heavier star stands at -0.2, so
// a planet at 0.3 is 0.5 away from it.
void RecomputeHeavierRelative(TWINSUN1& M) {
    M.SatHeavierX = M.SatX + M.PairX * M.LighterFraction;
    M.SatHeavierY = M.SatY + M.PairY * M.LighterFraction;
    M.SatHeavierVX = M.SatVX + M.PairVX * M.LighterFraction;
    M.SatHeavierVY = M.SatVY + M.PairVY * M.LighterFraction;
}

void StepZoomWindows(TwinsunApp& app) {
    for (ZoomKind k : {ZoomKind::Lighter, ZoomKind::Heavier})
        if (ZoomShown(app, k)) app.Zoom(k).StepWindow();
}

void MarkZoomWindows(TwinsunApp& app) {
    for (ZoomKind k : {ZoomKind::Lighter, ZoomKind::Heavier})
        if (ZoomShown(app, k)) app.Zoom(k).MarkPlanet();
}

void EndRunZoomWindows(TwinsunApp& app) {
    const TWINSUN1& M = app.M;
    // At most one window gets the final disc; if both flags were set, the lighter star would take
    // precedence.
    if (M.HitLighter) {
        if (ZoomShown(app, ZoomKind::Lighter)) app.Zoom(ZoomKind::Lighter).DrawFinalPlanet();
    } else if (M.HitHeavier) {
        if (ZoomShown(app, ZoomKind::Heavier)) app.Zoom(ZoomKind::Heavier).DrawFinalPlanet();
    }
}

}  // namespace twinsun
