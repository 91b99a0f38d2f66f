// thrustlab's print host: the start of a job, the frame choices, the place.
#include "thrustlab/ThrustlabPrint.h"

#include "thrustlab/Form_Mnv.h"
#include "thrustlab/Form_Rel.h"
#include "toolkit/platform.h"

namespace thrustlab {

// Connects the shared print dialog to thrustlab's module: the two extra boxes get pointers
// straight to PrintInertial and PrintRelative, MayBeginFigure refuses while both are off, and
// RestartFigure sets PrintingActive before it calls Picture2_GotFocus.
ThrustlabPrintHost::ThrustlabPrintHost(Form_Mnv& form)
    : ModuleLiveHost(orv::SingleWindowProgram::Thrustlab, form.M, &form.Scene().PrinterSheet,
                     &form),
      form_(form) {}

void ThrustlabPrintHost::RestartFigure() {
    M.PrintingActive = true;
    form_.Run().Picture2_GotFocus();
}

bool* ThrustlabPrintHost::ExtraCheckFlag(int i) {
    if (i == 0) return &M.PrintInertial;
    if (i == 1) return &M.PrintRelative;
    return nullptr;
}

bool ThrustlabPrintHost::MayBeginFigure() {
    if (M.PrintInertial || M.PrintRelative) return true;
    const std::string& caption = Row().caption;  // " Thrustlab -- Print Job"
    // The title drops the caption's leading blanks, so the caption must hold a nonblank character.
    tk::MsgBox(kNoFrameText, tk::vbExclamation, caption.substr(caption.find_first_not_of(' ')));
    return false;
}

tk::Form* ThrustlabPrintHost::SecondWindow() const {
    return form_.RelWindowExists() ? &form_.RelWindow() : nullptr;
}

}  // namespace thrustlab
