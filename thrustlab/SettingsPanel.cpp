// thrustlab's settings panel: its controls, the inputs' wiring with their
// knock-on rules, the fill, the units, the direction and the list's buttons.
#include "thrustlab/SettingsPanel.h"

#include <QEvent>
#include <QSignalBlocker>

#include "thrustlab/Form_Mnv.h"
#include "toolkit/Forms.h"

namespace thrustlab {

namespace {

// Builds the settings panel in twips, connects its inputs to the module and keeps dependent values
// in step. An edit in a box or bar reaches the module through the callbacks set in WireInputs,
// whose Changed handler applies the knock-on rules and refreshes the labels in the other units.
// FillSettingsPanel goes the opposite way, from module to controls, with filling_ raised so that
// those rules stay quiet. The list, the buttons and the maneuver time are handed on to the form's
// run object.
constexpr double kLeft = 120, kBoxLeft = 2280, kBoxWidth = 900, kLabelLeft = 3240;
constexpr double kColumnWidth = 4200, kRight = 4500, kRightWidth = 3900;

// Lays out one input row from its top. At 120 without a note the box starts at 90 and the bar at
// 420; at 720 with a note the note starts at 950 and the bar moves down to 1190.
constexpr orv::InputPlace At(const char* caption, double top, const char* note = nullptr) {
    return {.caption = caption,
            .captionAt = {kLeft, top, kBoxLeft - kLeft, 240},
            .boxAt = {kBoxLeft, top - 30, kBoxWidth, 285},
            .barAt = {kLeft, top + (note ? 470 : 300), kColumnWidth, 220},
            .note = note,
            .noteAt = {kLeft, top + 230, kColumnWidth, 220}};
}
// The order must follow PanelInput, since the rows are looked up by its values.
constexpr orv::InputPlace kPlaces[kPanelInputs] = {
    At("Initial Height:", 120),
    At("Maximal Height:", 720, "(to be displayed on screen)"),
    At("Additional Velocity:", 1500),
    At("Height of Atmosphere:", 2700),
    At("Air Drag Coefficient:", 3300),
};
// The time has no bar and fits between the velocity's bar, which ends at 2020, and the
// atmosphere's row at 2700.
constexpr double kTimeTop = 2100;
constexpr orv::CaptionStyle kCaption{.wrap = false}, kNote{.points = 7, .wrap = false};

tk::Label* OtherUnits(QWidget* parent, double top) {
    return orv::ReadoutLabel(parent, {kLabelLeft, top - 30, 1080, 285});
}

}  // namespace

// The controls must exist before WireInputs, which assigns handlers to them.
SettingsPanel::SettingsPanel(Form_Mnv& form, THRUSTLAB2& module, QWidget* parent)
    : orv::InputPanel(form, parent, kWidth, kHeight), form_(form), M(module) {
    BuildControls();
    WireInputs();
}

SettingsPanel::~SettingsPanel() = default;

void SettingsPanel::BuildControls() {
    for (int i = 0; i < kPanelInputs; ++i)
        AddInput(PanelInputOf(PanelInput(i)).row, kPlaces[i], kCaption, kNote);
    // These named pointers are shortcuts to controls that belong to the input rows, not further
    // controls.
    Text_Height = Input(InputHeight).Text;
    Text_MaxHeight = Input(InputMaxHeight).Text;
    Text_Velocity = Input(InputVelocity).Text;
    Text_Atmosphere = Input(InputAtmosphere).Text;
    Text_Resistance = Input(InputResistance).Text;
    Scroll_Height = Input(InputHeight).Scroll;
    Label_Height = OtherUnits(this, kPlaces[InputHeight].captionAt.top);
    Label_MaxHeight = OtherUnits(this, kPlaces[InputMaxHeight].captionAt.top);
    Label_Velocity = OtherUnits(this, kPlaces[InputVelocity].captionAt.top);
    Label_Atmosphere = OtherUnits(this, kPlaces[InputAtmosphere].captionAt.top);

    orv::CaptionLabel("Time of maneuver:", this, {kLeft, kTimeTop, kBoxLeft - kLeft, 240}, kCaption);
    Text_Time = new tk::TextBox(this);
    orv::PlaceTwips(Text_Time, kBoxLeft, kTimeTop - 30, kBoxWidth, 285);
    // Digits, Backspace and one decimal sign of the locale's kind; no Enter.
    Text_Time->KeyPress = [this](int& key) {
        const char sign = M.DecimalComma ? ',' : '.';
        const bool digit = key >= '0' && key <= '9';
        const bool hasSign = Text_Time->Text().find(sign) != std::string::npos;
        // Setting key to 0 drops the keystroke: with 1.5 in the box a second decimal point is
        // ignored.
        if (!(digit || key == 8 || (key == sign && !hasSign))) key = 0;
    };
    Text_Time->LostFocus = [this] { form_.Run().Text_Time_LostFocus(); };

    auto* units = new tk::Frame("Units:", this);
    orv::PlaceTwips(units, kRight, 60, kRightWidth, 700);
    Option_Natural = new tk::OptionButton("&Natural", units);
    orv::PlaceTwips(Option_Natural, 120, 240, 1000, 240);
    orv::CaptionLabel("(earth's radius, circular velocity)", units, {1140, 260, 2700, 220}, kNote);
    Option_SI = new tk::OptionButton("&km,  km/s", units);
    orv::PlaceTwips(Option_SI, 120, 450, 1500, 220);
    // Both buttons share one handler, because it reads the state of Option_Natural instead of
    // being told which was clicked.
    Option_Natural->Click = [this] { Option_Units_Click(); };
    Option_SI->Click = [this] { Option_Units_Click(); };

    auto* direction = new tk::Frame("Direction:", this);
    orv::PlaceTwips(direction, kRight, 800, kRightWidth, 480);
    const char* names[4] = {"Up", "Down", "Forward", "Backward"};
    const double lefts[4] = {100, 820, 1680, 2700}, widths[4] = {700, 840, 1000, 1150};
    for (int i = 0; i < 4; ++i) {
        Option_Direction[i] = new tk::OptionButton(names[i], direction);
        orv::PlaceTwips(Option_Direction[i], lefts[i], 220, widths[i], 220);
        Option_Direction[i]->Click = [this, i] { Option_Direction_Click(i); };
    }
    Option_Direction[Forward]->SetValue(true);

    orv::CaptionLabel("List of ordered maneuvers:", this, {kRight, 1320, kRightWidth, 240},
                      {.bold = true, .wrap = false});
    Label10 = new tk::Label(" Velocity    Time    Direction  ", this);
    Label10->setFrameStyle(QFrame::Panel | QFrame::Raised);
    orv::PlaceTwips(Label10, kRight, 1560, kRightWidth, 255);
    // The label's click is picked up in eventFilter, which waits for the mouse button's release.
    Label10->installEventFilter(this);
    List1 = new tk::ListBox(this);
    orv::PlaceTwips(List1, kRight, 1815, kRightWidth, 1600);
    List1->Click = [this] { form_.Run().List1_Click(); };
    List1->DblClick = [this] { form_.Run().List1_DblClick(); };

    auto button = [this](const char* caption, double left, double top, double width,
                         std::function<void()> click) {
        auto* b = new tk::CommandButton(caption, this);
        orv::PlaceTwips(b, left, top, width, 345);
        b->Click = std::move(click);
        return b;
    };
    // The button handlers keep a reference to this run object, so it must live as long as the
    // buttons can be clicked.
    ManeuverRun& run = form_.Run();
    Command_Add = button("&Add", kRight, 3480, 930, [&run] { run.Command_Add_Click(); });
    Command_Remove = button("Re&move", kRight + 990, 3480, 930, [&run] { run.Command_Remove_Click(); });
    Command_Remove->setEnabled(false);
    Command_Clear = button("&Clear", kRight + 1980, 3480, 930, [&run] { run.Command_Clear_Click(); });
    Command_Default = button("De&fault", kRight + 2970, 3480, 930, [&run] { run.Command_Default_Click(); });
    Command_Ok = button("&Ok", kRight, 3900, kRightWidth, [&run] { run.Command_Ok_Click(); });
    // Add and Ok use the boxes' values: the box being edited is checked first.
    Command_Add->ChecksBoxes = Command_Ok->ChecksBoxes = true;
}

void SettingsPanel::WireInputs() {
    for (int i = 0; i < kPanelInputs; ++i) {
        const auto input = PanelInput(i);
        orv::BoundedInput& b = Input(input);
        // The callbacks capture input by value, since they run long after the loop has ended.
        b.Get = [this, input] { return InputValue(M, input); };
        b.Set = [this, input](double v) { SetInputValue(M, input, v); };
        b.Unit = [this] { return UnitSystem(M); };
        b.Factor = [this, input] { return UnitFactor(M, input); };
        b.Changed = [this, input] {
            // While the panel is being filled, a change is no user edit: it must neither mark the
            // panel as changed nor set off the rules below.
            if (filling_) return;
            form_.Run().PanelChanged = true;
            // The maximal height may not drop below the station's, whichever of the two was
            // changed. The bar counts thousandths, so a height of 1.25 puts it at 1250.
            if (input == InputMaxHeight && M.MaxHeight < M.StationHeight) {
                M.MaxHeight = M.StationHeight;
                Input(InputMaxHeight).Scroll->SetValue(tk::CInt(1000 * M.StationHeight));
            }
            if (input == InputHeight && !M.NaturalUnits) {
                // The impulse keeps its km/s at the new height.
                if (const auto kms = tk::ParseLocaleNumber(Text_Velocity->Text())) {
                    ImpulseFromKms(M, *kms);
                    Label_Velocity->SetCaption(tk::Format(M.Impulse, "#0.000"));
                }
            }
            ShowLabels(input);
        };
        // Enter: Go from the atmosphere and the drag, Restart from the others.
        const bool air = input == InputAtmosphere || input == InputResistance;
        Frame().AttachInput(b, air ? form_.Command_Go : form_.Command_Restart);
    }
    // The velocity's SI warning follows the station's height.
    siVelocity_ = PanelInputOf(InputVelocity).row;
    Text_Height->LostFocus = [this] {
        // The maximal height is looked at only when the range check returns false.
        if (!Input(InputHeight).Text_LostFocus()) HeightAccepted();
    };
    Scroll_Height->LostFocus = [this] { Scroll_Height_LostFocus(); };
    Text_Velocity->LostFocus = [this] {
        orv::BoundedInput& v = Input(InputVelocity);
        siVelocityMessage_ = HighLimitMessage(M, InputVelocity);
        // The row holds bare pointers into siVelocityMessage_, so they are set again after each
        // assignment to the string. SetRow must come before the check, or the check would work
        // with the earlier text.
        siVelocity_.low.message[1] = siVelocity_.high.message[1] = siVelocityMessage_.c_str();
        v.SetRow(siVelocity_);
        v.Text_LostFocus();
    };
}

bool SettingsPanel::HeightAccepted() {
    if (!RaiseMaxHeight(M)) return false;
    // The box's signals are held back while it is rewritten, so that its rounded text is not taken
    // for an edit of M.MaxHeight.
    const QSignalBlocker block(Text_MaxHeight);
    Input(InputMaxHeight).Show(M.MaxHeight, PanelInputOf(InputMaxHeight).row.checkFormat);
    return true;
}

void SettingsPanel::Scroll_Height_LostFocus() {
    if (HeightAccepted()) return;
    if (!StationBelowAtmosphere(M)) return;
    tk::MsgBox("The height of the initial orbit (orbit of the station) must be greater than the "
               "height of the atmosphere!",
               tk::vbExclamation, "Initial Height");
    // The bar at CInt(4000 H) writes the box; the height is kept at exactly 2 H.
    Input(InputHeight).SetBarKeeping(2 * M.AtmosphereHeight);
    Scroll_Height->SetFocus();
}

void SettingsPanel::ShowLabels(PanelInput changed) {
    switch (changed) {
    case InputHeight:
        Label_Height->SetCaption(HeightLabel(M));
        // In natural units the velocity's label depends on the station's height, so it changes
        // too. In SI units the Changed handler rewrites it from the recomputed impulse.
        if (M.NaturalUnits) Label_Velocity->SetCaption(VelocityLabel(M));
        break;
    case InputMaxHeight: Label_MaxHeight->SetCaption(MaxHeightLabel(M)); break;
    case InputVelocity: Label_Velocity->SetCaption(VelocityLabel(M)); break;
    case InputAtmosphere: Label_Atmosphere->SetCaption(AtmosphereLabel(M)); break;
    default: break;
    }
}

void SettingsPanel::FillSettingsPanel() {
    Text_Time->SetText("");
    M.ImpulseDirection = Integer(CheckedDirection());
    // The texts and bar positions are taken before any control is written, while the module still
    // holds its exact values.
    const PanelFill fill = FillOf(M);
    filling_ = true;
    // The boxes' Change handlers set the values: all but the impulse (which
    // becomes the list's last one) are put back.
    const double saved[kPanelInputs] = {M.StationHeight, M.MaxHeight, M.Maneuvers.back().Impulse,
                                        M.AtmosphereHeight, M.DragCoefficient};
    for (int i = 0; i < kPanelInputs; ++i) {
        orv::BoundedInput& b = Input(PanelInput(i));
        b.Scroll->SetValue(fill.bar[i]);
        b.Text->SetText(fill.text[i]);
    }
    for (int i = 0; i < kPanelInputs; ++i) SetInputValue(M, PanelInput(i), saved[i]);
    filling_ = false;
    // The labels wait until the exact values are back, else they would show rounded ones.
    for (int i = 0; i < kPanelInputs; ++i) ShowLabels(PanelInput(i));
    // Without the blockers, setting the buttons could start Option_Units_Click, which rewrites the
    // boxes from the coarser bars.
    const QSignalBlocker a(Option_Natural), b(Option_SI);
    Option_Natural->SetValue(M.NaturalUnits);
    Option_SI->SetValue(!M.NaturalUnits);
}

void SettingsPanel::Option_Units_Click() {
    // The flag must change first, since the Unit callbacks called on the way read it. The drag
    // coefficient is not in the loop because it has no second unit.
    M.NaturalUnits = Option_Natural->Value();
    for (PanelInput i : {InputHeight, InputMaxHeight, InputVelocity, InputAtmosphere})
        Input(i).Scroll_Change();
    for (int i = 0; i < kPanelInputs; ++i) ShowLabels(PanelInput(i));
    form_.Run().FillManeuverList();
}

void SettingsPanel::Option_Direction_Click(int index) { M.ImpulseDirection = Integer(index); }

bool SettingsPanel::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Label10 && e->type() == QEvent::MouseButtonRelease) form_.Run().Label10_Click();
    // The event is passed on in either case, so the label still gets its normal handling.
    return orv::InputPanel::eventFilter(watched, e);
}

// Button positions equal the Direction values, so the index is the direction itself. Forward
// stands in when no button is set.
int SettingsPanel::CheckedDirection() const {
    for (int i = 0; i < 4; ++i)
        if (Option_Direction[i]->Value()) return i;
    return Forward;
}

}  // namespace thrustlab
