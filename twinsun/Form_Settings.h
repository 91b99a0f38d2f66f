// twinsun's settings panel: the eight parameters, the frame of the initial
// data, the display frames, the preview and the menus; OK starts the run.
#pragma once

#include <QAction>
#include <QMenu>
#include <array>
#include <span>
#include <string>

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/Picture.h"
#include "twinsun/SettingsTable.h"

namespace twinsun {

class TwinsunApp;
struct TWINSUN1;

class Form_Settings : public tk::Form {
    Q_OBJECT
public:
    using Rows = std::span<const orv::ParameterRow, SettingsRowCount>;
    // The rows of the parameters: twinsun's, or those of a program whose
    // panel this is with its own ranges and texts.
    explicit Form_Settings(TwinsunApp& app, Rows rows = SettingsRows());
    ~Form_Settings() override;

    // ---- what a program built on this panel changes -----------------------
    // The load's parameter values and the pair constants from them.
    virtual void LoadDefaults();
    // The activation, after the parameters were saved.
    virtual void Activating() {}
    // Cancel, before the parameters are restored.
    virtual void Cancelling() {}
    // The captions that follow the frame of the initial data.
    virtual void UpdateDistanceLabels();
    // The single Time Marks switch.
    virtual void Menu_MarksItem_Click() {}

    void Form_Load();          // once, from Main
    void ShowPanel();          // show in front (normal state) and run Form_Activate
    void Form_Activate();
    void Picture1_GotFocus();  // the focus picture's action (refresh; accepts once)
    void Command_Ok_Click();
    void Command_Cancel_Click();
    void ChooseViewFromChecks();
    void ShowViewChecks();
    void DrawSettingsPreview();
    void DrawStarField();

    // OK's steps after the boxes were checked (pair constants, state, step
    // rules, the chosen view shown, the panel hidden). False when the module
    // refused the values; the state is then unchanged.
    bool AcceptSettings();
    // Runs every box's range check as its lost focus does; true when all
    // values are admissible, else the focus is on the first corrected box.
    bool CheckAllBoxes();

    // Handlers, named as the design names them.
    void Text_Mass_Change();
    void Text_Velpl_Change();
    void Text_Distance_Change();
    void Text_Angle_Change();
    void Text_Velsat_Change();
    void Text_Angvel_Change();
    void Text_StarRadius_Change();
    void Text_PlanetRadius_Change();
    // The lost-focus checks; each returns true when it showed a warning (the
    // focus then goes back to the box).
    bool Text_Mass_LostFocus();
    bool Text_Velpl_LostFocus();
    bool Text_Distance_LostFocus();
    bool Text_Angle_LostFocus();
    bool Text_Velsat_LostFocus();
    bool Text_Angvel_LostFocus();
    bool Text_StarRadius_LostFocus();
    bool Text_PlanetRadius_LostFocus();
    // Keystroke filters: key set to 0 drops it.
    void NumberKeyPress(tk::TextBox* box, int& key);
    void AngleKeyPress(tk::TextBox* box, int& key);
    void Option_Geo_Click();
    void Option_Center_Click();
    void Option_Helio_Click();

    // Controls.
    tk::Label* Label1;
    tk::Picture* Pic_Settings;
    tk::Label* Label12;
    tk::Frame* Frame3D1;
    tk::OptionButton* Option_Center;
    tk::OptionButton* Option_Geo;
    tk::OptionButton* Option_Helio;
    tk::Label* Label6;
    tk::CheckBox* Check_Center;
    tk::CheckBox* Check_Geo;
    tk::CheckBox* Check_Helio;
    tk::CommandButton* Command_Ok;
    tk::CommandButton* Command_Cancel;
    QWidget* Picture1;

    tk::TextBox* Text_Mass;
    tk::TextBox* Text_Velpl;
    tk::TextBox* Text_Distance;
    tk::TextBox* Text_Angle;
    tk::TextBox* Text_Velsat;
    tk::TextBox* Text_Angvel;
    tk::TextBox* Text_StarRadius;
    tk::TextBox* Text_PlanetRadius;

    tk::ScrollBar* Scroll_Mass;
    tk::ScrollBar* Scroll_Velpl;
    tk::ScrollBar* Scroll_Distance;
    tk::ScrollBar* Scroll_Angle;
    tk::ScrollBar* Scroll_Velsat;
    tk::ScrollBar* Scroll_Angvel;
    tk::ScrollBar* Scroll_StarRadius;
    tk::ScrollBar* Scroll_PlanetRadius;

    tk::Label* Label_Distance;
    tk::Label* Label_Units;

    // Menus.
    QMenu* Menu_File;
    QAction* Menu_Exit;
    QAction* Menu_Examples;
    QMenu* Menu_Options;
    QAction* Menu_DarkSky;
    QAction* Menu_Stars;
    QAction* Menu_BrightHead;
    QAction* Menu_Osculating;
    QAction* Menu_Traces;
    QAction* Menu_ThickCurves;
    QAction* Menu_Sounds;
    QMenu* Menu_TimeMarks = nullptr;
    QAction* Menu_Marks[5] = {};
    QAction* Menu_MarksItem = nullptr;  // the single Time Marks switch, where the profile has it
    QMenu* Menu_Help = nullptr;
    QAction* Menu_HowTo = nullptr;
    QAction* Menu_HelpPhysics = nullptr;

    // The panel's own variables.
    short PreviewWidth = 0;
    short PreviewHeight = 0;
    float PreviewScale = 0;
    bool PreviewLive = false;
    double SavedMassRatio = 0, SavedPrimaryVelocity = 0, SavedSatDistance = 0,
           SavedSatAngle = 0, SavedSatDirection = 0, SavedSatVelocity = 0,
           SavedStarRadius = 0, SavedPlanetRadius = 0;

protected:
    void BuildControls();
    void BuildMenus();
    void WireHandlers();
    void FrameOptionChosen();
    void ReadFrameOptions();
    void RedrawPreviewBackground();
    void RaiseWhenMapped(int tries);
    bool SafeSetInitialState();
    bool RunLostFocusCheck(tk::TextBox* box);
    bool CheckNow(tk::TextBox* box);
    std::array<tk::TextBox*, 8> Boxes() const;
    void RefreshPreview();
    void ShowExamples();
    bool Warn(tk::TextBox* box, const std::string& text, const std::string& title);
    // Sets a row's bar from its parameter by the clamp, keeping the parameter
    // (the bar's change rewrites the box and with it the parameter).
    void SetBarKeep(SettingsRow row);
    // The lost-focus check of a row's box; true when it warned.
    virtual bool CheckRow(SettingsRow row);
    // A typed distance above 3 switches the pre-run off.
    bool distanceDecidesPreRun_ = true;
    // The frame the initial data are given in, as the rows' context.
    int FrameContext() const;

    struct RowControls;
    static const RowControls Controls[SettingsRowCount];

    Rows rows_;
    TwinsunApp& app_;
    TWINSUN1& M;
    bool settingOptions_ = false;  // the panel sets its own option buttons
    int checkingBoxes_ = 0;        // OK is checking every box
    tk::TextBox* pendingBox_ = nullptr;    // left, its lost focus still to come
    tk::TextBox* checkedEarly_ = nullptr;  // checked before its lost focus came
};

}  // namespace twinsun
