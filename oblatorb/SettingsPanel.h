// oblatorb's hidden input panel Panel_Settings inside the main picture: the
// planet's oblateness, the initial distance and velocity, each a box with
// its bar, the live characteristic velocities and apsides, Ok, Default and
// Help.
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

    // The panel's size in twips.
    static constexpr double kWidth = 5160, kHeight = 4700;

    // ---- handlers -------------------------------------------------------------
    // The bars at r0 = 8, b = 0.5, V = 0.55 (each bar writes its box, each
    // box sets its value).
    void SetDefaults();
    void Command_Default_Click() { SetDefaults(); }
    void Command_Ok_Click();
    void Command_Help_Click();
    // The three velocities from b and r0, then the velocity's read-outs.
    void ShowCharacteristicVelocities();
    // The apsides for V, or hidden when V is not between the minimal and the
    // escape velocity.
    void Text_Velocity_Change();
    // Input: the bars at the module's values (their boxes follow), the exact
    // values kept.
    void ShowModuleValues();
    // An example's bars and texts; the texts decide the values.
    void ShowExample(int index);
    // The velocity's bar where Ok put a corrected velocity (its box and the
    // value follow).
    void SetVelocityBar(int bar);
    // The bars' GotFocus: the velocity's rewrites its box (and so the value)
    // from the bar; the distance's and the oblateness's hide the apsides.
    void Scroll_Velocity_GotFocus();
    void Scroll_Distance_GotFocus() { HideDistances(); }
    void Scroll_Oblat_GotFocus() { HideDistances(); }

    // ---- controls (the design's names) -----------------------------------------
    orv::BoundedInput& Input(PanelInput i) { return *Inputs[std::size_t(i)]; }
    tk::TextBox *Text_Oblat, *Text_Distance, *Text_Velocity;
    tk::ScrollBar *Scroll_Oblat, *Scroll_Distance, *Scroll_Velocity;
    tk::Label *Label_circ, *Label_esc, *Label_min, *Label_M, *Label_MinDist, *Label_MaxDist;
    tk::CommandButton *Command_Ok, *Command_Default, *Command_Help;

private:
    void BuildControls();
    void WireInputs();
    void HideDistances();
    // The bar at a position; its Change rewrites the box also when it is
    // there already.
    static void PutBar(orv::BoundedInput& input, int bar);

    Form1& form_;
    OBLATORB_GLB& M;
};

}  // namespace oblatorb
