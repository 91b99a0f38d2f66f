// arealaw's drawing: the star field, sun and axes, predicted curves, planet
// discs, velocity arrows and the read-outs in the window's strip.
#include <algorithm>
#include <cmath>

#include "arealaw/ArealawScene.h"
#include "shared/suite/Glyphs.h"
#include "shared/suite/Suite.h"

namespace arealaw {

namespace {

// The window's font: "MS Sans Serif" 7.8, bold or regular.
void WindowFont(tk::Canvas& c, bool bold) { orv::SetCanvasFont(c, "MS Sans Serif", 7.8, bold); }

}  // namespace

void ArealawScene::DrawStarField() {
    const ArealawWindows& win = Win();
    const int n = orv::StarCount(100, win.PictureWidthTwips() + win.PictureHeightTwips(),
                                 M.ScreenWidthTwips);
    tk::Canvas* one[] = {&Picture1};
    orv::ClearWithStars(one, StarsOn, n + 1, Random);
}

void ArealawScene::DrawSunAndAxes() {
    tk::Canvas& P = Picture1;
    P.DrawMode = tk::DrawMode::Copy;
    P.DrawStyle = tk::DrawStyle::Solid;
    P.DrawWidth = 1;
    orv::Disc(P, X0, Y0, SunRadius, SunFillColor, TextColor);
    P.FillColor = PlanetFillColor;
    P.Line(X0, 0, X0, P.ScaleHeight(), AxesColor);
    P.Line(0, Y0, P.ScaleWidth(), Y0, AxesColor);
}

// The radius fans run to the sun's centre and paint over its disc. Here just the rim is drawn
// again, with the planet's solid fill left set.
void ArealawScene::SunOutline() {
    orv::Ring(Picture1, X0, Y0, SunRadius, TextColor);
    Picture1.FillStyle = tk::FillStyle::Solid;
    Picture1.FillColor = PlanetFillColor;
}

void ArealawScene::PlanetDisc(double px, double py) {
    orv::Disc(Picture1, px, py, PlanetRadius, PlanetFillColor, PlanetOutlineColor);
}

// Draws a shaft from the body to a tip at velocity times ArrowScale, then two barbs. Pixel y grows
// downward, so vy is subtracted. For a velocity pointing right, the barbs' base lies L left of the
// tip, one barb W above it and the other W below.
void ArealawScene::DrawVelocityArrow(double px, double py, double vx, double vy) {
    tk::Canvas& P = Picture1;
    const double tx = tk::CInt(px + vx * ArrowScale), ty = tk::CInt(py - vy * ArrowScale);
    const Single s = Single(std::sqrt(vx * vx + vy * vy));
    // A zero or NaN speed gives no direction; leaving here avoids dividing by it.
    if (!(s > 0)) return;
    const double ux = vx / s, uy = vy / s, L = ArrowLength, W = ArrowHalfWidth;
    const double bx = tk::CInt(tx - L * ux), by = tk::CInt(ty + L * uy);
    const double h1x = tk::CInt(bx - W * uy), h1y = tk::CInt(by - W * ux);
    // The second barb mirrors the first, already rounded, through the rounded base, so both sides
    // match to the pixel.
    const double h2x = 2 * bx - h1x, h2y = 2 * by - h1y;
    P.DrawWidth = 1;
    P.Line(px, py, tx, ty, TextColor);
    P.Line(tx, ty, h1x, h1y, TextColor);
    P.Line(tx, ty, h2x, h2y, TextColor);
}

// Uses the elements and scales set by Classify and ComputeGeometry. The open curves are a height
// over each column; Ellipse and NearParabola are traced by angle, since a closed curve has two
// heights per column.
void ArealawScene::DrawPredictedCurve() {
    tk::Canvas& P = Picture1;
    const double W = P.ScaleWidth(), s = OrbitScale;
    const Integer half = tk::CInt(W / 2);
    P.DrawWidth = 1;
    // One chord per pixel column, the world x starting at -half/s and
    // advanced by 1/s in single precision.
    auto ColumnChords = [&](auto Y) {
        Single x = Single(-half / s);
        const Single dx = Single(1 / s);
        for (int i = 0; i < 2 * half; ++i) {
            const Single next = x + dx;
            P.Line(i, Y(x), i + 1, Y(next), CurveColor);
            x = next;
        }
    };
    switch (OrbitKind) {
        case Parabola: {
            // With the sun at the origin the height is 1 - x * x / 4: 1 at x = 0, the starting
            // point, and 0 at x = 2, level with the sun.
            const double p2 = 4;  // p = v squared = 2
            ColumnChords([&](Single x) {
                return double(tk::CInt(Y0 - (1 - double(x) * x / p2) * s));
            });
            break;
        }
        case Hyperbola: {
            // k is an asymptote's drop over half the width. The first pair of lines goes through
            // the sun, the second through the hyperbola's centre, c above it. The curve's top is
            // at c - a = 1, the starting point.
            const double k = a / b * half, cy = Y0 - c * s;
            P.Line(X0, Y0, X0 + half, Y0 + k, CurveColor);
            P.Line(X0, Y0, X0 - half, Y0 + k, CurveColor);
            P.Line(X0, cy, X0 + half, cy + k, CurveColor);
            P.Line(X0, cy, X0 - half, cy + k, CurveColor);
            const Single b2 = Single(b * b);
            ColumnChords([&](Single x) {
                return double(tk::CInt(Y0 - (c - a * std::sqrt(1 + double(x) * x / b2)) * s));
            });
            break;
        }
        default: {
            const double p = M.VelocitySquared;
            Integer sx, sy;
            // The first chord starts at the body's pixel, so this must run while the orbit is
            // still in the state Classify reset it to.
            BodyPixel(sx, sy);
            double lastX = sx, lastY = sy;
            const Single step = Single(2 * Pi / 1000);
            Single theta = 0;
            // One step more than the 1000 of a full turn, so the curve closes despite the rounding
            // of the single-precision sum.
            for (int k = 1; k <= 1001; ++k) {
                theta = theta + step;
                const double cs = std::cos(theta), sn = std::sin(double(theta));
                const double rho = p / (1 + e * cs) * s;
                // At theta 0 rho is p / (1 + e) = 1 before scaling, the starting point: left of
                // the sun in landscape, above it otherwise. For v below 1, e is negative and the
                // formula still holds, the start being the far apsis.
                const double x = Landscape ? X0 - rho * cs : X0 + rho * sn;
                const double y = Landscape ? Y0 - rho * sn : Y0 - rho * cs;
                P.Line(lastX, lastY, x, y, CurveColor);
                lastX = x, lastY = y;
            }
            break;
        }
    }
}

// ---- the read-outs in the window's strip --------------------------------------------------

void ArealawScene::MeasureReadouts() {
    if (!Strip) return;
    WindowFont(*Strip, true);
    ReadoutRowHeight = tk::CInt(1.1 * Strip->TextHeight("5") * TwipsPerPixel);
    ReadoutSlotWidth = tk::CInt(Strip->TextWidth("55555") * TwipsPerPixel);
}

void ArealawScene::FillStrip(double left, double top, double right, double bottom) {
    const double k = TwipsPerPixel;
    Strip->DrawMode = tk::DrawMode::Copy;
    Strip->DrawWidth = 1;
    Strip->Line(left / k, top / k, right / k, bottom / k, FormBackColor, tk::BoxMode::BoxFilled);
}

void ArealawScene::PrintStrip(double x, double y, const std::string& text, Color color,
                              bool bold) {
    const double k = TwipsPerPixel;
    WindowFont(*Strip, bold);
    Strip->ForeColor = color;
    Strip->CurrentX = x / k;
    Strip->CurrentY = y / k;
    Strip->Print(text, false);
    // The text's end in twips, from which StartReadoutRow and NextReadoutSlot place the next
    // number.
    ReadoutEndX = Strip->CurrentX * k;
}

void ArealawScene::PrintTheoreticalArea() {
    if (!Strip) return;
    FillStrip(3670, 600, 5670, 800);
    PrintStrip(3670, 600, "Area (theor): " + tk::Format(TheoreticalArea, "0000"), FinalReadout,
               false);
    WindowFont(*Strip, true);
}

void ArealawScene::StartReadoutRow() {
    ReadoutX = 120;
    ReadoutY = 940;
    if (!Strip) return;
    FillStrip(120, 940, Win().FormWidthTwips() - 60, 940 + ReadoutRowHeight);
    PrintStrip(120, 940, "Area:", FinalReadout, true);
    ReadoutX = tk::CInt(ReadoutEndX + 120);
}

// Successive ticks print into the same slot, so it is erased first. The number is red while the
// sector runs and black at its last tick.
void ArealawScene::PrintReadout(double value, bool final) {
    if (!Strip) return;
    FillStrip(ReadoutX, ReadoutY, ReadoutX + ReadoutSlotWidth, ReadoutY + ReadoutRowHeight);
    PrintStrip(ReadoutX, ReadoutY, tk::Format(value, "0000"),
               final ? FinalReadout : RunningReadout, true);
}

void ArealawScene::NextReadoutSlot() {
    if (!Strip) return;
    ReadoutX = tk::CInt(ReadoutEndX + 120);
    // Wraps to the left end of the same row when a slot would pass the right margin. On a form
    // 9600 twips wide with slots of 600, x = 8950 gives 9550 > 9500 and wraps. Older numbers stay
    // until PrintReadout erases their slot.
    if (ReadoutX + ReadoutSlotWidth > Win().FormWidthTwips() - 100) {
        ReadoutX = 120;
        PrintStrip(120, ReadoutY, "Area:", FinalReadout, true);
        ReadoutX = tk::CInt(ReadoutEndX + 120);
    }
}

}  // namespace arealaw
