/*
 * Builds the settings, view and zoom windows on first use and keeps each in its own slot, so later
 * calls return the same window. The app registers itself with the module as Windows while it
 * lives. ChosenView turns the module's view flags into a window, and ApplyPictureColors passes the
 * module's colours on to the windows.
 */
#include "twinsun/TwinsunApp.h"

#include "toolkit/Forms.h"
#include "toolkit/Picture.h"
#include "twinsun/Form_Settings.h"
#include "twinsun/TwinsunProfile.h"
#include "twinsun/ViewWindow.h"
#include "twinsun/ZoomWindow.h"

namespace twinsun {

TwinsunApp::TwinsunApp(TWINSUN1& module) : TwinsunApp(module, TwinsunProfile()) {}

TwinsunApp::TwinsunApp(TWINSUN1& module, const ProgramProfile& profile)
    : M(module), profile_(profile) {
    M.Windows = this;
}

TwinsunApp::~TwinsunApp() {
    // Another app may have registered since; its entry must stay.
    if (M.Windows == this) M.Windows = nullptr;
}

Form_Settings& TwinsunApp::Settings() {
    if (!settings_) settings_ = MakeSettings();
    return *settings_;
}

ViewWindow& TwinsunApp::View(ViewKind kind) {
    auto& slot = views_[int(kind)];
    if (!slot) slot = MakeView(kind);
    return *slot;
}

ZoomWindow& TwinsunApp::Zoom(ZoomKind kind) {
    auto& slot = zooms_[int(kind)];
    if (!slot) slot = MakeZoom(kind);
    return *slot;
}

std::unique_ptr<Form_Settings> TwinsunApp::MakeSettings() {
    return std::make_unique<Form_Settings>(*this);
}

std::unique_ptr<ViewWindow> TwinsunApp::MakeView(ViewKind kind) {
    return std::make_unique<ViewWindow>(*this, kind);
}

std::unique_ptr<ZoomWindow> TwinsunApp::MakeZoom(ZoomKind kind) {
    return std::make_unique<ZoomWindow>(*this, kind);
}

// Empties the slot without deleting, so the next Zoom call for this kind builds a new window.
void TwinsunApp::ReleaseZoom(ZoomKind kind) {
    // The window is deleted by its own deferred delete.
    (void)zooms_[int(kind)].release();
}

// The first flag set wins and its window is built if needed; with no flag set there is no view.
ViewWindow* TwinsunApp::ChosenView() {
    const bool flags[6] = {M.HelioViewChosen,  M.PlanetViewChosen,  M.CenViewChosen,
                           M.HelCenViewChosen, M.HelGeoViewChosen, M.GeoCenViewChosen};
    for (int i = 0; i < 6; ++i)
        if (flags[i]) return &View(ViewKind(i));
    return nullptr;
}

// Goes through Zoom and View, so it also creates those windows that do not exist yet.
void TwinsunApp::ApplyPictureColors() {
    // The design's order: the zoom windows first, then the views' panels.
    Zoom(ZoomKind::Heavier).SetPictureColors(M.EndRingColor, M.BackgroundColor);
    Zoom(ZoomKind::Lighter).SetPictureColors(M.EndRingColor, M.BackgroundColor);
    static constexpr ViewKind order[] = {ViewKind::Cen,    ViewKind::Helio,  ViewKind::Planet,
                                         ViewKind::HelGeo, ViewKind::HelCen, ViewKind::GeoCen};
    for (ViewKind k : order) {
        for (tk::Picture* pic : View(k).Pictures()) {
            pic->ForeColor = M.EndRingColor;
            pic->SetBackColor(M.BackgroundColor);
        }
    }
}


}  // namespace twinsun
