// oblatorb's print host: the figure's start and the values line.
#include "oblatorb/OblatorbPrint.h"

namespace oblatorb {

OblatorbPrintHost::OblatorbPrintHost(OBLATORB_GLB& module, OblatorbScene& scene,
                                     tk::Form* mainWindow)
    : ModuleLiveHost(orv::SingleWindowProgram::Oblatorb, module, &scene.PrinterSheet, mainWindow),
      scene_(scene) {}

// Geometry comes first, then the state, then the drawing, so the redraw shows the new start and
// not the point the last run had reached.
void OblatorbPrintHost::RestartFigure() {
    scene_.Picture3_GotFocus();
    scene_.ResetState();
    scene_.RedrawScene();
}

// Rounds for print only: 0.49366 appears as 0.494, and 8 as 8.0.
std::string OblatorbPrintHost::ValuesText() const {
    return "(oblateness of the planet  " + tk::Format(M.Oblateness, "0.00#") +
           ",  initial distance  " + tk::Format(M.InitialDistance, "#0.0#") +
           ",  initial velocity  " + tk::Format(M.InitialVelocity, "0.00#") + ")";
}

}  // namespace oblatorb
