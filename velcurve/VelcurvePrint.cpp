// velcurve's print host: the figure's restart, the legend and the values line.
#include "velcurve/VelcurvePrint.h"

namespace velcurve {

VelcurvePrintHost::VelcurvePrintHost(VELCURVE_GLB& module, VelcurveScene& scene,
                                     tk::Form* mainWindow)
    : orv::ModuleLiveHost<VELCURVE_GLB>(orv::SingleWindowProgram::Velcurve, module,
                                        &scene.PrinterSheet, mainWindow),
      scene_(scene) {}

orv::LegendTexts VelcurvePrintHost::Legend(int lineThickness) const {
    orv::LegendTexts texts = orv::ModuleLiveHost<VELCURVE_GLB>::Legend(lineThickness);
    if (!(M.InitialVelocity < 1.4))
        texts.first = "Trajectory in space and velocity vectors (left), hodograph of the "
                      "velocity vector (right)";
    return texts;
}

std::string VelcurvePrintHost::ValuesText() const {
    return "(transverse initial velocity equals " + tk::Format(M.InitialVelocity, "#0.0#") +
           " units of the circular velocity)";
}

}  // namespace velcurve
