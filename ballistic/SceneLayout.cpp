// ballistic's scene: colour sets, the automatic scale and layout on screen
// and paper, the mappings, Rescale and Auto Scaling.
#include <algorithm>
#include <cmath>

#include "ballistic/BallisticScene.h"
#include "toolkit/platform.h"

namespace ballistic {

namespace {

constexpr double Pi = tk::Pi;
// One revolution is sampled at this many points, 0.36 degrees apart, for the family's envelope as
// well as for a single orbit.
constexpr int kBoxPoints = 1000;

// The scene's box in sine and cosine coordinates.
struct Box {
    double maxSin, minSin, maxCos, minCos;
    static Box Around(double sinC, double cosC, double half) {
        return {sinC + half, sinC - half, cosC + half, cosC - half};
    }
    void Take(double sinC, double cosC) {
        // An infinite coordinate would stretch the box without limit and leave no usable scale, so
        // such a point is dropped and the box stays as it was.
        if (!std::isfinite(sinC) || !std::isfinite(cosC)) return;
        maxSin = std::max(maxSin, sinC);
        minSin = std::min(minSin, sinC);
        maxCos = std::max(maxCos, cosC);
        minCos = std::min(minCos, cosC);
    }
    // A point at distance rho and polar angle phi (from +y towards +x).
    void TakePolar(double rho, double phi) { Take(rho * std::sin(phi), rho * std::cos(phi)); }
};

double Sign(double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; }

}  // namespace

// Both calls read the module (BrightHead and LaunchCount), so its settings must be in place before
// the scene is built.
BallisticScene::BallisticScene(BALLISTIC_AIR1& module, tk::Canvas& picture1)
    : M(module), Picture1(picture1) {
    ApplySkyColors();
    RedimRunTables();
}

// With no windows attached, callers get one shared default object instead of a null pointer, so
// they can use the result without a test.
BallisticWindows& BallisticScene::Win() const {
    static BallisticWindows none;
    return M.Windows ? *M.Windows : none;
}

// Both branches must set the same members: a colour set in only one of them would keep the other
// sky's value after a switch.
void BallisticScene::ApplySkyColors() {
    if (DarkSkyOn) {
        SkyColor = tk::RGB(0, 0, 0);
        PictureForeColor = tk::RGB(255, 255, 255);
        BrightHeadFill = tk::RGB(255, 255, 255);
        TraceColors = {tk::RGB(255, 0, 255), tk::RGB(255, 255, 0), tk::RGB(0, 255, 255),
                       tk::RGB(0, 255, 0), tk::RGB(128, 128, 0)};
        EarthFill = tk::RGB(0, 0, 128);
        EarthOutline = tk::RGB(255, 255, 255);
        BackgroundCurveColor = tk::RGB(0, 128, 128);
        PauseCurveColor = tk::RGB(128, 128, 128);
        ClockColor = tk::RGB(255, 255, 255);
        DimHeadFill = tk::RGB(255, 0, 0);
        HeadBorderColor = tk::RGB(255, 255, 255);
        MarkFill = tk::RGB(128, 0, 0);
        ArrowColor = tk::RGB(255, 255, 255);
    } else {
        SkyColor = tk::RGB(255, 255, 255);
        PictureForeColor = tk::RGB(0, 0, 0);
        BrightHeadFill = tk::RGB(0, 255, 255);
        TraceColors = {tk::RGB(128, 0, 128), tk::RGB(0, 0, 128), tk::RGB(0, 128, 128),
                       tk::RGB(128, 128, 0), tk::RGB(255, 0, 0)};
        EarthFill = tk::RGB(0, 255, 255);
        EarthOutline = tk::RGB(0, 0, 0);
        BackgroundCurveColor = tk::RGB(128, 128, 128);
        PauseCurveColor = tk::RGB(192, 192, 192);
        ClockColor = tk::RGB(0, 0, 0);
        DimHeadFill = tk::RGB(0, 255, 0);
        HeadBorderColor = tk::RGB(255, 0, 0);
        MarkFill = tk::RGB(128, 128, 0);
        ArrowColor = tk::RGB(0, 0, 0);
    }
    // The head's fill is picked from the set just chosen, so this has to follow the branches.
    // PictureZoom may be null, Picture1 is always there.
    HeadFill = M.BrightHead ? BrightHeadFill : DimHeadFill;
    PredictedCurveColor = PauseCurveColor;
    Picture1.ForeColor = PictureForeColor;
    Picture1.SetBackColor(SkyColor);
    if (PictureZoom) {
        PictureZoom->ForeColor = PictureForeColor;
        PictureZoom->SetBackColor(SkyColor);
    }
}

void BallisticScene::RedimRunTables() {
    // Launches count from 1 and entry 0 belongs to the main head, hence the extra place: 5
    // launches give 6 entries, and a negative count still gives one. Since resize keeps what is
    // there, the fill values reach new entries only; this is no reset of a run.
    const std::size_t n = std::size_t(std::max<int>(0, M.LaunchCount)) + 1;
    for (auto* v : {&X, &Y, &VX, &VY, &S}) v->resize(n, 0.0);
    R.resize(n, 1.0);
    Finished.resize(n, 0);
    HeadX.resize(n, {0, 0});
    HeadY.resize(n, {0, 0});
    HeadShown.resize(n, 0);
    StartSpeed.resize(n, 0);
}

// ---- mappings -----------------------------------------------------------------------

Integer BallisticScene::PixelX(double px) const { return tk::CInt(double(X0) + px * double(Scale)); }
// Scene heights grow upwards and pixel rows downwards, hence the minus: py = 1 lies Scale pixels
// above Y0.
Integer BallisticScene::PixelY(double py) const { return tk::CInt(double(Y0) - py * double(Scale)); }

// Takes a point as oriented on the screen and turns it a quarter when the paper lies the other
// way. Upright, px is the sine and py the cosine coordinate; sideways, px is minus the cosine and
// py the sine. The point one radius out at polar angle 0 is (-1, 0) in a sideways scene and lands
// at PrinterY0 - S on upright paper, straight above the centre.
void BallisticScene::PrinterPoint(double px, double py, Single& outX, Single& outY) const {
    const double S = PrinterScale;
    if (SceneUpright == PaperUpright) {
        outX = Single(PrinterX0 + px * S);
        outY = Single(PrinterY0 - py * S);
    } else if (PaperUpright) {
        outX = Single(PrinterX0 + py * S);
        outY = Single(PrinterY0 + px * S);
    } else {
        outX = Single(PrinterX0 - py * S);
        outY = Single(PrinterY0 - px * S);
    }
}

bool BallisticScene::InsideFigure(double px, double py) const {
    // Works in the printer's coordinates, against edges that AutoScaleLayout sets only while
    // printing. A point exactly on an edge counts as outside.
    return px > FigureLeft && px < FigureRight && py > FigureTop && py < FigureBottom;
}

// ---- the automatic scale -------------------------------------------------------------

void BallisticScene::AutoScaleLayout() {
    // Row 0 is not a launch, so the last usable row is size - 1. An empty table gives -1, and the
    // loops below do not run.
    const int n = std::min<int>(M.LaunchCount, int(M.Launch.size()) - 1);
    const LaunchRow first = n >= 1 ? M.Launch[1] : LaunchRow{};

    // A family: launches from one point with one speed, differing in angle.
    M.FamilyMode = false;
    // The comparisons are exact: the smallest difference in height, position or speed ends the
    // family and each orbit is then measured by itself.
    if (n > 1 && M.AutoScaling && first.Speed > 0.3 && first.Height >= 0) {
        M.FamilyMode = true;
        for (int i = 2; i <= n; ++i) {
            const LaunchRow& row = M.Launch[std::size_t(i)];
            if (row.Height != first.Height || row.AngularPosition != first.AngularPosition ||
                row.Speed != first.Speed)
                M.FamilyMode = false;
        }
    }

    // An empty picture still gets a finite scale.
    W = tk::CInt(std::max(1.0, Picture1.ScaleWidth()));
    H = tk::CInt(std::max(1.0, Picture1.ScaleHeight()));
    const double c = std::sqrt(double(W) * W + double(H) * H);
    // In a picture of 800 by 600 the radius is 30 and the centre lies at (752, 48), which leaves
    // 18 pixels to the top and right edges.
    DialRadius = tk::CInt(0.05 * std::min(W, H));
    DialX = Single(W - 1.6 * DialRadius);
    DialY = Single(1.6 * DialRadius);
    // The limits start crossed so that the first closed orbit can move both. Without one they stay
    // at 0.01 and 10.
    MaxPeriod = 0.01f;
    MinPeriod = 10;

    Box box = Box::Around(0, 0, 0.1);
    double f = 0;
    if (M.FamilyMode) {
        MaxPeriod = MinPeriod = Single(first.Period);
        const double h = first.Height, a = first.SemiAxis, theta = first.AngularPositionRad;
        // The envelope has its foci at the Earth's centre and the launch point, 1 + h apart, and
        // its far end at 2a from the centre. That makes its major axis 4a - h - 1 and its nearest
        // distance 2a - h - 1. With h = 0 and a = 0.84, ue is 0.424, P is 0.968 and the farthest
        // point P / (1 - ue) is 1.68, which is 2a again.
        const double ue = (1 + h) / (4 * a - h - 1);
        const double P = (1 + ue) * (2 * a - h - 1);
        for (int k = 0; k < kBoxPoints; ++k) {
            const double v = k * 2 * Pi / kBoxPoints;
            // v runs from the envelope's nearest point, which lies opposite the launch point;
            // adding theta + Pi puts the far end, v = Pi, above the launch.
            box.TakePolar(P / (1 + ue * std::cos(v)), v + theta + Pi);
        }
        f = first.Speed;
    } else {
        int from = 1, to = n;
        if (ScaleOrbit >= 1 && ScaleOrbit <= n) from = to = ScaleOrbit;
        // Starting from the bare launch point lets a short flight fill the picture; otherwise the
        // box keeps the small square round the Earth's centre. The test of from and to guards
        // against an empty table.
        if (!ScaleFromCentre && from <= to) {
            const LaunchRow& row = M.Launch[std::size_t(from)];
            const double rho = 1 + row.Height, theta = row.AngularPositionRad;
            box = Box::Around(rho * std::sin(theta), rho * std::cos(theta), 0);
        }
        for (int i = from; i <= to; ++i) {
            const LaunchRow& row = M.Launch[std::size_t(i)];
            // Open orbits have no finite size and take no part in the scale. Written as a
            // negation, the test also skips a semiaxis that is not a number.
            if (!(row.SemiAxis < kOpenSemiAxis)) continue;
            MaxPeriod = std::max(MaxPeriod, Single(row.Period));
            MinPeriod = std::min(MinPeriod, Single(row.Period));
            const double theta = row.AngularPositionRad;
            if (std::fabs(row.Angle) < 1) {
                // A vertical flight is an ellipse squeezed to a line, and it turns back at 2a from
                // the centre.
                box.TakePolar(2 * row.SemiAxis, theta);
            } else if (std::fabs(row.Angle) > 179 || row.Speed < 0.001) {
                // Fired downwards or simply dropped, the body gets no higher than its start.
                box.TakePolar(1 + row.Height, theta);
            } else {
                const double e = row.Eccentricity;
                const double p = (1 + e) * row.Perigee;
                const double sense = Sign(row.Angle);
                for (int k = 0; k < kBoxPoints; ++k) {
                    // The path is followed from the launch in the direction of flight and left
                    // once it is well below the surface, at 0.93, so the underground part of the
                    // ellipse does not widen the box.
                    const double t = sense * k * 2 * Pi / kBoxPoints;
                    const double rho = p / (1 + e * std::cos(row.LaunchAnomaly + t));
                    if (rho < 0.93) break;
                    box.TakePolar(rho, theta + t);
                }
                f = std::max(f, row.Speed);
            }
        }
        // The arrow scales divide by f, which is still 0 when no orbit was swept, for example with
        // vertical launches only.
        if (f == 0) f = 1;
    }

    M.BoxMaxSin = Single(box.maxSin);
    M.BoxMinSin = Single(box.minSin);
    M.BoxMaxCos = Single(box.maxCos);
    M.BoxMinCos = Single(box.minCos);
    double l = box.maxSin - box.minSin, m = box.maxCos - box.minCos;
    // A vertical launch at position 0 has no width at all; 0.1 keeps the divisions by l and m
    // finite.
    if (l == 0) l = 0.1;
    if (m == 0) m = 0.1;
    const double sinCentre = (box.maxSin + box.minSin) / 2;
    const double cosCentre = (box.maxCos + box.minCos) / 2;

    StopRadius = Single(1.5 * std::sqrt(l * l + m * m));
    // This must see the radius before it is raised to 3. Extents of 0.4 and 0.3 give 0.75, so
    // MinPeriod becomes 0.375 and only then does StopRadius become 3.
    if (StopRadius < 1.5) MinPeriod = StopRadius / 2;
    if (StopRadius < 3) StopRadius = 3;

    // The box's long side goes along the long side of the picture, and separately of the figure on
    // paper, so the two can differ in orientation; PrinterPoint then makes the turn.
    const double FW = M.FigureWidthPx, FH = M.FigureHeightPx;
    if (l > m) {
        SceneUpright = W > H;
        PaperUpright = FW > FH;
    } else {
        SceneUpright = H > W;
        PaperUpright = FH > FW;
    }

    // 90 % of the picture for the box.
    if (SceneUpright) {
        // The tighter direction decides. For 800 by 600 pixels and a box of 2.4 by 2, the picture
        // is relatively wider (1.33 against 1.2), so the height limits the scale to 270 and the
        // box takes 648 by 540 pixels.
        Scale = Single(double(W) / H > l / m ? 0.9 * H / m : 0.9 * W / l);
        X0 = Single(W / 2.0 - sinCentre * Scale);
        Y0 = Single(H / 2.0 + cosCentre * Scale);
        ArrowScale = Single(0.4 * W / f);
    } else {
        Scale = Single(double(W) / H > m / l ? 0.9 * H / l : 0.9 * W / m);
        X0 = Single(W / 2.0 + cosCentre * Scale);
        Y0 = Single(H / 2.0 + sinCentre * Scale);
        ArrowScale = Single(0.3 * c / f);
    }

    ArrowHeadLength = std::min<Integer>(10, tk::CInt(0.03 * c));
    ArrowHalfWidth = tk::CInt(ArrowHeadLength / 3.0);
    HeadRadius = tk::CInt(0.15 * Scale);
    if (HeadRadius > tk::CInt(0.01 * c)) HeadRadius = tk::CInt(0.01 * c);
    if (HeadRadius < tk::CInt(0.008 * c)) HeadRadius = tk::CInt(0.008 * c);
    // The last clamp wins over the limits taken from the diagonal: with a diagonal of 1000 those
    // allow 8 to 10 pixels, and the result is 7.
    HeadRadius = std::clamp<Integer>(HeadRadius, 4, 7);
    RingRadius = HeadRadius;
    ZoomHeadRadius = HeadRadius;
    ZoomRingRadius = HeadRadius;

    if (M.PrintingActive && FW > 0 && FH > 0) {
        FigureLeft = M.FigureLeftPx;
        FigureRight = M.FigureLeftPx + M.FigureWidthPx;
        FigureTop = M.FigureTopPx;
        FigureBottom = M.FigureTopPx + M.FigureHeightPx;
        const double midX = FigureLeft + FW / 2, midY = FigureTop + FH / 2;
        if (PaperUpright) {
            PrinterScale = Single(FW / FH > l / m ? 0.9 * FH / m : 0.9 * FW / l);
            PrinterX0 = Single(midX - sinCentre * PrinterScale);
            PrinterY0 = Single(midY + cosCentre * PrinterScale);
        } else {
            PrinterScale = Single(FW / FH > m / l ? 0.9 * FH / l : 0.9 * FW / m);
            PrinterX0 = Single(midX + cosCentre * PrinterScale);
            PrinterY0 = Single(midY + sinCentre * PrinterScale);
        }
        PrinterArrowScale = Single(0.4 * (PaperUpright ? FW : FH) / f);
        // f cancels out here, so the head's length is 2.8 % of the side used for
        // PrinterArrowScale: 56 for a side of 2000, with a half width of 19.
        PrinterArrowHeadLength = tk::CInt(0.07 * f * PrinterArrowScale);
        PrinterArrowHalfWidth = tk::CInt(PrinterArrowHeadLength / 3.0);
        const double side = std::min(FW, FH);
        PrinterHeadRadius = Single(std::clamp<double>(tk::CInt(0.1 * PrinterScale), 0.003 * side,
                                                      0.01 * side));
    }
}

// ---- Rescale and Auto Scaling ------------------------------------------------------------

void BallisticScene::Command_Rescale_Click() {
    // Only ScaleOrbit and ScaleFromCentre are chosen here, for AutoScaleLayout to read. The paths
    // that return early skip ClickPanelOk.
    BallisticWindows& win = Win();
    const int n = win.SelectedLaunch();
    if (n < 1 || n > M.LaunchCount || std::size_t(n) >= M.Launch.size()) {
        if (M.LaunchCount < 2) {
            ScaleOrbit = 0;
        } else {
            const int answer = tk::MsgBox(
                "No orbit is selected for the base of a new scale. If you want a specific orbit "
                "to fit exactly into the window space, you should click now the <Cancel> button, "
                "select the orbit from the list, and then click the <Rescale> button again.  "
                "Otherwise the scale will be chosen on the basis of the largest orbit, so that "
                "all the orbits (of finite size) were seen on the screen. ",
                tk::vbOKCancel | tk::vbDefaultButton2 | tk::vbInformation, "Rescale");
            if (answer == tk::vbCancel) return;
            ScaleOrbit = 0;
            ScaleFromCentre = false;
        }
    } else {
        const LaunchRow& row = M.Launch[std::size_t(n)];
        if (row.SemiAxis > 60) {
            tk::MsgBox("The chosen orbit is too large for fitting into the window.  Please "
                       "choose another one for the new scale.",
                       tk::vbCritical, "Rescale");
            win.ClearLaunchSelection();
            ScaleOrbit = 0;
            return;
        }
        std::string question =
            "Do you want the new scale to be based on the selected orbit, so that this orbit "
            "fitted exactly to the window? ";
        if (M.LaunchCount > 1) question += "(Other larger orbits may occur beyond the screen window) ";
        const int answer = tk::MsgBox(question, tk::vbYesNoCancel | tk::vbQuestion, "Rescale");
        // No drops the selection in the list, Cancel keeps it; both leave ScaleOrbit as it was.
        if (answer == tk::vbNo) {
            win.ClearLaunchSelection();
            return;
        }
        if (answer != tk::vbYes) return;
        ScaleOrbit = Integer(n);
        // An orbit that clears the surface goes round the centre and has it in its box anyway, so
        // the question matters only for paths that cut the surface.
        if (row.Perigee < 1) {
            const int centre = tk::MsgBox(
                "The orbit which is selected for the base of a new scale intersects the earth's "
                "surface.  Do you want the earth's center to be necessarily included into the "
                "screen window? ",
                tk::vbYesNo, "Rescale");
            ScaleFromCentre = centre == tk::vbYes;
        }
    }
    win.ClickPanelOk();
}

void BallisticScene::ApplyAutoScaling(bool fromMenu) {
    BallisticWindows& win = Win();
    win.MirrorOptionChecks();
    if (M.AutoScaling) {
        win.EnableRescale(false);
        // AutoScaleLayout reads both fields, so an earlier Rescale choice is cleared before it
        // runs.
        ScaleFromCentre = false;
        ScaleOrbit = 0;
        if (fromMenu) {
            AutoScaleLayout();
            if (M.ZoomShown) win.FitZoomScale();
            DrawBackground();
        }
    } else {
        // Switching off leaves the present scale standing until another one is asked for.
        win.EnableRescale(true);
    }
}

void BallisticScene::Mnu_AutoScaling_Click() {
    M.AutoScaling = !M.AutoScaling;
    ApplyAutoScaling(true);
}

void BallisticScene::Check_Autoscaling_Click(bool value) {
    M.AutoScaling = value;
    ApplyAutoScaling(false);
}

void BallisticScene::Mnu_Theor_Click() {
    // Nothing is drawn here; ZoomLaunch looks at the flag when it next draws.
    M.ShowPredicted = !M.ShowPredicted;
    Win().MirrorOptionChecks();
}

}  // namespace ballistic
