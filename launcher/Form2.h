// The title screen: the suite's name over a night sky, four buttons and the
// description of the one that has the focus.
#pragma once

#include <QFrame>
#include <array>

#include "launcher/MenuButton.h"
#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/Picture.h"

namespace launcher {

class LauncherApp;

class Form2 : public tk::Form {
    Q_OBJECT
public:
    explicit Form2(LauncherApp& app);

    // Texts set, shown, the focus on the first button.
    void Form_Load();

    void Command_Introduction_Click();
    void Command_Tutorial_Click();
    void Command_Simulations_Click();
    void Command_Exit_Click();
    void Command_GotFocus(int index);
    void Command_LostFocus(int index);
    void Command_MouseMove(int index);

    tk::Picture* Picture_Sky;
    tk::Label* Label_Shadow;
    tk::Label* Label_Name;
    tk::Label* Label_Credit1;
    tk::Label* Label_Credit2;
    QFrame* Frame_Description;
    tk::Label* Label1;
    MenuButton* Command_Introduction;
    MenuButton* Command_Tutorial;
    MenuButton* Command_Simulations;
    MenuButton* Command_Exit;
    std::array<MenuButton*, 4> Commands{};

    static constexpr tk::Color TextColor = tk::RGB(255, 255, 128);
    static constexpr tk::Color FocusColor = tk::RGB(192, 64, 0);
    static constexpr tk::Color NormalColor = tk::RGB(0, 0, 192);

private:
    void DrawSky();
    LauncherApp& app_;
    bool userClose_ = false;
};

}  // namespace launcher
