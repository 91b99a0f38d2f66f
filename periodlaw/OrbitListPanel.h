// The orbit list panel Panel_Settings of periodlaw's list windows, one class
// on the kit's input panel with a placement row per window: the input box
// and bar re-ranged by the input quantity, the derived read-outs, the list
// of orbits kept sorted by the list model, and Ok, Add, Remove, Default.
#pragma once

#include <functional>

#include "periodlaw/OrbitList.h"
#include "shared/views/InputPanel.h"

namespace periodlaw {

struct PanelPlace;

class OrbitListPanel : public orv::InputPanel {
    Q_OBJECT
public:
    // The list lives in the window's scene; listChanged tells it of an edit.
    OrbitListPanel(orv::SingleWindow& frame, QWidget* parent, Window which, OrbitList& list,
                   QWidget* enterTarget);

    const Window Which;
    OrbitList& List;

    // ---- the current input ---------------------------------------------------------
    InputQuantity Quantity;
    Orbit Input;
    bool Changed = true;  // the input changed since the last Add

    // ---- what the window gives --------------------------------------------------------
    std::function<void()> OkClicked;
    std::function<void()> ListChanged;  // after an Add, a Remove or a loader
    std::function<void()> LoadDefaults;  // the window's default list
    std::function<void(bool)> LaunchChosen;  // Form_ARsim: all at once (true) or not

    // ---- controls (the design's names) ---------------------------------------------------
    orv::BoundedInput* First = nullptr;  // Text_Velocity / Text_Semiaxis and its bar
    orv::BoundedInput* Eccs = nullptr;   // Text_Eccs and Scroll_Eccs (arbitrary orbits)
    tk::Label *Label_Up = nullptr, *Label_Up1 = nullptr;
    tk::OptionButton *Option_Sim = nullptr, *Option_Seq = nullptr;
    tk::Label *Label_Input = nullptr, *Label_Left = nullptr, *Label_Left1 = nullptr,
              *Label_Right = nullptr, *Label_Right1 = nullptr, *Label5 = nullptr;
    tk::ListBox* List1 = nullptr;
    tk::CommandButton *Command_Ok = nullptr, *Command_Add = nullptr, *Command_Remove = nullptr,
                      *Command_Default = nullptr;

    // ---- handlers ---------------------------------------------------------------------------
    // An input-quantity item: relabels and re-ranges when it is a new one.
    void ChooseQuantity(InputQuantity q);
    // Change Orbits: the box and read-outs from the current input, the panel shown.
    void ShowPanel();
    void Command_Add_Click();
    void Command_Remove_Click();
    void Command_Default_Click();
    void List1_Click();
    // The list's lines rewritten from the model.
    void RewriteList();

private:
    void ShowDerived();
    // The box or bar written by the program: no change of the input's own.
    template <class F>
    void Quietly(F f) {
        const bool was = quiet_;
        quiet_ = true;
        f();
        quiet_ = was;
    }
    void BuildEccentricity(const PanelPlace& p);
    void BuildLaunchOptions(const PanelPlace& p);
    double typed_ = 0, typedE_ = 0;
    bool quiet_ = false;
};

}  // namespace periodlaw
