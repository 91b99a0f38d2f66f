// thrustlab's printed replay: the printer scales of one or both figures,
// their static parts, the flight re-run from its start with the interval's
// trajectory, the impulses with their arrows and predicted orbits, the
// period marks and the crash marks on the sheet.
#include <algorithm>
#include <cmath>

#include "shared/suite/Glyphs.h"
#include "thrustlab/ThrustlabScene.h"
#include "toolkit/platform.h"

namespace thrustlab {

namespace {
constexpr Color Black = tk::RGB(0, 0, 0);
constexpr Color White = tk::RGB(255, 255, 255);
}  // namespace

// Fits the tracked bounds into the figure rectangle and derives the sizes the other print methods
// share, so it must run before LayoutPrintFigures and PaperPixels. With both figures each gets at
// most 0.45 of the width, centred at 0.225 and 0.775 of it: for W = 4000 that is 1800 pixels
// around 900 and 3100 from the left edge.
void ThrustlabScene::ComputePrintScales() {
    const double W = M.FigureWidthPx, H = M.FigureHeightPx;
    const double left = M.FigureLeftPx, top = M.FigureTopPx;
    const TrackedBounds& b = M.PrintBounds;
    const TrackedBounds& r = M.PrintRelBounds;
    const double dx = double(b.XMax) - b.XMin, dy = double(b.YMax) - b.YMin;
    const double dxr = double(r.XMax) - r.XMin, dyr = double(r.YMax) - r.YMin;
    const bool both = M.PrintInertial && M.PrintRelative;
    const double share = both ? 0.45 : 0.9;
    auto scale = [&](double sx, double sy) {
        // The smaller ratio wins, so x and y keep one scale and circles stay round. A zero extent
        // in one direction gives infinity and leaves the choice to the other; if neither gives a
        // finite positive value the scale is 1.
        const double s = std::min(share * W / sx, 0.9 * H / sy);
        return Single(std::isfinite(s) && s > 0 ? s : 1);
    };
    PrintScale = scale(dx, dy);
    PrintRelScale = scale(dxr, dyr);
    // This is the paper x of the planet's centre, not of the figure's: the middle of the bounds
    // goes to the middle of the cell. Bounds from -1 to 2 at scale 1000 have their middle at 0.5,
    // so the planet lies 500 pixels left of the cell's centre.
    PrintX0 = Single(left + (both ? 0.225 : 0.5) * W - 0.5 * (double(b.XMax) + b.XMin) * PrintScale);
    PrintRelX0 =
        Single(left + (both ? 0.775 : 0.5) * W - 0.5 * (double(r.XMax) + r.XMin) * PrintRelScale);
    // The sign is opposite to that for x because paper y grows downward while model y grows
    // upward.
    PrintY0 = Single(top + 0.5 * H + 0.5 * (double(b.YMax) + b.YMin) * PrintScale);
    // Relative heights count from the station, which is 1 above the planet's centre. Each of the
    // two bounds therefore needs 1 added, which makes 2 in their sum.
    PrintRelY0 = Single(top + 0.5 * H + 0.5 * (double(r.YMax) + r.YMin + 2) * PrintRelScale);
    PrintArrowScale = Single((both ? 0.2 : 0.35) * W);

    const double S1 = PrintScale;
    PrintPlanetRadius = Single(S1 * M.SurfaceRadius);
    PrintRelPlanetRadius = Single(PrintRelScale * M.SurfaceRadius);
    // The station's orbit has radius 1, so this is the paper distance between the surface and that
    // orbit. The station and mark circles are shrunk to fit it on a low orbit, but the minimum
    // taken from the figure's width has the last word.
    const double gap = S1 - PrintPlanetRadius;
    double s = 0.06 * PrintPlanetRadius;
    // Example: scale 1000 and surface radius 0.95 give a planet of 950 and a gap of 50. The wanted
    // 57 is too large and becomes 45, and a width of 2000 keeps that, since its minimum is 40.
    if (s > gap) s = 0.9 * gap;
    PrintStationRadius = Single(std::max(s, 0.02 * W));
    double m = 0.04 * PrintPlanetRadius;
    if (m > gap) m = 0.7 * gap;
    PrintMarkRadius = Single(std::max(m, 0.015 * W));
    PrintArrowHead = std::max(tk::CInt(PrintStationRadius), tk::CInt(0.06 * double(PrintArrowScale)));
}

// Draws the surface as rings that grow thinner inward, spaced by the mark radius; P is the
// planet's radius already in pixels, while scale is needed only for the atmosphere's height.
void ThrustlabScene::PrintPlanet(double x0, double y0, double P, double scale) {
    tk::Canvas& pr = *PrinterSheet;
    const double m = PrintMarkRadius, H = M.AtmosphereHeight;
    const int t = M.LineThickness;
    pr.FillStyle = tk::FillStyle::Transparent;
    if (H > 0.01) {
        pr.DrawWidth = 1;
        pr.DrawStyle = tk::DrawStyle::Dot;
        pr.Circle(x0, y0, P + H * scale, Black);
        // The style stays set on the sheet, so without this the surface rings would be dotted too.
        pr.DrawStyle = tk::DrawStyle::Solid;
    }
    pr.DrawWidth = t + 3;
    pr.Circle(x0, y0, P, Black);
    pr.DrawWidth = t + 1;
    pr.Circle(x0, y0, P - 0.7 * m, Black);
    pr.DrawWidth = std::max(t - 1, 1);
    pr.Circle(x0, y0, P - 1.5 * m, Black);
    pr.DrawWidth = 1;
    // The condition keeps this innermost ring at a radius above 1.7 m; a small planet goes without
    // it.
    if (P > 4 * m) pr.Circle(x0, y0, P - 2.3 * m, Black);
}

// Draws what does not move and sets PrintBox and PrintRelBox, to which the impulses and period
// marks are clipped later. It uses the scales and origins from ComputePrintScales.
void ThrustlabScene::LayoutPrintFigures() {
    tk::Canvas& pr = *PrinterSheet;
    pr.DrawMode = tk::DrawMode::Copy;
    pr.DrawStyle = tk::DrawStyle::Solid;
    pr.FillStyle = tk::FillStyle::Transparent;
    pr.DrawWidth = 1;
    const double H = M.AtmosphereHeight, m = PrintMarkRadius, s = PrintStationRadius;
    // The station's place at the start: circles of radius s and m.
    auto stationStart = [&](double x, double y) {
        pr.DrawWidth = 2;
        pr.Circle(x, y, s, Black);
        pr.DrawWidth = 1;
        pr.Circle(x, y, m, Black);
    };
    auto widened = [](const TrackedBounds& b, double& x0, double& x1, double& y0, double& y1) {
        // A tenth of the extent is added on each side, so the box is 1.2 times as wide and high as
        // the bounds.
        const double wx = 0.1 * (double(b.XMax) - b.XMin), wy = 0.1 * (double(b.YMax) - b.YMin);
        x0 = b.XMin - wx, x1 = b.XMax + wx, y0 = b.YMin - wy, y1 = b.YMax + wy;
    };
    // The box within the figure's share of the width (left or right half
    // when both are printed) and the figure's height.
    const bool both = M.PrintInertial && M.PrintRelative;
    auto keep = [&](double L, double T, double R, double B, bool right) {
        // The cut is needed because a figure that fills its share of 0.9 W grows to 1.08 W when
        // widened, or from 0.45 W to 0.54 W beside a second one, where its cell is only 0.5 W.
        const double W = M.FigureWidthPx, left = M.FigureLeftPx, top = M.FigureTopPx;
        const double cellL = both && right ? left + 0.5 * W : left;
        const double cellR = both && !right ? left + 0.5 * W : left + W;
        return PaperBox{std::max(L, cellL), std::max(T, top), std::min(R, cellR),
                        std::min(B, top + double(M.FigureHeightPx))};
    };
    if (M.PrintInertial) {
        double x0, x1, y0, y1;
        widened(M.PrintBounds, x0, x1, y0, y1);
        const double S = PrintScale, ox = PrintX0, oy = PrintY0;
        const double L = ox + x0 * S, R = ox + x1 * S, T = oy - y1 * S, B = oy - y0 * S;
        PrintBox = keep(L, T, R, B, false);
        auto axes = [&] {
            pr.DrawWidth = 1;
            pr.Line(L, oy, R, oy, Black);
            pr.Line(ox, T, ox, B, Black);
        };
        axes();
        pr.Circle(ox, oy, S, Black);
        PrintPlanet(ox, oy, PrintPlanetRadius, S);
        // Station angle 0 points straight up, so the start lies one orbit radius above the centre,
        // the same point PaperPixels gives for that angle.
        stationStart(ox, oy - S);
        axes();
        if (M.PrintFrame) pr.Line(L, T, R, B, Black, tk::BoxMode::Box);
    }
    if (M.PrintRelative) {
        double x0, x1, y0, y1;
        widened(M.PrintRelBounds, x0, x1, y0, y1);
        // Heights from the planet centre.
        y0 += 1, y1 += 1;
        const double S = PrintRelScale, ox = PrintRelX0, oy = PrintRelY0;
        const double L = ox + x0 * S, R = ox + x1 * S, T = oy - y1 * S, B = oy - y0 * S;
        PrintRelBox = keep(L, T, R, B, true);
        auto axes = [&] {
            pr.DrawWidth = 1;
            // The horizontal axis runs through the planet's centre, which a box around a flight
            // near the station may not reach.
            if (y0 < 0) pr.Line(L, oy, R, oy, Black);
            pr.Line(ox, T, ox, B, Black);
        };
        auto inside = [&](double px, double py) { return px >= L && px <= R && py >= T && py <= B; };
        axes();
        const double P = PrintRelPlanetRadius;
        const double rp = M.SurfaceRadius;
        // The whole planet is drawn only when its surface fits the widened bounds on all four
        // sides; otherwise the branch below draws just the part inside the box.
        if (x0 <= -rp && x1 >= rp && y0 <= -rp && y1 >= rp) {
            PrintPlanet(ox, oy, P, S);
            pr.DrawWidth = 2;
            const Integer E = rp > 0.5 ? tk::CInt(0.3 * PrintPlanetRadius) : tk::CInt(1.2 * P);
            pr.Circle(ox, oy, E, Black, tk::Pi / 4, 3 * tk::Pi / 4);
            // The arc runs from 45 to 135 degrees, and this is its left end, E / sqrt(2) left of
            // and above the centre. The two short strokes from it form the arrowhead, so the arrow
            // points counterclockwise.
            const double ex = tk::CLng(ox - E / std::sqrt(2.0)), ey = tk::CLng(oy - E / std::sqrt(2.0));
            const Integer a = tk::CInt(m), b = tk::CInt(0.3 * m);
            pr.Line(ex, ey, ex + b, ey - a, Black);
            pr.Line(ex, ey, ex + a, ey - b, Black);
        } else {
            // The planet clipped to the box, point by point.
            pr.DrawWidth = rp > 0.5 ? 2 : 1;
            const double outer = (rp + H) * S;
            for (int i = 0; i < 2000; ++i) {
                const double a = i * tk::Pi / 1000;
                const double px = ox + outer * std::cos(a), py = oy - outer * std::sin(a);
                if (inside(px, py)) pr.PSet(px, py, Black);
            }
            const int t = M.LineThickness;
            // Radii, widths and the condition on the last ring repeat those of PrintPlanet; a
            // change there belongs here too, or the planet's look would depend on the box.
            const struct {
                double radius;
                int width;
                bool shown;
            } rings[] = {{P, t + 3, true},
                         {P - 0.7 * m, t + 1, true},
                         {P - 1.5 * m, std::max(t - 1, 1), true},
                         {P - 2.3 * m, 1, P > 4 * m}};
            for (const auto& ring : rings) {
                if (!ring.shown) continue;
                pr.DrawWidth = ring.width;
                double lx = ox + ring.radius, ly = oy;
                for (int i = 1; i <= 2000; ++i) {
                    const double a = i * tk::Pi / 1000;
                    const double px = ox + ring.radius * std::cos(a), py = oy - ring.radius * std::sin(a);
                    // Only the end point is tested, so a piece entering the box may start outside
                    // by one chord, about 9 pixels for a radius of 3000. The last point advances
                    // even when nothing is drawn, so that no line jumps across the gap.
                    if (inside(px, py)) pr.Line(lx, ly, px, py, Black);
                    lx = px, ly = py;
                }
            }
        }
        stationStart(ox, oy - S);
        axes();
        if (M.PrintFrame) pr.Line(L, T, R, B, Black, tk::BoxMode::Box);
    }
    pr.DrawWidth = M.LineThickness;
}

// Turns the model's present state into paper positions in slot 0. The angle is measured clockwise
// from straight up, hence sine for x and cosine for y. UpdateRelative must come before RelX and
// RelY are read, and the 1 moves the height from the station to the planet's centre.
void ThrustlabScene::PaperPixels() {
    PaperStation.x[0] = Single(PrintX0 + std::sin(M.StationAngle) * PrintScale);
    PaperStation.y[0] = Single(PrintY0 - std::cos(M.StationAngle) * PrintScale);
    PaperProbe.x[0] = Single(PrintX0 + M.Probe.x * PrintScale);
    PaperProbe.y[0] = Single(PrintY0 - M.Probe.y * PrintScale);
    M.UpdateRelative();
    PaperRel.x[0] = Single(PrintRelX0 + M.RelX * PrintRelScale);
    PaperRel.y[0] = Single(PrintRelY0 - (M.RelY + 1) * PrintRelScale);
}

void ThrustlabScene::ClipToFigure(const PaperBox& box) {
    PrinterSheet->ClipTo(box.L, box.T, box.R, box.B);
}

// The components u to the right and w upward are in model units; w is subtracted because paper y
// grows downward.
void ThrustlabScene::PrintArrow(double tailX, double tailY, double u, double w, double scale) {
    tk::Canvas& pr = *PrinterSheet;
    pr.DrawWidth = M.LineThickness;
    pr.DrawStyle = tk::DrawStyle::Solid;
    orv::Arrow(pr, tailX, tailY, tailX + u * scale, tailY - w * scale, PrintArrowHead,
               PrintArrowHead / 3.0, Black);
}

// Computes the orbit from the probe's present velocity, so it shows the new orbit only when called
// after AddImpulse. An orbit that is not closed draws nothing.
void ThrustlabScene::PrintPredictedOrbit() {
    tk::Canvas& pr = *PrinterSheet;
    const int t = M.LineThickness;
    // The orbit is drawn thinner than the trajectory: thickness 2 and 3 give width 1, and 4 gives
    // 2. At thickness 1 the width in force stays.
    if (t == 2) pr.DrawWidth = 1;
    else if (t > 2) pr.DrawWidth = t - 2;
    const PredictedOrbit o =
        PredictOrbit(M.Probe.x, M.Probe.y, M.Probe.vx, M.Probe.vy, M.ProbeRadius);
    if (o.Closed) {
        auto px = [&](double R, double a) { return PrintX0 + R * std::sin(a) * PrintScale; };
        auto py = [&](double R, double a) { return PrintY0 - R * std::cos(a) * PrintScale; };
        // The curve starts at the probe's own direction Theta and goes once round in 1000 chords.
        const double dphi = 2 * tk::Pi / 1000;
        double lx = px(o.Distance(0), o.Theta), ly = py(o.Distance(0), o.Theta);
        for (int i = 1; i <= 1000; ++i) {
            const double phi = i * dphi, R = o.Distance(phi);
            const double x = px(R, o.Theta + phi), y = py(R, o.Theta + phi);
            pr.Line(lx, ly, x, y, Black);
            lx = x, ly = y;
        }
        // A nearly circular orbit gets neither the line between its apsides nor the focus mark.
        if (o.e > 0.005) {
            const double apo = o.Theta - o.nu + tk::Pi, peri = o.Theta - o.nu;
            pr.Line(px(o.Apoapsis, apo), py(o.Apoapsis, apo), px(o.Periapsis, peri),
                    py(o.Periapsis, peri), Black);
            // The distance between an ellipse's foci equals apoapsis minus periapsis, so this
            // places the empty focus on the apoapsis side. With 1.5 and 1 the semi-major axis is
            // 1.25, the eccentricity 0.2, and the distance 0.5.
            const double d = o.Apoapsis - o.Periapsis;
            pr.FillStyle = tk::FillStyle::Solid;
            pr.FillColor = White;
            pr.Circle(px(d, apo), py(d, apo), 0.6 * PrintMarkRadius, Black);
            pr.FillStyle = tk::FillStyle::Transparent;
        }
    }
    pr.DrawWidth = t;
    pr.CurrentX = PaperProbe.x[0];
    pr.CurrentY = PaperProbe.y[0];
}

// Expects ImpulseX and ImpulseY to be set for the present state. The order matters: the old
// velocity and the impulse are drawn first, then the velocity changes, then the new velocity and
// its orbit are drawn from the same point.
void ThrustlabScene::PrintImpulse() {
    tk::Canvas& pr = *PrinterSheet;
    const double px = PaperProbe.x[0], py = PaperProbe.y[0];
    ClipToFigure(PrintBox);
    if (M.Impulse > 0.09 && M.PrintInertial) {
        PrintArrow(px, py, M.Probe.vx, M.Probe.vy, PrintArrowScale);
        PrintArrow(px, py, M.ImpulseX, M.ImpulseY, PrintArrowScale);
    }
    if (M.PrintRelative && (M.ImpulseX != 0 || M.ImpulseY != 0)) {
        // Turns the impulse into the station's frame: e along its motion, n away from the planet.
        // At an angle of 90 degrees the station is at the right and moves down, so an impulse of
        // (0, -1) gives e = 1 and n = 0, an arrow to the right.
        const double th = M.StationAngle;
        const double e = M.ImpulseX * std::cos(th) - M.ImpulseY * std::sin(th);
        const double n = M.ImpulseX * std::sin(th) + M.ImpulseY * std::cos(th);
        ClipToFigure(PrintRelBox);
        PrintArrow(PaperRel.x[0], PaperRel.y[0], e, n, 2.0 * PrintArrowScale);
        ClipToFigure(PrintBox);
    }
    // Runs whichever figures are printed, because the rest of the replayed flight depends on the
    // new velocity.
    M.AddImpulse();
    if (M.PrintInertial) {
        PrintArrow(px, py, M.Probe.vx, M.Probe.vy, PrintArrowScale);
        if (M.PredictedOn) PrintPredictedOrbit();
        pr.DrawWidth = 1;
        pr.FillStyle = tk::FillStyle::Transparent;
        pr.Circle(px, py, 0.8 * PrintMarkRadius, Black);
        pr.DrawWidth = M.LineThickness;
    }
    pr.ClipOff();
}

// Flies the whole flight again, since the state at PrintBeginStep can only be reached by
// integrating from the start with every earlier impulse applied. The model is left at the end of
// the replay. Without a sheet nothing is touched.
void ThrustlabScene::PrintReplay() {
    if (!PrinterSheet) return;
    tk::Canvas& pr = *PrinterSheet;
    pr.FillColor = Black;
    ComputePrintScales();
    M.ResetFlight();
    Run.LoadFirstManeuver();
    LayoutPrintFigures();
    PaperPixels();
    PaperStation.Age();
    PaperProbe.Age();
    PaperRel.Age();
    const int t = M.LineThickness;
    // Circles filled in the sheet's current fill colour (white once a
    // predicted orbit's focus was printed).
    auto mark = [&](double x, double y, double r, int width) {
        // The fill style is put back here but the width is not, so callers set DrawWidth again
        // before drawing traces.
        pr.DrawWidth = width;
        pr.FillStyle = tk::FillStyle::Solid;
        pr.Circle(x, y, r, Black);
        pr.FillStyle = tk::FillStyle::Transparent;
    };
    while (M.StepCount < M.PrintEndStep) {
        // The inner loop covers at most one period, so the test for period marks below is met
        // after each full one. An interval ending at 2.5 periods gets marks at 1 and 2, and the
        // last half pass fails the test.
        for (int i = 0; i < StepsPerPeriod && M.StepCount < M.PrintEndStep; ++i) {
            // The test comes before the step is counted: a maneuver due at step n acts on the
            // state after n steps, and one due at 0 fires before any motion. It is an equality, so
            // a maneuver due at PrintEndStep is not reached.
            if (M.StepCount == Run.NextStep) {
                M.ImpulseVector(M.ImpulseDirection);
                PrintImpulse();
                Run.LoadNextTimedManeuver();
            }
            ++M.StepCount;
            M.StepRungeKutta();
            // On its orbit of radius 1 the station turns by one radian per unit of time, so the
            // time step is also the angle step.
            M.StationAngle = M.StationAngle + M.TimeStep;
            // Aging comes before the new positions are written, so that slot 1 holds the previous
            // point and slot 0 the new one for the trace lines.
            PaperStation.Age();
            PaperProbe.Age();
            PaperRel.Age();
            PaperPixels();
            // The count is already raised, so with PrintBeginStep at 100 the first printed piece
            // joins the positions of steps 99 and 100.
            if (M.StepCount >= M.PrintBeginStep) {
                if (M.PrintInertial) {
                    pr.DrawWidth = t + 1;
                    pr.Line(PaperStation.x[1], PaperStation.y[1], PaperStation.x[0],
                            PaperStation.y[0], Black);
                    pr.DrawWidth = t;
                    pr.Line(PaperProbe.x[1], PaperProbe.y[1], PaperProbe.x[0], PaperProbe.y[0],
                            Black);
                }
                if (M.PrintRelative) {
                    pr.DrawWidth = t;
                    pr.Line(PaperRel.x[1], PaperRel.y[1], PaperRel.x[0], PaperRel.y[0], Black);
                }
                // On the step that first reaches the surface, slot 1 still holds the last
                // positions before contact, and the crash marks go there.
                if (M.ProbeRadius <= M.SurfaceRadius) {
                    if (M.PrintInertial) {
                        mark(PaperProbe.x[1], PaperProbe.y[1], PrintMarkRadius, 2);
                        mark(PaperStation.x[1], PaperStation.y[1], PrintStationRadius, 2);
                        mark(PaperStation.x[1], PaperStation.y[1], PrintMarkRadius, 1);
                    }
                    if (M.PrintRelative) mark(PaperRel.x[1], PaperRel.y[1], PrintMarkRadius, 2);
                    pr.DrawWidth = t;
                }
            }
        }
        if (M.StepCount % StepsPerPeriod == 0 && M.TimeMarksOn) {
            if (M.PrintInertial) {
                // Each figure's marks are clipped to its own box, so a probe outside the tracked
                // bounds leaves no mark in the neighbouring figure.
                ClipToFigure(PrintBox);
                mark(PaperProbe.x[0], PaperProbe.y[0], PrintMarkRadius, 1);
            }
            if (M.PrintRelative) {
                ClipToFigure(PrintRelBox);
                mark(PaperRel.x[0], PaperRel.y[0], PrintMarkRadius, 1);
            }
            pr.ClipOff();
            pr.DrawWidth = t;
        }
    }
}

}  // namespace thrustlab
