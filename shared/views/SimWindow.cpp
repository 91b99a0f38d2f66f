// The simulation window's strip, pictures, placement, menus and timer.
#include "shared/views/SimWindow.h"

#include <QEvent>
#include <QShortcut>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "toolkit/platform.h"

namespace orv {

namespace {

int PxX(double twips) { return tk::TwipsToPixelsX(twips); }
int PxY(double twips) { return tk::TwipsToPixelsY(twips); }

}  // namespace

QFont DesignFont(double points, bool bold) {
    QFont f("Liberation Sans");
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Each value is converted on its own, so the right edge is PxX(left) + PxX(width), which can
// differ by a pixel from PxX(left + width).
void PlaceTwips(QWidget* w, double left, double top, double width, double height) {
    tk::Place(w, PxX(left), PxY(top), PxX(width), PxY(height));
}

SimWindow::SimWindow() = default;
SimWindow::~SimWindow() = default;

// Builds the strip as children of the client area and connects it to the window's handlers.
// Command_Erase, Label3, Label_Years and Picture1 stay null when the strip leaves them out, so
// code that uses them must test first.
void SimWindow::BuildControlStrip(const ControlStrip& s) {
    QWidget* c = Client();
    c->setFont(DesignFont(7.8, true));  // the window's font

    // The handler is a member pointer called through this, so a click reaches the derived window's
    // override of the pure virtual command.
    auto button = [&](const char* caption, double left, const char* tip, void (SimWindow::*click)()) {
        auto* b = new tk::CommandButton(caption, c);
        PlaceTwips(b, left, s.buttonTop, s.buttonWidth, s.buttonHeight);
        tk::SetToolTip(b, tip);
        b->Click = [this, click] { (this->*click)(); };
        return b;
    };
    Command_Go = button("&Go", s.goLeft, s.goTip, &SimWindow::Command_Go_Click);
    Command_Restart =
        button("&Restart", s.restartLeft, s.restartTip, &SimWindow::Command_Restart_Click);
    // The run's commands use the values the boxes hold: the box being
    // edited is checked first (Erase uses none).
    Command_Go->ChecksBoxes = Command_Restart->ChecksBoxes = true;
    if (s.erase)
        Command_Erase =
            button(s.eraseCaption, s.eraseLeft, s.eraseTip, &SimWindow::Command_Erase_Click);

    const QFont tahoma = DesignFont(7.8, false);
    Label1 = new tk::Label("Slow Down", c);
    Label1->setFont(tahoma);
    Label1->setStyleSheet(QString("color: %1; background: transparent;").arg(s.slowColor));
    Label1->adjustSize();
    Label1->move(PxX(s.slowLeft), PxY(s.speedLabelsTop));

    Scroll_Speed = new tk::ScrollBar(c);
    PlaceTwips(Scroll_Speed, s.barLeft, s.barTop, s.barWidth, s.barHeight);
    // The value is a delay in ms, so a larger one runs slower. The defaults pass 100 first and 1
    // second, an inverted range that puts the long delay under "Slow Down".
    Scroll_Speed->SetRange(s.barMax, s.barMin);
    Scroll_Speed->SetSmallChange(s.barSmall);
    Scroll_Speed->SetLargeChange(s.barLarge);
    // Set before the two handlers are attached: both end in Scroll_Speed_Change, which uses
    // Timer1, and that is created only further down.
    Scroll_Speed->SetValue(s.barValue);
    Scroll_Speed->Change = [this] { Scroll_Speed_Change(); };
    Scroll_Speed->Scroll = [this] { Scroll_Speed_Change(); };

    Label2 = new tk::Label("Speed Up", c);
    Label2->setFont(tahoma);
    Label2->setStyleSheet(QString("color: %1; background: transparent;").arg(s.speedColor));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->adjustSize();
    // move() takes the top-left corner, so speedRight is the label's left edge: by default 4632,
    // within a bar that ends at 3720 + 1455 = 5175.
    Label2->move(PxX(s.speedRight), PxY(s.speedLabelsTop));

    if (s.readout) {
        Label3 = new tk::Label(s.readoutCaption, c);
        Label3->setAlignment(Qt::AlignCenter);
        Label3->setStyleSheet("background: transparent;");
        PlaceTwips(Label3, s.readoutLeft, s.readoutCaptionTop, s.readoutWidth, s.readoutCaptionHeight);

        Label_Years = new tk::Label("0", c);
        Label_Years->setFont(DesignFont(12, true));
        Label_Years->setAlignment(Qt::AlignCenter);
        Label_Years->setStyleSheet(QString("background: %1; color: #000000;").arg(s.readoutBack));
        PlaceTwips(Label_Years, s.readoutLeft, s.readoutTop, s.readoutWidth, s.readoutHeight);
    }

    if (s.focusPicture) {
        Picture1 = new QWidget(c);
        Picture1->setFocusPolicy(Qt::NoFocus);
        PlaceTwips(Picture1, s.focusLeft, 0, s.focusSize, s.focusSize);
    }

    Timer1 = new tk::Timer(this);
    Timer1->Tick = [this] { Timer1_Timer(); };
    Timer1->SetInterval(Scroll_Speed->Value());

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // HelpContext is read when the key is pressed, so a later change of context takes effect here.
    // Unlike ShowHelpAt, F1 leaves a running simulation running.
    connect(f1, &QShortcut::activated, this, [this] { tk::ShowHelpTopic(HelpContext); });
}

tk::Picture* SimWindow::MakePicture(bool persistentImage, tk::Color back) {
    auto* pic = new tk::Picture(Client());
    pic->SetAutoRedraw(persistentImage);
    pic->SetBackColor(back);
    tk::FontSpec f;
    f.name = "MS Sans Serif";
    f.size = 7.8;
    f.bold = true;
    pic->SetFont(f);
    // Menu_Context is tested at the release, not now, so a picture may be made before
    // BuildContextMenu has run.
    pic->MouseUp = [this](int button, int, int) {
        if (button == 2 && Menu_Context) tk::Form::Popup(Menu_Context);
    };
    return pic;
}

void SimWindow::LayoutPictures(tk::Picture* first, tk::Picture* second, const PictureLayout& L) {
    // The layout's margins are meant for the outer window, so the frame is added back to the
    // client size first. With the defaults a client of 9000 x 6000 twips counts as 9120 x 6690,
    // and a single picture becomes 8715 x 5265.
    const double tw = Client()->width() * tk::TwipsPerPixelX() + L.frameWidth;
    const double th = Client()->height() * tk::TwipsPerPixelY() + L.frameHeight;
    if (!second) {
        PlaceTwips(first, L.left, L.top, std::max(1.0, tw - L.singleRight),
                   std::max(1.0, th - L.singleBottom));
        return;
    }
    double w, h, left2, top2;
    // With the defaults and a client of 9000 x 6000 twips, 9120 > 5690 puts the pair side by side:
    // each is 4320 x 5285, the second starts at 4560 and ends at 8880, 120 short of the client's
    // edge. A client of 6000 x 9000 gives 6120 against 8690, so they stack: each 5780 x 4105, the
    // second's top at 4805.
    if (tw > th - L.sideBySideBelow) {
        w = std::floor((tw - L.pairGapX) / 2);
        h = th - L.pairBottom;
        left2 = L.left + w + L.left;
        top2 = L.top;
    } else {
        w = tw - L.stackRight;
        h = std::floor((th - L.stackBottom) / 2);
        left2 = L.left;
        top2 = L.top + h + L.stackGap;
    }
    // A window smaller than the margins would give a zero or negative size, so each side is kept
    // at 1 twip or more.
    w = std::max(1.0, w);
    h = std::max(1.0, h);
    PlaceTwips(first, L.left, L.top, w, h);
    // Both pictures the same pixel size.
    tk::Place(second, PxX(left2), PxY(top2), PxX(w), PxY(h));
}

// Position and size are fractions of the screen: a left of 0.1 on a width of 28800 twips gives
// 2880. A screen size of zero or less is replaced by the real one. Once WindowPlaced is set, later
// calls do nothing, so a place the user has chosen is kept.
void SimWindow::PlaceOnce(double left, double top, double width, double height, double sw,
                          double sh) {
    if (WindowPlaced) return;
    if (sw <= 0) sw = tk::ScreenWidthTwips();
    if (sh <= 0) sh = tk::ScreenHeightTwips();
    MoveTwips(left * sw, top * sh, width * sw, height * sh);
    WindowPlaced = true;
}

bool SimWindow::RequestMinimumSize(double minW, double minH) {
    if (isVisible() && !minSizeRequested_) {
        const double w = WidthTwips(), h = HeightTwips();
        if (w < minW || h < minH) {
            // Set before the move, because the resize it causes may call this method again. That
            // next call finds the flag set, clears it and returns false even if the window is
            // still too small, so a refused size cannot lead to endless requests.
            minSizeRequested_ = true;
            MoveTwips(LeftTwips(), TopTwips(), std::max(w, minW), std::max(h, minH));
            return true;
        }
    }
    minSizeRequested_ = false;
    return false;
}

void SimWindow::SetMinimumOuterTwips(double w, double h) {
    minOuterWidth_ = w;
    minOuterHeight_ = h;
    ApplyMinimumOuter();
}

// Qt's minimum leaves out the frame, so the frame is taken off the outer size: an outer 400 x 300
// pixels with a frame of 2 x 26 gives 398 x 274. A side left at zero ends up as 1 pixel, which is
// no real limit.
void SimWindow::ApplyMinimumOuter() {
    if (minOuterWidth_ <= 0 && minOuterHeight_ <= 0) return;
    // The frame the window manager adds; a usual one until it is known.
    QSize frame = frameGeometry().size() - geometry().size();
    if (!isVisible() || frame.isEmpty()) frame = QSize(2, 26);
    setMinimumSize(std::max(1, PxX(minOuterWidth_) - frame.width()),
                   std::max(1, PxY(minOuterHeight_) - frame.height()));
}

bool SimWindow::event(QEvent* e) {
    const bool r = tk::Form::event(e);
    if (e->type() == QEvent::Show && (minOuterWidth_ > 0 || minOuterHeight_ > 0)) {
        ApplyMinimumOuter();
        // The window manager may add its frame only after the Show, so the minimum is worked out
        // again a little later. With this as the context object, the call is dropped if the window
        // is destroyed first.
        QTimer::singleShot(150, this, [this] { ApplyMinimumOuter(); });
    }
    return r;
}

void SimWindow::BuildContextMenu(const std::string& caption, std::span<const MenuEntry> entries) {
    Menu_Context = new QMenu(QString::fromStdString(caption), this);
    // Entries become actions in table order, one for one; SingleWindow::BuildFrameContextMenu
    // pairs its items with the menu's actions by index and relies on that.
    for (const MenuEntry& e : entries) {
        if (!e.caption) {
            Menu_Context->addSeparator();
            continue;
        }
        AddItem(Menu_Context, e.caption, e.click)->setEnabled(e.enabled);
    }
    PopupOnRightRelease(Client(), Menu_Context);
}

std::vector<QAction*> SimWindow::AddFrameItems(QMenu* menu, std::span<const FrameEntry> items,
                                               const std::function<void(int)>& select,
                                               const std::function<bool(int)>& separateBefore) {
    // Holds the frame items only, not the separator, so its indexes follow the table and not the
    // menu's own list of actions.
    std::vector<QAction*> out;
    bool separated = false;
    for (const FrameEntry& f : items) {
        if (separateBefore && !separated && separateBefore(f.target)) {
            menu->addSeparator();
            separated = true;
        }
        const int target = f.target;
        out.push_back(AddItem(menu, f.caption, [select, target] { select(target); }));
    }
    return out;
}

SimWindow::HelpItems SimWindow::AddHelpMenu(QMenu* help, const std::string& howToCaption,
                                            std::function<void()> how,
                                            std::function<void()> physics,
                                            std::function<void()> about,
                                            const std::string& aboutCaption) {
    HelpItems h;
    h.how = AddItem(help, howToCaption, std::move(how));
    h.physics = AddItem(help, "Help on &Physics", std::move(physics));
    help->addSeparator();
    h.about = AddItem(help, aboutCaption, std::move(about));
    return h;
}

void SimWindow::Timer1_Timer() {
    // AdvanceTick may let pending events through, and a tick arriving that way would otherwise
    // start a second step inside the first.
    if (inTick_) return;
    if (!Running) {
        Timer1->SetEnabled(false);
        return;
    }
    inTick_ = true;
    // Clears the flag on every way out of the method, an exception included; if it stayed set, all
    // later ticks would be dropped.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inTick_};
    AdvanceTick();
    CountTick();
}

void SimWindow::CountTick() {
    // These statics are read once and shared by every window of the process, so the counts add up
    // over all of them.
    static const bool on = qEnvironmentVariableIsSet("ORV_TICK_COUNT");
    static const long long stopAt = qEnvironmentVariableIntValue("ORV_TICK_STOP");
    if (!on && stopAt <= 0) return;
    // Running time: the gaps between ticks shorter than 100 ms.
    static long long total = 0, lastShown = 0, lastUs = 0, runningUs = 0;
    ++total;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const long long us = ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
    // Long gaps are taken as pauses: gaps of 20, 20 and 500 ms add 40 ms. The first tick has no
    // predecessor and adds nothing.
    if (lastUs && us - lastUs < 100000) runningUs += us - lastUs;
    lastUs = us;
    // Tested for equality, so the run is paused once, and Go can then carry on past the count.
    if (total == stopAt) PauseIfRunning();
    if (on && us / 1000 - lastShown >= 1000) {
        lastShown = us / 1000;
        std::fprintf(stderr, "ticks %lld at %lld running %lld\n", total, lastShown, runningUs / 1000);
    }
}

MinimiseChange MinimiseChangeOf(const QEvent* e, const QWidget& window) {
    if (e->type() != QEvent::WindowStateChange) return MinimiseChange::None;
    const auto* s = static_cast<const QWindowStateChangeEvent*>(e);
    // The event carries the old state and the window holds the new one. Comparing only the
    // minimised bit makes other changes, such as maximising, come out as None.
    const bool was = s->oldState() & Qt::WindowMinimized;
    const bool is = window.windowState() & Qt::WindowMinimized;
    if (was == is) return MinimiseChange::None;
    return is ? MinimiseChange::Minimised : MinimiseChange::Restored;
}

void SimWindow::Scroll_Speed_Change() { Timer1->SetInterval(Scroll_Speed->Value()); }

void SimWindow::PauseIfRunning() {
    // Go switches between start and pause, so it may be pressed only while the simulation runs;
    // otherwise this would start it.
    if (IsRunning()) Command_Go_Click();
}

void SimWindow::ShowHelpAt(int context) {
    // The context stays set after the help has opened, so F1 then opens the same topic until
    // something changes it.
    HelpContext = context;
    PauseIfRunning();
    tk::ShowHelpTopic(HelpContext);
}

}  // namespace orv
