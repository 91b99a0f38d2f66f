// binstar's print host: the run's restart for the figure and the values line.
#include "binstar/BinstarPrint.h"

#include <cmath>

namespace binstar {

BinstarPrintHost::BinstarPrintHost(BINSTAR_GLB& module, BinstarScene& scene, tk::Form* mainWindow)
    : ModuleLiveHost(orv::SingleWindowProgram::Binstar, module, &scene.PrinterSheet, mainWindow),
      scene_(scene) {}

std::string BinstarPrintHost::ValuesText() const {
    double Vx = 0, Vy = 0;
    M.CenterVelocity(Vx, Vy);
    // The speed in use is 0 in the centre-of-mass frame; otherwise the line
    // quotes the speed as entered.
    const double inUse = std::hypot(Vx, Vy);
    const double shown = inUse > 0 ? M.CenterVelocityInput : inUse;
    return "(ratio of masses  " + tk::Format(M.MassRatio, "0.00#") +
           ",  transverse relative velocity  " + tk::Format(M.RelativeVelocity, "#0.0#") +
           ",  center of mass velocity  " + tk::Format(shown, "0.00#") + ")";
}

}  // namespace binstar
