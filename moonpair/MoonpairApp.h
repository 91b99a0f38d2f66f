// moonpair's windows: twinsun's windows with moonpair's profile.
#pragma once

#include "moonpair/MOONPAIRL.h"
#include "shared/dialogs/Examples.h"
#include "shared/dialogs/PrintSet.h"
#include "twinsun/TwinsunApp.h"

namespace twinsun {
struct FigureTexts;
struct TrajectoryTexts;
}  // namespace twinsun

namespace moonpair {

class MoonpairApp : public twinsun::TwinsunApp {
public:
    explicit MoonpairApp(MOONPAIRL& module);
    MOONPAIRL& MP;  // the module, as moonpair's

    // The examples dialog with moonpair's files and record.
    std::unique_ptr<orv::ExamplesHost> MakeExamplesHost() override;
    orv::ExamplesProfile ExamplesProfileOf() const override;
    // The print dialog with moonpair's texts (MoonpairPrint.cpp).
    orv::PrintProfile PrintProfileOf() const override;

protected:
    // The views and zoom windows with moonpair's own procedures.
    std::unique_ptr<twinsun::ViewWindow> MakeView(twinsun::ViewKind kind) override;
    std::unique_ptr<twinsun::ZoomWindow> MakeZoom(twinsun::ZoomKind kind) override;
    std::unique_ptr<twinsun::Form_Settings> MakeSettings() override;
};

// moonpair's captions, help topics and window rows (MoonpairProfile.cpp).
const twinsun::ProgramProfile& MoonpairProfile();
// The printed figure's and the trajectory file's texts (MoonpairPrint.cpp).
const twinsun::FigureTexts& MoonpairFigureTexts();
const twinsun::TrajectoryTexts& MoonpairTrajectoryTexts();

}  // namespace moonpair
