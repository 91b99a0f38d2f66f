// Top-level windows in the design's terms: twips and fractions of the
// screen, menus with checkable items, pop-up menus on release of the right
// button, a close that can be refused, windows hidden (not destroyed) on close,
// repaints at the display's pace.
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QRect>
#include <functional>
#include <string>

class QTimer;

namespace tk {

// Twips per pixel from the screen's logical dpi (1440 / dpi).
double TwipsPerPixelX();
double TwipsPerPixelY();
int ScreenWidthTwips();
int ScreenHeightTwips();
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);

enum class WindowState { Normal, Minimized, Maximized };

// Keeps a top-level window inside its screen's available area: moved in,
// and made smaller where it is larger (within its minimum size).
void KeepInsideScreen(QWidget* window);
// The same now and again once the window manager has framed the window.
void KeepInsideScreenWhenFramed(QWidget* window);

// Access keys that several captions of one window share: the first press
// of Alt+letter acts on the first of them in the window's order (its
// controls in tab order, then its menu bar from left to right); each further
// press, with no other key or click in between, acts on the next one, round
// the circle. A letter that only one caption has is left as it is. For
// every window of the program; Form and the help viewer install it.
void InstallAccessKeys();

// A window repaints at the display's pace: what its controls and pictures
// change within one frame (16 ms) reaches the screen in one repaint, at most
// one frame after the first change and always after the last. This shows
// every window's waiting changes now (before a modal box takes over).
void ShowPendingRepaints();

// Why a window is being closed.
enum class CloseReason { User, Program };

class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    void SetCaption(const std::string& caption);
    std::string Caption() const;

    // Outer placement in twips. A window never placed so is placed by the
    // system and kept inside the screen's available area each time it shows.
    void MoveTwips(double left, double top, double width, double height);
    // Outer placement as fractions of the screen's width and height.
    void PlaceFraction(double left, double top, double width, double height);
    double LeftTwips() const;
    double TopTwips() const;
    double WidthTwips() const;
    double HeightTwips() const;

    WindowState State() const;
    void SetState(WindowState s);
    bool Visible() const { return isVisible(); }
    // Puts the window's waiting changes on the screen now, before a long
    // step that lets no events run; a window just shown is first given a
    // moment (a second at most) for the window system to expose it, in
    // which no click or key is taken (they wait for the caller's step).
    void PaintNow();

    // The central area that holds the controls (pixel coordinates).
    QWidget* Client() const { return client_; }

    // Menus: a top-level menu and items; "&" marks the access key. A checkable
    // item flips its own check mark before click runs (click reads isChecked()).
    QMenu* AddMenu(const std::string& caption);
    QAction* AddItem(QMenu* menu, const std::string& caption, std::function<void()> click,
                     bool checkable = false, bool checked = false);
    // An item of the menu bar itself, run when chosen.
    QAction* AddCommand(const std::string& caption, std::function<void()> click);
    // Shows a menu at the mouse (the design's PopupMenu).
    static void Popup(QMenu* menu);
    // Pops the menu up on release of the right button over the widget.
    void PopupOnRightRelease(QWidget* area, QMenu* menu);

    // QueryUnload: return false to refuse the close. Runs for a title-bar
    // close (CloseReason::User). A close that is not refused hides the window
    // unless DestroyOnClose is set.
    std::function<bool(CloseReason)> QueryUnload;
    std::function<void()> Unload;     // after an accepted close
    std::function<void()> Activate;   // the window came to the front
    std::function<void()> Resize;     // the client area changed size
    bool DestroyOnClose = false;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    friend void ShowPendingRepaints();
    // Whether a repaint asked for now waits for the window's next frame.
    bool DeferRepaint();
    bool Repaint(QEvent* request);
    void RepaintNow();
    void ApplyOuterGeometry();
    void CheckFrameLater();
    QWidget* client_;
    QRect outer_;              // outer placement asked for, in pixels
    bool outerPending_ = false;  // asked before the window manager framed it
    bool placed_ = false;        // placed by the program (in twips or fractions)
    QTimer* repaintPace_ = nullptr;
    QElapsedTimer sinceRepaint_;
};

}  // namespace tk
