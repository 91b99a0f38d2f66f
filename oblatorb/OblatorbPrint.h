// oblatorb's print job: the host that lays the sheet out for the new figure
// and prints the planet's values line. The module and the scene are all it
// needs.
#pragma once

#include <string>

#include "oblatorb/OBLATORB_GLB.h"
#include "oblatorb/OblatorbScene.h"
#include "shared/dialogs/SingleWindowPrint.h"

namespace oblatorb {

class OblatorbPrintHost : public orv::ModuleLiveHost<OBLATORB_GLB> {
public:
    OblatorbPrintHost(OBLATORB_GLB& module, OblatorbScene& scene, tk::Form* mainWindow = nullptr);

    // Picture2: the sheet's geometry, and the scene drawn on it.
    void RestartFigure() override;
    // "(oblateness of the planet  ...,  initial distance  ...,  initial velocity  ...)".
    std::string ValuesText() const override;

private:
    OblatorbScene& scene_;
};

}  // namespace oblatorb
