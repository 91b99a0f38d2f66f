/*
 * Binds the module twice, once through the base class and once as MP under its own type, and has
 * the factories build moonpair's views, zoom windows and settings panel, each working on this
 * application.
 */
#include "moonpair/MoonpairApp.h"

#include "moonpair/MoonpairSettings.h"
#include "moonpair/MoonpairWindows.h"
#include "twinsun/TwinsunProfile.h"

namespace moonpair {

MoonpairApp::MoonpairApp(MOONPAIRL& module)
    : TwinsunApp(module, MoonpairProfile()), MP(module) {}

std::unique_ptr<twinsun::ViewWindow> MoonpairApp::MakeView(twinsun::ViewKind kind) {
    return std::make_unique<MoonpairView>(*this, kind);
}

std::unique_ptr<twinsun::ZoomWindow> MoonpairApp::MakeZoom(twinsun::ZoomKind kind) {
    return std::make_unique<MoonpairZoom>(*this, kind);
}

std::unique_ptr<twinsun::Form_Settings> MoonpairApp::MakeSettings() {
    return std::make_unique<MoonpairSettings>(*this);
}

}  // namespace moonpair
