// binstar's print job: the host that restarts the run for a figure drawn on the sheet as it goes and
// prints the double star's values line. The module and the scene are all
// it needs; the main window only places the dialog and is restored by it.
#pragma once

#include <string>

#include "binstar/BINSTAR_GLB.h"
#include "binstar/BinstarScene.h"
#include "shared/dialogs/SingleWindowPrint.h"

namespace binstar {

class BinstarPrintHost : public orv::ModuleLiveHost<BINSTAR_GLB> {
public:
    BinstarPrintHost(BINSTAR_GLB& module, BinstarScene& scene, tk::Form* mainWindow = nullptr);
    // Picture2: the run restarts from its initial state, on the sheet too.
    void RestartFigure() override { scene_.Picture2_GotFocus(); }
    // "(ratio of masses  ...,  transverse relative velocity  ...,  center of
    // mass velocity  ...)".
    std::string ValuesText() const override;

private:
    BinstarScene& scene_;
};

}  // namespace binstar
