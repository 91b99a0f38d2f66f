// The views' drawing: the run tick, the moving bodies and their glyphs, the
// time marks, the end of a run and the static figure.
#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shared/suite/Suite.h"
#include "twinsun/Glyphs.h"
#include "twinsun/ViewWindow.h"
#include "twinsun/ZoomWindow.h"

namespace twinsun {

namespace {

constexpr Color kAxisColor = 0x808000;
constexpr Color kInfluenceColor = 0x0000FF;

// A model point (x, y) of a panel with origin (x0, y0) and scale s: upright
// while portrait, else turned a quarter counter-clockwise.
void MapPoint(double x0, double y0, double s, bool portrait, double x, double y, double& X,
              double& Y) {
    // Pixel y grows downwards, hence the minus signs on y. With origin (200, 200) and scale 100,
    // the point (1, 0) lands at (300, 200) while portrait and at (200, 100) when turned. The point
    // (0, 1) goes to (200, 100) and (100, 200).
    if (portrait) {
        X = x0 + x * s;
        Y = y0 - y * s;
    } else {
        X = x0 - y * s;
        Y = y0 - x * s;
    }
}

// XORing a shape twice restores the pixels below it, provided place, colour and pen agree both
// times. The width is forced to 1 here because the traces use M.CurveWidth on the same picture.
void XorMode(tk::Picture& pic) {
    pic.DrawMode = tk::DrawMode::Xor;
    pic.DrawWidth = 1;
    pic.DrawStyle = tk::DrawStyle::Solid;
}

// The glyph methods leave the picture in XOR mode, so this has to follow them before a curve, mark
// or text is drawn. It also resets the fill style, which DrawStartExtras makes transparent.
void CopyMode(tk::Picture& pic) {
    pic.DrawMode = tk::DrawMode::Copy;
    pic.DrawWidth = 1;
    pic.DrawStyle = tk::DrawStyle::Solid;
    pic.FillStyle = tk::FillStyle::Solid;
}

}  // namespace

// ---- geometry -------------------------------------------------------------------

PixelPos ViewWindow::Map(const Panel& p, double x, double y) const {
    double X, Y;
    // The panel's scale is read through its pointer at each call, so a zoom takes effect at the
    // next mapping. Positions are kept as whole pixels, which lets RedrawMovingBodies detect a
    // body that has not visibly moved.
    MapPoint(p.OriginX, p.OriginY, *p.scale, M.PortraitLayout, x, y, X, Y);
    return {ToPixel(X), ToPixel(Y)};
}

// Maps the model's coordinates to the pixels of the bodies that move in this panel. The star that
// rests at the origin gets no position here, so its field must not be read for such a panel;
// DrawStartExtras uses the origin instead.
void ViewWindow::ComputePositions(Panel& p) {
    switch (p.kind) {
        case PanelKind::Heavier:
            p.LighterPos = Map(p, M.PairX, M.PairY);
            p.SatPos = Map(p, M.SatHeavierX, M.SatHeavierY);
            break;
        case PanelKind::Lighter:
            // Seen from the lighter star, the heavier one lies at the reversed pair vector.
            p.HeavierPos = Map(p, -M.PairX, -M.PairY);
            p.SatPos = Map(p, M.SatLighterX, M.SatLighterY);
            break;
        case PanelKind::Com:
            // The two stars share the pair vector in opposite directions. With fractions 0.75 and
            // 0.25 and a pair vector (1, 0), the lighter star is at 0.75 and the heavier at -0.25,
            // a full separation of 1.
            p.LighterPos = Map(p, M.HeavierFraction * M.PairX, M.HeavierFraction * M.PairY);
            p.HeavierPos = Map(p, -M.LighterFraction * M.PairX, -M.LighterFraction * M.PairY);
            p.SatPos = Map(p, M.SatX, M.SatY);
            break;
    }
}

// A snapshot of the colours and sizes a glyph depends on. Each panel keeps the one it last drew
// with, so an erase repeats exactly the same pixels even after a colour or radius in M has
// changed.
GlyphStyle ViewWindow::CurrentStyle() const {
    GlyphStyle g;
    g.xorPen = M.XorPenColor;
    g.satFill = M.SatFillColor;
    g.lighterBody = M.LighterBodyColor;
    g.heavierBody = M.HeavierBodyColor;
    g.join = M.LighterTraceColor;
    g.brightHead = M.BrightHead;
    g.heavierR = M.HeavierRadiusPx;
    g.heavierRing = M.HeavierRingPx;
    g.heavierInner = M.HeavierInnerRingPx;
    g.heavierCore = M.HeavierCorePx;
    g.lighterR = M.LighterRadiusPx;
    g.lighterRing = M.LighterRingPx;
    g.satR = M.SatRadiusPx;
    g.satRing = M.SatRingPx;
    g.rayOuter = RayOuterPx;
    g.diagOuter = DiagOuterPx;
    g.diagInner = DiagInnerPx;
    return g;
}

// ---- glyphs (XOR pen; each glyph composed and XORed in one pass) ---------------
//
// The pieces that the time marks erase and redraw alone come last in their
// glyph, so the part drawn alone has the same pixels as in the whole glyph.

void ViewWindow::DrawPlanet(Panel& p, PixelPos at, const GlyphStyle& g, bool withRing) {
    tk::Picture& pic = *p.pic;
    XorMode(pic);
    tk::XorGroup group(pic);
    if (withRing && !g.brightHead) Ring(pic, at.x, at.y, g.satRing, g.xorPen);
    Disc(pic, at.x, at.y, g.satR, g.satFill, g.xorPen);
}

// Serves both stars: the lighter passes the XOR pen colour and the heavier its own body colour,
// while the ray lengths are the same.
void ViewWindow::DrawLighterStarRays(tk::Picture& pic, int x, int y, const GlyphStyle& g,
                                     Color c) {
    Rays(pic, x, y, g.rayOuter, g.heavierR, g.diagOuter, g.diagInner, c);
}

void ViewWindow::DrawLighterStar(Panel& p, PixelPos at, const GlyphStyle& g, bool withRing,
                                 bool withRays) {
    tk::Picture& pic = *p.pic;
    XorMode(pic);
    tk::XorGroup group(pic);
    if (withRing) Ring(pic, at.x, at.y, g.lighterRing, g.xorPen);
    if (withRays) DrawLighterStarRays(pic, at.x, at.y, g, g.xorPen);
    Disc(pic, at.x, at.y, g.lighterR, g.lighterBody, g.xorPen);
}

void ViewWindow::DrawHeavierStar(Panel& p, PixelPos at, const GlyphStyle& g) {
    tk::Picture& pic = *p.pic;
    XorMode(pic);
    tk::XorGroup group(pic);
    DrawLighterStarRays(pic, at.x, at.y, g, g.heavierBody);
    Ring(pic, at.x, at.y, g.heavierR, g.heavierBody);
    Ring(pic, at.x, at.y, g.heavierRing, g.heavierBody);
    Ring(pic, at.x, at.y, g.heavierInner, g.heavierBody);
    Disc(pic, at.x, at.y, g.heavierCore, g.satFill, g.heavierBody);
}

void ViewWindow::DrawJoin(Panel& p, PixelPos h, PixelPos l, Color c) {
    XorMode(*p.pic);
    p.pic->Line(h.x, h.y, l.x, l.y, c);
}

// Every moving glyph of the panel, at the previous positions with the style
// they were drawn in (an erase), or at the present ones in the present style.
void ViewWindow::DrawMovingGlyphs(Panel& p, bool old) {
    const GlyphStyle g = old ? p.drawn : CurrentStyle();
    if (old)
        DrawGlyphsAt(p, p.SatOldPos, p.LighterOldPos, p.HeavierOldPos, g);
    else
        DrawGlyphsAt(p, p.SatPos, p.LighterPos, p.HeavierPos, g);
    // An erase changes neither the stored style nor glyphsOn, so it has to be followed by a
    // redraw, as in RedrawMovingBodies. A drawing records the style that the next erase must use.
    if (!old) {
        p.drawn = g;
        p.glyphsOn = true;
    }
}

// Calls come in pairs: the first lifts the glyphs, the second puts them back. Positions and
// p.drawn must stay unchanged between the two. On a freshly cleared panel there is nothing to
// lift, and drawing would leave a ghost.
void ViewWindow::XorPresentGlyphs(Panel& p) {
    if (!p.glyphsOn) return;
    DrawGlyphsAt(p, p.SatPos, p.LighterPos, p.HeavierPos, p.drawn);
    CopyMode(*p.pic);
}

void ViewWindow::DrawGlyphsAt(Panel& p, PixelPos sat, PixelPos lighter, PixelPos heavier,
                              const GlyphStyle& g) {
    // Only moving bodies belong here; the star resting at the origin is part of the static figure.
    // The order of the glyphs does not affect the final pixels, since separate XOR passes commute.
    switch (p.kind) {
        case PanelKind::Heavier:
            DrawLighterStar(p, lighter, g, true, LighterRays());
            break;
        case PanelKind::Lighter:
            DrawHeavierStar(p, heavier, g);
            break;
        case PanelKind::Com:
            DrawJoin(p, heavier, lighter, g.join);
            DrawHeavierStar(p, heavier, g);
            DrawLighterStar(p, lighter, g, true, LighterRays());
            break;
    }
    DrawPlanet(p, sat, g, true);
}

// ---- marks (copy pen) ---------------------------------------------------------

void ViewWindow::DrawMarkDisc(tk::Picture& pic, PixelPos at) {
    CopyMode(pic);
    Disc(pic, at.x, at.y, M.SatRadiusPx, M.MarkFillColor, M.MarkOutlineColor);
}

// This is a filled disc, not a bare outline: its background fill hides whatever lies inside the
// radius.
void ViewWindow::DrawStarRing(tk::Picture& pic, PixelPos at, Integer r) {
    CopyMode(pic);
    Disc(pic, at.x, at.y, r, M.BackgroundColor, M.LighterTraceColor);
}

// The marks of a panel at the present positions: the moving stars' rings
// (in a centre-of-mass panel first the line joining them) and the planet's
// disc. The time marks and the start of a run put the same ones.
void ViewWindow::DrawMarks(Panel& p) {
    // With the copy pen the later shape covers the earlier one. The joining line therefore comes
    // first, so that the star discs hide its ends, and the planet's disc comes last and stays
    // whole.
    tk::Picture& pic = *p.pic;
    switch (p.kind) {
        case PanelKind::Heavier:
            DrawStarRing(pic, p.LighterPos, M.LighterRadiusPx);
            break;
        case PanelKind::Lighter:
            DrawStarRing(pic, p.HeavierPos, M.HeavierRadiusPx);
            break;
        case PanelKind::Com:
            CopyMode(pic);
            pic.Line(p.HeavierPos.x, p.HeavierPos.y, p.LighterPos.x, p.LighterPos.y,
                     M.LighterTraceColor);
            DrawStarRing(pic, p.LighterPos, M.LighterRadiusPx);
            DrawStarRing(pic, p.HeavierPos, M.HeavierRadiusPx);
            break;
    }
    DrawMarkDisc(pic, p.SatPos);
}

// Every previous position, in the panels and the zoom windows, set to the
// present one.
void ViewWindow::KeepPositions() {
    // Has to run before new positions are computed: the erase needs the old places, and the trace
    // segments start from them.
    for (Panel& p : Panels) {
        p.SatOldPos = p.SatPos;
        p.LighterOldPos = p.LighterPos;
        p.HeavierOldPos = p.HeavierPos;
    }
    M.LighterWindowSatOldX = M.LighterWindowSatX;
    M.LighterWindowSatOldY = M.LighterWindowSatY;
    M.HeavierWindowSatOldX = M.HeavierWindowSatX;
    M.HeavierWindowSatOldY = M.HeavierWindowSatY;
}

// The trace colours of the revolution reached.
void ViewWindow::PickTraceColors() {
    // In reversed motion the count is negative, and a negative remainder would index outside the
    // table. The absolute value prevents that: a count of -3 gives entry 3 for the planet and
    // entry 4 + 1 = 5 for the stars.
    const long long years = std::llabs(static_cast<long long>(M.YearCount));
    M.SatTraceColor = M.TraceColors[years % 4];
    M.LighterTraceColor = M.TraceColors[4 + years % 2];
    M.HeavierTraceColor = M.LighterTraceColor;
}

// ---- the tick ---------------------------------------------------------------

// The extents of every frame, or only of the frames the view's panels show.
void ViewWindow::WidenViewExtents() {
    if (!app_.Profile().ownFramesWidened) {
        M.WidenExtents();
        return;
    }
    for (const Panel& p : Panels) {
        switch (p.kind) {
            case PanelKind::Heavier: M.WidenHeavierExtents(); break;
            case PanelKind::Lighter: M.WidenLighterExtents(); break;
            case PanelKind::Com: M.WidenComExtents(); break;
        }
    }
}

// Performs one visible step. The old positions are saved first, then the model's relative
// coordinates are updated, then these are mapped to pixels. Only after that does each panel erase,
// trace and redraw, because the erase and the trace need both the old and the new places.
void ViewWindow::RedrawMovingBodies() {
    KeepPositions();
    M.UpdateRelativeMotion();
    WidenViewExtents();

    for (Panel& p : Panels) ComputePositions(p);
    // The planet in both zoom windows, shown or not.
    auto zoom = [&](double x, double y, Integer x0, Integer y0, Single s, Integer& X, Integer& Y) {
        double px, py;
        MapPoint(x0, y0, s, M.PortraitLayout, x, y, px, py);
        X = ToPixel(px);
        Y = ToPixel(py);
    };
    // These are computed for hidden windows too, because KeepPositions copies them at the next
    // tick regardless. A window that appears in mid-run then finds a previous position one step
    // old.
    zoom(M.SatLighterX, M.SatLighterY, M.LighterWindowX0, M.LighterWindowY0,
         M.LighterWindowScale, M.LighterWindowSatX, M.LighterWindowSatY);
    zoom(M.SatHeavierX, M.SatHeavierY, M.HeavierWindowX0, M.HeavierWindowY0,
         M.HeavierWindowScale, M.HeavierWindowSatX, M.HeavierWindowSatY);

    for (Panel& p : Panels) {
        // A panel whose glyphs neither moved nor changed keeps its pixels.
        if (p.SatPos == p.SatOldPos && p.LighterPos == p.LighterOldPos &&
            p.HeavierPos == p.HeavierOldPos && p.drawn == CurrentStyle())
            continue;
        tk::Picture& pic = *p.pic;
        // The erase must come before the trace. A copy-pen line drawn under a glyph still on the
        // picture would change pixels the second XOR relies on, and fragments of the glyph would
        // remain.
        DrawMovingGlyphs(p, true);
        if (M.TracesOn) {
            pic.DrawMode = tk::DrawMode::Copy;
            pic.DrawWidth = M.CurveWidth;
            pic.Line(p.SatOldPos.x, p.SatOldPos.y, p.SatPos.x, p.SatPos.y, M.SatTraceColor);
            // A star is at rest in its own panel and leaves no trace there. The centre-of-mass
            // panel passes both tests and gets traces of all three bodies.
            if (p.kind != PanelKind::Lighter)
                pic.Line(p.LighterOldPos.x, p.LighterOldPos.y, p.LighterPos.x, p.LighterPos.y,
                         M.LighterTraceColor);
            if (p.kind != PanelKind::Heavier)
                pic.Line(p.HeavierOldPos.x, p.HeavierOldPos.y, p.HeavierPos.x, p.HeavierPos.y,
                         M.HeavierTraceColor);
            pic.DrawWidth = 1;
        }
        // Drawn over the new trace segment, so the next erase uncovers the trace intact.
        DrawMovingGlyphs(p, false);
        CopyMode(pic);
    }

    StepZoomWindows();
}

// Advances the run by one step, backwards when the direction is negative. A collision or an escape
// ends the tick at once, as EndOfRun draws the last positions itself. Otherwise the bodies are
// redrawn before the month and revolution counts are examined, so the time marks find the glyphs
// at the present places.
void ViewWindow::AdvanceTick() {
    M.TickCount += M.MotionDirection;
    M.IntegrateTick();
    if (M.HitLighter || M.HitHeavier || M.GoneFar) {
        EndOfRun();
        return;
    }
    RedrawMovingBodies();

    // The lower bound of 1 keeps the remainder below from dividing by zero.
    const Long ticksPerMonth = std::max<Long>(1, M.TicksPerMonth);
    // With 30 ticks a month, tick 60 leaves remainder 0 and goes on, while tick 61 returns here.
    // Negative ticks work alike, since -60 also leaves 0.
    if (M.TickCount % ticksPerMonth != 0) return;
    M.MonthCount = Integer(M.MonthCount + M.MotionDirection);
    if (M.MonthCount % std::max<Integer>(1, M.MonthsPerYear) == 0) {
        // The limit is tested only when a revolution completes, so a run may overshoot it. With
        // 360 ticks a revolution and a limit of 1000, ticks 360 and 720 pass and tick 1080
        // restarts. The restart replaces the rest of this tick.
        if (std::llabs(static_cast<long long>(M.TickCount)) > profile_.tickLimit) {
            Command_Restart_Click();
            return;
        }
        // Month 0 at tick 0 also passes the multiple-of-a-year test, but it leaves the revolution
        // count as it is.
        if (M.TickCount != 0) M.YearCount += M.MotionDirection;
        ShowYears();
        M.MonthCount = 0;
        // Comes after the count has changed and before the time marks, which are then drawn in the
        // new revolution's colours.
        PickTraceColors();
    }
    if (M.TimeMarksDrawn()) DrawTimeMarks();
}

void ViewWindow::DrawTimeMarks() {
    KeepPositions();
    for (Panel& p : Panels) {
        tk::Picture& pic = *p.pic;
        // A reference, not a copy: it is the style now on the picture. CurrentStyle would be wrong
        // for the erase, as the trace colours may have been changed earlier in the same tick.
        const GlyphStyle& g = p.drawn;
        // The glyph parts under the marks are erased, the marks drawn, the
        // parts drawn again: the same XOR drawing twice around the copy pen.
        // A centre-of-mass panel lifts its glyphs whole, as its joining
        // line is drawn across the stars' rings and rays and the planet's
        // ring.
        auto parts = [&] {
            switch (p.kind) {
                case PanelKind::Heavier:
                    DrawLighterStar(p, p.LighterPos, g, false, LighterRays());
                    DrawPlanet(p, p.SatPos, g, false);
                    break;
                case PanelKind::Lighter:
                    DrawHeavierStar(p, p.HeavierPos, g);
                    DrawPlanet(p, p.SatPos, g, false);
                    break;
                case PanelKind::Com:
                    DrawHeavierStar(p, p.HeavierPos, g);
                    DrawLighterStar(p, p.LighterPos, g, true, LighterRays());
                    DrawPlanet(p, p.SatPos, g, true);
                    break;
            }
        };
        // The line is erased in the colour it was drawn with, before the marks cover part of it.
        if (p.kind == PanelKind::Com) DrawJoin(p, p.HeavierPos, p.LighterPos, g.join);
        parts();
        DrawMarks(p);
        if (p.kind == PanelKind::Com) {
            // At a new revolution the trace colour differs from the one just erased. Recording the
            // new colour before redrawing keeps the next erase in step with the picture. The
            // second call of parts is unaffected, since it does not use the join colour.
            p.drawn.join = M.LighterTraceColor;
            DrawJoin(p, p.HeavierPos, p.LighterPos, p.drawn.join);
        }
        parts();
        CopyMode(pic);
    }
    MarkZoomWindows();
}

// ---- the end of a run -----------------------------------------------------------

void ViewWindow::EndOfRun() {
    if (M.SoundsOn) QApplication::beep();
    Command_Go->SetCaption("&Go");
    Command_Go->setEnabled(false);
    // The last step has to be on the picture first, because the end discs below are painted over
    // the planet at its present position.
    RedrawMovingBodies();
    Running = false;
    Timer1->SetEnabled(false);

    const ProgramProfile& program = app_.Profile();
    for (Panel& p : Panels) {
        tk::Picture& pic = *p.pic;
        CopyMode(pic);
        const int x = p.SatPos.x, y = p.SatPos.y;
        // Whichever shape is drawn last wins where disc and ring overlap. The profile's flag
        // therefore selects the drawing order as well as the outline colour of the disc.
        if (program.endDiscRinged) {
            Disc(pic, x, y, M.SatRadiusPx, M.SatColor, M.EndRingColor);
            if (!M.BrightHead) Ring(pic, x, y, M.SatRingPx, M.EndRingColor);
        } else {
            if (!M.BrightHead) Ring(pic, x, y, M.SatRingPx, M.EndRingColor);
            Disc(pic, x, y, M.SatRadiusPx, M.SatColor, M.XorPenColor);
        }
    }
    const EndStrip& strip = profile_.endStrip;
    for (Panel& p : Panels) {
        tk::Picture& pic = *p.pic;
        const double h = pic.TextHeight("R");
        // The strip is measured in text lines plus padding, so it follows the font. With a line
        // height of 16, top 1, bottom 2 and bottom pad 3, it runs from y = 16 to y = 35 and blanks
        // what was there.
        pic.Line(0, strip.topLines * h, pic.ScaleWidth(), strip.bottomLines * h + strip.bottomPad,
                 M.BackgroundColor, tk::BoxMode::BoxFilled);
        // The text cursor is left here for the Print at the end of the method, so nothing in
        // between may move it on these pictures.
        pic.CurrentX = strip.textX;
        pic.CurrentY = strip.textLines * h + strip.textPad;
    }
    // The tests have a priority: if both collisions are flagged, the lighter star's message is
    // used. Going far is the remaining case and is not tested itself.
    if (M.HitLighter) {
        endMessage_ = program.hitLighterText;
    } else if (M.HitHeavier) {
        endMessage_ = program.hitHeavierText;
    } else {
        endMessage_ = program.goneFarText;
        // The size test makes sure that resize can only lengthen the text. A message of 20
        // characters with a pad of 30 gains 10 spaces, and one of 35 is left whole.
        if (profile_.twoPanel && endMessage_.size() < program.goneFarPad)
            endMessage_.resize(program.goneFarPad, ' ');
    }
    EndRunZoomWindows();
    for (Panel& p : Panels) p.pic->Print(endMessage_);
}

// ---- the static figure ------------------------------------------------------------

// Every panel cleared (Form_HelGeo's without a persistent image first).
void ViewWindow::ClearPanels() {
    for (Panel& p : Panels) {
        if (!profile_.persistentImage) p.pic->SetAutoRedraw(false);
        p.pic->Cls();
        // The glyphs went with the picture. Were the flag left set, XorPresentGlyphs would draw
        // them instead of lifting them.
        p.glyphsOn = false;
    }
}

void ViewWindow::DrawStarField() {
    const double screen = M.ScreenWidthTwips > 0 ? M.ScreenWidthTwips : tk::ScreenWidthTwips();
    tk::Picture& first = *Panels[0].pic;
    // Converted to twips to be comparable with the screen width: at 15 twips a pixel, 600 pixels
    // make 9000.
    const double widthTwips = first.ScaleWidth() * tk::TwipsPerPixelX();
    const int n = orv::StarCount(100, widthTwips, screen);
    // Clearing must come before the stars are drawn, or it would wipe them out.
    ClearPanels();
    std::vector<tk::Canvas*> pictures;
    for (Panel& p : Panels) {
        p.pic->DrawMode = tk::DrawMode::Copy;
        pictures.push_back(p.pic);
    }
    orv::DrawStarField(pictures, n + 1, first.ScaleWidth(), first.ScaleHeight(), app_.Random,
                       {.wholePixels = profile_.twoPanel});
}

void ViewWindow::DrawAxes(Panel& p, bool gap) {
    tk::Picture& pic = *p.pic;
    CopyMode(pic);
    const double W = PanelWidth, H = PanelHeight, X0 = p.OriginX, Y0 = p.OriginY;
    // The gap leaves room for the star glyph resting at the origin. For a width of 600, an origin
    // at 300 and a radius of 10, the horizontal axis runs from 12 to 280 and from 320 to 588.
    if (gap) {
        const double R2 = 2.0 * M.HeavierRadiusPx;
        pic.Line(0.02 * W, Y0, X0 - R2, Y0, kAxisColor);
        pic.Line(X0 + R2, Y0, 0.98 * W, Y0, kAxisColor);
        pic.Line(X0, 0.02 * H, X0, Y0 - R2, kAxisColor);
        pic.Line(X0, Y0 + R2, X0, 0.98 * H, kAxisColor);
    } else {
        pic.Line(0.02 * W, Y0, 0.98 * W, Y0, kAxisColor);
        pic.Line(X0, 0.02 * H, X0, 0.98 * H, kAxisColor);
    }
}

// The stars' relative Kepler orbit, scaled by factor (1: the lighter star
// about the heavier, -1: the heavier about the lighter, the fractions in the
// centre-of-mass frame).
void ViewWindow::DrawOrbitCurve(Panel& p, double factor) {
    tk::Picture& pic = *p.pic;
    CopyMode(pic);
    // The velocity is in units of the circular speed at unit distance, where the orbit starts. For
    // v = 1.1, e is 0.21 and pp is 1.21, so rho is 1 at theta 0 and 1.21 / 0.79, about 1.53, at
    // the far side. For v = 1 the curve is a unit circle. An ellipse needs v squared below 2; at 2
    // the divisor is zero.
    const double v = M.PrimaryVelocity;
    const double e = v * v - 1;
    const double pp = (1 + e) * (1 - e) / (2 - v * v);
    auto at = [&](double theta, double& X, double& Y) {
        const double rho = pp / (1 + e * std::cos(theta));
        // The angle is counted from the y axis, so theta 0 gives the point (0, factor).
        const double x = factor * (rho * std::sin(theta)), y = factor * (rho * std::cos(theta));
        MapPoint(p.OriginX, p.OriginY, *p.scale, M.PortraitLayout, x, y, X, Y);
    };
    double X, Y;
    at(0, X, Y);
    // Sets the point from which the first LineTo starts. The loop then draws 500 chords of 0.72
    // degrees each, and the last one, at a full turn, closes the curve.
    pic.PSet(X, Y, M.XorPenColor);
    for (int k = 1; k <= 500; ++k) {
        at(k * 2 * tk::Pi / 500, X, Y);
        pic.LineTo(X, Y, M.CurveColor);
    }
}

// The factors and their signs match those in ComputePositions, so each star's undisturbed path
// agrees with the way its glyph is placed.
void ViewWindow::DrawStarOrbit(Panel& p) {
    switch (p.kind) {
        case PanelKind::Heavier: DrawOrbitCurve(p, 1); break;
        case PanelKind::Lighter: DrawOrbitCurve(p, -1); break;
        case PanelKind::Com:
            DrawOrbitCurve(p, M.HeavierFraction);
            DrawOrbitCurve(p, -M.LighterFraction);
            break;
    }
}

std::string ViewWindow::PanelTitle(int index) const {
    const Panel& p = Panels[index];
    const std::string head = app_.Profile().titleHeads[int(p.kind)];
    if (!profile_.twoPanel) return head + "m/M = " + tk::Format(M.MassRatio, "0.00") + ")";
    // The other panel is found as 1 - index, which holds only for exactly two panels. Scales of
    // 200 and 50 give 4 in the first title and 0.25 in the second.
    const Single ratio = *p.scale / *Panels[1 - index].scale;
    return head + tk::Format(ratio, profile_.titleRatio) + " : 1)";
}

void ViewWindow::DrawTitle(Panel& p, int index, bool& firstBold) {
    if (index == 0) {
        // The trace colours of the revolution reached, of the bodies that
        // move in the view.
        const Color heavier = M.HeavierTraceColor;
        switch (profile_.titlePicks) {
            case TitlePicks::All: PickTraceColors(); break;
            case TitlePicks::SatAndLighter:
                PickTraceColors();
                // PickTraceColors sets all three colours, so the heavier star's is put back from
                // the copy taken above.
                M.HeavierTraceColor = heavier;
                break;
            case TitlePicks::None: break;
        }
    }
    tk::Picture& pic = *p.pic;
    CopyMode(pic);
    const std::string title = PanelTitle(index);
    auto setBold = [](tk::Picture& q, bool bold) {
        tk::FontSpec f = q.Font();
        if (f.bold != bold) {
            f.bold = bold;
            q.SetFont(f);
        }
    };
    // The width is measured with the font as it stood.
    const double textWidth = pic.TextWidth(title);
    const int w = tk::CInt(textWidth + profile_.titlePad[index]);
    if (index == 0 || !profile_.secondTitleKeepsBold) {
        // Bold is used only if the padded title fits the panel. A title of 280 pixels with a pad
        // of 30 makes 310, too wide for a panel of 300, and stays regular. The first title's
        // choice is applied to every panel; a second title may then choose again for its own.
        const bool bold = tk::CInt(textWidth + profile_.boldPad) < PanelWidth;
        if (index == 0) {
            firstBold = bold;
            for (Panel& q : Panels) setBold(*q.pic, bold);
        } else {
            setBold(pic, bold);
        }
    }
    pic.Line(0, 0, w, pic.TextHeight(title) + 3, M.BackgroundColor, tk::BoxMode::BoxFilled);
    pic.CurrentX = 3;
    pic.CurrentY = 0;
    pic.Print(title);
}

// Start of a run: the sphere of influence and the start marks.
void ViewWindow::DrawStartExtras(Panel& p) {
    // The extras belong to tick 0. A figure redrawn in mid-run, after a zoom for instance, goes
    // without them.
    if (M.TickCount != 0) return;
    tk::Picture& pic = *p.pic;
    CopyMode(pic);
    const PixelPos lighter =
        p.kind == PanelKind::Lighter ? PixelPos{p.OriginX, p.OriginY} : p.LighterPos;
    pic.DrawStyle = tk::DrawStyle::Dash;
    pic.FillStyle = tk::FillStyle::Transparent;
    if (M.MassRatio < 0.25) pic.Circle(lighter.x, lighter.y, ViewInfluencePx, kInfluenceColor);
    pic.DrawStyle = tk::DrawStyle::Solid;
    if (M.TimeMarksDrawn()) DrawMarks(p);
}

void ViewWindow::DrawStaticFigure() {
    if (!Running) Command_Go->SetCaption("&Go");
    // Has to be settled before the first glyph is drawn, because CurrentStyle reads this colour.
    M.SatFillColor = M.BrightHead ? M.BrightHeadColor : M.SatColor;
    // Both branches clear the panels, as DrawStarField does so itself. The glyphs are thus drawn
    // on a fresh picture and need no erase.
    if (M.StarsOn)
        DrawStarField();
    else
        ClearPanels();
    bool firstBold = false;
    for (int i = 0; i < int(Panels.size()); ++i) {
        Panel& p = Panels[i];
        const PixelPos origin{p.OriginX, p.OriginY};
        // Previous and present positions are made equal, as pixels from before a change of scale
        // or a restart no longer mean anything.
        auto positions = [&] {
            ComputePositions(p);
            p.SatOldPos = p.SatPos;
            p.LighterOldPos = p.LighterPos;
            p.HeavierOldPos = p.HeavierPos;
        };
        switch (p.kind) {
            case PanelKind::Heavier:
                DrawAxes(p, true);
                DrawHeavierStar(p, origin, CurrentStyle());
                CopyMode(*p.pic);
                positions();
                DrawStarOrbit(p);
                DrawTitle(p, i, firstBold);
                DrawPanelOsculatingOrbit(p);
                DrawStartExtras(p);
                break;
            case PanelKind::Lighter:
                DrawAxes(p, true);
                // The profile decides whether the resting star goes under the orbit curves or over
                // them. Drawn first, it is crossed by the copy-pen curves; drawn last, it is XORed
                // onto them. The title precedes it either way.
                if (!profile_.lighterGlyphWithMoving) {
                    DrawTitle(p, i, firstBold);
                    DrawLighterStar(p, origin, CurrentStyle(), true, LighterRays());
                }
                CopyMode(*p.pic);
                if (profile_.lighterGlyphWithMoving) DrawTitle(p, i, firstBold);
                positions();
                DrawStarOrbit(p);
                DrawPanelOsculatingOrbit(p);
                DrawStartExtras(p);
                if (profile_.lighterGlyphWithMoving)
                    DrawLighterStar(p, origin, CurrentStyle(), true, LighterRays());
                break;
            case PanelKind::Com:
                DrawAxes(p, false);
                DrawTitle(p, i, firstBold);
                positions();
                DrawStarOrbit(p);
                DrawStartExtras(p);
                break;
        }
        // The moving glyphs come last, over the finished figure. Anything painted across them
        // later with the copy pen would spoil their erase, unless they are lifted first.
        DrawMovingGlyphs(p, false);
        CopyMode(*p.pic);
    }
    // The zoom windows' ratios follow the shown view's scale (a resize, a
    // frame switch).
    if (isVisible())
        for (ZoomKind k : {ZoomKind::Lighter, ZoomKind::Heavier})
            if (ZoomVisible(app_, k)) app_.Zoom(k).CaptionWindow();
}

// ---- osculating orbits ---------------------------------------------------------

OsculatingResult ViewWindow::DrawOrbitInPanel(Panel& p) {
    if (!p.orbit) return {};
    const OrbitPanel target{*p.pic, double(p.OriginX), double(p.OriginY), double(*p.scale),
                            M.PortraitLayout};
    OsculatingResult r;
    if (p.kind == PanelKind::Heavier) {
        // Dividing by the root of the star's mass fraction expresses the velocity in units of the
        // circular speed about that star alone at unit distance. For a fraction of 0.64 the
        // divisor is 0.8, so a velocity of 0.8 becomes 1.
        const double q = std::sqrt(M.HeavierFraction);
        r = DrawOsculatingOrbit(target, *p.orbit, OrbitColorsOf(M), M.SatHeavierX,
                                M.SatHeavierY, M.SatHeavierVX / q, M.SatHeavierVY / q);
    } else if (p.kind == PanelKind::Lighter && M.LighterFraction > 0.01) {
        // The lighter star moves with HeavierFraction times the pair velocity, so subtracting that
        // gives the planet's velocity relative to it. The bound on the fraction above keeps this
        // divisor greater than 0.1.
        const double q = std::sqrt(M.LighterFraction);
        r = DrawOsculatingOrbit(target, *p.orbit, OrbitColorsOf(M), M.SatLighterX,
                                M.SatLighterY, (M.SatVX - M.HeavierFraction * M.PairVX) / q,
                                (M.SatVY - M.HeavierFraction * M.PairVY) / q);
    }
    CopyMode(*p.pic);
    return r;
}

// Step e of a star panel in the static figure (the moving glyphs are not on
// the picture yet).
void ViewWindow::DrawPanelOsculatingOrbit(Panel& p) {
    if (!M.OsculatingOrbitOn) return;
    if (p.kind == PanelKind::Heavier) {
        // Must precede the drawing, which reads the planet's position and velocity relative to the
        // heavier star.
        RecomputeHeavierRelative(M);
        DrawOrbitInPanel(p);
        // Form_HelGeo: the lighter-star panel's orbit at this point too.
        for (Panel& other : Panels)
            if (other.kind == PanelKind::Lighter) DrawOrbitInPanel(other);
    } else if (p.kind == PanelKind::Lighter) {
        DrawOrbitInPanel(p);
    }
}

// Go/Pause. The orbit passes through the planet: the moving glyphs are
// lifted while it is drawn, so their next erase leaves no ghost.
void ViewWindow::DrawOsculatingOrbits() {
    const bool single = !profile_.twoPanel;
    if (single) RecomputeHeavierRelative(M);
    const int n = int(Panels.size());
    for (int i = 0; i < n; ++i) {
        Panel& p = Panels[profile_.goOrbitsReversed ? n - 1 - i : i];
        if (!p.orbit) continue;
        XorPresentGlyphs(p);
        DrawOrbitInPanel(p);
        XorPresentGlyphs(p);
    }
    // The zoom windows: those switched on, from the single-panel views; or
    // those shown and on, from every view.
    const bool everyView = app_.Profile().zoomOrbitsInEveryView;
    if (!single && !everyView) return;
    auto wanted = [&](ZoomKind k) {
        if (everyView) return ZoomShown(app_, k);
        return k == ZoomKind::Lighter ? M.LighterWindowOn : M.HeavierWindowOn;
    };
    if (wanted(ZoomKind::Lighter)) app_.LighterZoom().DrawPresentOsculatingOrbit();
    if (wanted(ZoomKind::Heavier)) {
        // Needed here as well, because the two-panel views skip the recomputation at the top.
        RecomputeHeavierRelative(M);
        app_.HeavierZoom().DrawPresentOsculatingOrbit();
    }
}

void ViewWindow::AddOsculatingOrbitsToZoomWindows() {
    switch (profile_.eraseOrbits) {
        case EraseZoomOrbits::None:
            return;
        case EraseZoomOrbits::Heavier:
            if (ZoomShown(app_, ZoomKind::Heavier)) app_.HeavierZoom().DrawPresentOsculatingOrbit();
            return;
        case EraseZoomOrbits::Both:
            RecomputeHeavierRelative(M);
            if (ZoomShown(app_, ZoomKind::Heavier)) app_.HeavierZoom().DrawPresentOsculatingOrbit();
            if (ZoomShown(app_, ZoomKind::Lighter)) app_.LighterZoom().DrawPresentOsculatingOrbit();
            return;
    }
}

// ---- the zoom windows ---------------------------------------------------------------

void ViewWindow::StepZoomWindows() { twinsun::StepZoomWindows(app_); }
// The qualifier is required: inside the class the plain name would find this member, which takes
// no argument, and not the free function.
void ViewWindow::MarkZoomWindows() { twinsun::MarkZoomWindows(app_); }
void ViewWindow::EndRunZoomWindows() { twinsun::EndRunZoomWindows(app_); }

void ViewWindow::ShowZoomWindowsAtReset() {
    for (ZoomKind k : {ZoomKind::Lighter, ZoomKind::Heavier}) {
        const bool on = k == ZoomKind::Lighter ? M.LighterWindowOn : M.HeavierWindowOn;
        if (!on) {
            // A window switched off (by an example, say) is not left on
            // screen frozen at an old moment.
            if (app_.ZoomExists(k)) app_.Zoom(k).hide();
            continue;
        }
        ZoomWindow& z = app_.Zoom(k);
        // With the profile's flag set, a window already visible is not shown again, but it is
        // still rescaled and then redrawn at the new scale.
        if (!profile_.entryShowsHiddenZoomsOnly || !z.isVisible()) z.ShowWindow();
        z.ScaleWindow();
        z.RedrawWindow();
    }
}

void ViewWindow::RedrawZoomWindowsAtRestart() {
    for (ZoomKind k : {ZoomKind::Lighter, ZoomKind::Heavier}) {
        const bool on = k == ZoomKind::Lighter ? M.LighterWindowOn : M.HeavierWindowOn;
        // The profile chooses the test: the window's on flag by itself, or what ZoomShown reports.
        if (profile_.restartRedrawsZoomsOn ? on : ZoomShown(app_, k)) app_.Zoom(k).RedrawWindow();
    }
}

// The on flags in M are left alone, so ShowZoomWindowsAtReset can bring the same windows back.
void ViewWindow::HideZoomWindows() {
    for (ZoomKind k : {ZoomKind::Lighter, ZoomKind::Heavier})
        if (app_.ZoomExists(k)) app_.Zoom(k).hide();
}

}  // namespace twinsun
