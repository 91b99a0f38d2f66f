// ballistic's hidden launch panel on the sky picture: the six inputs of a
// launch and of the atmosphere, each a box with its bar, the units, the mode
// and scaling checks, the list of launches with Add, Remove, Default, Ok and
// Rescale, and the orbit read-outs of the launch being edited.
#pragma once

#include <array>

#include "ballistic/BALLISTIC_AIR1.h"
#include "ballistic/LaunchInputs.h"
#include "shared/views/InputPanel.h"
#include "toolkit/Controls.h"

namespace ballistic {

class Form1;

class LaunchPanel : public orv::InputPanel {
    Q_OBJECT
public:
    LaunchPanel(Form1& form, BALLISTIC_AIR1& module, QWidget* parent);
    ~LaunchPanel() override;

    // The panel's design size in twips.
    static constexpr double kWidth = 5040, kHeight = 6420;

    // ---- procedures -------------------------------------------------------------
    void FillLaunchPanel();
    void ShowOrbitParameters();
    // Launched edits since the last Add: Add acts only then (and is enabled).
    bool LaunchEdited = true;
    void SetLaunchEdited();

    // ---- handlers -----------------------------------------------------------------
    void Command_Add_Click();
    void Command_Remove_Click();
    void Command_Default_Click();
    void Command_Ok_Click();
    void Command_Rescale_Click();
    void Option_SI_Click();
    void Option_Natural_Click();
    void List1_Click();
    void Check_Sequential_Click();
    void Check_Autoscaling_Click();

    // ---- controls (the design's names) ---------------------------------------------
    // The inputs (InputPanel's Inputs) in PanelInput's order.
    orv::BoundedInput& Input(PanelInput i) { return *Inputs[std::size_t(i)]; }
    tk::TextBox *Text_Lattitude, *Text_Height, *Text_Velocity, *Text_Angle, *Text_Resistance,
        *Text_Atmosphere;
    tk::ScrollBar *Scroll_Lattitude, *Scroll_Height, *Scroll_Velocity, *Scroll_Angle,
        *Scroll_Resistance, *Scroll_Atmosphere;
    tk::Label *Label_Height, *Label_Velocity, *Label_Atmosphere;
    tk::Label *Label_Major, *Label_Apogee, *Label_Perigee, *Label_Period, *Label_PeriodUnits;
    tk::OptionButton *Option_Natural, *Option_SI;
    tk::CheckBox *Check_Sequential, *Check_Autoscaling;
    tk::CommandButton *Command_Add, *Command_Remove, *Command_Default, *Command_Ok,
        *Command_Rescale;
    tk::ListBox* List1;

private:
    void BuildControls();
    void WireInputs();

    Form1& form_;
    BALLISTIC_AIR1& M;
};

}  // namespace ballistic
