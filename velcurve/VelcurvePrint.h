// velcurve's print job: the host that starts the run again for a figure
// drawn on the sheet as it goes, its legend that follows the kind of orbit
// and its values line. The module and the scene are all it needs.
#pragma once

#include <string>

#include "shared/dialogs/SingleWindowPrint.h"
#include "velcurve/VELCURVE_GLB.h"
#include "velcurve/VelcurveScene.h"

namespace velcurve {

class VelcurvePrintHost : public orv::ModuleLiveHost<VELCURVE_GLB> {
public:
    VelcurvePrintHost(VELCURVE_GLB& module, VelcurveScene& scene, tk::Form* mainWindow = nullptr);

    // Picture3: the run starts again, laid out on the sheet too.
    void RestartFigure() override { scene_.Picture3_GotFocus(); }
    // "Orbit in space ..." below the escape velocity, "Trajectory in space ..." above.
    orv::LegendTexts Legend(int lineThickness) const override;
    // "(transverse initial velocity equals ... units of the circular velocity)".
    std::string ValuesText() const override;

private:
    VelcurveScene& scene_;
};

}  // namespace velcurve
