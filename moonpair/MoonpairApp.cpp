#include "moonpair/MoonpairApp.h"

#include "twinsun/TwinsunProfile.h"

namespace moonpair {

namespace {

const twinsun::ProgramProfile kMoonpair = {
    .viewCaption = " Moonpair",
    .settingsCaption = " Moonpair -- Settings",
    .physicsHelp = 8,
    .howToHelp = 100,
    .views = twinsun::TwinsunViewRows(),
    .zooms = twinsun::TwinsunZoomRows(),
};

}  // namespace

const twinsun::ProgramProfile& MoonpairProfile() { return kMoonpair; }

MoonpairApp::MoonpairApp(MOONPAIRL& module) : TwinsunApp(module, kMoonpair), MP(module) {}

}  // namespace moonpair
