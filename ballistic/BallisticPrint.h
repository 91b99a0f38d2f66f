// ballistic's print job: the host that restarts the scene for a figure drawn on the sheet as it runs,
// names the legend by the launches shown, heads the trajectory file with a
// column group per launch and prints the launches' values line.
#pragma once

#include <string>
#include <vector>

#include "ballistic/BALLISTIC_AIR1.h"
#include "shared/dialogs/SingleWindowPrint.h"

namespace ballistic {

class Form1;

class BallisticPrintHost : public orv::ModuleLiveHost<BALLISTIC_AIR1> {
public:
    explicit BallisticPrintHost(Form1& form);
    // Picture2: the scene re-initialised, drawn on the sheet too.
    void RestartFigure() override;
    // "(initial height  ...,  angle  ...,  velocity  ...)" of the launches
    // run so far, four at the most.
    std::string ValuesText() const override;
    // One launch or more, or the envelope of a family.
    orv::LegendTexts Legend(int lineThickness) const override;
    std::vector<std::string> HeaderItems() const override;

    // The header line of the trajectory file for n launches.
    static std::string HeaderLine(int launches);

private:
    static std::vector<std::string> HeaderOf(int launches);

    Form1& form_;
};

}  // namespace ballistic
