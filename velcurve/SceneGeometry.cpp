// velcurve's colours, the run's plan and elements per motion kind, the
// scales, origins and sizes of both pictures and of the printed figure, and
// the mappings of a state to pixels.
#include <algorithm>
#include <cmath>

#include "velcurve/VelcurveScene.h"

namespace velcurve {

using tk::CInt;

namespace {

constexpr Color kBlack = tk::RGB(0, 0, 0), kWhite = tk::RGB(255, 255, 255);

// The velocity the combo box gives a kind.
double KindVelocity(Integer kind) {
    // Fallback speeds for ComputeGeometry when neither the requested velocity nor the last one
    // fits the kind.
    switch (kind) {
    case Parabola: return EscapeVelocity;
    case Hyperbola: return 1.55;
    default: return 0.75;
    }
}

}  // namespace

VelcurveScene::VelcurveScene(VELCURVE_GLB& module, tk::Canvas& picture1, tk::Canvas& picture2)
    : M(module), Picture1(picture1), Picture2(picture2) {
    // Derives the colours at once, so they are set before anything is drawn. It can also change
    // the background of the pictures passed in.
    ApplySkyColors();
}

VelcurveWindows& VelcurveScene::Win() const {
    // Stands in when no window is attached, so callers use Win() without a null test. The object
    // is static and therefore shared by scenes that have no window.
    static VelcurveWindows none;
    return Windows ? *Windows : none;
}

void VelcurveScene::ApplySkyColors() {
    const bool dark = DarkSkyOn;
    // Only a black or a white background changes.
    for (tk::Canvas* pic : {&Picture1, &Picture2}) {
        const Color back = pic->BackColor();
        if (dark && back == kWhite) pic->SetBackColor(kBlack);
        if (!dark && back == kBlack) pic->SetBackColor(kWhite);
    }
    RemarkColor = dark ? kWhite : kBlack;
    // StepTick erases arrows by redrawing them in this colour, so it has to agree with the
    // pictures' background.
    BackgroundColor = dark ? kBlack : kWhite;
    HeadColor = tk::RGB(255, 0, 0);
    OrbitTraceColor = dark ? tk::RGB(0, 255, 0) : kBlack;
    TipTraceColor = dark ? tk::RGB(0, 255, 255) : kBlack;
    SunFillColor = dark ? tk::RGB(255, 128, 0) : tk::RGB(255, 0, 0);
    SunOutlineColor = dark ? tk::RGB(255, 255, 0) : kBlack;
    PlanetFillColor = dark ? tk::RGB(0, 0, 255) : tk::RGB(0, 255, 0);
    PlanetOutlineColor = dark ? kWhite : tk::RGB(0, 0, 255);
    ArrowColor = dark ? kWhite : tk::RGB(0, 0, 128);
}

void VelcurveScene::ComputeGeometry() {
    // A velocity that cannot start this kind never reaches the run: the last
    // one that could is kept.
    const double asked = M.InitialVelocity;
    if (MotionKind == Parabola) {
        V = EscapeVelocity;
        // The parabola has a single possible speed, so the request is overwritten in the module as
        // well.
        M.InitialVelocity = V;
    } else if (VelocityFits(MotionKind, asked)) {
        V = asked;
    } else if (!VelocityFits(MotionKind, V)) {
        // A V kept from another kind can be unusable here: 1.55 from a hyperbola would make an
        // ellipse's a negative, since 2 - V * V is about -0.40.
        V = KindVelocity(MotionKind);
    }

    const bool printing = M.PrintingActive;
    W1 = Single(Picture1.ScaleWidth());
    H1 = Single(Picture1.ScaleHeight());
    W2 = Single(Picture2.ScaleWidth());
    H2 = Single(Picture2.ScaleHeight());
    Half = CInt(W1 / 2);
    StepsPerCall = 300;
    // The start is at distance 1 with a horizontal velocity, so V squared is the orbit's
    // semi-latus rectum in these units.
    p = V * V;

    switch (MotionKind) {
    case Ellipse: {
        // Printing halves the marks but not TimeSpan, so the marks lie further apart and InitRun's
        // step size doubles.
        MarksPerRun = printing ? 12 : 24;
        TicksPerMark = 10;
        CallsPerTick = 10;
        // At V = 0.75, a is about 0.696, r2, the distance at the opposite end, about 0.391, and
        // the speed there V2 = V / r2 about 1.917. V squared must stay below 2, or a is infinite
        // or negative.
        a = Single(1 / (2 - V * V));
        b = Single(V * std::sqrt(double(a)));
        e = Single(V * V - 1);
        r2 = Single(V * V * a);
        V2 = V / r2;
        // Kepler's third law for a unit central factor: one full revolution.
        TimeSpan = TwoPi * std::sqrt(double(a) * a * a);

        OrbitScale = Single(0.35 * H1 / a);
        // The height sets the scale first; an orbit too wide for the picture is then scaled down
        // by its half width b.
        if (Single(b * OrbitScale) > Single(0.35 * W1)) OrbitScale = Single(0.35 * W1 / b);
        ArrowScale = Single(0.8 * W2 / (V + V2));
        // The orbit is symmetric about its vertical axis: it is centred in
        // the picture's width.
        x0 = CInt(W1 / 2);
        // The sun moves by half the offset between it and the orbit's centre. With a = 2 the scale
        // is 0.175 * H1 and the orbit runs from 1.5 scales above the middle to 2.5 below, 0.4375 *
        // H1, which still fits.
        y0 = CInt(H1 / 2 - (a - 1) * OrbitScale * 0.5);
        vx0 = CInt(W2 / 2 - (V - V2) / 2 * ArrowScale);
        // The sun is sized by the smaller of the two end distances, 1 or r2, so that the planet
        // clears it at its nearest point; the next line sets a floor for very close passes.
        SunRadius = r2 < 1 ? CInt(0.3 * r2 * OrbitScale) : CInt(0.3 * OrbitScale);
        SunRadius = std::max(SunRadius, CInt(0.05 * OrbitScale));
        PlanetRadius = std::min<Integer>(CInt(0.3 * SunRadius), 7);
        // This lower bound comes after the 7 pixel cap, so a large orbit can have a bigger planet.
        PlanetRadius = std::max(PlanetRadius, CInt(0.03 * a * OrbitScale));
        L = CInt(0.06 * a * OrbitScale);
        break;
    }
    case Parabola:
        MarksPerRun = printing ? 4 : 8;
        TicksPerMark = 40;
        CallsPerTick = 10;
        TimeSpan = 3 * tk::Pi;
        OrbitScale = Single(0.45 * H1 / 8);
        ArrowScale = Single(0.7 * W2 / V);
        x0 = CInt(W1 / 2);
        // The parabola opens downward, so the sun sits above the middle to leave room for its
        // arms.
        y0 = CInt(H1 / 2 - 3 * OrbitScale);
        vx0 = CInt(0.1 * W2);
        SunRadius = CInt(0.4 * OrbitScale);
        PlanetRadius = std::min<Integer>(CInt(0.65 * SunRadius), 7);
        L = CInt(0.3 * OrbitScale);
        break;
    default: {
        MarksPerRun = printing ? 3 : 5;
        TicksPerMark = 40;
        CallsPerTick = 5;
        TimeSpan = 4 * tk::Pi / (V * V);
        b = Single(1 / std::sqrt(1 - 2 / (V * V)));
        // At V = 1.55, a is about 2.484, b 2.443, c 3.484, vInf 0.634 and rho 0.645, which is 1 /
        // V. V squared must exceed 2, or the roots and divisions fail.
        a = Single(0.5 / (V * V / 2 - 1));
        c = 1 + a;
        vInf = Single(std::sqrt(V * V - 2));
        rho = vInf * a / b;
        OrbitScale = Single(0.45 * H1 / 5 * 1.4 / V);
        ArrowScale = Single(0.8 * W2 / V);
        x0 = CInt(W1 / 2);
        y0 = CInt(H1 / 2);
        // q is negative when the asymptote's drop over half the width ends above the bottom edge;
        // the sun then moves down by half the spare room. With y0 = 200, x0 = 150, a / b = 1 and
        // H1 = 400, q is -50 and y0 becomes 225.
        const Integer q = CInt(y0 + x0 * a / b - H1);
        if (q < 0) y0 = CInt(y0 - q / 2.0);
        vx0 = CInt(0.1 * W2);
        SunRadius = CInt(0.35 * OrbitScale);
        PlanetRadius = std::min<Integer>(CInt(0.5 * SunRadius), 7);
        L = CInt(0.25 * OrbitScale);
        break;
    }
    }
    // An ellipse closes on itself in one pass; an open orbit needs a second one for its other arm.
    FirstPass = MotionKind != Ellipse;
    // Puts the tip trail slightly beyond the arrow tips: 202 pixels out for a 200 pixel arrow.
    TipScale = Single(1.01 * ArrowScale);
    vy0 = CInt(H2 / 2);
    W = CInt(L / 3.0);
    // The centre lies midway between the extreme horizontal velocities V and -V2 for an ellipse.
    // For a hyperbola at V = 1.55 it is at about 0.905, which is V - rho, so the circle passes
    // through the starting velocity.
    if (MotionKind == Ellipse)
        HodographCenter = CInt(vx0 + (V - V2) / 2 * TipScale);
    else if (MotionKind == Parabola)
        HodographCenter = CInt(vx0 + V / 2 * TipScale);
    else
        HodographCenter = CInt(vx0 + std::sqrt(double(rho) * rho + double(vInf) * vInf) * TipScale);

    // Cleared first, so paper values from an earlier run do not count as ready when this run does
    // not print.
    Paper.ready = false;
    if (PrintingOn()) ComputePaperGeometry();
}

void VelcurveScene::ComputePaperGeometry() {
    PaperGeometry& g = Paper;
    const double FL = M.FigureLeftPx, FT = M.FigureTopPx, FW = M.FigureWidthPx,
                 FH = M.FigureHeightPx;
    // K and Hc limit the open curves; the ellipse is fitted whole and keeps them at zero.
    g.K = g.Hc = 0;
    switch (MotionKind) {
    case Ellipse:
        // A wide orbit keeps half its width within a fifth of the figure's,
        // so it stays in the figure's left part about its centre.
        g.s = Single(0.2 * FH / a);
        if (Single(b * g.s) > Single(0.2 * FW)) g.s = Single(0.2 * FW / b);
        g.sv = Single(0.5 * FW * 0.85 / (V2 + V));
        g.ox = CInt(FL + 0.25 * FW);
        g.oy = CInt(FT + 0.5 * FH);
        // The shift by half of V - V2 puts the circle's centre, not the velocity origin, at 76% of
        // the width.
        g.vox = CInt(FL + 0.76 * FW - (V - V2) / 2 * g.sv);
        g.voy = CInt(FT + 0.5 * FH);
        g.R = r2 < 1 ? CInt(0.3 * r2 * g.s) : CInt(0.4 * g.s);
        g.R = std::max(g.R, CInt(0.05 * g.s));
        g.pr = std::max(CInt(0.35 * g.R), CInt(0.03 * a * g.s));
        g.Lp = CInt(0.2 * a * g.s);
        break;
    case Parabola:
        g.s = Single(FH * 0.22 / 6);
        g.sv = Single(FW / 2 * 0.7 / V);
        g.ox = CInt(FL + 0.22 * FW);
        g.oy = CInt(FT + 0.5 * FH - 3 * g.s);
        g.vox = CInt(FL + 0.6 * FW);
        g.voy = CInt(FT + 0.5 * FH);
        g.R = CInt(0.55 * g.s);
        g.pr = CInt(0.6 * g.R);
        g.Lp = CInt(0.9 * g.s);
        break;
    default:
        g.s = Single(FH * 0.22 / 5 * 1.4 / V);
        g.sv = Single(FW / 2 * 0.7 / V);
        g.ox = CInt(FL + 0.24 * FW);
        g.oy = CInt(FT + 0.5 * FH);
        g.vox = CInt(FL + 0.6 * FW);
        g.voy = CInt(FT + 0.5 * FH + g.s);
        g.R = CInt(0.55 * g.s);
        g.pr = CInt(0.6 * g.R);
        g.Lp = CInt(0.7 * g.s);
        break;
    }
    if (MotionKind != Ellipse) {
        // The limits are in orbit units, not pixels: a figure 2000 wide with s = 50 gives K = 10
        // on either side of the sun.
        g.K = Single(0.25 * FW / g.s);
        g.Hc = Single(0.5 * FH / g.s);
    }
    g.Wp = CInt(g.Lp / 3.0);
    // The paper curves step by 1 / s, so a zero or non-finite scale must not count as ready.
    g.ready = g.s > 0 && std::isfinite(g.s) && g.sv > 0 && std::isfinite(g.sv);
}

void VelcurveScene::BodyPixel(double x, double y, Integer& px, Integer& py) const {
    // Orbit y points up while pixel rows grow downward, hence the minus sign.
    px = CInt(x0 + x * OrbitScale);
    py = CInt(y0 - y * OrbitScale);
}

void VelcurveScene::TipPixel(double vx, double vy, Integer& px, Integer& py) const {
    // Uses TipScale, unlike ArrowAt, so this is a point of the trail and not the arrow's tip.
    px = CInt(vx0 + vx * TipScale);
    py = CInt(vy0 - vy * TipScale);
}

VelocityArrow VelcurveScene::ArrowAt(Integer px, Integer py, double vx, double vy) const {
    VelocityArrow A;
    A.x = px, A.y = py;
    A.tipX = CInt(px + vx * ArrowScale);
    A.tipY = CInt(py - vy * ArrowScale);
    // The direction falls back to zero for a body at rest, which avoids a division by zero. The
    // head is L long and W to either side, with the second corner mirrored in the rounded base.
    const Single s = Single(std::sqrt(vx * vx + vy * vy));
    const Single ux = s > 0 ? Single(vx / s) : 0, uy = s > 0 ? Single(vy / s) : 0;
    const Integer bx = CInt(A.tipX - L * ux), by = CInt(A.tipY + L * uy);
    A.head1X = CInt(bx - W * uy);
    A.head1Y = CInt(by - W * ux);
    A.head2X = Integer(2 * bx - A.head1X);
    A.head2Y = Integer(2 * by - A.head1Y);
    return A;
}

std::string VelcurveScene::RemarkText() const {
    switch (MotionKind) {
    case Parabola: return "Velcurve vector for Keplerian parabolic motion is a circle";
    case Hyperbola: return "Velcurve for Keplerian hyperbolic motion is an arc of a circle";
    default: return "Velcurve vector for Keplerian elliptical motion is a closed circle";
    }
}

}  // namespace velcurve
