// thrustlab's print job: the host whose Print button sets the run back to
// its start with the printing frame shown (Begin and End mark the interval,
// whose replay is drawn on the sheet), with the dialog's two frame choices
// and the dialog placed by the relative-motion window.
#pragma once

#include "shared/dialogs/SingleWindowPrint.h"
#include "thrustlab/THRUSTLAB2.h"

namespace thrustlab {

class Form_Mnv;

class ThrustlabPrintHost : public orv::ModuleLiveHost<THRUSTLAB2> {
public:
    explicit ThrustlabPrintHost(Form_Mnv& form);

    // The Print button: the interval's marks wait for Begin.
    void RestartFigure() override;
    // "&Inertial  (Geocentric)" and "Assosiated with &Station".
    bool* ExtraCheckFlag(int i) override;
    // Refused, with a message, when neither frame is ticked.
    bool MayBeginFigure() override;
    static constexpr const char* kNoFrameText = "Choose at least one frame to print.";
    tk::Form* SecondWindow() const override;

private:
    Form_Mnv& form_;
};

}  // namespace thrustlab
