// binstar's scales: the colour set, the main picture's scale and origin with
// the axis swap, the arrows and discs, the printed figure's scale, the
// relative-motion window's scale and caption, and the mappings of a
// physical point onto each surface.
#include <algorithm>
#include <cmath>

#include "binstar/BinstarScene.h"

namespace binstar {

namespace {

// The orbits' box of extents Ex x Ey centred on (cx, cy), fitted into a
// surface of W x H: the longer extent along the longer side (equal extents
// always turn), 0.9 of the side filled; x0, y0 the unrounded origin.
struct Fit {
    // True when physical x runs up the surface and physical y to the left, as in the swapped
    // branches of MainPixel and PagePoint.
    bool swapped = false;
    Single s = 1;
    double x0 = 0, y0 = 0;
};

// Divides the surface's sides by the box's extents and keeps the tighter of the two scales. With W
// = 1000, H = 500, Ex = 2, Ey = 3 the box is turned; 2/3 exceeds 500/1000, so s = 0.9 * 500 / 2 =
// 225, and Ey takes 675 of the 1000 across.
Fit FitBox(Single W, Single H, Single Ex, Single Ey, double cx, double cy) {
    Fit f;
    f.swapped = (W > H && Ex <= Ey) || (!(W > H) && Ex >= Ey);
    if (!f.swapped) {
        f.s = Single(Ex / Ey > W / H ? 0.9 * W / Ex : 0.9 * H / Ey);
    } else {
        f.s = Single(Ex / Ey > H / W ? 0.9 * H / Ex : 0.9 * W / Ey);
    }
    // An empty box gives a NaN or infinite quotient. The negated test catches NaN too, so s is
    // above zero and finite for the callers that divide by it.
    if (!(f.s > 0) || !std::isfinite(f.s)) f.s = 1;
    const double halfW = double(tk::CLng(W)) / 2, halfH = double(tk::CLng(H)) / 2;
    if (!f.swapped) {
        // Solves the mapping for the origin that puts (cx, cy) in the middle: with halfW = 500, cx
        // = 0.5, s = 200, x0 is 400 and x = 0.5 lands on 400 + 100 = 500. The signs must stay the
        // inverse of those in MainPixel and PagePoint.
        f.x0 = halfW - cx * f.s;
        f.y0 = halfH + cy * f.s;
    } else {
        f.x0 = halfW + cy * f.s;
        f.y0 = halfH + cx * f.s;
    }
    return f;
}

}  // namespace

BinstarScene::BinstarScene(BINSTAR_GLB& module, tk::Canvas& picture1)
    : M(module), Picture1(picture1) {
    ApplySkyColors();
}

// Without Windows every scene gets the same static object, so callers need no null test, but
// anything stored in it is shared.
BinstarWindows& BinstarScene::Win() const {
    static BinstarWindows none;
    return Windows ? *Windows : none;
}

// ComputeScale copies the start and bright colours into MovingColorm and MovingColorM, so a change
// of sky reaches those two when it next runs.
void BinstarScene::ApplySkyColors() {
    const bool dark = M.DarkSkyOn;
    SkyColor = dark ? tk::RGB(0, 0, 0) : tk::RGB(255, 255, 255);
    TextColor = dark ? tk::RGB(255, 255, 255) : tk::RGB(0, 0, 0);
    BrightColor = dark ? tk::RGB(255, 255, 255) : tk::RGB(255, 0, 0);
    TraceColorm = dark ? tk::RGB(0, 255, 255) : tk::RGB(0, 0, 0);
    TraceColorM = dark ? tk::RGB(255, 255, 0) : tk::RGB(0, 0, 255);
    StartColorm = tk::RGB(255, 0, 0);
    StartColorM = dark ? tk::RGB(0, 0, 255) : tk::RGB(0, 255, 0);
    OutlineColor = dark ? tk::RGB(255, 255, 255) : tk::RGB(0, 0, 255);
    ArrowColor = dark ? tk::RGB(255, 255, 255) : tk::RGB(0, 0, 0);
    CenterColor = dark ? tk::RGB(0, 255, 0) : tk::RGB(128, 128, 0);
    for (tk::Canvas* pic : {&Picture1, PicRel}) {
        if (!pic) continue;
        pic->SetBackColor(SkyColor);
        pic->ForeColor = TextColor;
    }
}

// How many times T the drift is allowed for in the box. The centre-of-mass frame is tested first,
// so printing changes the count only in the other frame.
double BinstarScene::DriftPeriods() const {
    if (M.CenterOfMassFrame) return 1;
    return M.PrintingActive ? 2.15 : 3;
}

// The order matters: the fit sets Swapped and s, which ScaleRelativeWindow reads, and u must be
// known before ComputePageScale. PrintingActive has to be set before the call, as it alters both
// the drift and the page branch.
void BinstarScene::ComputeScale() {
    W = Single(Picture1.ScaleWidth());
    H = Single(Picture1.ScaleHeight());
    const double D = std::sqrt(double(W) * W + double(H) * H);
    fm = M.fm();
    fM = M.fM();
    M.CenterVelocity(Vx, Vy);
    const double e = M.e, b = M.b, T = M.T;
    // The box takes Orbit.x to run from -1 to ro. At e = 0.5 ro is 3; e must stay below 1 or the
    // division gives no finite ratio.
    const double ro = (1 + e) / (1 - e);

    // Both stars' orbits about the centre of mass, the apsides on the x axis.
    const double xmin = std::min(-fm, -ro * fM), xmax = std::max(ro * fm, fM);
    // With ro = 3, fm = 0.75, fM = 0.25 the ends are -0.75 and 2.25, so Ex = 3 and xc = 0.75.
    const double Ex = xmax - xmin, xc = (xmin + xmax) / 2;
    const double Ey = 2 * b * std::max(fm, fM);
    // Plus the drift of the whole run, centred on its middle.
    const double periods = DriftPeriods();
    // The extent grows by the drift's size whatever its direction, while the centre below moves by
    // half of it with its sign: Vx * T = -2 over 3 periods adds 6 to Ex and moves cx by -3.
    const Single Exd = Single(Ex + periods * std::abs(Vx) * T);
    const Single Eyd = Single(Ey + periods * std::abs(Vy) * T);
    const double cx = xc + Vx * T * periods / 2, cy = Vy * T * periods / 2;

    const Fit fit = FitBox(W, H, Exd, Eyd, cx, cy);
    Swapped = fit.swapped;
    s = fit.s;
    X0 = tk::CInt(fit.x0);
    Y0 = tk::CInt(fit.y0);

    // Arrows: the head follows the capped scale.
    u = M.RelativeVelocity * M.HeavierShare();
    // Gives an arrow for the speed u a length of 0.3 of the diagonal, at most 300 pixels per unit.
    // With D = 1000, u = 2 gives 150, and u = 0.5 would give 600 and is held at 300. Zero u takes
    // the cap rather than a division by zero.
    ArrowScale = u > 0 ? Single(0.3 * D / u) : 300;
    if (ArrowScale > 300) ArrowScale = 300;
    ArrowHead = tk::CInt(0.075 * u * ArrowScale);
    ArrowHalfWidth = tk::CInt(ArrowHead / 3.0);

    // Discs.
    const double k = std::clamp(std::sqrt(M.MassRatio), 0.5, 5.0);
    Radiusm = std::max<Integer>(8, tk::CInt(0.03 * D * k / (1 + k)));
    RadiusM = std::max<Integer>(8, tk::CInt(0.03 * D / (1 + k)));
    HalfRadiusm = tk::CInt(0.5 * Radiusm);
    HalfRadiusM = tk::CInt(0.5 * RadiusM);
    RingRadiusm = Integer(Radiusm + 1);
    RingRadiusM = Integer(RadiusM + 1);
    // Taken from the smaller half radius, so the centre's mark stays smaller than either disc:
    // radii of 8 give halves of 4 and a mark of 3.
    CenterRadius = tk::CInt(0.85 * std::min(HalfRadiusm, HalfRadiusM));
    MovingRadiusm = BrightHead ? HalfRadiusm : Radiusm;
    MovingRadiusM = BrightHead ? HalfRadiusM : RadiusM;
    MovingColorm = BrightHead ? BrightColor : StartColorm;
    MovingColorM = BrightHead ? BrightColor : StartColorM;

    if (M.PrintingActive) ComputePageScale(Exd, Eyd, cx, cy, k);
    if (RelOn()) ScaleRelativeWindow();
}

// Fits the box from ComputeScale into the figure's rectangle, with its own choice of axis swap
// because the figure's proportions can differ from the picture's. The figure's left and top are
// added, so PagePoint gives positions on the sheet.
void BinstarScene::ComputePageScale(double Ex, double Ey, double cx, double cy, double k) {
    const Single Wf = Single(M.FigureWidthPx), Hf = Single(M.FigureHeightPx);
    const Fit fit = FitBox(Wf, Hf, Single(Ex), Single(Ey), cx, cy);
    PageSwapped = fit.swapped;
    PageScale = fit.s;
    PageX0 = Single(M.FigureLeftPx + fit.x0);
    PageY0 = Single(M.FigureTopPx + fit.y0);
    // The figure's side along which physical y runs; discs and arrows are sized from it. A side of
    // 2000 with k = 1 gives radii of 50 each, and for u above zero an arrow of 800 with a head of
    // 80.
    const double side = PageSwapped ? Wf : Hf;
    const double c = 0.05 * side;
    PageRadiusm = tk::CInt(c * k / (1 + k));
    PageRadiusM = tk::CInt(c / (1 + k));
    PageArrowScale = u > 0 ? Single(0.4 * side / u) : 0;
    PageArrowHead = tk::CInt(0.1 * u * PageArrowScale);
    PageArrowHalfWidth = Single(PageArrowHead / 3.0);
}

// Uses the main picture's Swapped instead of choosing its own, so both views are turned alike.
void BinstarScene::ScaleRelativeWindow() {
    if (!PicRel) return;
    const double Wr = PicRel->ScaleWidth(), Hr = PicRel->ScaleHeight();
    const double a = M.a, b = M.b;
    Single sr;
    if (!Swapped) {
        sr = Single(0.45 * Wr / a);
        // The first scale fits a to the width; if b then overruns the height, the height decides.
        // For Wr = 400, Hr = 200, a = 2, b = 1.732, sr starts at 90, b * sr is about 156 against a
        // limit of 90, and sr falls to about 52.
        if (b * sr > 0.45 * Hr) sr = Single(0.45 * Hr / b);
        M.RelY0 = tk::CInt(Hr / 2);
        // The orbit's middle lies (a - 1) from the fixed star, so the star is moved off the
        // window's middle by that much. RelPixel flips the sign by FrameOfm, so exactly one of the
        // two frame flags must be set for the orbit to be centred.
        M.RelX0 = tk::CInt(M.FrameOfM ? Wr / 2 - (a - 1) * sr : Wr / 2 + (a - 1) * sr);
    } else {
        sr = Single(0.45 * Hr / a);
        if (0.45 * Wr < b * sr) sr = Single(0.45 * Wr / b);
        M.RelX0 = tk::CInt(Wr / 2);
        M.RelY0 = tk::CInt(M.FrameOfM ? Hr / 2 + (a - 1) * sr : Hr / 2 - (a - 1) * sr);
    }
    M.RelScale = sr;
    const std::string star = M.FrameOfM ? "M" : "m";
    Win().SetRelativeCaption("Reference Frame of " + star + " (" +
                             tk::Format(double(sr) / double(s), "0.0#") + " : 1)");
}

// ---- mappings -------------------------------------------------------------------------

void BinstarScene::Positions(double& cx, double& cy, double& mx, double& my, double& Mx,
                             double& My) const {
    // Time 0 puts the centre of mass at the origin. The stars lie on opposite sides of it: for a
    // centre at x = 1, Orbit.x = 4, fm = 0.75, fM = 0.25 they are at 4 and 0.
    cx = Vx * Time;
    cy = Vy * Time;
    mx = cx + fm * Orbit.x;
    my = cy + fm * Orbit.y;
    Mx = cx - fM * Orbit.x;
    My = cy - fM * Orbit.y;
}

// The swap is a quarter turn, not a mirror image, so the sense of revolution is kept. With X0 =
// 400, Y0 = 300, s = 100 the point (1, 0.5) goes to (500, 250), or swapped to (350, 200).
void BinstarScene::MainPixel(double X, double Y, Integer& px, Integer& py) const {
    if (!Swapped) {
        px = tk::CInt(X0 + X * s);
        py = tk::CInt(Y0 - Y * s);
    } else {
        px = tk::CInt(X0 - Y * s);
        py = tk::CInt(Y0 - X * s);
    }
}

void BinstarScene::RelPixel(double X, double Y, Integer& px, Integer& py) const {
    // The other star: -r in the frame of m, +r in the frame of M.
    const double sign = M.FrameOfm ? -1 : 1;
    const double ox = sign * X, oy = sign * Y, sr = M.RelScale;
    if (!Swapped) {
        px = tk::CInt(M.RelX0 + ox * sr);
        py = tk::CInt(M.RelY0 - oy * sr);
    } else {
        px = tk::CInt(M.RelX0 - oy * sr);
        py = tk::CInt(M.RelY0 - ox * sr);
    }
}

// Leaves the result unrounded, unlike MainPixel.
void BinstarScene::PagePoint(double X, double Y, Single& px, Single& py) const {
    if (!PageSwapped) {
        px = Single(PageX0 + X * PageScale);
        py = Single(PageY0 - Y * PageScale);
    } else {
        px = Single(PageX0 - Y * PageScale);
        py = Single(PageY0 - X * PageScale);
    }
}

void BinstarScene::UpdatePositions() {
    // Age runs before index 0 is overwritten below, so it still finds the previous pixels there.
    Center.Age();
    Starm.Age();
    StarM.Age();
    RelOther.Age();
    double cx, cy, mx, my, Mx, My;
    Positions(cx, cy, mx, my, Mx, My);
    MainPixel(cx, cy, Center.x[0], Center.y[0]);
    MainPixel(mx, my, Starm.x[0], Starm.y[0]);
    MainPixel(Mx, My, StarM.x[0], StarM.y[0]);
    RelPixel(Orbit.x, Orbit.y, RelOther.x[0], RelOther.y[0]);
}

}  // namespace binstar
