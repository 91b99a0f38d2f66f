// The window every simulation of the suite runs in: the control strip (Go,
// Restart, Erase, the speed bar paced timer, a read-out), one or two
// pictures laid out side by side or stacked, first placement as fractions
// of the screen, a minimum size, the context menu on the right button's
// release, frame menus from a table, and the Help menu.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/Picture.h"

namespace orv {

// A face of the design ("MS Sans Serif", "Tahoma") by its metric-compatible
// substitute.
QFont DesignFont(double points, bool bold);

// Places a widget in twips of the client area.
void PlaceTwips(QWidget* w, double left, double top, double width, double height);

// The control strip's layout and texts.
struct ControlStrip {
    double buttonTop = 120, buttonWidth = 975, buttonHeight = 375;
    double goLeft = 120, restartLeft = 1320, eraseLeft = 2520;
    const char* goTip = " Start/pause the simulation ";
    const char* restartTip = " Retrieve the initial conditions ";
    const char* eraseTip = " Clear the screen ";
    const char* eraseCaption = "&Erase";
    // The speed bar: the timer's interval in ms is its value.
    double barLeft = 3720, barTop = 120, barWidth = 1455, barHeight = 240;
    int barMax = 100, barMin = 1, barSmall = 5, barLarge = 10, barValue = 20;
    double slowLeft = 3600, speedRight = 4632, speedLabelsTop = 360;
    const char* slowColor = "#0000ff";   // "Slow Down"
    const char* speedColor = "#ff0000";  // "Speed Up"
    // The read-out: a caption above a value.
    const char* readoutCaption = "Revol:";
    double readoutLeft = 5520, readoutWidth = 615;
    double readoutCaptionTop = 0, readoutCaptionHeight = 255;
    double readoutTop = 240, readoutHeight = 285;
    const char* readoutBack = "#ffff80";
    // The small focus picture the design's entry procedure hangs on.
    double focusLeft = 6120, focusSize = 135;
    // Windows without an Erase button or a focus picture leave them out.
    bool erase = true;
    bool focusPicture = true;
    // Windows without the read-out (velcurve) leave it out too.
    bool readout = true;
};

// How the pictures fill the client area, in twips of the outer window
// (the client area is frameWidth narrower and frameHeight lower).
struct PictureLayout {
    double frameWidth = 120, frameHeight = 690;
    double left = 120, top = 600;
    double singleRight = 405, singleBottom = 1425;       // one picture
    double pairGapX = 480, pairBottom = 1405;            // side by side
    double stackRight = 340, stackBottom = 1480, stackGap = 100;  // stacked
    double sideBySideBelow = 1000;  // side by side while width > height - this
};

// An entry of a menu built from a table; a null caption is a separator.
struct MenuEntry {
    const char* caption;
    std::function<void()> click;
    bool enabled = true;
};

// A frame item: its caption and the window (by index) it switches to.
struct FrameEntry {
    const char* caption;
    int target;
};

// What an event did to a window's minimised state: the one minimise and
// restore hook of the suite's windows, second windows included.
enum class MinimiseChange { None, Minimised, Restored };
MinimiseChange MinimiseChangeOf(const QEvent* e, const QWidget& window);

class SimWindow : public tk::Form {
    Q_OBJECT
public:
    SimWindow();
    ~SimWindow() override;

    // ---- what each window does ------------------------------------------
    virtual void Command_Go_Click() = 0;
    virtual void Command_Restart_Click() = 0;
    virtual void Command_Erase_Click() = 0;
    virtual void AdvanceTick() = 0;
    // The timer: a tick while running, else the timer stops.
    // A tick that arrives while one runs is dropped.
    virtual void Timer1_Timer();
    void Scroll_Speed_Change();
    // Whether the window's simulation runs (a window whose run lives in its
    // scene says so here).
    virtual bool IsRunning() const { return Running; }
    // Go pressed when the simulation runs.
    virtual void PauseIfRunning();
    // A help item: the window's context set, a running simulation paused,
    // the help opened at the context (How To: 100).
    void ShowHelpAt(int context);
    void Mnu_How_Click() { ShowHelpAt(kHowToHelp); }
    static constexpr int kHowToHelp = 100;

    bool Running = false;
    bool WindowPlaced = false;
    // The context number F1 opens.
    int HelpContext = 0;

    // Controls (the design's names).
    tk::CommandButton* Command_Go = nullptr;
    tk::CommandButton* Command_Restart = nullptr;
    tk::CommandButton* Command_Erase = nullptr;
    tk::ScrollBar* Scroll_Speed = nullptr;
    tk::Label* Label1 = nullptr;   // "Slow Down"
    tk::Label* Label2 = nullptr;   // "Speed Up"
    tk::Label* Label3 = nullptr;   // the read-out's caption
    tk::Label* Label_Years = nullptr;  // the read-out
    QWidget* Picture1 = nullptr;
    tk::Timer* Timer1 = nullptr;
    QMenu* Menu_Context = nullptr;

protected:
    // With ORV_TICK_COUNT set, the running total of ticks run goes to stderr
    // about once a second, with the monotonic clock and the time spent
    // running in ms; with ORV_TICK_STOP=N the run pauses after its N-th tick
    // (measuring only).
    void CountTick();
    // The strip in the window's font (7.8 pt bold), the timer from the bar.
    void BuildControlStrip(const ControlStrip& strip);
    // A picture in the client area; its right-button release pops up the
    // context menu.
    tk::Picture* MakePicture(bool persistentImage, tk::Color back = 0x000000);
    // Places one picture, or two of the same pixel size side by side when the
    // window is wider than it is high (less sideBySideBelow), else stacked.
    void LayoutPictures(tk::Picture* first, tk::Picture* second,
                        const PictureLayout& layout = {});
    // The first placement, as fractions of the screen (once).
    void PlaceOnce(double left, double top, double width, double height,
                   double screenWidthTwips = 0, double screenHeightTwips = 0);
    // Asks once for the minimum size when the visible window is smaller;
    // true when it asked (the resize that follows lays out).
    bool RequestMinimumSize(double minWidthTwips, double minHeightTwips);
    // The least outer size as the window system's minimum: the user cannot
    // make the window smaller, and no resize handler has to snap it back.
    // Applied again once the window manager's frame is known.
    void SetMinimumOuterTwips(double widthTwips, double heightTwips);
    // The context menu from a table, popped up on release of the right
    // button over the client area.
    void BuildContextMenu(const std::string& caption, std::span<const MenuEntry> entries);
    // Frame items from a table; a separator stands before the first item for
    // which separateBefore(target) holds.
    std::vector<QAction*> AddFrameItems(QMenu* menu, std::span<const FrameEntry> items,
                                        const std::function<void(int)>& select,
                                        const std::function<bool(int)>& separateBefore = {});
    // True for a change of the window's state into or out of the minimised
    // state (the client area keeps its size, so no Resize runs).
    bool MinimizedChanged(const QEvent* e) const {
        return MinimiseChangeOf(e, *this) != MinimiseChange::None;
    }
    // Help: How To (context 100), Help on Physics, a separator, About.
    struct HelpItems {
        QAction* how = nullptr;
        QAction* physics = nullptr;
        QAction* about = nullptr;
        // The three into the window's own names for them.
        void Into(QAction*& howItem, QAction*& physicsItem, QAction*& aboutItem) const {
            howItem = how, physicsItem = physics, aboutItem = about;
        }
    };
    HelpItems AddHelpMenu(QMenu* help, const std::string& howToCaption,
                          std::function<void()> how, std::function<void()> physics,
                          std::function<void()> about,
                          const std::string& aboutCaption = "&About ...");

    bool event(QEvent* e) override;

private:
    void ApplyMinimumOuter();
    bool minSizeRequested_ = false;
    bool inTick_ = false;
    double minOuterWidth_ = 0, minOuterHeight_ = 0;
};

}  // namespace orv
