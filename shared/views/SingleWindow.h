// The frame of a single-window simulation program, over the suite's
// simulation window: the display toggles mirroring the program's flags, the
// hidden context menu, the Exit family, help and About, the speed bar that
// paces a timer which runs only while the run goes, the numeric and signed
// key filters with their Enter target, the star count, the Background check
// box of a Dark Sky that works through it, minimum sizes and minimising.
// Each program's differences are its FrameProfile row; a program derives its
// main window from this class and fills in only what it does differently.
#pragma once

#include <array>

#include "shared/views/BoundedInput.h"
#include "shared/views/FrameProfile.h"
#include "shared/views/SceneWindows.h"
#include "shared/views/SimWindow.h"
#include "toolkit/basic.h"

namespace orv {

class SecondWindow;

// Where the frame's flags live: each points at the program's own variable;
// one left null lives in the frame.
struct FrameFlags {
    bool* StarsOn = nullptr;
    bool* TracesOn = nullptr;
    bool* TimeMarksOn = nullptr;
    bool* PredictedCurveOn = nullptr;
    bool* DarkSkyOn = nullptr;
    bool* SoundsOn = nullptr;
    bool* AutoLaunchOn = nullptr;
    tk::Integer* CurveWidth = nullptr;  // 1, or 2 with Thick Curves
    bool* DecimalComma = nullptr;       // the start-up's decimal-sign test
};

// The flags of a scene that keeps Stars, Predicted Curve, Dark Sky and the
// curve width itself (the Kepler programs' scenes).
template <class Scene>
FrameFlags SceneFlags(Scene& scene, bool* decimalComma) {
    return {.StarsOn = &scene.StarsOn,
            .PredictedCurveOn = &scene.PredictedCurveOn,
            .DarkSkyOn = &scene.DarkSkyOn,
            .CurveWidth = &scene.CurveWidth,
            .DecimalComma = decimalComma};
}

// The surfaces a row's Surface bits name, by the design's picture names (a
// program's picture may stand in any of them).
struct ContextSurfaces {
    QWidget* Picture1 = nullptr;
    QWidget* Picture2 = nullptr;
    QWidget* Picture3 = nullptr;
    QWidget* SignalPicture2 = nullptr;
};

// The frame serves every scene's SceneWindows from the main picture and the
// input panel a program names (SetMainPicture, SetInputPanel).
class SingleWindow : public SimWindow, public virtual SceneWindows {
    Q_OBJECT
public:
    SingleWindow(const FrameProfile& profile, const FrameFlags& flags = {});
    ~SingleWindow() override;

    // The start-up: the busy pointer, the row's help context, the panel
    // hidden, the decimal-sign test, the speed bar, the starting toggles;
    // then the program's LoadSteps, the row's placement (before LoadSteps
    // where the row says so), the window shown, the picture laid out, the
    // program's ShownSteps and Restart. A LoadSteps that calls EndLoadHere
    // (the program opens another window instead) ends the start-up after it,
    // the window hidden.
    void Form_Load(const std::string& argument = "");
    bool Loaded() const { return loaded_; }

    const FrameProfile& Profile() const { return profile_; }
    // Binds the flags to the program's variables (a window whose variables
    // are made after the frame).
    void BindFlags(const FrameFlags& flags);

    // ---- what a program gives; the defaults do nothing --------------------
    // Its own part of the start-up, before the window is placed and shown
    // (the command line's argument is the program's to read); and after the
    // window is shown and its picture laid out, before Restart.
    virtual void LoadSteps(const std::string& argument) {}
    virtual void ShownSteps() {}
    // Go and Restart are SimWindow's; the rest as the program's menus have them.
    void Command_Erase_Click() override {}
    virtual void Mnu_Input_Click() {}
    virtual void Mnu_Examples_Click() {}
    virtual void Mnu_Zoom_Click() {}
    virtual void Command_Default_Click() {}
    // The context menu's item "Close" of a window that is not the program's
    // last (the Exit family below is Mnu_*; this one is the design's Menu_).
    virtual void Menu_Close_Click() {}
    // The context menu's item "Help": nothing, unless the window gives it work.
    virtual void Menu_Help_Click() {}
    // The colour set from DarkSkyOn, and the scene drawn again from its
    // background (Dark Sky).
    virtual void ApplySkyColors() {}
    virtual void RedrawScene() {}
    // Exit: the examples dialog's unload (its save offer), the program's own
    // Quit steps (before the end).
    virtual void UnloadExamples() {}
    virtual void QuitSteps() {}
    // The program's Physics topic when its row says it is a variable.
    virtual int HelpTopic() const { return profile_.physicsHelp; }
    // The locale's decimal sign is ',' (the start-up test).
    virtual bool DecimalComma() const;
    // The window's Activate: by default the help context of its row.
    virtual void Form_Activate();
    // Minimised: by default a running simulation is paused.
    virtual void Form_Minimised() { PauseIfRunning(); }
    // Back from the minimised state, once loaded (the first showing or
    // uncovering after it, the window not minimised): by default nothing.
    virtual void Form_Restored() {}
    // The client area changed size in the normal or maximised state.
    virtual void Form_Resized() {}
    // The window was shown or uncovered (a re-initialisation that the design
    // hangs on a picture's Paint belongs here, not in a repaint).
    virtual void Form_Exposed() {}

    // ---- the frame ----------------------------------------------------------
    // A flag by its toggle; CurveWidth.
    bool& Flag(Toggle t);
    bool Flag(Toggle t) const { return const_cast<SingleWindow*>(this)->Flag(t); }
    tk::Integer& CurveWidth() { return *curveWidth_; }

    // The toggle's item in a menu (caption of the row, check from the flag);
    // null when the program has no such item.
    QAction* AddToggle(QMenu* menu, Toggle t);
    QAction* ToggleItem(Toggle t) const { return toggleItems_[int(t)]; }
    // A toggle's Click: the new state into the check and the flag, and what
    // the toggle does besides (Thick Curves, Dark Sky, Auto Launch).
    void Mnu_Toggle_Click(Toggle t);
    // Every toggle's check from its flag.
    void MirrorToggles();

    // The Background check box of programs whose Dark Sky works through it;
    // its Click stores the flag, mirrors the menu, recolours and redraws.
    tk::CheckBox* Check_Background = nullptr;
    void Check_Background_Click();

    // The Exit family, the design's names for its three ways out, each going
    // the route of its row: Mnu_Exit_Click is the File menu's "E&xit";
    // Mnu_Close_Click the menu bar's top-level item, whatever its caption
    // ("&Exit", "&Close" or "&Quit"); Menu_Exit_Click the context menu's
    // "Exit" (Menu_ for the context menu's items, as Menu_Close_Click).
    QAction* AddFileExit(QMenu* file);
    QAction* AddTopExit();
    void Mnu_Exit_Click() { Leave(profile_.fileExit); }
    void Mnu_Close_Click() { Leave(profile_.topExit); }
    void Menu_Exit_Click() { Leave(profile_.contextExit); }
    void Leave(ExitRoute route);

    // The hidden context menu of the row, popped up on the right button's
    // release over the client area and those of the surfaces the row names;
    // a second window attaches its own surfaces to it.
    void BuildFrameContextMenu(const ContextSurfaces& surfaces = {});
    void AttachContextMenu(QWidget* surface);
    // A second window's client area and its picture.
    void AttachContextMenu(SecondWindow& window);
    QAction* ContextAction(ContextItem item) const;

    // Help: How To (100), Help on Physics (the row's topic), About.
    HelpItems AddFrameHelpMenu(QMenu* help, const std::string& howToCaption = "&How To ...",
                               const std::string& aboutCaption = "&About ...");
    void Mnu_Physics_Click();
    void Mnu_About_Click();

    // Key filters of numeric boxes: digits, Backspace and one decimal sign of
    // the locale's kind; the signed one also a leading "-". Enter types
    // nothing and moves the focus to the row's target (or the one given).
    void NumberKeyPress(tk::TextBox* box, int& key, QWidget* enterTarget = nullptr);
    void SignedKeyPress(tk::TextBox* box, int& key, QWidget* enterTarget = nullptr);
    void AttachKeyFilter(tk::TextBox* box, bool signedBox, QWidget* enterTarget = nullptr);
    void AttachInput(BoundedInput& input, QWidget* enterTarget = nullptr);

    // The star count n (pairs less one) of the row's basis; the picture is
    // the one the count is measured on.
    int StarCount(const QWidget* picture) const;
    double StarBasisTwips(const QWidget* picture) const;

    // The minimum outer size of the row, raised while an input panel shows.
    void SetPanelShown(bool shown);
    // The row's placement, once.
    void PlaceFromProfile();
    // The main picture's margins of the row, below the given top (twips).
    void LayoutMainPicture(tk::Picture* picture, double topTwips);

    // ---- the main picture and the input panel ----------------------------------
    // The picture the scene draws on, its top edge below the strip (twips).
    void SetMainPicture(tk::Picture* picture, double topTwips);
    // A black picture with a persistent image made the main picture.
    tk::Picture* MakeMainPicture(double topTwips);
    // The input panel, hidden until the Input command shows it.
    void SetInputPanel(QWidget* panel);
    // The main picture's margins of the row; true when its size changed.
    bool LayoutPicture();
    // The same, true only when the size changed after the start-up (a
    // resize the program answers).
    bool LayoutPictureAfterLoad() {
        const bool changed = LayoutPicture();
        return Loaded() && changed;
    }

    // ---- SceneWindows ---------------------------------------------------------------
    void SetGoCaption(const std::string& caption) override;
    void SetTimerEnabled(bool on) override;
    void ShowTime(const std::string& text) override;
    bool PanelVisible() const override { return panel_ && !panel_->isHidden(); }
    // The panel hidden, and the minimum size without it.
    void HidePanel() override;
    double PictureWidthTwips() const override;
    double PictureHeightTwips() const override;

protected:
    // From LoadSteps: the start-up ends when LoadSteps returns.
    void EndLoadHere() { loadEnded_ = true; }
    // Ticks while the run goes; a tick that finds the run stopped, or that
    // stops it, turns the timer off (what sets a run going turns it on), so
    // a window with nothing running does not wake.
    void Timer1_Timer() override;
    // The control strip of the row's speed bar (Go, Restart, the read-out).
    void BuildFrameStrip(ControlStrip strip);
    // The strip of a window with Go, Restart, the speed bar and a "Time:"
    // read-out of the given width, without Erase or focus picture.
    static ControlStrip TimeStrip(double readoutWidth);
    bool event(QEvent* e) override;

private:
    QWidget* EnterTargetOf(QWidget* given) const;
    void EnterPressed(QWidget* target);

    // The row's starting toggles into the flags and the menu's checks.
    void StartToggles();
    // Form_Restored once the window has left the minimised state.
    void EndMinimised();

    const FrameProfile& profile_;
    bool loaded_ = false;
    bool loadEnded_ = false;
    tk::Picture* picture_ = nullptr;
    double pictureTop_ = 0;
    QSize pictureSize_;
    QWidget* panel_ = nullptr;
    bool* decimalComma_ = nullptr;
    struct Spare {
        bool stars = true, traces = true, marks = true, predicted = true, dark = true,
             sounds = false, autoLaunch = false;
        tk::Integer curveWidth = 1;
    } spare_;
    std::array<bool*, kToggleCount> flags_{};
    tk::Integer* curveWidth_ = nullptr;
    std::array<QAction*, kToggleCount> toggleItems_{};
    std::array<QAction*, kContextItems> contextActions_{};
    std::array<ContextItem, kContextItems> contextItems_{};
    bool inTick_ = false;
    bool minimised_ = false;
};

}  // namespace orv
