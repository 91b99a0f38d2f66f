// thrustlab's hidden settings panel Panel_Settings on the main picture: the
// station's height, the maximal height shown, the impulse, the maneuver's
// time, the atmosphere and its drag, each in natural or SI units with the
// value in the other units beside it; the units, the impulse's direction,
// the list of ordered maneuvers with Add, Remove, Clear, Default and Ok.
#pragma once

#include <array>

#include "shared/views/InputPanel.h"
#include "thrustlab/ThrustlabInputs.h"
#include "toolkit/Controls.h"

namespace thrustlab {

class Form_Mnv;

class SettingsPanel : public orv::InputPanel {
    Q_OBJECT
public:
    SettingsPanel(Form_Mnv& form, THRUSTLAB2& module, QWidget* parent);
    ~SettingsPanel() override;

    static constexpr double kWidth = 8520, kHeight = 4380;

    // FillSettingsPanel: the module's values into the bars and boxes, the
    // values kept exactly (the list is the run's).
    void FillSettingsPanel();
    // Units switched: the boxes rewritten from the bars, the labels, the list.
    void Option_Units_Click();
    void Option_Direction_Click(int index);
    int CheckedDirection() const;
    // The height bar left: the maximal height raised to h, or, with drag on,
    // a station at or below the atmosphere's height put at 2 H, with a warning.
    void Scroll_Height_LostFocus();

    orv::BoundedInput& Input(PanelInput i) { return *Inputs[std::size_t(i)]; }
    tk::TextBox *Text_Height, *Text_MaxHeight, *Text_Velocity, *Text_Atmosphere,
        *Text_Resistance, *Text_Time;
    tk::ScrollBar* Scroll_Height;
    tk::Label *Label_Height, *Label_MaxHeight, *Label_Velocity, *Label_Atmosphere;
    tk::OptionButton *Option_Natural, *Option_SI;
    std::array<tk::OptionButton*, 4> Option_Direction{};
    tk::Label* Label10 = nullptr;
    tk::ListBox* List1 = nullptr;
    tk::CommandButton *Command_Add, *Command_Remove, *Command_Clear, *Command_Default,
        *Command_Ok;

protected:
    // Label10's Click.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildControls();
    void WireInputs();
    // The labels in the other units after a value changed.
    void ShowLabels(PanelInput changed);
    // The lost-focus rule of the station's height besides its range: the
    // maximal height raised to it; true when it was raised.
    bool HeightAccepted();

    Form_Mnv& form_;
    THRUSTLAB2& M;
    bool filling_ = false;
    // The SI impulse row: its warning names the circular speed at h.
    orv::BoundedRow siVelocity_;
    std::string siVelocityMessage_;
};

}  // namespace thrustlab
