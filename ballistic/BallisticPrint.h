// ballistic's print job: the dialog's texts, and the host that hands a live
// figure to Form1 (the scene draws every step on the sheet while the job
// runs), opens and closes the trajectory file, and prints the legend and
// the values line.
#pragma once

#include <fstream>
#include <string>

#include "ballistic/BALLISTIC_AIR1.h"
#include "shared/dialogs/PrintHost.h"
#include "shared/dialogs/PrintSet.h"

namespace ballistic {

class Form1;

orv::PrintProfile BallisticPrintProfile();

class BallisticPrintHost : public orv::LivePrintHost {
public:
    explicit BallisticPrintHost(Form1& form);
    ~BallisticPrintHost() override;

    bool DecimalComma() const override { return M.DecimalComma; }
    // Begin: the figure's place on the sheet to the module, then the scene
    // re-initialised through Picture2 (drawn on the sheet too).
    void StartLiveFigure(orv::PrintSet& dlg) override;
    // Asks for the file's name, opens it and writes the header line.
    bool OpenDataFile() override;
    void CloseDataFile() override;
    void PrintLegend(orv::PrintSet& dlg) override;
    void PrintValuesLine(orv::PrintSet& dlg) override;
    // A minimised main window comes back.
    void Closed() override;

    // The header line of the trajectory file for n launches.
    static std::string HeaderLine(int launches);

private:
    Form1& form_;
    BALLISTIC_AIR1& M;
    std::ofstream file_;
};

}  // namespace ballistic
