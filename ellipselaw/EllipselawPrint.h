// ellipselaw's print job: the host that starts the figure afresh on the
// sheet through the focus picture's procedure and prints the velocity's
// values line; the texts and options are the print job's ellipselaw row.
#pragma once

#include <string>

#include "ellipselaw/ELLIPSELAW_GLB.h"
#include "ellipselaw/EllipselawScene.h"
#include "shared/dialogs/SingleWindowPrint.h"

namespace ellipselaw {

class EllipselawPrintHost : public orv::ModuleLiveHost<ELLIPSELAW_GLB> {
public:
    EllipselawPrintHost(ELLIPSELAW_GLB& module, EllipselawScene& scene,
                        tk::Form* mainWindow = nullptr)
        : ModuleLiveHost(orv::SingleWindowProgram::Ellipselaw, module, &scene.PrinterSheet,
                         mainWindow),
          scene_(scene) {}
    // Picture3: the run from its initial state, on the sheet too.
    void RestartFigure() override { scene_.Picture3_GotFocus(); }
    std::string ValuesText() const override { return M.ValuesText(); }

private:
    EllipselawScene& scene_;
};

}  // namespace ellipselaw
