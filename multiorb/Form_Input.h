// The initial-configuration window: the fields of one planet with their
// bars, the unperturbed orbit of the fields' planet, the list of the
// system's planets with its commands, the frames to display and a preview
// of the system. OK accepts the system and opens the view of the frames.
#pragma once

#include <QAction>
#include <QMenu>
#include <array>
#include <functional>

#include "multiorb/InputRules.h"
#include "multiorb/InputTable.h"
#include "multiorb/MULTIORB.h"
#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/Picture.h"

namespace multiorb {

class MultiorbApp;

class Form_Input : public tk::Form {
    Q_OBJECT
public:
    explicit Form_Input(MultiorbApp& app);
    ~Form_Input() override;

    // The Examples menu's target (the examples dialog).
    std::function<void()> ShowExamples;

    // ---- life cycle -------------------------------------------------------
    void Form_Load();      // once, when the window is first used
    // Shows the window in front in the normal state and runs the activation.
    void ShowInput();
    void Form_Activate();
    bool Form_QueryUnload(tk::CloseReason reason);

    // ---- handlers ---------------------------------------------------------
    void Text_Change(InputRow row);
    // The check of a field the focus left; true when it warned (the focus
    // is then back on the field).
    bool Text_LostFocus(InputRow row);
    void Text_KeyPress(InputRow row, int& key);
    void Scroll_Change(InputRow row);
    void List1_Click();
    void List1_DblClick();
    void Command_Add_Click();
    void Command_Remove_Click();
    void Command_MoveUp_Click();
    void Command_Clear_Click();
    void Command_Ok_Click();
    void Check_Click();  // any of the three frame checks
    void Mnu_Exit_Click();
    void Mnu_Examples_Click();
    void Mnu_Help_Click();
    void Mnu_Close_Click();

    // ---- preview ----------------------------------------------------------
    void FitPreview();
    void DrawPreview();
    void RefillList();
    void ShowOrbitLabels();

    tk::TextBox* Box(InputRow row) const { return boxes_[row]; }
    tk::ScrollBar* Bar(InputRow row) const { return bars_[row]; }
    double& Value(InputRow row);

    // ---- window state -----------------------------------------------------
    PreviewFit Preview;
    bool AddAllowed = false;
    bool MovedUp = false;
    bool StarRadiusChanged = false;
    double StarRadiusAtActivation = 0;

    // ---- controls ---------------------------------------------------------
    tk::TextBox* Text_Mass = nullptr;
    tk::TextBox* Text_Distance = nullptr;
    tk::TextBox* Text_Position = nullptr;
    tk::TextBox* Text_Velocity = nullptr;
    tk::TextBox* Text_Angle = nullptr;
    tk::TextBox* Text_Radius = nullptr;
    tk::TextBox* Text_SunRadius = nullptr;
    tk::ScrollBar* Scroll_Mass = nullptr;
    tk::ScrollBar* Scroll_Distance = nullptr;
    tk::ScrollBar* Scroll_Position = nullptr;
    tk::ScrollBar* Scroll_Velocity = nullptr;
    tk::ScrollBar* Scroll_Angle = nullptr;
    tk::ScrollBar* Scroll_Radius = nullptr;
    tk::ScrollBar* Scroll_SunRadius = nullptr;
    tk::Label* Label_Major = nullptr;
    tk::Label* Label_Apogee = nullptr;
    tk::Label* Label_Perigee = nullptr;
    tk::Label* Label_Period = nullptr;
    tk::Label* Label_ListHeader = nullptr;
    tk::ListBox* List1 = nullptr;
    tk::CommandButton* Command_Add = nullptr;
    tk::CommandButton* Command_Remove = nullptr;
    tk::CommandButton* Command_MoveUp = nullptr;
    tk::CommandButton* Command_Clear = nullptr;
    tk::CommandButton* Command_Ok = nullptr;
    tk::CheckBox* Check_Center = nullptr;
    tk::CheckBox* Check_Helio = nullptr;
    tk::CheckBox* Check_Geo = nullptr;
    tk::Picture* Picture_Helio = nullptr;

    QMenu* Mnu_File = nullptr;
    QAction* Mnu_Exit = nullptr;
    QAction* Mnu_Examples = nullptr;
    QAction* Mnu_Help = nullptr;
    QAction* Mnu_Close = nullptr;

private:
    void BuildControls();
    void BuildMenus();
    void WireHandlers();
    void SetAdd(bool allowed);
    // A row's bar from a value by the clamp, the value kept (the bar's
    // change rewrites the field and with it the value).
    void SetBarKeep(InputRow row, double value);
    // The fields' texts with all their digits.
    void WriteFullTexts();
    void ShowChecks(Integer frameCode);
    // The frame code of the checks; one no window has leaves the frames
    // shown before (or the heliocentric one), so a window is always left.
    Integer ChosenFrameCode() const;
    // Every view hidden, a running one paused first.
    void HideViews();

    MultiorbApp& app_;
    MULTIORB& M;
    std::array<tk::TextBox*, InputRowCount> boxes_{};
    std::array<tk::ScrollBar*, InputRowCount> bars_{};
    bool loaded_ = false;
    bool settingChecks_ = false;
    Integer frameAtActivation_ = 1;
};

}  // namespace multiorb
