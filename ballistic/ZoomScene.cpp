// The zoom window's picture: the fit of the current launch, the caption's
// ratio, the background and the launch under way drawn into it.
#include <algorithm>
#include <cmath>

#include "ballistic/BallisticScene.h"
#include "shared/physics/Kepler.h"
#include "shared/suite/Suite.h"

namespace ballistic {

namespace {

constexpr double Pi = tk::Pi;
constexpr int kFitPoints = 1000;
// The strongest zoom (pixels per Earth radius): beyond it the Earth's centre
// would lie outside the range the pictures place exactly (a launch that
// hardly moves would show the picture all Earth).
constexpr double kMaxZoomScale = 250000;

struct Extent {
    double minX, maxX, minY, maxY;
    explicit Extent(double x, double y) : minX(x), maxX(x), minY(y), maxY(y) {}
    void Take(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

}  // namespace

Long BallisticScene::ZoomPixelX(double px) const {
    return tk::CLng(double(ZoomX0) + px * double(ZoomScale));
}
Long BallisticScene::ZoomPixelY(double py) const {
    return tk::CLng(double(ZoomY0) - py * double(ZoomScale));
}

void BallisticScene::FitZoomScale() {
    if (!PictureZoom) return;
    W2 = tk::CInt(PictureZoom->ScaleWidth());
    H2 = tk::CInt(PictureZoom->ScaleHeight());
    if (W2 <= 0 || H2 <= 0 || !std::isfinite(x) || !std::isfinite(y)) return;
    const int i = M.CurrentLaunch;
    if (i < 1 || std::size_t(i) >= M.Launch.size()) return;
    const LaunchRow& row = M.Launch[std::size_t(i)];

    Extent box(x, y);
    orv::OrbitElements el;
    // An open orbit has no ellipse: it is fitted as a radial flight.
    const bool ellipse = row.Eccentricity < 0.98 && orv::EllipseElements(x, y, vx, vy, el) &&
                         el.e < 1 && std::isfinite(el.p) && std::isfinite(el.omega);
    if (ellipse) {
        // Forward in the sense of the motion, as the predicted curve is drawn,
        // down to the surface.
        const double step = -el.sigma * 2 * Pi / kFitPoints;
        for (int k = 0; k < kFitPoints; ++k) {
            const double t = k * step;
            const double den = 1 + el.e * std::cos(t + el.omega);
            if (den < 1e-6) break;
            const double rho = el.p / den;
            box.Take(rho * std::sin(el.phi + t), rho * std::cos(el.phi + t));
            if (rho < 0.975) break;
        }
    } else {
        const double theta = row.AngularPositionRad;
        const double ex = SceneUpright ? std::sin(theta) : -std::cos(theta);
        const double ey = SceneUpright ? std::cos(theta) : std::sin(theta);
        box.Take(ex, ey);
        if (x * vx + y * vy > 0 && row.SemiAxis < kOpenSemiAxis)
            box.Take(2 * row.SemiAxis * ex, 2 * row.SemiAxis * ey);
    }

    double w = box.maxX - box.minX, h = box.maxY - box.minY;
    if (w == 0) w = 0.1;
    if (h == 0) h = 0.1;
    const double scale =
        std::min(kMaxZoomScale, double(W2) / H2 > w / h ? 0.95 * H2 / h : 0.95 * W2 / w);
    const double cx = (box.maxX + box.minX) / 2, cy = (box.maxY + box.minY) / 2;
    const double x0 = W2 / 2.0 - cx * scale, y0 = H2 / 2.0 + cy * scale;
    if (!std::isfinite(scale) || !(scale > 0) || !std::isfinite(x0) || !std::isfinite(y0)) return;
    ZoomScale = Single(scale);
    ZoomX0 = Single(x0);
    ZoomY0 = Single(y0);
}

std::string BallisticScene::ZoomCaption() const {
    const Single ratio = Scale != 0 ? Single(ZoomScale / Scale) : Single(0);
    return " Ballistic (Zoom " + tk::Format(ratio, "0.0#") + " : 1)";
}

void BallisticScene::DrawZoomBackground(int starPairs) {
    if (!PictureZoom) return;
    tk::Canvas& z = *PictureZoom;
    const double w = tk::CInt(z.ScaleWidth()), h = tk::CInt(z.ScaleHeight());
    z.Cls();
    if (StarsOn) orv::DrawStarField(z, starPairs + 1, w, h, Random);
    ZoomHeadShown = false;

    AtmosphereAndEarth(z, ZoomX0, ZoomY0, ZoomScale);
    z.Line(0, ZoomY0, w, ZoomY0, AxesColor);
    z.Line(ZoomX0, 0, ZoomX0, h, AxesColor);
    z.FillColor = DimHeadFill;
}

void BallisticScene::ZoomMainArrow() {
    if (M.StepCount <= 0 || HeadShown.empty() || !std::isfinite(x) || !std::isfinite(y)) return;
    tk::Canvas& pic = Picture1;
    // The head comes off first, so that it goes on again as one XOR glyph.
    if (HeadShown[0]) XorHead(pic, HeadX[0][0], HeadY[0][0], MainHead());
    const double hx = HeadX[0][0], hy = HeadY[0][0];
    if (s > 0.125) {
        pic.DrawWidth = 1;
        CopyArrow(pic, hx, hy, hx + vx * ArrowScale, hy - vy * ArrowScale, ArrowHeadLength,
                  ArrowHalfWidth, ArrowColor);
        Disc(pic, hx, hy, InnerHeadRadius, SkyColor, HeadBorderColor);
    }
    XorHead(pic, hx, hy, MainHead());
    HeadShown[0] = 1;
}

void BallisticScene::ZoomLaunch() {
    if (!PictureZoom) return;
    tk::Canvas& z = *PictureZoom;
    ZoomHeadX[0] = ZoomPixelX(x);
    ZoomHeadY[0] = ZoomPixelY(y);
    z.DrawWidth = 1;
    if (M.StepCount <= 0 || !std::isfinite(x) || !std::isfinite(y)) return;
    if (M.ShowPredicted) DrawPredictedCurve(M.CurrentLaunch);
    ZoomHeadX[1] = ZoomHeadX[0];
    ZoomHeadY[1] = ZoomHeadY[0];
    const double zx = ZoomHeadX[0], zy = ZoomHeadY[0];
    if (s > 0.125) {
        CopyArrow(z, zx, zy, zx + vx * ArrowScale, zy - vy * ArrowScale, ArrowHeadLength,
                  ArrowHalfWidth, ArrowColor);
        Disc(z, zx, zy, ZoomInnerRadius, SkyColor, HeadBorderColor);
    }
    z.DrawMode = tk::DrawMode::Copy;
    z.DrawStyle = tk::DrawStyle::Dash;
    z.Line(ZoomX0, ZoomY0, zx, zy, BackgroundCurveColor);
    z.DrawStyle = tk::DrawStyle::Solid;
    XorHead(z, zx, zy, ZoomHead());
    ZoomHeadShown = true;
}

}  // namespace ballistic
