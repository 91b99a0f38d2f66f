// binstar's hidden input panel Panel_Settings on the main picture: the mass
// ratio, the transverse velocity, the centre of mass's speed and direction,
// each a box with its bar, the choice of the reference frame, Default and Ok.
#pragma once

#include <array>

#include "binstar/BINSTAR_GLB.h"
#include "binstar/BinstarInputs.h"
#include "shared/views/InputPanel.h"
#include "toolkit/Controls.h"

namespace binstar {

class Form1;

class SettingsPanel : public orv::InputPanel {
    Q_OBJECT
public:
    SettingsPanel(Form1& form, BINSTAR_GLB& module, QWidget* parent);
    ~SettingsPanel() override;

    // The panel's size in twips.
    static constexpr double kWidth = 3960, kHeight = 5100;

    // ---- handlers -------------------------------------------------------------
    // SetDefaults: the centre-of-mass frame, Bright Head off, the bars at
    // their defaults (each bar writes its box, each box sets its value).
    void SetDefaults();
    void Command_Default_Click() { SetDefaults(); }
    void Command_Ok_Click();
    void Option_Center_Click();
    void Option_Arbitrary_Click();
    // The option buttons from the frame flag.
    void MirrorFrame();

    // ---- controls (the design's names) -----------------------------------------
    // The inputs (InputPanel's Inputs) in PanelInput's order.
    orv::BoundedInput& Input(PanelInput i) { return *Inputs[std::size_t(i)]; }
    tk::TextBox *Text_Mass, *Text_Velocity, *Text_Velcen, *Text_Angle;
    tk::ScrollBar *Scroll_Mass, *Scroll_Velocity, *Scroll_Velcen, *Scroll_Angle;
    tk::OptionButton *Option_Center, *Option_Arbitrary;
    tk::CommandButton *Command_Ok, *Command_Default;

private:
    void BuildControls();
    void WireInputs();

    Form1& form_;
    BINSTAR_GLB& M;
};

}  // namespace binstar
