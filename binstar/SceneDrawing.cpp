// binstar's drawing: the star field, axes and predicted orbits, the start
// picture, the frames of a run with XOR stars and copy-pen traces, the time
// marks and the printed figure's symbols and traces.
#include <cmath>

#include "binstar/BinstarScene.h"
#include "shared/suite/Glyphs.h"
#include "shared/suite/Suite.h"
#include "toolkit/platform.h"

namespace binstar {

namespace {

using orv::CopyPen;
using orv::FilledDisc;
using orv::Ring;
using orv::XorPen;

// Two steps thinner than the chosen thickness but never below 1: 2 and 3 both give 1, and 5 gives
// 3.
int ThinPaperWidth(int thickness) { return thickness <= 2 ? 1 : thickness - 2; }

}  // namespace

void BinstarScene::Disc(tk::Canvas& pic, double px, double py, double radius, Color fill,
                        Color border) {
    CopyPen(pic);
    FilledDisc(pic, px, py, radius, fill, border);
}

void BinstarScene::StartArrows(tk::Canvas& pic, double mx, double my, double Mx, double My,
                               double scale, bool swapped, double head, double halfWidth,
                               Color color) {
    const double V = M.RelativeVelocity;
    struct Start {
        double x, y, vx, vy;
    };
    // Each star has the velocity of the centre of mass plus its share of the relative velocity,
    // with opposite signs. The factors fm and fM are the ones that place the stars in
    // DrawPredictedCurves.
    const Start stars[] = {{mx, my, Vx, Vy + V * fm}, {Mx, My, Vx, Vy - V * fM}};
    for (const Start& st : stars) {
        // The negated test skips a speed that is not a number along with those of 0.1 or less.
        if (!(std::sqrt(st.vx * st.vx + st.vy * st.vy) > 0.1)) continue;
        // The velocity mapped as a position is (y down the screen).
        const double tx = swapped ? st.x - st.vy * scale : st.x + st.vx * scale;
        // When swapped, x runs up the screen and y to the left. A velocity of (0, 1) at scale 500
        // puts the tip 500 to the left of the star, otherwise 500 above it.
        const double ty = swapped ? st.y - st.vx * scale : st.y - st.vy * scale;
        orv::Arrow(pic, st.x, st.y, tx, ty, head, halfWidth, color);
    }
}

void BinstarScene::draw() { Win().CopyToScreen(); }

// ---- the static picture ------------------------------------------------------------------

void BinstarScene::DrawStarField() {
    // Clearing comes before the test of StarsOn, so the pictures are emptied even when no stars
    // are wanted; whatever is to stay visible has to be drawn after this.
    Picture1.Cls();
    if (RelOn()) PicRel->Cls();
    if (!M.StarsOn) return;
    const double w = tk::CInt(Picture1.ScaleWidth()), h = tk::CInt(Picture1.ScaleHeight());
    const BinstarWindows& win = Win();
    const int n = orv::StarCount(100, win.FormWidthTwips(), M.ScreenWidthTwips);
    tk::Canvas* both[] = {&Picture1, PicRel};
    // The span ends after Picture1 unless RelOn holds, so PicRel is not touched without a relative
    // picture. The extent comes from the main picture for both canvases.
    orv::DrawStarField(std::span<tk::Canvas* const>(both, RelOn() ? 2 : 1), n + 1, w, h, Random);
}

void BinstarScene::DrawAxes() {
    CopyPen(Picture1);
    Picture1.Line(0, Y0, Picture1.ScaleWidth(), Y0, AxesColor);
    Picture1.Line(X0, 0, X0, Picture1.ScaleHeight(), AxesColor);
    if (RelOn()) {
        tk::Canvas& rel = *PicRel;
        CopyPen(rel);
        rel.Line(0, M.RelY0, rel.ScaleWidth(), M.RelY0, RelAxesColor);
        rel.Line(M.RelX0, 0, M.RelX0, rel.ScaleHeight(), RelAxesColor);
    }
    if (PrintingOn()) {
        tk::Canvas& P = *PrinterSheet;
        CopyPen(P, ThinPaperWidth(M.LineThickness));
        const double left = M.FigureLeftPx, top = M.FigureTopPx;
        const double right = left + M.FigureWidthPx, bottom = top + M.FigureHeightPx;
        // An axis outside the figure is left out, not moved to the edge: with the figure running
        // from 400 to 2400 across, a PageX0 of 2500 gives no upright line.
        if (PageY0 >= top && PageY0 <= bottom) P.Line(left, PageY0, right, PageY0, PaperColor);
        if (PageX0 >= left && PageX0 <= right) P.Line(PageX0, top, PageX0, bottom, PaperColor);
        P.DrawWidth = 1;
    }
}

void BinstarScene::DrawPredictedCurves() {
    tk::BusyPointer busy;
    const double p = M.p, e = M.e;
    const bool rel = RelOn(), page = PrintingOn();
    // The curve is traced for the vector from M to m. In the frame of M the other star sits at
    // that vector, in the frame of m at its opposite.
    const double relSign = M.FrameOfm ? -1 : 1;
    CopyPen(Picture1);
    if (rel) CopyPen(*PicRel);
    if (page) CopyPen(*PrinterSheet);

    // Points of the main picture, the relative window and the page.
    struct Points {
        double mx, my, Mx, My, rx, ry;
        Single pmx, pmy, pMx, pMy;
    };
    auto at = [&](Single phi) {
        // The polar equation of a conic with a focus at the origin. For p = 1.5 and e = 0.5 the
        // distance is 1 at half a turn, which is the point (-1, 0) where ResetRun starts the
        // orbit, and 3 at angle 0.
        const double r = p / (1 - e * std::cos(phi));
        const double X = r * std::cos(phi), Y = r * std::sin(phi);
        Points q{};
        auto main = [&](double x, double y, double& px, double& py) {
            if (!Swapped) {
                px = X0 + x * s, py = Y0 - y * s;
            } else {
                px = X0 - y * s, py = Y0 - x * s;
            }
        };
        main(fm * X, fm * Y, q.mx, q.my);
        main(-fM * X, -fM * Y, q.Mx, q.My);
        if (rel) {
            const double ox = relSign * X, oy = relSign * Y, sr = M.RelScale;
            if (!Swapped) {
                q.rx = M.RelX0 + ox * sr, q.ry = M.RelY0 - oy * sr;
            } else {
                q.rx = M.RelX0 - oy * sr, q.ry = M.RelY0 - ox * sr;
            }
        }
        if (page) {
            PagePoint(fm * X, fm * Y, q.pmx, q.pmy);
            PagePoint(-fM * X, -fM * Y, q.pMx, q.pMy);
        }
        return q;
    };

    // The 500 steps of about 0.0125664 add up to 6.28319, one full turn, so the last point meets
    // the first and the curves close.
    Single phi = -3.1415927f;
    const Single step = 0.012566370889544487f;
    Points last = at(phi);
    for (int i = 1; i <= 500; ++i) {
        phi = phi - step;
        const Points q = at(phi);
        Picture1.Line(last.mx, last.my, q.mx, q.my, JoinColor);
        Picture1.Line(last.Mx, last.My, q.Mx, q.My, JoinColor);
        if (rel) PicRel->Line(last.rx, last.ry, q.rx, q.ry, JoinColor);
        if (page) {
            PrinterSheet->Line(last.pmx, last.pmy, q.pmx, q.pmy, PaperColor);
            PrinterSheet->Line(last.pMx, last.pMy, q.pMx, q.pMy, PaperColor);
        }
        last = q;
    }
}

void BinstarScene::DrawStartDiscs() {
    Disc(Picture1, Starm.x[0], Starm.y[0], Radiusm, StartColorm, OutlineColor);
    Disc(Picture1, StarM.x[0], StarM.y[0], RadiusM, StartColorM, OutlineColor);
    if (RelOn()) {
        Disc(*PicRel, M.RelX0, M.RelY0, RelRefRadius(), RelRefColor(), OutlineColor);
        Disc(*PicRel, RelOther.x[0], RelOther.y[0], RelOtherRadius(), RelOtherColor(),
             OutlineColor);
    }
}

void BinstarScene::DrawStartPicture() {
    // RedrawFromStart paints these discs once more near its end, since the predicted curves can
    // run across them.
    DrawStartDiscs();
    // The joining line.
    CopyPen(Picture1, CurveWidth + 1);
    Picture1.Line(Starm.x[0], Starm.y[0], StarM.x[0], StarM.y[0], JoinColor);
    if (RelOn()) {
        CopyPen(*PicRel, CurveWidth + 1);
        PicRel->Line(M.RelX0, M.RelY0, RelOther.x[0], RelOther.y[0], JoinColor);
        PicRel->DrawWidth = 1;
    }
    // The start velocities of both stars.
    CopyPen(Picture1);
    StartArrows(Picture1, Starm.x[0], Starm.y[0], StarM.x[0], StarM.y[0], ArrowScale, Swapped,
                ArrowHead, ArrowHalfWidth, ArrowColor);
    if (PrintingOn()) PageMarks(true);
}

// ---- the moving stars ---------------------------------------------------------------------

void BinstarScene::XorMoving(int i, bool erase) {
    // In XOR mode, drawing the same shapes a second time restores what lay beneath. Slot 0 of a
    // star holds its present place and slot 1 the one before, so a caller erases with slot 1 after
    // UpdatePositions, or with slot 0 if nothing has moved. Both passes must use the same rings,
    // radii, colours and widths.
    tk::Canvas& pic = Picture1;
    const bool moving = !M.CenterOfMassFrame;
    // The joining lines go with the width they came with, should Thick
    // Curves have changed in between.
    if (!erase) XorLineWidth = CurveWidth;
    const int width = XorLineWidth;
    if (RelOn()) {
        tk::Canvas& rel = *PicRel;
        XorPen(rel, width);
        rel.Line(M.RelX0, M.RelY0, RelOther.x[i], RelOther.y[i], JoinColor);
        rel.DrawWidth = 1;
        const bool otherIsM = M.FrameOfm;
        if (!BrightHead)
            Ring(rel, RelOther.x[i], RelOther.y[i], otherIsM ? RingRadiusM : RingRadiusm,
                 OutlineColor);
        FilledDisc(rel, RelOther.x[i], RelOther.y[i], otherIsM ? MovingRadiusM : MovingRadiusm,
                   otherIsM ? MovingColorM : MovingColorm, OutlineColor);
        CopyPen(rel);
    }
    XorPen(pic);
    if (!BrightHead) {
        Ring(pic, Starm.x[i], Starm.y[i], RingRadiusm, OutlineColor);
        Ring(pic, StarM.x[i], StarM.y[i], RingRadiusM, OutlineColor);
    }
    FilledDisc(pic, Starm.x[i], Starm.y[i], MovingRadiusm, MovingColorm, OutlineColor);
    FilledDisc(pic, StarM.x[i], StarM.y[i], MovingRadiusM, MovingColorM, OutlineColor);
    pic.DrawWidth = width;
    pic.Line(Starm.x[i], Starm.y[i], StarM.x[i], StarM.y[i], JoinColor);
    pic.DrawWidth = 1;
    if (moving) FilledDisc(pic, Center.x[i], Center.y[i], CenterRadius, SkyColor, CenterColor);
    CopyPen(pic);
}

void BinstarScene::DrawFrame() {
    UpdatePositions();
    double cx, cy, mx, my, Mx, My;
    Positions(cx, cy, mx, my, Mx, My);
    M.WriteDataLine(mx, my, Mx, My);

    // The old stars go before the traces are drawn. Copy-pen lines laid over XOR shapes would make
    // the later erasing pass leave wrong colours behind. The new stars are then put on top of the
    // traces.
    XorMoving(1, true);
    if (TracesOn) {
        CopyPen(Picture1, CurveWidth);
        Picture1.Line(Starm.x[1], Starm.y[1], Starm.x[0], Starm.y[0], TraceColorm);
        Picture1.Line(StarM.x[1], StarM.y[1], StarM.x[0], StarM.y[0], TraceColorM);
        if (!M.CenterOfMassFrame)
            Picture1.Line(Center.x[1], Center.y[1], Center.x[0], Center.y[0], CenterColor);
        Picture1.DrawWidth = 1;
        if (RelOn()) {
            CopyPen(*PicRel, CurveWidth);
            PicRel->Line(RelOther.x[1], RelOther.y[1], RelOther.x[0], RelOther.y[0],
                         M.FrameOfm ? TraceColorM : TraceColorm);
            PicRel->DrawWidth = 1;
        }
    }
    XorMoving(0, false);
    CopyPen(Picture1);
    draw();

    if (PrintingOn()) {
        tk::Canvas& P = *PrinterSheet;
        // The page has its own pair of points. TimeMark moves the screen's points on but not
        // these, so each page line still runs from the last frame's point to the present one.
        PageCenter.Age();
        PageStarm.Age();
        PageStarM.Age();
        PagePoint(cx, cy, PageCenter.x[0], PageCenter.y[0]);
        PagePoint(mx, my, PageStarm.x[0], PageStarm.y[0]);
        PagePoint(Mx, My, PageStarM.x[0], PageStarM.y[0]);
        CopyPen(P, 1);
        P.Line(PageCenter.x[1], PageCenter.y[1], PageCenter.x[0], PageCenter.y[0], PaperColor);
        // The three paths share PaperColor and differ by width: with a thickness of 3 the lines
        // are 1 wide for the centre, 4 for m and 3 for M.
        P.DrawWidth = M.LineThickness + 1;
        P.Line(PageStarm.x[1], PageStarm.y[1], PageStarm.x[0], PageStarm.y[0], PaperColor);
        P.DrawWidth = M.LineThickness;
        P.Line(PageStarM.x[1], PageStarM.y[1], PageStarM.x[0], PageStarM.y[0], PaperColor);
        P.DrawWidth = 1;
    }
}

void BinstarScene::StampMarks() {
    tk::Canvas& pic = Picture1;
    if (!M.CenterOfMassFrame)
        Disc(pic, Center.x[0], Center.y[0], CenterRadius, SkyColor, CenterColor);
    CopyPen(pic, CurveWidth + 1);
    pic.Line(Starm.x[0], Starm.y[0], StarM.x[0], StarM.y[0], JoinColor);
    Disc(pic, Starm.x[0], Starm.y[0], Radiusm, StartColorm, OutlineColor);
    Disc(pic, StarM.x[0], StarM.y[0], RadiusM, StartColorM, OutlineColor);
    if (RelOn()) {
        tk::Canvas& rel = *PicRel;
        CopyPen(rel, CurveWidth + 1);
        rel.Line(M.RelX0, M.RelY0, RelOther.x[0], RelOther.y[0], JoinColor);
        Disc(rel, M.RelX0, M.RelY0, RelRefRadius(), RelRefColor(), OutlineColor);
        Disc(rel, RelOther.x[0], RelOther.y[0], RelOtherRadius(), RelOtherColor(), OutlineColor);
    }
}

void BinstarScene::TimeMark() {
    UpdatePositions();
    XorMoving(1, true);
    // The stamp is made between erasing and redrawing, so that it lies under the XOR stars and
    // stays when they move on. The screen is not refreshed here; the DrawFrame that ends the same
    // batch of steps does it.
    StampMarks();
    XorMoving(0, false);
    if (PrintingOn()) PageMarks(false);
}

void BinstarScene::PageMarks(bool start) {
    tk::Canvas& P = *PrinterSheet;
    double cx, cy, mx, my, Mx, My;
    Positions(cx, cy, mx, my, Mx, My);
    Single pcx, pcy, pmx, pmy, pMx, pMy;
    PagePoint(cx, cy, pcx, pcy);
    PagePoint(mx, my, pmx, pmy);
    PagePoint(Mx, My, pMx, pMy);
    CopyPen(P, M.LineThickness + 1);
    P.ForeColor = PaperColor;
    FilledDisc(P, pmx, pmy, PageRadiusm, PaperFill, PaperColor);
    P.DrawWidth = 1;
    // The inner circle at three quarters of the radius tells m from M on paper, where both have
    // the same fill: a radius of 20 gets a ring of 15.
    P.Circle(pmx, pmy, 0.75 * PageRadiusm, PaperColor);
    P.DrawWidth = M.LineThickness;
    FilledDisc(P, pMx, pMy, PageRadiusM, PaperFill, PaperColor);
    P.DrawWidth = 1;
    P.DrawStyle = tk::DrawStyle::Dash;
    P.Line(pmx, pmy, pMx, pMy, PaperColor);
    P.DrawStyle = tk::DrawStyle::Solid;
    // The start gets arrows; a later mark gets the centre's circle instead, in the moving frame
    // only. With page radii of 30 and 20 that circle has a radius of 10.
    if (start) {
        StartArrows(P, pmx, pmy, pMx, pMy, PageArrowScale, PageSwapped, PageArrowHead,
                    PageArrowHalfWidth, PaperColor);
    } else if (!M.CenterOfMassFrame) {
        P.Circle(pcx, pcy, 0.2 * (PageRadiusm + PageRadiusM), PaperColor);
    }
}

}  // namespace binstar
