// oblatorb's input panel Panel_Settings inside the picture: the oblateness,
// the initial distance and the initial velocity, each a box with its bar,
// the characteristic velocities and distances as the user types, Ok,
// Default and Help.
#pragma once

#include "oblatorb/OBLATORB_GLB.h"
#include "oblatorb/OblatorbInputs.h"
#include "shared/views/InputPanel.h"
#include "toolkit/Controls.h"

namespace oblatorb {

class Form1;

class SettingsPanel : public orv::InputPanel {
    Q_OBJECT
public:
    SettingsPanel(Form1& form, OBLATORB_GLB& module, QWidget* parent);
    ~SettingsPanel() override;

    static constexpr double kWidth = 5280, kHeight = 4920;

    // SetDefaults: the bars at 10000, 8000 and 5500 (b 0.5, r0 8, V 0.55).
    void SetDefaults();
    // The bars and boxes at the module's values, kept exactly.
    void ShowValues();
    // The velocity's bar and box at the module's (corrected) value.
    void ShowVelocity();
    // ShowCharacteristicVelocities with the other apsis.
    void ShowCharacteristicVelocities();
    void Command_Ok_Click();

    orv::BoundedInput& Input(PanelInput i) { return *Inputs[std::size_t(i)]; }
    tk::TextBox *Text_Oblat = nullptr, *Text_Distance = nullptr, *Text_Velocity = nullptr;
    tk::ScrollBar *Scroll_Oblat = nullptr, *Scroll_Distance = nullptr, *Scroll_Velocity = nullptr;
    tk::Label *Label_circ = nullptr, *Label_esc = nullptr, *Label_min = nullptr,
              *Label_M = nullptr, *Label_MinDist = nullptr, *Label_MaxDist = nullptr;
    tk::CommandButton *Command_Ok = nullptr, *Command_Default = nullptr, *Command_Help = nullptr;

private:
    void BuildControls();

    Form1& form_;
    OBLATORB_GLB& M;
};

}  // namespace oblatorb
