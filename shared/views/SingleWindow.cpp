// The single-window frame: toggles, context menu, Exit family, help, key
// filters, star count, sizes and the timer.
#include "shared/views/SingleWindow.h"

#include <QEvent>
#include <QMenu>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "shared/suite/KeyFilters.h"
#include "shared/suite/Suite.h"
#include "shared/views/SecondWindow.h"
#include "toolkit/platform.h"

namespace orv {

namespace {

const char* ContextCaption(ContextItem item) {
    switch (item) {
        case ContextItem::StartPause: return "Start / Pause";
        case ContextItem::Restart: return "Restart";
        case ContextItem::RestartNext: return "Restart / Next";
        case ContextItem::Erase: return "Erase";
        case ContextItem::Zoom: return "Zoom";
        case ContextItem::Examples: return "Examples";
        case ContextItem::Input: return "Input";
        case ContextItem::Help: return "Help";
        case ContextItem::Close: return "Close";
        case ContextItem::Exit: return "Exit";
        case ContextItem::None: break;
    }
    return "";
}

}  // namespace

SingleWindow::SingleWindow(const FrameProfile& profile, const FrameFlags& f) : profile_(profile) {
    BindFlags(f);
    Activate = [this] { Form_Activate(); };
    Resize = [this] {
        // A minimised window has no useful size to lay out for; EndMinimised deals with its
        // return.
        if (State() == tk::WindowState::Minimized) return;
        Form_Resized();
    };
    QueryUnload = [this](tk::CloseReason why) {
        // With closeBoxUserOnly set, a close that does not come from the user returns true without
        // taking the exit route. In every other case the profile's closeBox route is run.
        if (profile_.closeBoxUserOnly && why != tk::CloseReason::User) return true;
        Leave(profile_.closeBox);
        return false;
    };
}

void SingleWindow::BindFlags(const FrameFlags& f) {
    // Flag() indexes this list by the Toggle's number, so its order must follow the enum. The
    // pointers lead to the program's own variables, which must outlive the window; a flag the
    // program does not supply gets a spare one here, so a toggle still has somewhere to keep its
    // state.
    flags_ = {f.StarsOn ? f.StarsOn : &spare_.stars,
              f.TracesOn ? f.TracesOn : &spare_.traces,
              nullptr,  // Thick Curves keeps CurveWidth
              f.TimeMarksOn ? f.TimeMarksOn : &spare_.marks,
              f.PredictedCurveOn ? f.PredictedCurveOn : &spare_.predicted,
              f.DarkSkyOn ? f.DarkSkyOn : &spare_.dark,
              f.SoundsOn ? f.SoundsOn : &spare_.sounds,
              f.AutoLaunchOn ? f.AutoLaunchOn : &spare_.autoLaunch};
    curveWidth_ = f.CurveWidth ? f.CurveWidth : &spare_.curveWidth;
    decimalComma_ = f.DecimalComma;
}

SingleWindow::~SingleWindow() = default;

bool SingleWindow::DecimalComma() const {
    // Without a flag from the program, the decimal sign in force is asked for at each call.
    return decimalComma_ ? *decimalComma_ : tk::DecimalSign() == ',';
}

// ---- start-up, picture and panel ----------------------------------------------------------

void SingleWindow::Form_Load(const std::string& argument) {
    tk::BusyPointer busy;
    if (profile_.startHelp > 0) HelpContext = profile_.startHelp;
    // Besides hiding the panel, this sets the least outer size for a window without it, before the
    // window is placed and shown.
    HidePanel();
    if (decimalComma_) *decimalComma_ = tk::DecimalSignTest();
    // The strip must be built by now: this reads Scroll_Speed and sets Timer1, and both are null
    // until BuildControlStrip.
    Scroll_Speed_Change();
    StartToggles();
    // PlaceOnce acts only the first time, so when the profile asks for early placement the call
    // after LoadSteps does nothing. LoadSteps can then count on the final window size.
    if (profile_.placeBeforeLoadSteps) PlaceFromProfile();
    LoadSteps(argument);
    // When loadEnded_ is set, the window is neither placed here nor shown nor restarted, and
    // loaded_ keeps its value.
    if (loadEnded_) return;
    PlaceFromProfile();
    show();
    LayoutPicture();
    ShownSteps();
    Command_Restart_Click();
    // Set last, because EndMinimised calls Form_Restored only when this is true; a restore during
    // loading must not reach a window that is half set up.
    loaded_ = true;
}

// Writes the profile's starting states straight into the flags, then copies them to the menu and
// the box. Kept leaves the program's own value alone. As no click handler is called, nothing is
// redrawn and Auto Launch does not start a run.
void SingleWindow::StartToggles() {
    for (int i = 0; i < kToggleCount; ++i) {
        const StartState start = profile_.startToggles[i];
        if (start == StartState::Kept) continue;
        const bool on = start == StartState::On;
        if (Toggle(i) == Toggle::ThickCurves) *curveWidth_ = on ? 2 : 1;
        else Flag(Toggle(i)) = on;
    }
    MirrorToggles();
}

void SingleWindow::SetMainPicture(tk::Picture* picture, double topTwips) {
    picture_ = picture;
    pictureTop_ = topTwips;
}

tk::Picture* SingleWindow::MakeMainPicture(double topTwips) {
    tk::Picture* picture = MakePicture(true, 0x000000);
    SetMainPicture(picture, topTwips);
    return picture;
}

void SingleWindow::SetInputPanel(QWidget* panel) {
    panel_ = panel;
    if (panel_) panel_->hide();
}

// Tells the caller whether the picture's pixel size differs from that of the last layout, so work
// that depends on the size can be skipped when it does not. Without a picture the answer is false.
bool SingleWindow::LayoutPicture() {
    if (!picture_) return false;
    LayoutMainPicture(picture_, pictureTop_);
    const bool changed = picture_->size() != pictureSize_;
    pictureSize_ = picture_->size();
    return changed;
}

void SingleWindow::SetGoCaption(const std::string& caption) { Command_Go->SetCaption(caption); }

void SingleWindow::SetTimerEnabled(bool on) { Timer1->SetEnabled(on); }

void SingleWindow::ShowTime(const std::string& text) {
    // A strip built without the read-out leaves this label null.
    if (Label_Years) Label_Years->SetCaption(text);
}

void SingleWindow::HidePanel() {
    if (panel_) panel_->hide();
    // The least height must follow the panel: without this call the window would keep the taller
    // minimum it needs with the panel open.
    SetPanelShown(false);
}

double SingleWindow::PictureWidthTwips() const {
    return picture_ ? picture_->width() * tk::TwipsPerPixelX() : 0;
}

double SingleWindow::PictureHeightTwips() const {
    return picture_ ? picture_->height() * tk::TwipsPerPixelY() : 0;
}

// ---- flags and toggles ----------------------------------------------------------

bool& SingleWindow::Flag(Toggle t) {
    // Thick Curves has no flag of its own: its check is CurveWidth = 2.
    static bool none = false;
    bool* p = flags_[int(t)];
    return p ? *p : none;
}

QAction* SingleWindow::AddToggle(QMenu* menu, Toggle t) {
    const ToggleSpec& spec = profile_.toggles[int(t)];
    // A null caption means the program lacks this toggle. Its slot in toggleItems_ is not filled,
    // which is why the other toggle methods test the item first.
    if (!spec.caption) return nullptr;
    const bool on = t == Toggle::ThickCurves ? CurveWidth() != 1 : Flag(t);
    QAction* a = AddItem(menu, spec.caption, [this, t] { Mnu_Toggle_Click(t); }, true, on);
    toggleItems_[int(t)] = a;
    return a;
}

void SingleWindow::Mnu_Toggle_Click(Toggle t) {
    QAction* item = toggleItems_[int(t)];
    if (t == Toggle::ThickCurves) {
        // The width from the check as a state, never 1 - (-1) or 1 - 1.
        const bool thick = item ? item->isChecked() : CurveWidth() == 1;
        // Without a menu item the width simply swaps: 1 becomes 2, and anything else becomes 1.
        CurveWidth() = thick ? 2 : 1;
        return;
    }
    // The item has flipped its check already; a row that takes the new state
    // from the flag puts the check back in step with it.
    const NewState from = profile_.toggles[int(t)].from;
    // The two sources differ when check and flag are out of step. Say the flag is true but the
    // item was unchecked: the click checks it, so NotCheck gives true, while the flag's route
    // gives false and the next line unchecks the item again.
    const bool now = from == NewState::NotCheck && item ? item->isChecked() : !Flag(t);
    if (item) item->setChecked(now);
    // Stored before the switch, so that the sky colours, the redraw and a launched run already see
    // the new state.
    Flag(t) = now;
    switch (t) {
        case Toggle::DarkSky:
            if (profile_.darkSky == DarkSkyStyle::BackgroundBox && Check_Background) {
                // The box's Click does the rest.
                Check_Background->SetValue(now ? 1 : 0);
            } else {
                ApplySkyColors();
                RedrawScene();
            }
            break;
        case Toggle::AutoLaunch:
            // Switching Auto Launch on starts an idle simulation; switching it off leaves a
            // running one alone. The test matters because Go would pause a run already under way.
            if (now && !IsRunning()) Command_Go_Click();
            break;
        default:
            break;
    }
}

// Copies state one way, from the flags to the controls, and must be called after flags are changed
// from outside the menu. Any curve width other than 1 shows as checked.
void SingleWindow::MirrorToggles() {
    for (int i = 0; i < kToggleCount; ++i) {
        QAction* a = toggleItems_[std::size_t(i)];
        if (!a) continue;
        const Toggle t = Toggle(i);
        a->setChecked(t == Toggle::ThickCurves ? CurveWidth() != 1 : Flag(t));
    }
    if (Check_Background) {
        // With its signals blocked, setting the box cannot lead back into Check_Background_Click
        // and an unwanted redraw.
        const QSignalBlocker quiet(Check_Background);
        Check_Background->setChecked(Flag(Toggle::DarkSky));
    }
}

void SingleWindow::Check_Background_Click() {
    if (!Check_Background) return;
    const bool dark = Check_Background->Value() != 0;
    // The box is the source here: flag and menu item both take its value, then the scene is
    // recoloured and redrawn. Mnu_Toggle_Click can reach this method through the box, in which
    // case the flag already holds this value.
    Flag(Toggle::DarkSky) = dark;
    if (QAction* a = toggleItems_[int(Toggle::DarkSky)]) a->setChecked(dark);
    ApplySkyColors();
    RedrawScene();
}

// ---- the Exit family ----------------------------------------------------------------

QAction* SingleWindow::AddFileExit(QMenu* file) {
    return AddItem(file, profile_.fileExitCaption, [this] { Mnu_Exit_Click(); });
}

QAction* SingleWindow::AddTopExit() {
    return AddCommand(profile_.topExitCaption, [this] { Mnu_Close_Click(); });
}

void SingleWindow::Leave(ExitRoute route) {
    switch (route) {
        case ExitRoute::Examples:
            ExitProgram([this] { UnloadExamples(); });
        case ExitRoute::Quit:
            QuitSteps();
            tk::EndProgram();
        case ExitRoute::End:
            tk::EndProgram();
    }
}

// ---- context menu -----------------------------------------------------------------------

void SingleWindow::BuildFrameContextMenu(const ContextSurfaces& surfaces) {
    // The two lists grow together and None is left out of both, so an index means the same item in
    // each; the pairing with the menu's actions below depends on it.
    std::vector<MenuEntry> entries;
    std::vector<ContextItem> items;
    // The run's commands check the box being edited first, as their buttons do.
    auto checked = [this](void (SimWindow::*command)()) {
        // The closure keeps this and the member pointer by value, since it is called long after
        // this method has returned. If the box check fails, the command is not run.
        return [this, command] {
            if (tk::CheckBoxes(this)) (this->*command)();
        };
    };
    for (ContextItem item : profile_.context) {
        if (item == ContextItem::None) continue;
        std::function<void()> click;
        switch (item) {
            case ContextItem::StartPause: click = checked(&SimWindow::Command_Go_Click); break;
            case ContextItem::Restart:
            case ContextItem::RestartNext:
                // Restart and Restart / Next differ only in caption; the window's own
                // Command_Restart_Click decides what happens.
                click = checked(&SimWindow::Command_Restart_Click);
                break;
            case ContextItem::Erase: click = [this] { Command_Erase_Click(); }; break;
            case ContextItem::Zoom: click = [this] { Mnu_Zoom_Click(); }; break;
            case ContextItem::Examples: click = [this] { Mnu_Examples_Click(); }; break;
            case ContextItem::Input: click = [this] { Mnu_Input_Click(); }; break;
            case ContextItem::Close: click = [this] { Menu_Close_Click(); }; break;
            case ContextItem::Exit: click = [this] { Menu_Exit_Click(); }; break;
            case ContextItem::Help: click = [this] { Menu_Help_Click(); }; break;
            case ContextItem::None: click = [] {}; break;
        }
        entries.push_back({ContextCaption(item), std::move(click)});
        items.push_back(item);
    }
    BuildContextMenu(profile_.contextCaption, entries);
    const QList<QAction*> actions = Menu_Context->actions();
    // Items beyond the size of contextActions_ still work in the menu, but ContextAction cannot
    // find them.
    for (std::size_t i = 0; i < items.size() && i < contextActions_.size(); ++i) {
        contextItems_[i] = items[i];
        contextActions_[i] = actions[qsizetype(i)];
    }
    const std::pair<unsigned, QWidget*> named[] = {{OnPicture1, surfaces.Picture1},
                                                   {OnPicture2, surfaces.Picture2},
                                                   {OnPicture3, surfaces.Picture3},
                                                   {OnSignalPicture2, surfaces.SignalPicture2}};
    for (const auto& [bit, surface] : named)
        if ((profile_.surfaces & bit) && surface) AttachContextMenu(surface);
}

void SingleWindow::AttachContextMenu(SecondWindow& window) {
    // Both are needed: the picture covers only part of the client area and handles its own mouse
    // releases.
    AttachContextMenu(window.Client());
    AttachContextMenu(window.Picture);
}

void SingleWindow::AttachContextMenu(QWidget* surface) {
    // Call this after the menu is built; before that it returns without attaching anything.
    if (!surface || !Menu_Context) return;
    if (auto* pic = dynamic_cast<tk::Picture*>(surface)) {
        // Replaces any MouseUp handler the picture already had, so a window with a handler of its
        // own must set it afterwards and open the menu itself.
        pic->MouseUp = [this](int button, int, int) {
            if (button == 2) tk::Form::Popup(Menu_Context);
        };
        return;
    }
    PopupOnRightRelease(surface, Menu_Context);
}

QAction* SingleWindow::ContextAction(ContextItem item) const {
    for (std::size_t i = 0; i < contextItems_.size(); ++i)
        if (contextItems_[i] == item) return contextActions_[i];
    // The profile may leave an item out, so callers must be ready for null.
    return nullptr;
}

// ---- help -----------------------------------------------------------------------------------

SingleWindow::HelpItems SingleWindow::AddFrameHelpMenu(QMenu* help,
                                                     const std::string& howToCaption,
                                                     const std::string& aboutCaption) {
    return AddHelpMenu(
        help, howToCaption, [this] { Mnu_How_Click(); }, [this] { Mnu_Physics_Click(); },
        [this] { Mnu_About_Click(); }, aboutCaption);
}

void SingleWindow::Mnu_Physics_Click() { ShowHelpAt(HelpTopic()); }

void SingleWindow::Mnu_About_Click() { ShowAbout(); }

void SingleWindow::Form_Activate() {
    // ShowHelpAt leaves its context behind (100 after How To), so activating the window puts F1
    // back to the window's own topic when the profile asks for it.
    if (profile_.activateSetsHelpTopic) HelpContext = HelpTopic();
}

// ---- key filters ------------------------------------------------------------------------------

QWidget* SingleWindow::EnterTargetOf(QWidget* given) const {
    // A target given for the box wins over the profile's. With Own and no given target the result
    // is null, and Enter leaves the focus where it is.
    if (given) return given;
    switch (profile_.enter) {
        case EnterTarget::Restart: return Command_Restart;
        case EnterTarget::Go: return Command_Go;
        case EnterTarget::Own: break;
    }
    return nullptr;
}

void SingleWindow::EnterPressed(QWidget* target) {
    // Enter only moves the focus to the button and does not press it.
    if (QWidget* w = EnterTargetOf(target)) w->setFocus(Qt::OtherFocusReason);
}

void SingleWindow::NumberKeyPress(tk::TextBox* box, int& key, QWidget* enterTarget) {
    // Enter (13) is handled before the filter and then set to 0, so the box never receives it.
    if (key == 13) {
        EnterPressed(enterTarget);
        key = 0;
        return;
    }
    // The selection is passed along because a typed character replaces it, so a verdict on the
    // text alone could be wrong. Setting key, a reference, to 0 drops the character.
    if (NumberKey(key, box->Text(), box->SelStart(), box->SelLength(), DecimalComma()) !=
        KeyVerdict::Pass)
        key = 0;
}

void SingleWindow::SignedKeyPress(tk::TextBox* box, int& key, QWidget* enterTarget) {
    if (key == 13) {
        EnterPressed(enterTarget);
        key = 0;
        return;
    }
    // The same steps as NumberKeyPress, with AngleKey as the judge of what may be typed.
    if (AngleKey(key, box->Text(), box->SelStart(), box->SelLength(), DecimalComma()) !=
        KeyVerdict::Pass)
        key = 0;
}

void SingleWindow::AttachKeyFilter(tk::TextBox* box, bool signedBox, QWidget* enterTarget) {
    // The closure holds plain pointers, so the window and the Enter target must live as long as
    // the box can receive keys. It takes the place of any earlier KeyPress handler.
    box->KeyPress = [this, box, signedBox, enterTarget](int& key) {
        if (signedBox)
            SignedKeyPress(box, key, enterTarget);
        else
            NumberKeyPress(box, key, enterTarget);
    };
}

void SingleWindow::AttachInput(BoundedInput& input, QWidget* enterTarget) {
    // Angles take the signed filter even when their row is not marked as signed.
    AttachKeyFilter(input.Text, input.Row().angle || input.Row().signedBox, enterTarget);
}

// ---- stars, sizes, placement --------------------------------------------------------------------

double SingleWindow::StarBasisTwips(const QWidget* picture) const {
    const double tx = tk::TwipsPerPixelX(), ty = tk::TwipsPerPixelY();
    // A missing picture counts as 0 x 0, so the picture-based choices then give 0, while the
    // form-based ones do not need a picture.
    const double pw = picture ? picture->width() * tx : 0, ph = picture ? picture->height() * ty : 0;
    switch (profile_.stars) {
        case StarBasis::PictureWidth: return pw;
        case StarBasis::FormWidth: return WidthTwips();
        case StarBasis::FormWidthPlusHeight: return WidthTwips() + HeightTwips();
        case StarBasis::PictureWidthPlusHeight: return pw + ph;
        case StarBasis::Own: break;
    }
    return 0;
}

int SingleWindow::StarCount(const QWidget* picture) const {
    return orv::StarCount(profile_.starFactor, StarBasisTwips(picture), tk::ScreenWidthTwips());
}

void SingleWindow::SetPanelShown(bool shown) {
    // With a least height of 6000 and 8000 for the panel, showing the panel gives 8000 and hiding
    // it 6000. A panel height of 0 means no separate limit, so 6000 holds in both cases.
    const double h = shown && profile_.minHeightWithPanel > 0 ? profile_.minHeightWithPanel
                                                              : profile_.minHeight;
    SetMinimumOuterTwips(profile_.minWidth, h);
}

void SingleWindow::PlaceFromProfile() {
    PlaceOnce(profile_.left, profile_.top, profile_.width, profile_.height);
}

void SingleWindow::LayoutMainPicture(tk::Picture* picture, double topTwips) {
    // Only the top and the single-picture margins are replaced; the frame allowance and the left
    // inset keep their defaults. The null second picture makes LayoutPictures take its single
    // branch.
    PictureLayout layout;
    layout.top = topTwips;
    layout.singleRight = profile_.pictureLessWidth;
    layout.singleBottom = profile_.pictureLessHeight;
    LayoutPictures(picture, nullptr, layout);
}

// ---- strip, timer and events ------------------------------------------------------------------------

ControlStrip SingleWindow::TimeStrip(double readoutWidth) {
    ControlStrip strip;
    // The positions follow from the narrower buttons: Go ends at 120 + 900 = 1020, Restart runs
    // from 1080 to 1980, the bar from 2160 to 3420, and the read-out starts at 3600. Changing one
    // width means moving what stands to its right.
    strip.buttonWidth = 900;
    strip.goLeft = 120;
    strip.restartLeft = 1080;
    strip.erase = false;
    strip.barLeft = 2160;
    strip.barWidth = 1260;
    strip.slowLeft = 2040;
    strip.speedRight = 2880;
    strip.readoutCaption = "Time:";
    strip.readoutLeft = 3600;
    strip.readoutWidth = readoutWidth;
    strip.focusPicture = false;
    return strip;
}

void SingleWindow::BuildFrameStrip(ControlStrip strip) {
    // The bar's Min is its left end and exceeds its Max.
    strip.barMax = profile_.speedMin;
    // The names cross over on purpose: the strip's barMin takes the profile's speedMax. The strip
    // is a copy, so the caller's own is unchanged, and any bar values it held are overridden by
    // the profile.
    strip.barMin = profile_.speedMax;
    strip.barSmall = profile_.speedSmall;
    strip.barLarge = profile_.speedLarge;
    strip.barValue = profile_.speedValue;
    BuildControlStrip(strip);
    // Sets the least size for a closed panel, so a limit is in force before Form_Load runs.
    SetPanelShown(false);
}

void SingleWindow::Timer1_Timer() {
    // A tick that arrives while one runs (its pending events) is dropped.
    if (inTick_) return;
    // Asks the virtual IsRunning(), not the Running flag as the base version does, so a window
    // whose run is kept in its scene is ticked too.
    if (!IsRunning()) {
        Timer1->SetEnabled(false);
        return;
    }
    inTick_ = true;
    AdvanceTick();
    inTick_ = false;
    CountTick();
    // The tick itself or the counter's stop may have ended the run; the timer is then stopped at
    // once, without waiting for one more tick.
    if (!IsRunning()) Timer1->SetEnabled(false);
}

void SingleWindow::EndMinimised() {
    // Does nothing unless a minimise was seen and is really over, so it may be called from both
    // events of a restore. If the state still reads as minimised, the flag stays set for the next
    // event.
    if (!minimised_ || State() == tk::WindowState::Minimized) return;
    // Cleared before Form_Restored, so the second event of the same restore, or one raised inside
    // that call, does not run it again.
    minimised_ = false;
    if (loaded_) Form_Restored();
}

bool SingleWindow::event(QEvent* e) {
    const bool r = SimWindow::event(e);
    switch (e->type()) {
        case QEvent::WindowStateChange:
            switch (MinimiseChangeOf(e, *this)) {
                case MinimiseChange::Minimised:
                    minimised_ = true;
                    Form_Minimised();
                    break;
                case MinimiseChange::Restored:
                    EndMinimised();
                    // One restore can bring both a state change and a Show, so Form_Exposed may
                    // run twice where Form_Restored runs once; it must bear being repeated.
                    Form_Exposed();
                    break;
                case MinimiseChange::None: break;
            }
            break;
        case QEvent::Show:
            // A restore is taken from whichever comes first, the state
            // change or the Show.
            EndMinimised();
            // Also reached on the very first showing, from show() in Form_Load, before ShownSteps
            // and the first restart have run.
            Form_Exposed();
            break;
        default:
            break;
    }
    return r;
}

}  // namespace orv
