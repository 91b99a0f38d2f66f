// The menu panel: seven rows of simulation groups, the Kepler and
// many-body sub-panels over them, the description box with the orbit
// animation, and the menus. A row or button starts its program from the
// launcher's folder.
#pragma once

#include <QFrame>
#include <array>
#include <string>

#include "launcher/MenuButton.h"
#include "launcher/OrbitAnimation.h"
#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/Picture.h"

namespace launcher {

class LauncherApp;

class Form1 : public tk::Form {
    Q_OBJECT
public:
    explicit Form1(LauncherApp& app);

    // Texts, fonts, the resolution warning, shown, title, animation.
    void Form_Load();
    void PrintTitle();
    void DrawMenuRows();
    // The static layer of the animation, drawn into the picture's persistent image.
    void InitAnimation();
    // The bodies back to their start, the timer on; refocus: the selected
    // row takes the focus again.
    void ResetBodies(bool refocus);
    // The overlay cleared and the bodies back to their start (show, restore,
    // expose).
    void RestartAnimation();
    void Timer1_Timer();

    // Rows: their buttons and pictures.
    void Command_Row_Click(int index);
    void Command_Row_GotFocus(int index);
    void Command_Row_LostFocus(int index);
    void Command_Row_MouseMove(int index);
    void Picture_Row_MouseMove(int index);
    // Sub-panels.
    void Command_Kepler_Click(int index);
    void Command_KepCancel_Click();
    void Command_Many_Click(int index);  // Binstar, Moonpair, Twinsun, Multiorb
    void Command_CancelM_Click();
    // Starts the program of a design's file name from the launcher's folder;
    // the panel minimises when it started, else the missing-file message.
    void StartProgram(const std::string& designFile);

    // Menus.
    void Mnu_Exit_Click();
    void Mnu_Contents_Click();
    void Mnu_How_Click();
    void Mnu_Tutorial_Click();
    void Mnu_About_Click();
    void Menu_Quit_Click();

    int SelectedRow = 0;
    OrbitAnimation Animation;

    // Controls.
    tk::Picture* Picture_Form;  // the form's own surface, under the controls
    std::array<MenuButton*, 7> Command_Row{};
    std::array<tk::Picture*, 7> Picture_Row{};
    tk::Frame* Frame_Kepler;
    std::array<MenuButton*, 3> Command_Kepler{};
    MenuButton* Command_KepCancel;
    tk::Frame* Frame_Many;
    std::array<MenuButton*, 4> Command_Many{};  // Command_Double, _Planet, _Star, _System
    MenuButton* Command_CancelM;
    tk::Frame* Frame_Abstract;
    tk::Picture* Picture1;
    tk::Label* Label1;
    tk::Timer* Timer1;
    QMenu* Menu_File;
    QMenu* Menu_Help;

    // The design's size, below the panel's least size.
    static constexpr double DesignWidth = 10260, DesignHeight = 6708;
    static constexpr double MinWidth = 10300, MinHeight = 7365;
    static constexpr tk::Color Grey = tk::RGB(192, 192, 192);
    static constexpr tk::Color RowGrey = tk::RGB(128, 128, 128);

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Resize();
    void ApplyMinimumSize(bool framed);
    void HideSubPanels();
    void WatchExposes();
    LauncherApp& app_;
    bool loaded_ = false;
    bool restartPending_ = false;
    bool userClose_ = false;
};

}  // namespace launcher
