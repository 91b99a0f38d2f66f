// The initial-configuration window: its controls, the fields' input and
// checks, the list commands, OK and Close, and the preview.
#include "multiorb/Form_Input.h"

#include <QFont>
#include <QMenuBar>
#include <QShortcut>
#include <cmath>

#include "multiorb/MultiorbApp.h"
#include "multiorb/OrbitCurves.h"
#include "multiorb/ViewWindow.h"
#include "shared/suite/Glyphs.h"
#include "shared/suite/KeyFilters.h"
#include "shared/suite/Suite.h"
#include "toolkit/basic.h"
#include "toolkit/platform.h"

namespace multiorb {

namespace {

using tk::Format;

constexpr int kHelpTopic = 98;
constexpr Color kAxisColor = 0x808000;

// Texts a user passes through while typing a negative angle; they hold no number yet and must not
// touch the value.
bool EmptyOrMinus(const std::string& t) { return t.empty() || t == "-"; }

bool IsAngle(InputRow row) { return InputRowOf(row).keys == orv::BoxKeys::Angle; }

}  // namespace

// The handlers are wired last: they need the boxes and bars, and the ranges set while building
// then run none of them. The height adds the menu bar, so the menus have to exist before the size
// is fixed.
Form_Input::Form_Input(MultiorbApp& app) : tk::Form(nullptr), app_(app), M(app.M) {
    SetCaption("Multiorb -- Initial Configuration");
    BuildControls();
    BuildMenus();
    WireHandlers();
    // A fixed dialog border.
    setFixedSize(Client()->width(), Client()->height() + menuBar()->sizeHint().height());
}

Form_Input::~Form_Input() = default;

// Returns the model's own variable, so an edit takes effect in M at once, with no copy held back
// until OK. The default case is the star's radius: a new row without a case here would write over
// it.
double& Form_Input::Value(InputRow row) {
    switch (row) {
        case RowMass: return M.InputMass;
        case RowDistance: return M.InputDistance;
        case RowPosition: return M.InputPosition;
        case RowVelocity: return M.InputVelocity;
        case RowDirection: return M.InputDirection;
        case RowRadius: return M.InputRadiusRatio;
        default: return M.StarRadius;
    }
}

// ---- construction ------------------------------------------------------------

void Form_Input::BuildControls() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    QWidget* c = Client();
    QFont f("Liberation Sans");
    f.setPointSizeF(8.25);
    setFont(f);

    // Left: the seven fields. Right: the preview and the frames. Below: the
    // unperturbed orbit, the list and its commands.
    const int L = 8, capW = 160, boxX = 172, boxW = 92, rowTop = 8, pitch = 41;
    // Both lists follow the order of InputRow, like InputRows(). The loop stores a widget under
    // its name and in boxes_ or bars_, so a swap here would give a name to another row's box.
    tk::TextBox** texts[InputRowCount] = {&Text_Mass,     &Text_Distance, &Text_Position,
                                          &Text_Velocity, &Text_Angle,    &Text_Radius,
                                          &Text_SunRadius};
    tk::ScrollBar** scrolls[InputRowCount] = {&Scroll_Mass,     &Scroll_Distance, &Scroll_Position,
                                              &Scroll_Velocity, &Scroll_Angle,    &Scroll_Radius,
                                              &Scroll_SunRadius};
    // A row takes 41 pixels: the third one starts at y = 8 + 2 * 41 = 90, its box ends at 109, its
    // bar runs from 111 to 125 and the next row starts at 131.
    for (int i = 0; i < InputRowCount; ++i) {
        const orv::ParameterRow& r = InputRows()[i];
        const int y = rowTop + i * pitch;
        auto* cap = new tk::Label(r.caption, c);
        tk::Place(cap, L, y + 2, capW, 16);
        // A row without units needs an empty text in the table, not a null pointer, because this
        // test reads the first character.
        if (*r.units) {
            auto* units = new tk::Label(r.units, c);
            tk::Place(units, L, y + 18, capW, 16);
            QFont uf = units->font();
            uf.setPointSizeF(7.5);
            units->setFont(uf);
        }
        auto* box = new tk::TextBox(c);
        tk::Place(box, boxX, y, boxW, 19);
        tk::SetToolTip(box, r.tip);
        auto* bar = new tk::ScrollBar(c);
        bar->SetRange(r.barMin, r.barMax);
        bar->SetSmallChange(r.smallChange);
        bar->SetLargeChange(r.largeChange);
        tk::Place(bar, boxX, y + 21, boxW, 14);
        tk::SetToolTip(bar, r.tip);
        *texts[i] = box;
        *scrolls[i] = bar;
        boxes_[i] = box;
        bars_[i] = bar;
    }

    const int orbitTop = rowTop + InputRowCount * pitch + 4;
    auto* orbit = new tk::Label("Unperturbed Orbit:", c);
    QFont bold = orbit->font();
    bold.setBold(true);
    orbit->setFont(bold);
    tk::Place(orbit, L, orbitTop, 200, 16);
    auto* heads = new tk::Label("Major Semiaxis:  Apogee Radius: Perigee Radius:  Period:", c);
    tk::Place(heads, L, orbitTop + 18, 360, 16);
    tk::Label** values[4] = {&Label_Major, &Label_Apogee, &Label_Perigee, &Label_Period};
    for (int i = 0; i < 4; ++i) {
        *values[i] = new tk::Label("", c);
        (*values[i])->setFrameShape(QFrame::Panel);
        (*values[i])->setFrameShadow(QFrame::Sunken);
        (*values[i])->setAlignment(Qt::AlignCenter);
        tk::Place(*values[i], L + i * 90, orbitTop + 36, 80, 19);
    }

    const int R = 300, RW = 380;
    Picture_Helio = new tk::Picture(c);
    tk::Place(Picture_Helio, R, 8, RW, 250);
    Picture_Helio->SetBackColor(0x000000);
    Picture_Helio->SetFont({.name = "MS Sans Serif", .size = 8.25, .bold = true});
    tk::SetToolTip(Picture_Helio, " Initial configuration of the planets ");

    auto* frames = new tk::Label("Display the motion in reference frame:", c);
    tk::Place(frames, R, 264, RW, 16);
    Check_Center = new tk::CheckBox("C-of-&Mass", c);
    Check_Helio = new tk::CheckBox("Hel&io", c);
    Check_Geo = new tk::CheckBox("&Geo", c);
    tk::Place(Check_Center, R + 4, 282, 110, 18);
    tk::Place(Check_Helio, R + 124, 282, 90, 18);
    tk::Place(Check_Geo, R + 224, 282, 90, 18);
    tk::SetToolTip(Check_Center, " Display the motion in the center-of-mass frame ");
    tk::SetToolTip(Check_Helio, " Display the motion in the heliocentric frame ");
    tk::SetToolTip(Check_Geo, " Display the motion in the frame of the first planet ");

    const int listTop = orbitTop + 64;
    Label_ListHeader = new tk::Label(kPlanetListHeader, c);
    Label_ListHeader->setFont(QFont("Liberation Mono", 9));
    tk::Place(Label_ListHeader, L, listTop, 560, 16);
    List1 = new tk::ListBox(c);
    List1->setFont(QFont("Liberation Mono", 9));
    tk::Place(List1, L, listTop + 18, 560, 132);
    tk::SetToolTip(List1, " The planets of the system ");

    const int bx = 580, bw = 100;
    Command_Add = new tk::CommandButton("&Add", c);
    Command_Remove = new tk::CommandButton("&Remove", c);
    Command_MoveUp = new tk::CommandButton("Move &Up", c);
    Command_Clear = new tk::CommandButton("C&lear", c);
    Command_Ok = new tk::CommandButton("O&k", c);
    tk::Place(Command_Add, bx, listTop + 18, bw, 24);
    tk::Place(Command_Remove, bx, listTop + 46, bw, 24);
    tk::Place(Command_MoveUp, bx, listTop + 74, bw, 24);
    tk::Place(Command_Clear, bx, listTop + 102, bw, 24);
    tk::Place(Command_Ok, R + RW - bw, 306, bw, 28);
    tk::SetToolTip(Command_Add, " Add the planet to the system ");
    tk::SetToolTip(Command_Remove, " Remove the selected planet ");
    tk::SetToolTip(Command_MoveUp, " Make the selected planet the first one ");
    tk::SetToolTip(Command_Clear, " Remove all planets ");
    tk::SetToolTip(Command_Ok, " Accept and display the motion ");
    Command_Remove->setEnabled(false);
    Command_MoveUp->setEnabled(false);
    // Add and Ok use the boxes' values: the box being edited is checked first.
    Command_Add->ChecksBoxes = Command_Ok->ChecksBoxes = true;

    c->setFixedSize(R + RW + 8, listTop + 18 + 132 + 8);
}

void Form_Input::BuildMenus() {
    Mnu_File = AddMenu("&File");
    Mnu_Exit = AddItem(Mnu_File, "E&xit", [this] { Mnu_Exit_Click(); });
    Mnu_Examples = AddCommand("&Examples", [this] { Mnu_Examples_Click(); });
    Mnu_Help = AddCommand("&Help", [this] { Mnu_Help_Click(); });
    Mnu_Close = AddCommand("Cl&ose", [this] { Mnu_Close_Click(); });
}

// An edit runs one way: a bar writes its box, and the box's change writes the value in M. A typed
// number moves the bar no earlier than on leaving the box, so the two don't chase each other while
// typing.
void Form_Input::WireHandlers() {
    for (int i = 0; i < InputRowCount; ++i) {
        const auto row = InputRow(i);
        tk::ScrollBar* bar = bars_[i];
        bar->Change = [this, row] { Scroll_Change(row); };
        // The star radius follows its bar only when the bar is let go.
        if (row != RowSunRadius) bar->Scroll = [this, row] { Scroll_Change(row); };
        tk::TextBox* box = boxes_[i];
        box->Change = [this, row](bool) { Text_Change(row); };
        box->KeyPress = [this, row](int& key) { Text_KeyPress(row, key); };
        box->LostFocus = [this, row] { Text_LostFocus(row); };
    }
    List1->Click = [this] { List1_Click(); };
    List1->DblClick = [this] { List1_DblClick(); };
    Command_Add->Click = [this] { Command_Add_Click(); };
    Command_Remove->Click = [this] { Command_Remove_Click(); };
    Command_MoveUp->Click = [this] { Command_MoveUp_Click(); };
    Command_Clear->Click = [this] { Command_Clear_Click(); };
    Command_Ok->Click = [this] { Command_Ok_Click(); };
    for (tk::CheckBox* check : {Check_Center, Check_Helio, Check_Geo})
        check->Click = [this] { Check_Click(); };
    QueryUnload = [this](tk::CloseReason why) { return Form_QueryUnload(why); };
    // F1: the program's help topic (the Help menu shows this window's own).
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { tk::ShowHelpTopic(M.HelpTopic); });
}

// ---- life cycle ----------------------------------------------------------------

void Form_Input::Form_Load() {
    tk::BusyPointer busy;
    loaded_ = true;
    Preview.Extent = 0.2;
    SetAdd(false);
    FitPreview();
}

// Form_Activate runs after the window is up and on each call, so every opening through here takes
// the star's radius and the frame afresh, while Form_Load is skipped once it has run.
void Form_Input::ShowInput() {
    if (!loaded_) Form_Load();
    show();
    SetState(tk::WindowState::Normal);
    raise();
    activateWindow();
    Form_Activate();
}

// Keeps what OK, Add and Close later compare with or fall back to: the star's radius and the frame
// at the opening. Both must be read before the fields and check boxes are written below, since
// that writing runs handlers that store into M.
void Form_Input::Form_Activate() {
    Command_MoveUp->setEnabled(false);
    MovedUp = false;
    StarRadiusAtActivation = M.StarRadius;
    frameAtActivation_ = M.FrameCode;
    RefillList();
    // The bars from the values (each bar's change rewrites its field), then
    // the fields with every digit of the values.
    for (int i = 0; i < InputRowCount; ++i) SetBarKeep(InputRow(i), Value(InputRow(i)));
    WriteFullTexts();
    // The program's own writing is no edit of the star's radius.
    StarRadiusChanged = false;
    FitPreview();
    DrawPreview();
    HideViews();
    ShowChecks(M.FrameCode);
}

// A close by the user becomes a request to end the program; the false refuses the close itself and
// leaves the outcome to ExitProgram. An empty list is filled with the default system first. A
// close for another reason passes.
bool Form_Input::Form_QueryUnload(tk::CloseReason why) {
    if (why != tk::CloseReason::User) return true;
    if (M.PlanetCount == 0) M.LoadDefaultSystem();
    M.ExitProgram();
    return false;
}

// ---- fields ------------------------------------------------------------------------

void Form_Input::SetAdd(bool allowed) {
    AddAllowed = allowed;
    Command_Add->setEnabled(allowed);
}

// Moving the bar runs Scroll_Change and Text_Change, which put the bar's rounded number into the
// box and the value; the last line restores the exact one. The argument is taken by copy, so
// passing Value(row) itself works. The box keeps the rounded text, so callers that need more
// digits write it afterwards.
void Form_Input::SetBarKeep(InputRow row, double value) {
    double& v = Value(row);
    bars_[row]->SetValue(orv::BarValue(InputRowOf(row), value));
    v = value;
}

void Form_Input::WriteFullTexts() {
    // Each text's change reads it back; the values stay as they are.
    for (int i = 0; i < InputRowCount; ++i) {
        const auto row = InputRow(i);
        // Taken before SetText, whose change handler overwrites the value with the number as
        // formatted.
        const double v = Value(row);
        boxes_[i]->SetText(Format(v, InputRowOf(row).focusFormat));
        Value(row) = v;
    }
}

// Writes just the box; the box's change handler carries the number into M and, for the rows that
// shape the orbit, refreshes its labels.
void Form_Input::Scroll_Change(InputRow row) {
    const orv::ParameterRow& r = InputRowOf(row);
    boxes_[row]->SetText(Format(bars_[row]->Value() / r.factor, r.barFormat));
}

// Stores without checking limits, so a number may pass through out-of-range stages while it is
// typed; Text_LostFocus does the checking. Typing -45 into an angle box: "-" is skipped, "-4"
// gives -4, "-45" gives -45.
void Form_Input::Text_Change(InputRow row) {
    const std::string t = boxes_[row]->Text();
    if (IsAngle(row) ? EmptyOrMinus(t) : t.empty()) return;
    // A text that is no number (a lone decimal sign) leaves the value.
    const auto v = tk::ParseLocaleNumber(t);
    if (!v) return;
    // Comes before the switch, because ShowOrbitLabels reads the inputs from M.
    Value(row) = *v;
    switch (row) {
        case RowVelocity:
        case RowDistance:
        case RowDirection: ShowOrbitLabels(); break;
        case RowPosition: SetAdd(true); break;
        case RowSunRadius: StarRadiusChanged = true; break;
        default: break;
    }
}

void Form_Input::Text_KeyPress(InputRow row, int& key) {
    tk::TextBox* box = boxes_[row];
    // The selection goes along because a typed key replaces it.
    const int from = box->SelStart(), count = box->SelLength();
    const orv::KeyVerdict verdict =
        IsAngle(row) ? orv::AngleKey(key, box->Text(), from, count, M.DecimalComma)
                     : orv::NumberKey(key, box->Text(), from, count, M.DecimalComma);
    if (verdict != orv::KeyVerdict::Pass) key = 0;
}

// Brings box, bar and value into agreement when editing ends. Angles are wrapped and can't be
// refused; the other rows are checked against the table's limits. True means the number was
// corrected and the box has been given the focus again.
bool Form_Input::Text_LostFocus(InputRow row) {
    const orv::ParameterRow& r = InputRowOf(row);
    tk::TextBox* box = boxes_[row];
    double& value = Value(row);
    if (IsAngle(row)) {
        // Text_Change left the value alone for such a text, so the last good angle comes back.
        if (EmptyOrMinus(box->Text())) {
            box->SetText(Format(value, r.emptyFormat));
            return false;
        }
        const double v = WrapDegrees(value);
        // The order counts: SetBarKeep leaves a rounded text, SetText replaces it but reads its
        // own text back into the value, and the last assignment restores full precision.
        SetBarKeep(row, v);
        box->SetText(Format(v, r.checkFormat));
        value = v;
        return false;
    }
    // An emptied box has left its value unchanged, so the check sees the last number and the text
    // is written back at the end.
    if (const auto c = orv::CorrectionFor(r, value, 0)) {
        tk::MsgBox(c->message, tk::vbExclamation, c->title);
        if (c->value) {
            const double v = *c->value;
            SetBarKeep(row, v);
            box->SetText(Format(v, r.correctedFormat));
            value = v;
        } else {
            // The bar goes to the end the value passed; the field takes the
            // bar's value, also when the bar stood there already.
            bars_[row]->SetValue(orv::BarValue(r, value));
            Scroll_Change(row);
        }
        box->SetFocus();
        return true;
    }
    const double v = value;
    // The star's radius keeps its bar; the others' bars follow the value.
    if (row != RowSunRadius) SetBarKeep(row, v);
    box->SetText(Format(v, r.checkFormat));
    value = v;
    return false;
}

// Position and mass aren't among the arguments, which is why Text_Change doesn't come here for
// them. When the orbit has no figures to show, the labels are blanked instead of keeping old ones.
// A changed start also makes Add possible again.
void Form_Input::ShowOrbitLabels() {
    const UnperturbedOrbit o = UnperturbedOrbitOf(M.InputVelocity, M.InputDistance,
                                                  M.InputDirection);
    auto show = [&](tk::Label* l, double v) { l->SetCaption(o.shown ? Format(v, "#0.000") : ""); };
    show(Label_Major, o.major);
    show(Label_Apogee, o.apogee);
    show(Label_Perigee, o.perigee);
    show(Label_Period, o.period);
    SetAdd(true);
}

// ---- the list ----------------------------------------------------------------------

void Form_Input::RefillList() {
    // Planets count from 1, as index 0 is the star, while list rows count from 0: row s is planet
    // s + 1.
    List1->Clear();
    for (int i = 1; i <= M.PlanetCount; ++i) List1->AddItem(PlanetListLine(M, i));
}

void Form_Input::List1_Click() {
    Command_Remove->setEnabled(List1->ListCount() > 0);
    Command_MoveUp->setEnabled(List1->ListIndex() > 0);
}

void Form_Input::List1_DblClick() {
    const int a = List1->ListIndex() + 1;
    if (a < 1 || a > M.PlanetCount) return;
    // Until OK the radii are in units of the star's radius at the opening.
    const double unit = StarRadiusChanged ? StarRadiusAtActivation : M.StarRadius;
    // The values are gathered before a field is written, because writing the star's row changes
    // M.StarRadius. An example for the radius: with the star at 0.01 on opening, a planet of 0.002
    // has the ratio 0.2; if the star has since been set to 0.02, dividing by that would give 0.1.
    const double values[InputRowCount] = {M.BodyMass[a],        M.PlanetDistance[a],
                                          M.PlanetPosition[a],  M.PlanetVelocity[a],
                                          M.PlanetDirection[a], M.BodyRadius[a] / unit,
                                          M.StarRadius};
    for (int i = 0; i < InputRowCount; ++i) SetBarKeep(InputRow(i), values[i]);
    for (int i = 0; i < InputRowCount; ++i) Value(InputRow(i)) = values[i];
    // WriteFullTexts also writes the star's box, which would mark the radius as edited.
    const bool starChanged = StarRadiusChanged;
    WriteFullTexts();
    StarRadiusChanged = starChanged;
}

void Form_Input::Command_Add_Click() {
    if (NearExistingPlanet(M, M.InputDistance, M.InputPosition)) AddAllowed = false;
    Command_Add->setEnabled(AddAllowed);
    if (!AddAllowed) {
        tk::MsgBox("There is already a planet in the system with almost the same initial "
                   "position. To add a planet to the system, choose another initial distance or "
                   "angular position.",
                   tk::vbInformation, "Add Planet");
        return;
    }
    M.HelpTopic = 9;
    AddAllowed = false;
    // With the star at 0.01 on opening and 0.02 now, a ratio of 0.5 is stored as 0.005; OK
    // multiplies it by 2 and gets 0.01, half the new radius.
    AppendPlanet(M);
    // OK scales the radii by the star's new radius over the one at the
    // opening: the new planet is stored in the opening's unit, so it is not
    // scaled twice.
    if (StarRadiusChanged) M.BodyRadius[M.PlanetCount] = M.InputRadiusRatio * StarRadiusAtActivation;
    RefillList();
    M.ZoomLevel = 0;
    M.ApplyBodyColors();
    M.ComputeInitialState();
    FitPreview();
    DrawPreview();
    // Editing distance, position, velocity or direction turns the button on again through SetAdd;
    // a new mass or radius alone doesn't.
    Command_Add->setEnabled(false);
    Command_MoveUp->setEnabled(false);
}

void Form_Input::Command_Remove_Click() {
    const int s = List1->ListIndex();
    if (s < 0 || s >= M.PlanetCount) return;  // no planet selected: nothing to remove
    RemovePlanet(M, s + 1);
    RefillList();
    // With the last planet gone there is no state to compute; DrawPreview then shows the star and
    // the axes.
    if (M.PlanetCount > 0) {
        M.ComputeInitialState();
        FitPreview();
        M.ZoomLevel = 0;
    }
    SetAdd(true);
    DrawPreview();
    Command_Remove->setEnabled(false);
    Command_MoveUp->setEnabled(false);
    // The removal may have freed the place given in the fields, so Add is first allowed and then
    // tested against the planets that are left.
    if (NearExistingPlanet(M, M.InputDistance, M.InputPosition)) AddAllowed = false;
    Command_Add->setEnabled(AddAllowed);
}

void Form_Input::Command_MoveUp_Click() {
    const int s = List1->ListIndex();
    if (s <= 0 || s >= M.PlanetCount) return;
    // The Geo frame is that of the first planet, so the order of the list decides what that frame
    // shows.
    MovePlanetToTop(M, s + 1);
    MovedUp = true;
    M.ComputeInitialState();
    RefillList();
    Command_MoveUp->setEnabled(false);
    List1->SetListIndex(0);
}

void Form_Input::Command_Clear_Click() {
    M.HelpTopic = 9;
    ClearPlanets(M);
    RefillList();
    FitPreview();
    DrawPreview();
    SetAdd(true);
}

// ---- frames, OK and Close ------------------------------------------------------

void Form_Input::Check_Click() {
    if (settingChecks_) return;
    M.FrameCode = FrameCodeOf(Check_Helio->Value(), Check_Center->Value(), Check_Geo->Value());
}

// Setting the boxes one after another would run Check_Click on half-finished combinations and
// store their codes. The flag holds it back, and one call at the end stores the code of the final
// state.
void Form_Input::ShowChecks(Integer frameCode) {
    const FrameChecks c = ChecksOf(frameCode);
    settingChecks_ = true;
    Check_Helio->SetValue(c.helio);
    Check_Center->SetValue(c.center);
    Check_Geo->SetValue(c.geo);
    settingChecks_ = false;
    Check_Click();
}

Integer Form_Input::ChosenFrameCode() const {
    const Integer code =
        FrameCodeOf(Check_Helio->Value(), Check_Center->Value(), Check_Geo->Value());
    // A combination without a window gives way to the frame at the opening, and that one to 1 if
    // it has no window either.
    if (FrameWindowOf(code)) return code;
    return FrameWindowOf(frameAtActivation_) ? frameAtActivation_ : Integer(1);
}

void Form_Input::HideViews() {
    for (FrameWindow w : AllFrameWindows) {
        // Asked before View, so the loop touches just the windows that already exist. A running
        // view is paused before it is hidden, so its motion doesn't go on out of sight.
        if (!app_.ViewExists(w)) continue;
        ViewWindow& v = app_.View(w);
        if (!v.isVisible()) continue;
        v.PauseIfRunning();
        v.hide();
    }
}

// A refusal returns with this window still open; the scaling and the raised radii done before it
// stay in the model.
void Form_Input::Command_Ok_Click() {
    // 1. The ratios of the radii stay with the star's new radius (once: a
    // refused OK does not scale them again).
    if (StarRadiusChanged && StarRadiusAtActivation > 0) {
        // With the star going from 0.01 to 0.02, f is 2 and a radius of 0.005 becomes 0.01, still
        // half of the star's. The test above keeps a zero out of the division.
        const double f = M.StarRadius / StarRadiusAtActivation;
        for (int i = 1; i <= M.PlanetCount; ++i) M.BodyRadius[i] *= f;
        StarRadiusAtActivation = M.StarRadius;
        StarRadiusChanged = false;
    }
    // 2.
    if (SomeRadiusTooSmall(M) &&
        tk::MsgBox("Some planets have radii whose values are too small for the indicated masses "
                   "of the planets.  The program can automatically change the radii to be "
                   "consistent with the masses.   Would you like to make the changes?",
                   tk::vbExclamation + tk::vbYesNo, "Radii of the planets") == tk::vbYes) {
        RaiseSmallRadii(M);
        // The planet still in the fields is raised too: a mass of 0.01 needs a ratio of at least
        // 0.7 * 0.1 = 0.07.
        const double least = 0.7 * std::sqrt(M.InputMass);
        if (M.InputRadiusRatio < least) {
            SetBarKeep(RowRadius, least);
            Text_Radius->SetText(Format(least, "0.0####"));
            M.InputRadiusRatio = least;
        }
    }
    // 3., 4.
    if (M.PlanetCount == 0) {
        tk::MsgBox("To simulate the planetary motion, you should enter parameters of the planets "
                   "and the initial conditions (at least for one planet).",
                   tk::vbQuestion, "Initial Conditions");
        return;
    }
    if (M.FrameCode == 9) {
        tk::MsgBox("The program can simultaneously display the motion maximum in two frames of "
                   "reference.  You should not choose three reference frames at once.",
                   tk::vbQuestion, "Frames of Reference");
        return;
    }
    // 5.
    M.BodyRadius[0] = M.StarRadius;
    M.ComputeInitialState();
    M.FrameCode = ChosenFrameCode();
    if (!MovedUp) {
        // After Move Up the year, the step counts and the colours stay.
        M.ComputeOrbitConstants();
        M.ApplyBodyColors();
    }
    hide();
    M.ShowFrameWindow();
}

// Unlike OK, it asks nothing and refuses nothing: an empty list gets the default system, and
// frames without a window fall back through ChosenFrameCode.
void Form_Input::Mnu_Close_Click() {
    if (M.PlanetCount == 0) M.LoadDefaultSystem();
    M.ComputeInitialState();
    M.FrameCode = ChosenFrameCode();
    hide();
    M.ShowFrameWindow();
    tk::SetBusyPointer(false);
}

void Form_Input::Mnu_Exit_Click() { M.ExitProgram(); }

void Form_Input::Mnu_Examples_Click() {
    if (ShowExamples) ShowExamples();
}

void Form_Input::Mnu_Help_Click() { tk::ShowHelpTopic(kHelpTopic); }

// ---- preview -----------------------------------------------------------------------

void Form_Input::FitPreview() {
    // The qualified name is needed: inside the class, FitPreview alone means the member, not the
    // free function.
    Preview = multiorb::FitPreview(M, int(Picture_Helio->ScaleWidth()),
                                   int(Picture_Helio->ScaleHeight()));
}

void Form_Input::DrawPreview() {
    tk::Picture& c = *Picture_Helio;
    const int n = M.PlanetCount;
    const double W = c.ScaleWidth(), H = c.ScaleHeight();
    c.DrawMode = tk::DrawMode::Copy;
    c.DrawStyle = tk::DrawStyle::Solid;
    c.DrawWidth = 1;
    c.FillStyle = tk::FillStyle::Transparent;
    if (c.BackColor() != M.BackgroundColor) c.SetBackColor(M.BackgroundColor);
    c.Cls();
    if (M.StarsOn)
        orv::DrawStarField(c, 31, W, H, app_.Random, {.singleProducts = true});

    const Integer X0 = Preview.OriginX, Y0 = Preview.OriginY;
    c.Line(0.02 * W, Y0, 0.98 * W, Y0, kAxisColor);
    c.Line(X0, 0.02 * H, X0, 0.98 * H, kAxisColor);
    DrawStarSymbol(c, X0, Y0, Preview.Star, M.XorPenColor, M.BodyFillColor[0]);
    c.DrawMode = tk::DrawMode::Copy;
    c.FillStyle = tk::FillStyle::Transparent;

    const double s = M.ViewScale;
    const ConicPicture target{c, double(X0), double(Y0), s, W, H,
                              [&c](int px, int py) { return c.Point(px, py); }};
    for (int i = 1; i <= n; ++i) {
        // With the star's mass as 1, star and planet move about each other as if drawn by a mass
        // of 1 + m. Dividing the velocity by the root gives the same path about a mass of 1: for m
        // = 0.21, q is 1.1 and a speed of 1.1 becomes 1.
        const double q = std::sqrt(1 + M.BodyMass[i]);
        const double vx = (M.BodyVX[i] - M.BodyVX[0]) / q, vy = (M.BodyVY[i] - M.BodyVY[0]) / q;
        DrawConicOrbit(target, kPreviewConic, ConicColorsOf(M), M.HelioX[i], M.HelioY[i], vx, vy);
        c.DrawMode = tk::DrawMode::Copy;
        // Pixels count downwards, so y is subtracted: 1 unit up at a scale of 50 from Y0 = 125
        // lands at 75.
        const double X = X0 + M.HelioX[i] * s, Y = Y0 - M.HelioY[i] * s;
        orv::Disc(c, X, Y, M.InputMarkerRadius[i], M.BodyFillColor[i], M.XorPenColor);
        orv::Ring(c, X, Y, M.InputMarkerOuterRadius[i], M.XorPenColor);
    }

    const std::string title = "Initial Configuration of Planets";
    c.FillStyle = tk::FillStyle::Transparent;
    // A filled box the size of the title, drawn after the orbits, clears them from under the text.
    c.Line(0, 0, c.TextWidth(title) + 3, c.TextHeight(title) + 3, M.BackgroundColor,
           tk::BoxMode::BoxFilled);
    c.ForeColor = M.XorPenColor;
    c.CurrentX = 3;
    c.CurrentY = 0;
    c.Print(title);
}

}  // namespace multiorb
