// oblatorb's print job: the host that starts the figure on the sheet from
// the initial conditions and prints the planet's and the start's values.
#pragma once

#include <string>

#include "oblatorb/OBLATORB_GLB.h"
#include "oblatorb/OblatorbScene.h"
#include "shared/dialogs/SingleWindowPrint.h"

namespace oblatorb {

class OblatorbPrintHost : public orv::ModuleLiveHost<OBLATORB_GLB> {
public:
    OblatorbPrintHost(OBLATORB_GLB& module, OblatorbScene& scene, tk::Form* mainWindow = nullptr);
    // Begin: the sheet's geometry and a new start, so the figure on paper
    // has its planet, axes and apsides and its trace starts at the satellite.
    void RestartFigure() override;
    // "(oblateness of the planet  ...,  initial distance  ...,  initial
    // velocity  ...)".
    std::string ValuesText() const override;

private:
    OblatorbScene& scene_;
};

}  // namespace oblatorb
