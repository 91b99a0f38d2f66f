// The views' display options, zoom, frame switching, zoom-window items,
// Print, Examples and Settings.
#include <algorithm>
#include <cmath>
#include <string>

#include "shared/dialogs/Examples.h"
#include "shared/dialogs/PrintSet.h"
#include "toolkit/platform.h"
#include "twinsun/Form_Settings.h"
#include "twinsun/ViewWindow.h"
#include "twinsun/ZoomWindow.h"

namespace twinsun {

namespace {

bool& ViewFlag(TWINSUN1& M, ViewKind k) {
    switch (k) {
        case ViewKind::Helio: return M.HelioViewChosen;
        case ViewKind::Planet: return M.PlanetViewChosen;
        case ViewKind::Cen: return M.CenViewChosen;
        case ViewKind::HelCen: return M.HelCenViewChosen;
        case ViewKind::HelGeo: return M.HelGeoViewChosen;
        case ViewKind::GeoCen: break;
    }
    return M.GeoCenViewChosen;
}

constexpr ZoomKind kZooms[] = {ZoomKind::Lighter, ZoomKind::Heavier};

FrameItem FrameItemTo(const ViewProfile& v, ViewKind target) {
    for (const FrameItem& f : v.frameItems)
        if (f.target == target) return f;
    return {"", target};
}

ZoomItem ZoomItemOf(const ViewProfile& v, ZoomKind kind) {
    for (const ZoomItem& z : v.zoomItems)
        if (z.caption && z.kind == kind) return z;
    return {.kind = kind};
}

}  // namespace

// ---- display options ------------------------------------------------------------

void ViewWindow::Mnu_Dark_Click() {
    if (profile_.darkSkyPauses) PauseIfRunning();
    M.DarkSkyOn = Mnu_Dark->isChecked();
    M.ApplySkyColors();
    DrawStaticFigure();
    for (ZoomKind k : kZooms)
        if (ZoomShown(app_, k)) app_.Zoom(k).RedrawWindow();
}

void ViewWindow::Mnu_Stars_Click() { M.StarsOn = Mnu_Stars->isChecked(); }

void ViewWindow::Mnu_Head_Click() {
    M.BrightHead = Mnu_Head->isChecked();
    DrawStaticFigure();
    if (profile_.twoPanel) return;
    // Shown or not: the heavier star's window shows itself when redrawn.
    if (M.LighterWindowOn) app_.LighterZoom().RedrawWindow();
    if (M.HeavierWindowOn) app_.HeavierZoom().RedrawWindow();
}

void ViewWindow::Mnu_Oscul_Click() { M.OsculatingOrbitOn = Mnu_Oscul->isChecked(); }

void ViewWindow::Mnu_Traces_Click() { M.TracesOn = Mnu_Traces->isChecked(); }

void ViewWindow::Mnu_Thick_Click() { M.CurveWidth = Mnu_Thick->isChecked() ? 2 : 1; }

// ---- zoom -----------------------------------------------------------------------------

// The panels' scales grow or shrink about their origins; the glyph sizes
// follow the first panel's scale.
void ViewWindow::ZoomView(double z) {
    for (Panel& p : Panels) *p.scale = Single(double(*p.scale) * z);
    const double s1 = *Panels[0].scale;
    const Integer R = std::clamp<Integer>(tk::CInt(0.07 * s1), 8, 12);
    M.HeavierRadiusPx = R;
    M.HeavierRingPx = Integer(R - 1);
    SetLighterGlyphSizes(R, s1);
    if (profile_.zoomSetsRays) {
        RayOuterPx = Integer(2 * R);
        DiagOuterPx = tk::CInt(1.4 * R);
        DiagInnerPx = tk::CInt(0.5 * DiagOuterPx);
    }
    // The static figure clears the panels, so no glyph of the old size is
    // left; the zoom windows erase their planet as they drew it.
    DrawStaticFigure();
    for (ZoomKind k : kZooms) {
        if (profile_.zoomRedrawsZoomWindows) {
            if (ZoomShown(app_, k)) app_.Zoom(k).RedrawWindow();
        } else if (ZoomVisible(app_, k)) {
            app_.Zoom(k).CaptionWindow();
        }
    }
}

void ViewWindow::Mnu_In_Click() { ZoomView(1.25); }

void ViewWindow::Mnu_Out_Click() { ZoomView(0.8); }

void ViewWindow::Mnu_Rescale_Click() {
    FitScaleToExtents();
    DrawStaticFigure();
}

// ---- frames and zoom windows ------------------------------------------------------------

void ViewWindow::SwitchToView(ViewKind target) {
    if (target == kind_) return;
    PauseIfRunning();
    hide();
    ViewFlag(M, kind_) = false;

    const bool toTwoPanel = app_.Profile().View(target).twoPanel;
    if (!profile_.twoPanel) {
        if (target == ViewKind::GeoCen) {
            HideZoomWindows();
        } else if (toTwoPanel) {
            if (!FrameItemTo(profile_, target).keepsHeavierWindowOn) M.HeavierWindowOn = false;
            if (app_.ZoomExists(ZoomKind::Heavier)) app_.HeavierZoom().hide();
            M.LighterWindowOn = false;
            if (app_.ZoomExists(ZoomKind::Lighter)) app_.LighterZoom().hide();
        }
    } else if (toTwoPanel && profile_.leavingHidesZooms) {
        HideZoomWindows();
    }

    ViewFlag(M, target) = true;
    app_.View(target).ShowView();
}

// The item has flipped its check: a check shows the window, none hides it.
// A running view goes on running.
void ViewWindow::ZoomWindowItem(ZoomKind k, QAction* item) {
    if (!item->isChecked()) {
        if (app_.ZoomExists(k)) app_.Zoom(k).hide();
    } else {
        ZoomWindow& z = app_.Zoom(k);
        z.ShowWindow();
        if (ZoomItemOf(profile_, k).scales) z.ScaleWindow();
        z.RedrawWindow();
    }
    (k == ZoomKind::Lighter ? M.LighterWindowOn : M.HeavierWindowOn) = item->isChecked();
}

void ViewWindow::Mnu_Geo_Click() {
    if (Mnu_Geo) ZoomWindowItem(ZoomKind::Lighter, Mnu_Geo);
}

void ViewWindow::Mnu_Hel_Click() {
    if (Mnu_Hel) ZoomWindowItem(ZoomKind::Heavier, Mnu_Hel);
}

// ---- print, examples, settings ------------------------------------------------------------

void ViewWindow::Mnu_Print_Click() {
    if (profile_.twoPanel) {
        // Printing needs a single frame; the run goes on.
        M.ShowPrintInfo();
        return;
    }
    PauseIfRunning();
    if (M.TickCount < 0) {
        tk::MsgBox("For the reversed motion, the program does not print out the trajectories.",
                   tk::vbInformation, "Warning");
        return;
    }
    const PrintInterval reached = PrintIntervalReached();
    std::string q;
    if (reached.years) {
        q = std::string("The hard copy will display the trajectory of motion for the time ") +
            "interval of " + reached.text + " (up to " +
            "the current time of the simulation).  Does this time interval " + "satisfy you?";
    } else {
        q = std::string("To print out the trajectory, you should first perform the ") +
            "simulation of motion " +
            "during the time interval which you would like to be displayed on the hard copy " +
            "(this is necessary for determination of the scales), and only then click " +
            "on the menu item <Print>.  Presently you have performed the simulation " +
            "only for " + reached.text + ".  Does this time interval " + "satisfy you?";
    }
    if (tk::MsgBox(q, tk::vbYesNo + tk::vbQuestion, "Print job") != tk::vbYes) return;
    M.TargetYear = reached.years ? reached.year : 0;
    M.TargetMonth = reached.month;
    M.TargetTick = M.TickCount;
    // The figure's frame: this view's flag alone (a figure printed before
    // cleared it while Form_Cen stayed shown).
    for (ViewKind k : AllViews) ViewFlag(M, k) = k == kind_;

    if (profile_.printHidesView) hide();
    orv::PrintSet& dlg = app_.PrintDialog();
    dlg.ShowForPrint();
    // Without a printer the dialog stays hidden: the way back is the one its
    // close takes, so a window is always left to the user.
    if (!dlg.isVisible() && !isVisible()) {
        M.CheckViewChosen();
        app_.Settings().ShowPanel();
    }
}

ViewWindow::PrintInterval ViewWindow::PrintIntervalReached() const {
    // The revolutions elapsed since the start.
    const double x = double(M.TickCount) / std::max<Integer>(1, M.TicksPerMonth) /
                     std::max<Integer>(1, M.MonthsPerYear);
    if (M.YearCount != 0)
        return {true, tk::Format(x, "#0.0") + " revolutions", M.YearCount, M.MonthCount};
    return {false, "a " + tk::Format(x, "0.0") + " portion of one revolution", M.YearCount,
            M.MonthCount};
}

void ViewWindow::Mnu_Examples_Click() {
    PauseIfRunning();
    HideZoomWindows();
    hide();
    app_.ExamplesDialog().ShowDialog();
}

void ViewWindow::Mnu_Settings_Click() {
    PauseIfRunning();
    if (profile_.twoPanel) HideZoomWindows();
    app_.Settings().ShowPanel();
}

}  // namespace twinsun
