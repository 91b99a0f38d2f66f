/*
 * Builds and runs a settings panel in which eight numeric rows, a frame of reference and the
 * display frames are edited. In each row the scroll bar writes the text box, and the box's change
 * handler stores the number in the module M, from which the preview is drawn. Ranges are checked
 * only when a box loses the focus or OK is pressed, so M can hold an out-of-range value until
 * then. OK checks the boxes, recomputes the start and opens one view; Cancel restores the values
 * saved at activation and then runs OK itself.
 */
#include "twinsun/Form_Settings.h"

#include <QApplication>
#include <QFont>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "shared/suite/KeyFilters.h"
#include "shared/suite/Suite.h"
#include "toolkit/basic.h"
#include "toolkit/platform.h"
#include "twinsun/TWINSUN1.h"
#include "twinsun/TwinsunApp.h"
#include "twinsun/TwinsunProfile.h"
#include "twinsun/ViewWindow.h"
#include "twinsun/ZoomWindow.h"

#include "shared/dialogs/Examples.h"

namespace twinsun {

namespace {

using tk::CInt;
using tk::Format;

constexpr double kPi = 3.14159265358979;

std::optional<double> Number(const tk::TextBox* box) {
    return tk::ParseLocaleNumber(box->Text());
}

bool EmptyOrMinus(const tk::TextBox* box) {
    const std::string t = box->Text();
    return t.empty() || t == "-";
}

}  // namespace

// Each row's controls, module variable, saved value and change handler.
struct Form_Settings::RowControls {
    // Pointers to members rather than to objects, so one static table serves the form and the
    // module alike. They are applied as this->*box, M.*value and (this->*change)().
    tk::TextBox* Form_Settings::*box;
    tk::ScrollBar* Form_Settings::*bar;
    double TWINSUN1::*value;
    double Form_Settings::*saved;
    void (Form_Settings::*change)();
};

// Indexed by SettingsRow, and by the same index as rows_, so all three must keep one order. A
// swapped entry would tie a box to another row's limits, formats and variable.
const Form_Settings::RowControls Form_Settings::Controls[SettingsRowCount] = {
    {&Form_Settings::Text_Mass, &Form_Settings::Scroll_Mass, &TWINSUN1::MassRatio,
     &Form_Settings::SavedMassRatio, &Form_Settings::Text_Mass_Change},
    {&Form_Settings::Text_Velpl, &Form_Settings::Scroll_Velpl, &TWINSUN1::PrimaryVelocity,
     &Form_Settings::SavedPrimaryVelocity, &Form_Settings::Text_Velpl_Change},
    {&Form_Settings::Text_Distance, &Form_Settings::Scroll_Distance, &TWINSUN1::SatDistance,
     &Form_Settings::SavedSatDistance, &Form_Settings::Text_Distance_Change},
    {&Form_Settings::Text_Angle, &Form_Settings::Scroll_Angle, &TWINSUN1::SatAngle,
     &Form_Settings::SavedSatAngle, &Form_Settings::Text_Angle_Change},
    {&Form_Settings::Text_Velsat, &Form_Settings::Scroll_Velsat, &TWINSUN1::SatVelocity,
     &Form_Settings::SavedSatVelocity, &Form_Settings::Text_Velsat_Change},
    {&Form_Settings::Text_Angvel, &Form_Settings::Scroll_Angvel, &TWINSUN1::SatDirection,
     &Form_Settings::SavedSatDirection, &Form_Settings::Text_Angvel_Change},
    {&Form_Settings::Text_StarRadius, &Form_Settings::Scroll_StarRadius, &TWINSUN1::StarRadius,
     &Form_Settings::SavedStarRadius, &Form_Settings::Text_StarRadius_Change},
    {&Form_Settings::Text_PlanetRadius, &Form_Settings::Scroll_PlanetRadius,
     &TWINSUN1::PlanetRadius, &Form_Settings::SavedPlanetRadius,
     &Form_Settings::Text_PlanetRadius_Change},
};

Form_Settings::Form_Settings(TwinsunApp& app, Rows rows)
    : tk::Form(nullptr), rows_(rows), app_(app), M(app.M) {
    // The order matters. WireHandlers needs the boxes and bars that BuildControls creates, and the
    // size below needs both the finished client area and the filled menu bar.
    BuildControls();
    BuildMenus();
    WireHandlers();
    // A fixed dialog border: the client area and the menu bar decide the size.
    setFixedSize(Client()->width(), Client()->height() + menuBar()->sizeHint().height());
    move(tk::TwipsToPixelsX(348), tk::TwipsToPixelsY(1548));
}

Form_Settings::~Form_Settings() = default;

// ---------------------------------------------------------------------------
// Construction

void Form_Settings::BuildControls() {
    SetCaption(app_.Profile().settingsCaption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    QWidget* c = Client();
    QFont f("Liberation Sans");
    f.setPointSizeF(8.25);
    setFont(f);

    // Left column: the eight parameter rows. Right column: preview, frames,
    // display checks and the buttons.
    const int L = 8, capW = 178, boxX = 190, boxW = 96;
    const int rowTop = 26, pitch = 40;

    Label1 = new tk::Label("Parameters, Initial Configuration, and Initial Velocities ", c);
    tk::Place(Label1, L, 6, 290, 16);

    // One pass builds a whole row from its table entry, 40 pixels below the one before: row 0
    // starts at y = 26 and row 7 at 26 + 7 * 40 = 306.
    for (int i = 0; i < SettingsRowCount; ++i) {
        const orv::ParameterRow& r = rows_[i];
        const int y = rowTop + i * pitch;
        auto* cap = new tk::Label(r.caption, c);
        tk::Place(cap, L, y + 1, capW, 16);
        auto* units = new tk::Label(r.units, c);
        tk::Place(units, L, y + 18, capW, 16);
        QFont uf = units->font();
        uf.setPointSizeF(7.5);
        units->setFont(uf);
        // Only these two labels are kept as members, because their captions are set again later:
        // the distance label follows the chosen frame, and the velocity units are set by
        // LoadDefaults.
        if (i == RowDistance) Label_Distance = cap;
        if (i == RowVelsat) Label_Units = units;

        auto* box = new tk::TextBox(c);
        box->setText(QString::fromStdString(r.text));
        tk::Place(box, boxX, y, boxW, 19);
        tk::SetToolTip(box, r.tip);
        this->*Controls[i].box = box;

        auto* bar = new tk::ScrollBar(c);
        bar->SetRange(r.barMin, r.barMax);
        bar->SetSmallChange(r.smallChange);
        bar->SetLargeChange(r.largeChange);
        // The handlers are not attached yet, so setting the first text and bar position here
        // cannot write into the module.
        bar->SetValue(r.barValue);
        tk::Place(bar, boxX, y + 21, boxW, 14);
        tk::SetToolTip(bar, r.tip);
        this->*Controls[i].bar = bar;
    }

    const int R = 302, RW = 284;
    Pic_Settings = new tk::Picture(c);
    tk::Place(Pic_Settings, R, 8, RW, 150);
    Pic_Settings->SetBackColor(0x000000);
    tk::SetToolTip(Pic_Settings, " Initial configuration of the system ");

    Label12 = new tk::Label("Initial Configuration", c);
    Label12->setAlignment(Qt::AlignHCenter);
    tk::Place(Label12, R, 160, RW, 15);

    Frame3D1 = new tk::Frame("Define position and velocity of the planet relative to:", c);
    tk::Place(Frame3D1, R, 178, RW, 82);
    Option_Center = new tk::OptionButton("&Center-of-Mass (C-of-M) frame of reference", Frame3D1);
    tk::Place(Option_Center, 8, 18, RW - 14, 19);
    tk::SetToolTip(Option_Center, " Use center-of-mass frame for the planet ");
    Option_Geo = new tk::OptionButton("Lighter star (&upper) frame of reference", Frame3D1);
    tk::Place(Option_Geo, 8, 38, RW - 14, 19);
    tk::SetToolTip(Option_Geo, " Use frame of the lighter star for the planet ");
    Option_Helio = new tk::OptionButton("Heavier star (&lower) frame of reference", Frame3D1);
    tk::Place(Option_Helio, 8, 58, RW - 14, 19);
    tk::SetToolTip(Option_Helio, " Use frame of the heavier star for the planet ");

    Label6 = new tk::Label(
        "Display the motion in the following reference frames (check one or two frames):", c);
    Label6->setWordWrap(true);
    tk::Place(Label6, R, 264, RW, 30);

    Check_Center = new tk::CheckBox("Center-of-&Mass Frame", c);
    tk::Place(Check_Center, R + 6, 296, 170, 18);
    tk::SetToolTip(Check_Center, " Display the motion in the center-of-mass frame ");
    Check_Geo = new tk::CheckBox("&Lighter Star Frame", c);
    tk::Place(Check_Geo, R + 6, 315, 170, 18);
    tk::SetToolTip(Check_Geo, " Display the motion in the frame of the lighter star ");
    Check_Helio = new tk::CheckBox("Heavier &Star Frame", c);
    tk::Place(Check_Helio, R + 6, 334, 170, 18);
    tk::SetToolTip(Check_Helio, " Display the motion in the frame of the heavier star ");

    Command_Ok = new tk::CommandButton("O&k", c);
    tk::Place(Command_Ok, R + RW - 90, 298, 90, 24);
    tk::SetToolTip(Command_Ok, " Accept and start the simulation ");
    Command_Cancel = new tk::CommandButton("&Cancel", c);
    tk::Place(Command_Cancel, R + RW - 90, 328, 90, 24);
    tk::SetToolTip(Command_Cancel, " Reject changes and close the panel ");

    // The focus target: 135 x 135 twips, no border, nothing drawn.
    Picture1 = new QWidget(c);
    Picture1->setFocusPolicy(Qt::NoFocus);  // focused by the program only
    tk::Place(Picture1, 2, 352, 9, 9);

    // The right column ends at 302 + 284 = 586, and a margin of 8 makes the width 594. The height
    // of 364 leaves room for the small focus widget, which ends at 352 + 9 = 361.
    c->setFixedSize(R + RW + 8, 364);
}

void Form_Settings::BuildMenus() {
    Menu_File = AddMenu("&File");
    Menu_Exit = AddItem(Menu_File, "E&xit", [this] { M.ExitProgram(); });

    Menu_Examples = AddCommand("&Examples", [this] { ShowExamples(); });

    Menu_Options = AddMenu("&Options");
    // The colours must be applied before the background is repainted, and the background before
    // the preview, which is drawn on top of it.
    Menu_DarkSky = AddItem(Menu_Options, "&Dark Sky", [this] {
        M.DarkSkyOn = Menu_DarkSky->isChecked();
        M.ApplySkyColors();
        RedrawPreviewBackground();
        DrawSettingsPreview();
    }, true, true);
    Menu_Stars = AddItem(Menu_Options, "&Stars in the Sky",
                         [this] { M.StarsOn = Menu_Stars->isChecked(); }, true, true);
    Menu_BrightHead = AddItem(Menu_Options, "&Bright Head", [this] {
        M.BrightHead = Menu_BrightHead->isChecked();
        M.SatFillColor = M.BrightHead ? M.BrightHeadColor : M.SatColor;
    }, true, false);
    const ProgramProfile& prof = app_.Profile();
    if (prof.singleMarksItem)
        Menu_MarksItem = AddItem(Menu_Options, "Time &Marks", [this] { Menu_MarksItem_Click(); },
                                 true, true);
    Menu_Osculating = AddItem(Menu_Options, "&Osculating Orbit",
                              [this] { M.OsculatingOrbitOn = Menu_Osculating->isChecked(); },
                              true, true);
    Menu_Traces = AddItem(Menu_Options, "&Traces",
                          [this] { M.TracesOn = Menu_Traces->isChecked(); }, true, true);
    // Held in a lambda because the item's place depends on the profile: after Sounds when there is
    // a single Time Marks item, before Sounds otherwise.
    auto thick = [this] {
        Menu_ThickCurves = AddItem(Menu_Options, "Thick &Curves", [this] {
            M.CurveWidth = Menu_ThickCurves->isChecked() ? 2 : 1;
        }, true, false);
    };
    if (!prof.singleMarksItem) thick();
    Menu_Sounds = AddItem(Menu_Options, "So&unds",
                          [this] { M.SoundsOn = Menu_Sounds->isChecked(); }, true, true);
    if (prof.singleMarksItem) {
        thick();
    } else {
        Menu_TimeMarks = Menu_Options->addMenu("Time &Marks ...");
        static constexpr const char* markCaptions[5] = {
            "&No Time Marks", "&One per Revolution", "... per 1/2 &Revolution",
            "... per 1/6 R&evolution", "... per 1/12 Re&volution"};
        // Marks per revolution, paired by index with the captions above: entry 3, "1/6
        // Revolution", gives 6 marks.
        static constexpr Integer markCounts[5] = {0, 1, 2, 6, 12};
        for (int i = 0; i < 5; ++i) {
            // A copy made for each pass, so every menu item keeps its own count after the loop has
            // ended.
            const Integer n = markCounts[i];
            Menu_Marks[i] =
                AddItem(Menu_TimeMarks, markCaptions[i], [this, n] { M.ChooseTimeMarks(n); });
        }
    }

    // With a single Help command the function ends here, and neither the Help menu nor its physics
    // item is created.
    if (prof.settingsHelpCommand) {
        Menu_HowTo = AddCommand("&Help", [this] { tk::ShowHelpTopic(app_.Profile().howToHelp); });
        return;
    }
    Menu_Help = AddMenu("&Help");
    Menu_HowTo = AddItem(Menu_Help, "How &To ...",
                         [this] { tk::ShowHelpTopic(app_.Profile().howToHelp); });
    Menu_HelpPhysics = AddItem(Menu_Help, "&Help on Physics",
                               [this] { tk::ShowHelpTopic(app_.Profile().physicsHelp); });
}

void Form_Settings::WireHandlers() {
    for (int i = 0; i < SettingsRowCount; ++i) {
        const orv::ParameterRow& r = rows_[i];
        tk::ScrollBar* bar = this->*Controls[i].bar;
        tk::TextBox* box = this->*Controls[i].box;
        // The bar never writes the module directly. It writes formatted text into the box, and the
        // box's Change handler reads it back and stores it, so typing and scrolling share one
        // path. The row is captured by reference, so the row table has to outlive these handlers.
        auto write = [bar, box, &r] { box->SetText(Format(bar->Value() / r.factor, r.barFormat)); };
        bar->Change = write;
        bar->Scroll = write;
        box->Change = [this, change = Controls[i].change](bool) { (this->*change)(); };
        // Angle rows get their own filter; the other rows share the number filter.
        if (r.keys == orv::BoxKeys::Angle)
            box->KeyPress = [this, box](int& key) { AngleKeyPress(box, key); };
        else
            box->KeyPress = [this, box](int& key) { NumberKeyPress(box, key); };
    }

    for (tk::TextBox* box : Boxes()) {
        box->LostFocus = [this, box] {
            // The lost focus being awaited has now arrived, so the box is no longer pending,
            // whether or not the check below is skipped.
            if (pendingBox_ == box) pendingBox_ = nullptr;
            if (checkedEarly_ == box) {
                checkedEarly_ = nullptr;  // already checked before OK, Cancel or the picture
                return;
            }
            // While CheckAllBoxes is going through the rows, a lost focus set off by its own
            // messages is dropped here.
            if (!checkingBoxes_) RunLostFocusCheck(box);
        };
    }
    // The box whose lost focus is still to come: OK runs that check first,
    // in the order of a click that takes the focus from the box.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Only a move to a widget of this same panel can make a box pending. When the focus goes
        // to another window or to none, nothing is marked.
        if (now && now->window() == this) {
            for (tk::TextBox* box : Boxes()) {
                // A box already checked early is not marked again, or OK would check it and warn a
                // second time.
                if (old == box && checkedEarly_ != box) pendingBox_ = box;
                // Coming back to such a box cancels the skip: its text may change again, so its
                // next lost focus must run the check.
                if (now == box && checkedEarly_ == box) checkedEarly_ = nullptr;
            }
        }
    });

    Option_Geo->Click = [this] { Option_Geo_Click(); };
    Option_Center->Click = [this] { Option_Center_Click(); };
    Option_Helio->Click = [this] { Option_Helio_Click(); };

    Command_Ok->Click = [this] { Command_Ok_Click(); };
    Command_Cancel->Click = [this] { Command_Cancel_Click(); };

    QueryUnload = [this](tk::CloseReason reason) {
        // Closing the panel by hand ends the whole program; other close reasons simply let the
        // window go.
        if (reason == tk::CloseReason::User) M.ExitProgram();
        return true;
    };
}

// ---------------------------------------------------------------------------
// Helpers

void Form_Settings::SetBarKeep(SettingsRow row) {
    // Moving the bar can run its handler, which rewrites the box and through it the parameter,
    // rounded to the bar's steps or clamped to its range. The value is therefore put back
    // afterwards, so the module keeps the exact number and only the bar shows the nearest
    // position. The box may be left with the bar's text, which is why callers write the box after
    // this call.
    double& param = M.*Controls[row].value;
    const double keep = param;
    (this->*Controls[row].bar)->SetValue(orv::BarValue(rows_[row], keep));
    param = keep;
}

// Names the frame whose limits apply to the rows. The centre-of-mass frame is also the answer when
// neither star flag is set.
int Form_Settings::FrameContext() const {
    if (M.InitialFrameLighter) return FrameLighter;
    if (M.InitialFrameHeavier) return FrameHeavier;
    return FrameCom;
}

// Used while values are still being edited, where a failed start must not interrupt typing with a
// message. AcceptSettings calls SetInitialState directly instead, so that there the error is
// shown.
bool Form_Settings::SafeSetInitialState() {
    try {
        M.SetInitialState();
        return true;
    } catch (const ModelError&) {
        return false;  // a value that is not finite: the previous start stays
    }
}

void Form_Settings::RefreshPreview() {
    // PreviewLive is off while the program rewrites several boxes in a row; without it each
    // SetText could draw a picture from half-updated values.
    if (PreviewLive) DrawSettingsPreview();
}

bool Form_Settings::Warn(tk::TextBox* box, const std::string& text, const std::string& title) {
    tk::MsgBox(text, tk::vbExclamation, title);
    box->SetFocus();
    return true;
}

void Form_Settings::ShowExamples() { app_.ExamplesDialog().ShowDialog(); }

// ---------------------------------------------------------------------------
// Keystroke filters

void Form_Settings::NumberKeyPress(tk::TextBox* box, int& key) {
    // Every verdict but Pass turns the key into 0 through the reference, which is how the handler
    // refuses it. The selection goes along with the text because a typed key replaces what is
    // selected.
    if (orv::NumberKey(key, box->Text(), box->SelStart(), box->SelLength(), M.DecimalComma) !=
        orv::KeyVerdict::Pass)
        key = 0;
}

void Form_Settings::AngleKeyPress(tk::TextBox* box, int& key) {
    if (orv::AngleKey(key, box->Text(), box->SelStart(), box->SelLength(), M.DecimalComma) !=
        orv::KeyVerdict::Pass)
        key = 0;
}

// ---------------------------------------------------------------------------
// Change of a box's text

void Form_Settings::Text_Mass_Change() {
    const auto v = Number(Text_Mass);
    // A text that is not a number yet leaves the last good value in the module, so a half-typed
    // entry changes nothing.
    if (!v) return;
    M.MassRatio = *v;
    // The two fractions add up to 1 and give the stars' distances from the centre of mass. A ratio
    // of 0.5 gives 1 / 1.5 = 0.667 for the heavier star's share of the mass and 0.333 for the
    // lighter one's. They must be updated before SafeSetInitialState and the preview, which reads
    // them.
    M.HeavierFraction = 1 / (1 + M.MassRatio);
    M.LighterFraction = M.MassRatio / (1 + M.MassRatio);
    M.InfluenceFactor = std::pow(M.MassRatio, 0.4);
    SafeSetInitialState();
    RefreshPreview();
}

void Form_Settings::Text_Velpl_Change() {
    const auto v = Number(Text_Velpl);
    if (!v) return;
    M.PrimaryVelocity = *v;
    // At 1.35 or more the velocity is only stored: pair constants, start and preview stay as they
    // were until the box is checked or OK is pressed.
    if (M.PrimaryVelocity < 1.35) {
        try {
            M.ComputePairConstants();
        } catch (const ModelError&) {
            return;  // not an ellipse: the orbit waits for the range check
        }
        SafeSetInitialState();
        RefreshPreview();
    }
}

void Form_Settings::Text_Distance_Change() {
    const auto v = Number(Text_Distance);
    if (!v) return;
    M.SatDistance = *v;
    // Where distanceDecidesPreRun_ is set, a distance above 3 clears the pre-run count. Going back
    // to a smaller distance does not restore it here.
    if (distanceDecidesPreRun_ && M.SatDistance > 3) M.PreRunRevolutions = 0;
    const orv::ContextLimit& starFrames = rows_[RowDistance].lowIn;
    // Where the row has a lower limit for the current frame, a smaller distance is stored but no
    // start is computed from it. Typing 0.24 begins with 0, which a positive limit would hold back
    // here; CheckRow corrects a value that is still too small when the box is left.
    if (orv::HoldsIn(starFrames, FrameContext()) && M.SatDistance < starFrames.limit.value) return;
    SafeSetInitialState();
    RefreshPreview();
}

void Form_Settings::Text_Angle_Change() {
    // An empty box or a lone minus sign is an entry just begun, such as the first key of -30, and
    // leaves the angle alone.
    if (EmptyOrMinus(Text_Angle)) return;
    const auto v = Number(Text_Angle);
    if (!v) return;
    M.SatAngle = *v;
    SafeSetInitialState();
    RefreshPreview();
}

void Form_Settings::Text_Velsat_Change() {
    const auto v = Number(Text_Velsat);
    if (!v) return;
    M.SatVelocity = *v;
    SafeSetInitialState();
    RefreshPreview();
}

void Form_Settings::Text_Angvel_Change() {
    if (EmptyOrMinus(Text_Angvel)) return;
    const auto v = Number(Text_Angvel);
    if (!v) return;
    double d = *v;
    // Only the module gets the wrapped direction; the box keeps the typed number until its check
    // rewrites it. A value that is not finite cannot be wrapped and goes on to SafeSetInitialState
    // as it is.
    if (std::isfinite(d)) d = WrapDegrees(d);
    M.SatDirection = d;
    SafeSetInitialState();
    RefreshPreview();
}

void Form_Settings::Text_StarRadius_Change() {
    // No redraw follows, because the sizes of the bodies in the preview come from the picture's
    // height and the mass ratio, not from the two radius rows.
    if (const auto v = Number(Text_StarRadius)) M.StarRadius = *v;
}

void Form_Settings::Text_PlanetRadius_Change() {
    if (const auto v = Number(Text_PlanetRadius)) M.PlanetRadius = *v;
}

// ---------------------------------------------------------------------------
// Checks when a box loses the focus

bool Form_Settings::Text_Mass_LostFocus() { return CheckRow(RowMass); }
// Like the other wrappers here, returns true when a warning was shown and the focus went back to
// the box.
bool Form_Settings::Text_Velpl_LostFocus() { return CheckRow(RowVelpl); }
bool Form_Settings::Text_Distance_LostFocus() { return CheckRow(RowDistance); }
bool Form_Settings::Text_Angle_LostFocus() { return CheckRow(RowAngle); }
bool Form_Settings::Text_Velsat_LostFocus() { return CheckRow(RowVelsat); }
bool Form_Settings::Text_Angvel_LostFocus() { return CheckRow(RowAngvel); }
bool Form_Settings::Text_StarRadius_LostFocus() { return CheckRow(RowStarRadius); }
bool Form_Settings::Text_PlanetRadius_LostFocus() { return CheckRow(RowPlanetRadius); }

// A box's check, by its row: an empty box (or an angle box's "-") only
// rewritten where the row says so; a value outside the range in force warned
// about, corrected to the limit it passed (the bar too, unless the row keeps
// it) and the focus back to the box; an admissible value's bar set by the
// clamp and its text rewritten.
bool Form_Settings::CheckRow(SettingsRow row) {
    const orv::ParameterRow& r = rows_[row];
    tk::TextBox* box = this->*Controls[row].box;
    double& value = M.*Controls[row].value;
    const std::string t = box->Text();
    // The text is replaced by the last value the module holds. This way out comes before the range
    // check, so an emptied box brings up no warning.
    if (r.emptyFormat && (t.empty() || (r.keys == orv::BoxKeys::Angle && t == "-"))) {
        box->SetText(Format(value, r.emptyFormat));
        return false;
    }
    // The number tested is the module's, as stored by the change handler, not the text. An
    // unreadable text is thus judged by the last number that could be read.
    if (const auto c = orv::CorrectionFor(r, value, FrameContext())) {
        tk::MsgBox(c->message, tk::vbExclamation, c->title);
        // A correction may carry only a message; then value and text stay as typed and the user
        // has to change them.
        if (c->value) {
            value = *c->value;
            // The bar goes first and the text last, since moving the bar may leave its own text in
            // the box.
            if (c->moveBar) SetBarKeep(row);
            box->SetText(Format(value, r.correctedFormat));
        }
        box->SetFocus();
        return true;
    }
    SetBarKeep(row);
    box->SetText(Format(value, r.checkFormat));
    return false;
}

bool Form_Settings::CheckAllBoxes() {
    // A box is checked when its value is outside its range or its text is not
    // a number; an admissible box keeps its text as it stands.
    // A box's own lost focus that comes while these messages are up (the
    // click on OK took the focus) would repeat the same check.
    struct Checking {
        // A counter rather than a flag, so that nested checks do not switch the guard off too
        // early. The destructor lowers it on every way out.
        int& n;
        explicit Checking(int& c) : n(c) { ++n; }
        ~Checking() { --n; }
    } checking(checkingBoxes_);
    tk::TextBox* first = nullptr;
    for (int i = 0; i < SettingsRowCount; ++i) {
        const auto row = SettingsRow(i);
        tk::TextBox* box = this->*Controls[row].box;
        // A box with an admissible value but unreadable text still goes to CheckRow, which
        // rewrites the text without warning, so it does not count as a failure.
        if (orv::Admissible(rows_[row], M.*Controls[row].value, FrameContext()) && Number(box))
            continue;
        if (CheckRow(row) && !first) first = box;
    }
    // Each failed check moves the focus to its own box, so after several warnings it would rest on
    // the last one. It is put back on the first.
    if (first) first->SetFocus();
    return first == nullptr;
}

// ---------------------------------------------------------------------------
// Load, activation, focus picture

void Form_Settings::Form_Load() {
    tk::BusyPointer busy;
    PreviewWidth = Integer(Pic_Settings->ScaleWidth());
    PreviewHeight = Integer(Pic_Settings->ScaleHeight());
    M.ApplySkyColors();
    M.ViewIndex = 0;
    M.ZoomWindowsIndex = 3;
    M.InitialFrameIndex = 0;
    // The three indexes above are set first, since the view state is decoded after them and before
    // any window is shown.
    M.DecodeViewState();
    LoadDefaults();
    ShowPanel();
    // Run after ShowPanel, whose activation saves the defaults for Cancel. On the first run this
    // call also presses OK, so the program opens with its view rather than waiting at the panel.
    Picture1_GotFocus();
    M.ScreenWidthTwips = tk::ScreenWidthTwips();
    M.ScreenHeightTwips = tk::ScreenHeightTwips();
}

void Form_Settings::LoadDefaults() {
    Label_Units->SetCaption("(in units of the planet's circ. vel.)");
    M.MassRatio = 0.5;
    M.SatAngle = 0;
    M.PrimaryVelocity = 1;
    M.SatDistance = 0.24;
    M.SatVelocity = 1;
    M.SatDirection = 90;
    M.StarRadius = 0.015;
    M.PlanetRadius = 0.015;
    // The derived values are written out to match the defaults above, since no change handler has
    // run yet: a mass ratio of 0.5 gives fractions of 1 / 1.5 and 0.5 / 1.5, and a primary
    // velocity of 1 gives both semi-axes as 1, a circle with period 2 pi. Whoever changes a
    // default has to change these with it.
    M.HeavierFraction = 1 / 1.5;
    M.LighterFraction = 0.5 / 1.5;
    M.PairSemiMajor = 1;
    M.PairSemiMinor = std::abs(M.PrimaryVelocity);
    M.PairPeriod = 2 * kPi;
}

void Form_Settings::ShowPanel() {
    show();
    SetState(tk::WindowState::Normal);
    raise();
    activateWindow();
    RaiseWhenMapped(20);
    Form_Activate();
}

// A window shown just before the panel may be mapped by the window manager
// after it and cover it: the panel raises itself again once it is mapped.
void Form_Settings::RaiseWhenMapped(int tries) {
    // Looks again every 25 ms until the window is exposed. ShowPanel passes 20, which allows 21
    // looks, or about half a second in all. A panel hidden in the meantime ends the chain, so it
    // is not raised over a view that OK has just opened, and a destroyed form drops its timer.
    QTimer::singleShot(25, this, [this, tries] {
        if (!isVisible()) return;
        if (windowHandle() && windowHandle()->isExposed()) {
            raise();
            activateWindow();
        } else if (tries > 0) {
            RaiseWhenMapped(tries - 1);
        }
    });
}

void Form_Settings::RedrawPreviewBackground() {
    Pic_Settings->SetBackColor(M.BackgroundColor);
    // AutoRedraw is on only for the background and off again before the preview is drawn, so a
    // change of sky has to come through here and not just through DrawSettingsPreview.
    Pic_Settings->SetAutoRedraw(true);
    if (M.StarsOn)
        DrawStarField();
    else
        Pic_Settings->Cls();
    Pic_Settings->SetAutoRedraw(false);
}

void Form_Settings::Form_Activate() {
    tk::BusyPointer busy;
    PreviewLive = false;
    // These copies are what Cancel goes back to, so they are taken at each activation, before
    // anything below can change a value.
    for (const RowControls& c : Controls) this->*c.saved = M.*c.value;
    Activating();
    RedrawPreviewBackground();
    SafeSetInitialState();
    ShowViewChecks();
    DrawSettingsPreview();
    PreviewLive = true;
}

bool Form_Settings::RunLostFocusCheck(tk::TextBox* box) {
    // Finds the row from the box. A box that is in no row counts as passed.
    for (int i = 0; i < SettingsRowCount; ++i)
        if (this->*Controls[i].box == box) return CheckRow(SettingsRow(i));
    return false;
}

void Form_Settings::Picture1_GotFocus() {
    tk::BusyPointer busy;
    // The box that had the focus is checked before the picture takes it, in
    // that order; a warning keeps the focus on the box.
    for (tk::TextBox* box : Boxes())
        if (box == focusWidget() && CheckNow(box)) return;
    Picture1->setFocus();
    ShowViewChecks();
    // Keeps the preview still while all eight boxes are rewritten. In each row the bar comes
    // first, because moving it may write the box.
    PreviewLive = false;
    for (int i = 0; i < SettingsRowCount; ++i) {
        SetBarKeep(SettingsRow(i));
        const RowControls& c = Controls[i];
        (this->*c.box)->SetText(Format(M.*c.value, rows_[i].focusFormat));
    }
    PreviewLive = true;
    SafeSetInitialState();
    // True only until the first acceptance. The flag is set after the click even if OK was turned
    // down, so the automatic start is tried once.
    if (!M.SettingsAccepted) {
        Command_Ok_Click();
        M.SettingsAccepted = true;
    }
}

// ---------------------------------------------------------------------------
// OK and Cancel

std::array<tk::TextBox*, 8> Form_Settings::Boxes() const {
    return {Text_Mass,   Text_Velpl,  Text_Distance,   Text_Angle,
            Text_Velsat, Text_Angvel, Text_StarRadius, Text_PlanetRadius};
}

// The check of a box that is about to lose (or has just lost) the focus,
// run now instead of when its lost focus comes.
bool Form_Settings::CheckNow(tk::TextBox* box) {
    if (pendingBox_ == box) pendingBox_ = nullptr;
    // Set before the check runs, because its message box can itself set off the lost focus that
    // has to be skipped.
    checkedEarly_ = box;
    return RunLostFocusCheck(box);
}

void Form_Settings::Command_Ok_Click() {
    // The box being edited first, as leaving it would check it: the one the
    // click on OK took the focus from, or the one that keeps it (Alt+K).
    if (tk::TextBox* box = pendingBox_) {
        // A warning ends the click here, with the panel open and the focus back in the box.
        if (CheckNow(box)) return;
    } else {
        for (tk::TextBox* box : Boxes())
            if (box == focusWidget() && RunLostFocusCheck(box)) return;
    }
    // Covers the boxes not visited above: values set by a bar or by a change of frame may be out
    // of range without their box ever having had the focus.
    if (!CheckAllBoxes()) return;
    AcceptSettings();
}

bool Form_Settings::AcceptSettings() {
    // 1. Pair constants and start; values the module refuses (an orbit that
    // is not an ellipse, a start that cannot be computed) leave the motion.
    try {
        // The pair constants come first, as in Text_Velpl_Change. Both calls stand before
        // ResetState and before any view is hidden, so a refusal leaves the panel open and the
        // running motion in place.
        M.ComputePairConstants();
        M.SetInitialState();
    } catch (const ModelError& e) {
        tk::MsgBox(e.message, tk::vbExclamation, app_.Profile().settingsCaption);
        return false;
    }
    M.ResetState();
    // 2. Step counts, pre-run, time step.
    M.ApplyStartStepRules();
    // 3.
    ChooseViewFromChecks();
    // 4. A view that is hidden is paused first.
    M.SettingsChanged = true;
    for (ViewKind k : AllViews) {
        // Existence is asked first, so hiding does not touch a view that has not been created.
        if (!app_.ViewExists(k)) continue;
        ViewWindow& v = app_.View(k);
        if (v.isVisible()) {
            v.PauseIfRunning();
            v.hide();
        }
    }
    // 5. The chosen view. A two-panel view hides both zoom windows and
    // switches them off.
    auto twoPanel = [this] {
        for (ZoomKind z : {ZoomKind::Lighter, ZoomKind::Heavier})
            if (app_.ZoomExists(z)) app_.Zoom(z).hide();
        M.LighterWindowOn = false;
        M.HeavierWindowOn = false;
    };
    // ChooseViewFromChecks leaves exactly one of the six flags set, so the order of these tests
    // does not decide the outcome and no final else is needed.
    if (M.HelioViewChosen) {
        app_.View(ViewKind::Helio).ShowView();
    } else if (M.CenViewChosen) {
        app_.View(ViewKind::Cen).ShowView();
    } else if (M.PlanetViewChosen) {
        app_.View(ViewKind::Planet).ShowView();
    } else if (M.HelCenViewChosen) {
        twoPanel();
        app_.View(ViewKind::HelCen).ShowView();
    } else if (M.HelGeoViewChosen) {
        twoPanel();
        // For this view the panel goes away before the view is shown; for the others it stays
        // until the hide() at the end.
        hide();
        app_.View(ViewKind::HelGeo).ShowView();
    } else if (M.GeoCenViewChosen) {
        twoPanel();
        app_.View(ViewKind::GeoCen).ShowView();
    }
    // 6.
    for (ViewKind k : AllViews) app_.View(k).SetStepCommandsEnabled(true);
    // 7.
    M.OsculYear = 0;
    M.OsculMonth = 0;
    M.OsculTick = 0;
    hide();
    return true;
}

void Form_Settings::Command_Cancel_Click() {
    // The box left for Cancel is restored below: its check is not needed.
    if (pendingBox_) {
        // Marks the box as already checked, so its late lost focus is skipped once instead of
        // warning about a value that is being thrown away.
        checkedEarly_ = pendingBox_;
        pendingBox_ = nullptr;
    }
    Cancelling();
    for (int i = 0; i < SettingsRowCount; ++i) {
        const RowControls& c = Controls[i];
        // Bars are moved before any text is restored; the other way round, a moving bar could
        // overwrite a restored box.
        if (rows_[i].cancelSetsBar)
            (this->*c.bar)->SetValue(orv::BarValue(rows_[i], this->*c.saved));
    }
    // Each SetText also lets the box's change handler rebuild what depends on the value, such as
    // the mass fractions.
    for (int i = 0; i < SettingsRowCount; ++i) {
        const RowControls& c = Controls[i];
        (this->*c.box)->SetText(Format(this->*c.saved, rows_[i].cancelFormat));
    }
    // The boxes hold rounded text, and reading it back may have rounded the module's values.
    // Copying the saved numbers last brings back the exact ones.
    for (const RowControls& c : Controls) M.*c.value = this->*c.saved;
    DrawSettingsPreview();
    // Cancel closes the panel by the same road as OK, so the motion is started anew from the
    // restored values and the display checks are read as they stand.
    Command_Ok_Click();
}

// ---------------------------------------------------------------------------
// Frame of the initial data

void Form_Settings::Option_Geo_Click() {
    // Set while the program itself moves the option buttons. Without this test, ShowViewChecks
    // could convert the planet's data to another frame merely by showing the current choice.
    if (settingOptions_) return;
    // The mass row's limit in the lighter star's frame, where it has one.
    const orv::ContextLimit& lighterFrame = rows_[RowMass].lowIn;
    const orv::Limit& lighter = lighterFrame.limit;
    // The limit is tested before the frame flags are read from the buttons, so a refused choice
    // leaves the planet's values unconverted.
    if (orv::HoldsIn(lighterFrame, FrameLighter) && M.MassRatio < lighter.value) {
        tk::MsgBox(lighter.message, tk::vbCritical, lighter.title);
        settingOptions_ = true;
        Option_Geo->SetValue(false);
        // ReadFrameOptions has not run, so the flags still name the frame in force before the
        // click, and its button is pressed again.
        if (M.InitialFrameHeavier)
            Option_Helio->SetValue(true);
        else
            Option_Center->SetValue(true);
        settingOptions_ = false;
        return;
    }
    FrameOptionChosen();
}

void Form_Settings::Option_Center_Click() {
    if (!settingOptions_) FrameOptionChosen();
}

void Form_Settings::Option_Helio_Click() {
    if (!settingOptions_) FrameOptionChosen();
}

void Form_Settings::ReadFrameOptions() {
    M.InitialFrameLighter = Option_Geo->Value();
    M.InitialFrameHeavier = Option_Helio->Value();
    M.InitialFrameCom = Option_Center->Value();
    UpdateDistanceLabels();
}

void Form_Settings::UpdateDistanceLabels() {
    Label_Distance->SetCaption(M.InitialFrameCom ? "Planet -- C-of-M Distance:"
                                                 : "Planet -- Star Distance:");
}

void Form_Settings::FrameOptionChosen() {
    // The flags must be read first: they pick the conversion below and, through FrameContext, the
    // limits the rows are checked against from now on.
    ReadFrameOptions();
    PreviewLive = false;
    if (M.InitialFrameLighter)
        M.ConvertToLighterFrame();
    else if (M.InitialFrameCom)
        M.ConvertToComFrame();
    else
        M.ConvertToHeavierFrame();
    // The rows a switch rewrites: their bars first, then their boxes.
    for (int i = 0; i < SettingsRowCount; ++i)
        if (rows_[i].frameFormat) SetBarKeep(SettingsRow(i));
    for (int i = 0; i < SettingsRowCount; ++i)
        if (const char* f = rows_[i].frameFormat)
            (this->*Controls[i].box)->SetText(Format(M.*Controls[i].value, f));
    // Rows without a frameFormat were left alone above. The preview is drawn once, after the last
    // box has its new text.
    PreviewLive = true;
    DrawSettingsPreview();
}

// ---------------------------------------------------------------------------
// Display frames

void Form_Settings::ChooseViewFromChecks() {
    const bool geo = Check_Geo->Value() != 0;
    const bool hel = Check_Helio->Value() != 0;
    const bool cen = Check_Center->Value() != 0;
    // One check picks a single-frame view, two pick a two-panel view, and none or all three bring
    // up the message. In the first two cases exactly one flag ends up set.
    const int count = int(geo) + int(hel) + int(cen);
    auto clearAll = [this] {
        M.HelioViewChosen = M.PlanetViewChosen = M.CenViewChosen = false;
        M.HelCenViewChosen = M.HelGeoViewChosen = M.GeoCenViewChosen = false;
    };
    if (count == 1) {
        clearAll();
        M.PlanetViewChosen = geo;
        M.HelioViewChosen = hel;
        M.CenViewChosen = cen;
        return;
    }
    if (count == 2) {
        clearAll();
        // With two boxes checked only one of these pairs can be true: centre of mass and lighter
        // star give GeoCenViewChosen alone.
        M.HelGeoViewChosen = geo && hel;
        M.GeoCenViewChosen = cen && geo;
        M.HelCenViewChosen = cen && hel;
        return;
    }
    tk::MsgBox(count == 3 ? "You can simultaneously choose maximum two reference frames to "
                            "display the motion!"
                          : "You should choose either one reference frame or two reference "
                            "frames simultaneously to display the motion!",
               tk::vbCritical, "Reference Frame");
    // The view chosen before stays; when there is none (or the flags
    // disagree), the heavier star's view is shown, so a window is left.
    const int chosen = int(M.HelioViewChosen) + int(M.PlanetViewChosen) + int(M.CenViewChosen) +
                       int(M.HelCenViewChosen) + int(M.HelGeoViewChosen) +
                       int(M.GeoCenViewChosen);
    // The message does not stop AcceptSettings, which goes on to show a view, so one valid choice
    // must exist on return.
    if (chosen != 1) {
        clearAll();
        M.HelioViewChosen = true;
    }
}

void Form_Settings::ShowViewChecks() {
    auto set = [this](int hel, int geo, int cen) {
        Check_Helio->SetValue(hel);
        Check_Geo->SetValue(geo);
        Check_Center->SetValue(cen);
    };
    // Each call writes all three boxes, so a later match replaces an earlier one.
    // ShowSettingsOnClose thus gives only a starting choice: with PlanetViewChosen also set, the
    // lighter star's box alone stays checked.
    if (M.HelioViewChosen || M.ShowSettingsOnClose) set(1, 0, 0);
    if (M.PlanetViewChosen) set(0, 1, 0);
    if (M.CenViewChosen) set(0, 0, 1);
    if (M.HelGeoViewChosen) set(1, 1, 0);
    if (M.HelCenViewChosen) set(1, 0, 1);
    if (M.GeoCenViewChosen) set(0, 1, 1);

    // Keeps the three click handlers quiet while the buttons are brought into line with the
    // module's flags.
    settingOptions_ = true;
    if (M.InitialFrameLighter) {
        Option_Geo->SetValue(true);
        Option_Center->SetValue(false);
        Option_Helio->SetValue(false);
    } else if (M.InitialFrameCom) {
        Option_Center->SetValue(true);
        Option_Geo->SetValue(false);
        Option_Helio->SetValue(false);
    } else if (M.InitialFrameHeavier) {
        Option_Helio->SetValue(true);
        Option_Geo->SetValue(false);
        Option_Center->SetValue(false);
    }
    settingOptions_ = false;
    UpdateDistanceLabels();
}

// ---------------------------------------------------------------------------
// Drawing

void Form_Settings::DrawStarField() {
    tk::Picture& p = *Pic_Settings;
    p.Cls();
    orv::DrawStarField(p, 31, PreviewWidth, PreviewHeight, app_.Random, {.singleProducts = true});
}

void Form_Settings::DrawSettingsPreview() {
    tk::Picture& p = *Pic_Settings;
    // Model coordinates have the centre of mass at the origin, y pointing up and the stars a
    // distance of 1 apart on the vertical axis: the lighter one at y = HF, the heavier one at y =
    // -LF. The picture's y grows downward, hence the minus signs where y or HF is turned into
    // pixels.
    const double x = M.SatInitX, y = M.SatInitY;
    const double W = PreviewWidth, H = PreviewHeight;
    const double HF = M.HeavierFraction, LF = M.LighterFraction;

    // 1. Scale and centre (the centre of mass at X0, Y0).
    float s;
    auto fitWidth = [&] {
        // Shrinks the height-based scale when the planet lies far to the side. The division is
        // reached only for a nonzero x. Y0 is computed after this call because it depends on the
        // final scale.
        if (std::abs(x) * s > 0.75 * W) s = float(0.75 * W / std::abs(x));
    };
    int Y0;
    // The vertical span to fit runs from the heavier star to the planet, from the planet to the
    // lighter star, or between the stars, depending on where the planet is. It gets three quarters
    // of the height, and its middle goes to the middle of the picture. With H = 150, a mass ratio
    // of 0.5 and the planet between the stars, s = 112.5, Y0 = CInt(93.75) = 94 and the lighter
    // star sits at 94 - 75 = 19.
    if (y > HF) {
        s = float(0.75 * H / (y + LF));
        fitWidth();
        Y0 = CInt(0.5 * H + 0.5 * (y - LF) * s);
    } else if (y < -LF) {
        s = float(0.75 * H / (HF - y));
        fitWidth();
        Y0 = CInt(0.5 * H + 0.5 * (HF + y) * s);
    } else {
        s = float(0.75 * H);
        fitWidth();
        Y0 = CInt(0.5 * H + (0.5 - LF) * s);
    }
    PreviewScale = s;
    // Puts the midpoint between the stars' axis and the planet in the middle of the width.
    const int X0 = CInt(0.5 * W - 0.5 * x * s);

    // 2. Positions.
    const int Yh = CInt(Y0 + LF * s);
    const int Yl = CInt(Y0 - HF * s);
    const int Xp = CInt(X0 + x * s);
    const int Yp = CInt(Y0 - y * s);

    // 3. Sizes.
    int R = CInt(0.055 * H);
    if (R < 7) R = 7;
    // The lighter star shrinks with the mass ratio but stays between 5 pixels and the heavier
    // star's radius. With H = 150, R = CInt(8.25) = 8, and a ratio of 0.5 gives D = CInt(6.32) =
    // 6. A ratio above 1 starts from 0 and so ends at the least size, 5.
    int D = M.MassRatio > 1 ? 0 : CInt(R * std::pow(M.MassRatio, 0.34));
    if (D < 5) D = 5;
    if (D > R) D = R;
    int P = CInt(0.5 * D);
    if (P < 4) P = 4;
    if (P > 6) P = 6;
    const int B = CInt(0.7 * R);
    const int C = CInt(0.5 * B);
    double V = 0.3 * W;
    // Keeps an arrow of length ComSpeed * V within 0.3 of the width: a speed of 2 halves V, and 2
    // * 0.15 W is 0.3 W again. The stars' arrows use the same V, so their lengths stay comparable.
    if (M.ComSpeed > 1) V = V / M.ComSpeed;

    // 4. Clear, the vertical axis.
    p.DrawMode = tk::DrawMode::Copy;
    p.DrawStyle = tk::DrawStyle::Solid;
    p.FillStyle = tk::FillStyle::Transparent;
    p.Cls();
    p.DrawWidth = 1;
    p.Line(X0, 0.03 * H, X0, 0.97 * H, 0x808000);

    // 5. The frame's axis, radius, the stars' velocities and the angle arc.
    int Yo;
    double angle, direction, distance, L;
    // Yo is the height of the body or point the planet's data refer to. Angle, distance and
    // direction must all come from that same frame, or the arc and the arrow would not fit the
    // drawn radius.
    if (M.InitialFrameLighter) {
        Yo = Yl;
        angle = M.LighterAngleRad;
        direction = M.LighterDirectionRad;
        distance = M.LighterDistance;
        L = M.SatVelocity;
    } else if (M.InitialFrameCom) {
        Yo = Y0;
        angle = M.ComAngleRad;
        direction = M.ComDirectionRad;
        distance = M.ComDistance;
        L = M.ComSpeed;
    } else {
        Yo = Yh;
        angle = M.HeavierAngleRad;
        direction = M.HeavierDirectionRad;
        distance = M.HeavierDistance;
        L = M.ComSpeed;
    }
    p.Line(0.03 * W, Yo, 0.97 * W, Yo, 0x808000);
    p.Line(X0, Yo, Xp, Yp, 0xC0C0C0);
    auto starArrow = [&](int ys, double length, int sign) {
        // A positive sign points right, a negative one left. The two barbs run from the tip to
        // points B back along the shaft and C to either side.
        const double tip = X0 + sign * length;  // the picture rounds each end
        p.Line(X0, ys, tip, ys, M.XorPenColor);
        p.Line(tip, ys, tip - sign * B, ys - C, M.XorPenColor);
        p.Line(tip, ys, tip - sign * B, ys + C, M.XorPenColor);
    };
    if (M.InitialFrameLighter) {
        // Seen from one star, that star is at rest and the other carries the whole relative
        // velocity, so a single arrow is drawn.
        starArrow(Yh, M.PrimaryVelocity * V, -1);
    } else if (M.InitialFrameCom) {
        // About the centre of mass the stars move in opposite directions and share the relative
        // velocity in inverse proportion to their masses: with a ratio of 0.5 the lighter one gets
        // 2/3 of it and the heavier one 1/3. The heavier star's arrow is left out for LF up to
        // 0.2, that is for ratios up to 0.25.
        starArrow(Yl, M.PrimaryVelocity * HF * V, +1);
        if (LF > 0.2) starArrow(Yh, M.PrimaryVelocity * LF * V, -1);
    } else {
        starArrow(Yl, M.PrimaryVelocity * V, +1);
    }
    p.DrawMode = tk::DrawMode::Xor;
    // Close to the centre of mass the radius is too short to show an angle, so the arc is dropped.
    const bool arc = !M.InitialFrameCom || M.ComDistance > 0.01;
    if (arc && angle != 0) {
        const double r = 0.5 * distance * s;
        double a1, a2;
        if (angle > 0) {
            // The model's angle runs clockwise from the upward vertical, the arc's
            // counterclockwise from the right. 30 degrees becomes an arc from 60 to 90; 120
            // degrees becomes 450 - 120 = 330 to 90, the added full turn keeping the start from
            // going negative.
            a1 = (angle < kPi / 2 ? kPi / 2 : 5 * kPi / 2) - angle;
            a2 = kPi / 2;
        } else {
            a1 = kPi / 2;
            // A negative angle lies left of the vertical: -30 degrees gives an arc from 90 to 120.
            a2 = kPi / 2 - angle;
        }
        p.Circle(X0, Yo, r, 0x00FF00, a1, a2);
    }

    // 6. The planet's velocity.
    {
        // The direction is counted from the radius, so adding the angle turns it into a bearing
        // from the vertical. That is why the sine goes with x and the cosine with y.
        const double phi = angle + direction;
        const int T1 = CInt(Xp + L * V * std::sin(phi));
        const int T2 = CInt(Yp - L * V * std::cos(phi));
        // Q is the point B back from the tip along the shaft, and E lies C to one side of it. The
        // other barb ends at E mirrored in Q, 2Q - E. For phi = 90 degrees the arrow points right,
        // with the barbs ending C above and C below Q.
        const int Q1 = CInt(T1 - B * std::sin(phi));
        const int Q2 = CInt(T2 + B * std::cos(phi));
        const int E1 = CInt(Q1 - C * std::cos(phi));
        const int E2 = CInt(Q2 - C * std::sin(phi));
        tk::XorGroup g(p);
        p.Line(Xp, Yp, T1, T2, 0xFFFF00);
        p.Line(T1, T2, E1, E2, 0xFFFF00);
        p.Line(T1, T2, 2 * Q1 - E1, 2 * Q2 - E2, 0xFFFF00);
    }

    // 7. Room for the rays.
    p.DrawMode = tk::DrawMode::Copy;
    auto rays = [&](int yc, int outer, int inner, tk::Color c) {
        p.Line(X0 + outer, yc, X0 + inner, yc, c);
        p.Line(X0 - outer, yc, X0 - inner, yc, c);
        p.Line(X0, yc + outer, X0, yc + inner, c);
        p.Line(X0, yc - outer, X0, yc - inner, c);
    };
    const bool lighterRays = app_.Profile().lighterRays;
    // Xor drawing mixes with whatever lies beneath, so the strips under the rays are first painted
    // in the background colour in Copy mode. Without this the axes and arrows would show through
    // and change the rays' colour.
    rays(Yh, 2 * R, R, M.BackgroundColor);
    if (lighterRays) rays(Yl, 2 * D, R, M.BackgroundColor);

    // 8. The bodies.
    p.DrawMode = tk::DrawMode::Xor;
    auto diagonals = [&](int yc, int v, int w, tk::Color c) {
        p.Line(X0 + v, yc + v, X0 + w, yc + w, c);
        p.Line(X0 - v, yc + v, X0 - w, yc + w, c);
        p.Line(X0 + v, yc - v, X0 + w, yc - w, c);
        p.Line(X0 - v, yc - v, X0 - w, yc - w, c);
    };
    {
        tk::XorGroup g(p);
        const tk::Color c = M.HeavierBodyColor;
        rays(Yh, 2 * R, R, c);
        // An offset of 1.4 R on both axes lies about 1.98 R from the centre, so the diagonal rays
        // reach as far as the straight ones at 2 R. Halving it brings their inner ends to about R.
        const int v = CInt(1.4 * R);
        diagonals(Yh, v, CInt(0.5 * v), c);
        p.Circle(X0, Yh, R, c);
        // A second circle one pixel further out thickens the rim.
        p.Circle(X0, Yh, R + 1, c);
        p.Circle(X0, Yh, CInt(0.75 * R), c);
        p.FillStyle = tk::FillStyle::Solid;
        p.FillColor = M.SatFillColor;
        p.Circle(X0, Yh, CInt(0.5 * R), c);
        p.FillStyle = tk::FillStyle::Transparent;
    }
    {
        tk::XorGroup g(p);
        const tk::Color c = M.XorPenColor;
        if (lighterRays) {
            rays(Yl, 2 * D, R, c);
            diagonals(Yl, CInt(1.4 * D), CInt(0.7 * D), c);
        }
        p.FillStyle = tk::FillStyle::Solid;
        p.FillColor = M.LighterBodyColor;
        p.Circle(X0, Yl, D, c);
        p.FillStyle = tk::FillStyle::Transparent;
        p.Circle(X0, Yl, D - 1, c);
    }
    {
        tk::XorGroup g(p);
        const tk::Color c = M.XorPenColor;
        p.Circle(Xp, Yp, P + 1, c);
        M.SatFillColor = M.BrightHead ? M.BrightHeadColor : M.SatColor;
        p.FillStyle = tk::FillStyle::Solid;
        p.FillColor = M.SatFillColor;
        p.Circle(Xp, Yp, P, c);
        p.FillStyle = tk::FillStyle::Transparent;
    }

    // 9. The centre of mass.
    p.DrawMode = tk::DrawMode::Copy;
    // Filled in Copy mode, so the mark covers the axis and the radius line that cross at this
    // point instead of mixing with them.
    p.FillStyle = tk::FillStyle::Solid;
    p.FillColor = M.BackgroundColor;
    p.Circle(X0, Y0, 4, M.MarkOutlineColor);
    p.FillStyle = tk::FillStyle::Transparent;
    p.PSet(X0, Y0, M.MarkOutlineColor);

    // 10. The lighter star's sphere of influence.
    if (M.MassRatio < 0.25) {
        p.DrawStyle = tk::DrawStyle::Dash;
        // The stars are s pixels apart, so the factor is a fraction of their distance: a ratio of
        // 0.2 gives 0.2 ^ 0.4 = 0.525, a circle of about half that distance. The solid line style
        // is restored afterwards for later drawing.
        p.Circle(X0, Yl, CInt(M.InfluenceFactor * s), 0x0000FF);
        p.DrawStyle = tk::DrawStyle::Solid;
    }
}

}  // namespace twinsun
