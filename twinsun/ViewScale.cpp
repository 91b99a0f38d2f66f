// The views' scales, origins and glyph sizes.
#include <algorithm>
#include <cmath>

#include "twinsun/ViewWindow.h"

namespace twinsun {

// Turns the pictures' pixel sizes into each panel's scale, origin and glyph radii. A picture is
// measured first, which also sets the shared portrait flag, a square counting as portrait; if it
// has no area the work stops and the old values stay. The scale then comes either from the orbit's
// semi-axes, before there is motion to go by, or from the recorded extents of the motion, which
// fall back on the semi-axes when unusable. Glyph sizes come last because they read the first
// panel's finished scale.
bool ViewWindow::MeasurePanel(int index) {
    tk::Picture& pic = *Panels[index].pic;
    const Integer w = tk::CInt(pic.ScaleWidth()), h = tk::CInt(pic.ScaleHeight());
    if (w < 1 || h < 1) return false;  // a minimised window: nothing to fit
    PanelWidth = w;
    PanelHeight = h;
    M.PortraitLayout = h >= w;
    return true;
}

// The lighter star and the planet follow the heavier star's radius R; the
// circle of influence follows the first panel's scale s1.
void ViewWindow::SetLighterGlyphSizes(Integer R, double s1) {
    // The floors of 6 and 4 pixels keep small bodies visible. With R = 10 and a mass ratio of 0.1
    // the power is about 0.398, so the lighter star would get 4 pixels and is raised to 6; the
    // planet then takes 0.7 of that, 4.2, and becomes 4. The planet's size uses the raised radius,
    // so this order matters.
    M.LighterRadiusPx = std::max<Integer>(6, tk::CInt(R * std::pow(M.MassRatio, 0.4)));
    M.LighterRingPx = Integer(M.LighterRadiusPx + 1);
    M.SatRadiusPx = std::max<Integer>(4, tk::CInt(0.7 * M.LighterRadiusPx));
    M.SatRingPx = Integer(M.SatRadiusPx + 1);
    M.InfluenceFactor = std::pow(M.MassRatio, 0.4);
    // Not clamped, unlike the radii above, since it is a length in the drawing's own scale and
    // must grow and shrink with it.
    ViewInfluencePx = tk::CInt(M.InfluenceFactor * s1 * M.HeavierFraction);
}

// Both panels of a two-panel view share these sizes, all taken from the first panel's scale, which
// must therefore be written before the call.
void ViewWindow::SetGlyphSizes(bool cenInitial) {
    const double s1 = *Panels[0].scale;
    Integer R;
    if (cenInitial) {
        // This branch has no upper limit: a scale of 300 gives 15 pixels here, while the other
        // branch would stop at 12. Below the floor both give 8.
        R = std::max<Integer>(8, tk::CInt(0.05 * s1));
    } else {
        R = std::clamp<Integer>(tk::CInt(0.07 * s1), 8, 12);
    }
    M.HeavierRadiusPx = R;
    M.HeavierRingPx = Integer(R + 1);
    SetLighterGlyphSizes(R, s1);
    // The rays and rings are fractions of R, so they keep their proportions: R = 10 gives rays to
    // 20, diagonals from 7 to 14 and a core of 5.
    RayOuterPx = Integer(2 * R);
    DiagOuterPx = tk::CInt(1.4 * R);
    DiagInnerPx = tk::CInt(0.5 * DiagOuterPx);
    M.HeavierInnerRingPx = tk::CInt(0.75 * R);
    M.HeavierCorePx = tk::CInt(0.5 * R);
}

// Fits the orbit, lengthwise along the picture's longer side, using the first panel's size for
// every panel, so the two pictures are taken to be equally large.
void ViewWindow::SetInitialScale() {
    if (!MeasurePanel(0)) return;
    const double W = PanelWidth, H = PanelHeight;
    const double a = M.PairSemiMajor, b = M.PairSemiMinor, d = M.LighterDistance;
    const double HF = M.HeavierFraction, LF = M.LighterFraction;
    const bool portrait = M.PortraitLayout;
    const bool circular = a == 1;

    for (Panel& p : Panels) {
        Single s = 0;
        double X0 = 0, Y0 = 0;
        if (p.kind != PanelKind::Com) {
            const bool heavier = p.kind == PanelKind::Heavier;
            if (portrait) {
                // The length is fitted first, and the breadth takes over if it would spill. With H
                // = 600, W = 400, a = b = 1 and d = 0.5 the first scale is 172; 2 * 172 * 1.5 =
                // 516 exceeds 400, so the scale drops to 120.
                s = Single(0.43 * H / (a + d));
                if (2 * s * (b + d) > W) s = Single(0.45 * W / (b + d));
                X0 = 0.5 * W;
                // For a above 1 the two frames shift opposite ways: a = 1.5 at scale 100 moves the
                // heavier star's origin up 50 pixels and the lighter star's down 50, before the
                // common 14.
                Y0 = heavier ? 0.5 * H - (a - 1) * s + 14 : 0.5 * H + std::abs(a - 1) * s + 14;
            } else {
                s = Single(0.45 * W / (a + d));
                if (2 * s * (b + d) > H) s = Single(0.43 * H / (b + d));
                X0 = heavier ? 0.5 * W - (a - 1) * s : 0.5 * W + std::abs(a - 1) * s;
                Y0 = 0.5 * H + 14;
            }
        } else {
            const double bh = b * HF + d;
            // A rule without a case here would leave the scale at 0. The cases differ in margin
            // and in how far the origin moves off centre by the two mass fractions.
            switch (profile_.comRule) {
                case ComScaleRule::Cen:
                    if (portrait) {
                        s = Single(0.43 * H / (0.5 + d));
                        if (2 * s * bh > W) s = Single(0.45 * W / bh);
                        X0 = 0.5 * W;
                        Y0 = circular ? 0.5 * H : 0.5 * H - 0.25 * (HF - LF) * s;
                    } else {
                        s = Single(0.45 * W / (a * HF + d));
                        if (2 * s * bh > H) s = Single(0.43 * H / bh);
                        X0 = 0.5 * W + 0.5 * (HF - LF) * s;
                        Y0 = 0.5 * H + 14;
                    }
                    break;
                case ComScaleRule::HelCen:
                    if (portrait) {
                        s = Single(0.45 * H / (0.5 + d));
                        if (2 * s * bh > W) s = Single(0.45 * W / bh);
                        X0 = 0.5 * W;
                        Y0 = circular ? 0.5 * H : 0.5 * H + 14;
                    } else {
                        s = Single(0.45 * W / (0.5 + d));
                        if (2 * s * bh > H) s = Single(0.45 * H / bh);
                        X0 = 0.5 * W;
                        Y0 = 0.5 * H + 14;
                    }
                    break;
                case ComScaleRule::GeoCen:
                    if (portrait) {
                        s = Single(0.5 * H / (0.5 + d));
                        if (2 * s * bh > W) s = Single(0.5 * W / bh);
                        X0 = 0.5 * W;
                        Y0 = circular ? 0.5 * H : 0.5 * H - (HF - LF) * s;
                    } else {
                        s = Single(0.5 * W / (0.5 + d));
                        if (2 * s * bh > H) s = Single(0.5 * H / bh);
                        X0 = circular ? 0.5 * W : 0.5 * W - (HF - LF) * s;
                        Y0 = 0.5 * H + 14;
                    }
                    break;
            }
        }
        *p.scale = s;
        p.OriginX = tk::CInt(X0);
        p.OriginY = tk::CInt(Y0);
    }
    SetGlyphSizes(profile_.cenInitialGlyph);
}

// Centres the recorded motion and fills nine tenths of the tighter direction.
void ViewWindow::FitScaleToExtents() {
    if (!MeasurePanel(profile_.fitMeasure)) return;
    struct Box {
        Single maxX, maxY, minX, minY;
    };
    auto boxOf = [&](PanelKind k) -> Box {
        switch (k) {
            case PanelKind::Heavier:
                return {M.HeavierFrameMaxX, M.HeavierFrameMaxY, M.HeavierFrameMinX,
                        M.HeavierFrameMinY};
            case PanelKind::Lighter:
                return {M.LighterFrameMaxX, M.LighterFrameMaxY, M.LighterFrameMinX,
                        M.LighterFrameMinY};
            case PanelKind::Com:
                break;
        }
        return {M.ComFrameMaxX, M.ComFrameMaxY, M.ComFrameMinX, M.ComFrameMinY};
    };
    // Extents without width (never recorded) have no finite fit: the
    // initial scale stands in for it.
    for (const Panel& p : Panels) {
        const Box e = boxOf(p.kind);
        const Single dx = e.maxX - e.minX, dy = e.maxY - e.minY;
        // Written as a negation so that a NaN extent, which fails every comparison, also lands
        // here. All panels are checked before any scale is written.
        if (!(dx > 0 && dy > 0 && std::isfinite(dx) && std::isfinite(dy))) {
            SetInitialScale();
            return;
        }
    }
    const double W = PanelWidth, H = PanelHeight;
    const Single ratio = Single(PanelWidth) / Single(PanelHeight);
    const int count = int(Panels.size());
    for (int n = 0; n < count; ++n) {
        // A one-panel view ignores fitOrder, whose first entry may be 1 and would then index past
        // the single panel.
        Panel& p = Panels[count == 1 ? 0 : profile_.fitOrder[n]];
        const Box e = boxOf(p.kind);
        const Single dx = e.maxX - e.minX, dy = e.maxY - e.minY;
        const Single midX2 = e.maxX + e.minX, midY2 = e.maxY + e.minY;
        Single s;
        double X0, Y0;
        if (M.PortraitLayout) {
            // With W = 400, H = 600, dx = 2 and dy = 4 the ratio 0.67 exceeds 0.5, so height
            // decides: s = 135. For y from -3 to 1 the origin falls at 165, putting the ends at 30
            // and 570.
            s = ratio >= dx / dy ? Single(0.9 * H / dy) : Single(0.9 * W / dx);
            X0 = 0.5 * W - s * midX2 / 2;
            Y0 = 0.5 * H + s * midY2 / 2;
        } else {
            // In landscape the axes trade places: x runs along the height and y along the width,
            // so the orbit's long direction keeps the longer side.
            s = ratio >= dy / dx ? Single(0.9 * H / dx) : Single(0.9 * W / dy);
            X0 = 0.5 * W + s * midY2 / 2;
            Y0 = 0.5 * H + s * midX2 / 2;
        }
        *p.scale = s;
        p.OriginX = tk::CInt(X0);
        p.OriginY = tk::CInt(Y0);
    }
    SetGlyphSizes(false);
}

}  // namespace twinsun
