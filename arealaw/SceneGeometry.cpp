// arealaw's kinds and geometry: the orbit from v squared with its read-out
// scale and theoretical area, the colour set, and the layout, scales, sun,
// planet and arrow sizes of each kind.
#include <algorithm>
#include <cmath>

#include "arealaw/ArealawScene.h"

namespace arealaw {

ArealawScene::ArealawScene(AREALAW_GLB& module, tk::Canvas& picture1)
    : M(module), Picture1(picture1) {
    ApplySkyColors();
}

// Callers need no null test: without a window layer they get a shared object whose calls do
// nothing and whose form width is 0.
ArealawWindows& ArealawScene::Win() const {
    static ArealawWindows none;
    return Windows ? *Windows : none;
}

std::string ArealawScene::ParabolaBoxText() { return tk::Format(std::sqrt(2.0), "0.0###"); }

void ArealawScene::ApplySkyColors() {
    const bool dark = DarkSkyOn;
    BackColor = dark ? tk::RGB(0, 0, 0) : tk::RGB(255, 255, 255);
    TextColor = dark ? tk::RGB(255, 255, 255) : tk::RGB(0, 0, 0);
    TraceColor = dark ? tk::RGB(255, 255, 0) : tk::RGB(0, 0, 0);
    SunFillColor = dark ? tk::RGB(255, 128, 0) : tk::RGB(0, 0, 255);
    PlanetOutlineColor = dark ? tk::RGB(255, 255, 255) : tk::RGB(0, 0, 255);
    FirstSectorColor = dark ? tk::RGB(0, 0, 255) : tk::RGB(192, 192, 192);
    SecondSectorColor = dark ? tk::RGB(192, 192, 192) : tk::RGB(128, 128, 0);
    if (Picture1.BackColor() != BackColor) Picture1.SetBackColor(BackColor);
    Picture1.ForeColor = TextColor;
}

void ArealawScene::Classify() {
    const double eps = M.ParabolaTolerance;
    const double v2 = M.VelocitySquared, v = M.InitialVelocity;
    const double S = SectorsPerPass;
    Landscape = false;
    FirstPass = false;
    if (v2 < 2 - eps) {
        OrbitKind = v2 > 2 - 20 * eps ? NearParabola : Ellipse;
        // For v = 1.25, v squared is 1.5625, so a = 2.286, b = 1.890, r2 = 3.571 and e = 0.5625.
        // The two apsis distances add up to the long axis: 1 + r2 = 2a.
        a = 1 / (2 - v2);
        b = v * std::sqrt(a);
        r2 = v2 * a;
        e = v2 - 1;
        if (e == 0)
            Label = {" Circular orbit "};
        else
            Label = {" Elliptical orbit ", " Semimajor axis " + tk::Format(a, "#0.0#") + " Ro"};
        if (OrbitKind == Ellipse) {
            const double ab = a * b * 1000;
            // Keeps the printed number to four digits: a * b = 4.32 takes 1000 and shows 4320,
            // while a * b = 50 would give 50000, so it takes 100 and shows 5000.
            AreaFactor = ab > 99999 ? 10 : ab > 9999 ? 100 : 1000;
            TheoreticalArea = a * b * AreaFactor;
            TimeSpan = 2 * Pi * std::sqrt(a * a * a);
            Landscape = Picture1.ScaleWidth() > Picture1.ScaleHeight();
        } else {
            TimeSpan = 20 * Pi;
            AreaFactor = 1000;
            // The start is at distance 1 with the velocity across the radius, so area grows at v /
            // 2 per unit of time; one sector lasts T / S.
            TheoreticalArea = v * TimeSpan / S / 2 * 1000;
            FirstPass = true;
        }
        if (Landscape)
            Orbit.Reset(-1, 0, 0, v);
        else
            Orbit.Reset(0, 1, v, 0);
    } else if (v2 <= 2 + eps) {
        OrbitKind = Parabola;
        // The box is written first. Whatever it passes back to M is the rounded 1.4142, and the
        // two assignments below then put in the exact root and 2.
        Win().SetVelocityText(ParabolaBoxText());
        M.InitialVelocity = std::sqrt(2.0);
        M.VelocitySquared = 2;
        Label = {" Parabolic trajectory "};
        TimeSpan = 20 * Pi;
        AreaFactor = 1000;
        TheoreticalArea = M.InitialVelocity * TimeSpan / S / 2 * 1000;
        Orbit.Reset(0, 1, M.InitialVelocity, 0);
        FirstPass = true;
    } else {
        OrbitKind = Hyperbola;
        b = 1 / std::sqrt(1 - 2 / v2);
        a = 0.5 / (v2 / 2 - 1);
        c = 1 + a;
        Label = {" Hyperbolic trajectory "};
        TimeSpan = 30 * Pi;
        AreaFactor = 1000;
        TheoreticalArea = v * TimeSpan / S / 2 * 1000;
        Orbit.Reset(0, 1, v, 0);
        FirstPass = true;
    }
}

void ArealawScene::ComputeGeometry() {
    const double W = Picture1.ScaleWidth(), H = Picture1.ScaleHeight();
    const double v = M.InitialVelocity;
    const bool ellipse = OrbitKind == Ellipse || OrbitKind == NearParabola;
    // Angular momentum is the same at both apsides: 1 * v = r2 * V2. The open orbits have no
    // opposite apsis and use v.
    const double V2 = ellipse ? v / r2 : v;  // the speed at the opposite apsis
    double s = 0;
    if (ellipse && !Landscape) {
        // The long axis 2a takes 90 percent of the height unless the width is the tighter limit.
        // From a = 10 the scale stays fixed and the far part of the orbit runs off the picture.
        s = a >= 10 ? 0.45 * H / 10 : 0.45 * H / a;
        if (a < 10 && b * Single(s) > 0.45 * W) s = 0.45 * W / b;
        OrbitScale = Single(s);
        ArrowScale = Single(r2 < 1 ? 0.45 * W / V2 : 0.45 * W / v);
        X0 = tk::CInt(W / 2);
        // The sun lies a - 1 from the ellipse's centre. From a = 10 the offset stays at 9, which
        // puts the start 5 percent below the top edge.
        Y0 = a >= 10 ? tk::CInt(H / 2 - 9 * OrbitScale) : tk::CInt(H / 2 - (a - 1) * OrbitScale);
    } else if (ellipse) {
        s = a >= 20 ? 0.45 * W / 20 : 0.45 * W / a;
        if (a < 20 && b * Single(s) > 0.45 * H) s = 0.45 * H / b;
        OrbitScale = Single(s);
        ArrowScale = Single(r2 < 1 ? 0.45 * H / V2 : 0.45 * H / v);
        X0 = a > 20 ? tk::CInt(W / 2 - 19 * OrbitScale) : tk::CInt(W / 2 - (a - 1) * OrbitScale);
        Y0 = tk::CInt(H / 2);
    } else {
        OrbitScale = Single(0.45 * H / 10);
        ArrowScale = Single(0.45 * W / v);
        X0 = tk::CInt(W / 2);
        Y0 = tk::CInt(H / 2 - 9 * OrbitScale);
        if (OrbitKind == Hyperbola) {
            // q tells how far below the bottom edge the asymptote through the sun ends at the
            // picture's side. When it is negative, half of the spare height moves the sun down.
            const Integer q = tk::CInt(Y0 + X0 * a / b - H);
            if (q < 0) Y0 = tk::CInt(Y0 - q / 2.0);
        }
    }
    const double os = OrbitScale;

    if (ellipse && !Landscape) {
        Integer sun = tk::CInt(0.25 * os);
        if (r2 < 1) sun = tk::CInt(0.35 * r2 * os);
        if (a > 4) sun = tk::CInt(0.5 * os);
        sun = std::max(sun, tk::CInt(0.06 * os));
        sun = std::min(sun, tk::CInt(0.03 * (W + H)));
        SunRadius = std::clamp<Integer>(sun, 8, 20);
        PlanetRadius = std::clamp<Integer>(tk::CInt(0.3 * SunRadius), 4, 10);
    } else if (ellipse) {
        Integer sun = tk::CInt(0.25 * os);
        if (a > 8) sun = tk::CInt(0.5 * os);
        if (r2 < 1) sun = tk::CInt(0.25 * r2 * os);
        sun = std::max(sun, tk::CInt(0.06 * os));
        SunRadius = std::min(sun, tk::CInt(0.03 * (W + H)));
        Integer planet = tk::CInt(0.25 * SunRadius);
        if (a < 10) planet = std::max(planet, tk::CInt(0.03 * a * os));
        if (a > 10) planet = std::max(planet, tk::CInt(0.3 * os));
        PlanetRadius = planet;
    } else {
        SunRadius = tk::CInt(0.5 * os);
        PlanetRadius = tk::CInt((OrbitKind == Parabola ? 0.5 : 0.6) * SunRadius);
    }

    if (W > H) ArrowScale = ArrowScale / 2;
    // The head is 5 percent of the longest shaft: the body is fastest at the start for v above 1,
    // otherwise at the opposite apsis.
    const double f = v > 1 ? 0.05 * v : 0.05 * V2;
    ArrowLength = tk::CInt(f * ArrowScale);
    ArrowHalfWidth = tk::CInt(ArrowLength / 3.0);
}

void ArealawScene::BodyPixel(Integer& px, Integer& py) const {
    px = tk::CInt(X0 + Orbit.x * OrbitScale);
    py = tk::CInt(Y0 - Orbit.y * OrbitScale);
}

}  // namespace arealaw
