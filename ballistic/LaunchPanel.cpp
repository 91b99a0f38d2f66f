// The launch panel: its controls, the inputs' wiring, the fill and the
// orbit read-outs, and its buttons.
#include "ballistic/LaunchPanel.h"

#include <QSignalBlocker>

#include "ballistic/Form1.h"
#include "toolkit/Forms.h"
#include "toolkit/platform.h"

namespace ballistic {

namespace {

tk::Label* Caption(const char* text, QWidget* parent, double left, double top, double width,
                   double height = 220, double points = 0) {
    return orv::CaptionLabel(text, parent, {left, top, width, height}, {.points = points});
}

tk::Label* Readout(QWidget* parent, double left, double top, double width) {
    return orv::ReadoutLabel(parent, {left, top, width, 240});
}

QFont ListFont() {
    QFont f("Liberation Mono");
    f.setPointSizeF(8);
    return f;
}

// Two columns at 120 and 2580 fit the 5040 panel: the first ends at 2460 and the second at 4920,
// which leaves 120 between them and at each edge.
constexpr double kColumnWidth = 2340;

// An input whose caption's top-left corner is (left, top): the box below
// the caption, the bar below the box, a column wide.
constexpr orv::InputPlace At(const char* caption, double left, double top) {
    // An input takes up 800 twips from its caption's top. For top 580 the box starts at 810 and
    // the bar at 1140, ending at 1380, just above the next caption at 1420.
    return {.caption = caption,
            .captionAt = {left, top, kColumnWidth, 220},
            .boxAt = {left, top + 230, 900, 285},
            .barAt = {left, top + 560, kColumnWidth, 240}};
}
// The entries are indexed by PanelInput, so they keep its order and not the order on screen: Air
// Resistance comes before the atmosphere here but stands below it in the right column. Swapping
// two entries would put a caption on the wrong input.
constexpr orv::InputPlace kPlaces[kPanelInputs] = {
    At("Angular Position:", 120, 580),  At("Initial Height:", 120, 1420),
    At("Initial Velocity:", 120, 2260), At("Initial Angle:", 2580, 580),
    At("Air Resistance:", 2580, 2260),  At("Height of the Atmosphere:", 2580, 1420),
};

}  // namespace

LaunchPanel::LaunchPanel(Form1& form, BALLISTIC_AIR1& module, QWidget* parent)
    : orv::InputPanel(form, parent, kWidth, kHeight), form_(form), M(module) {
    // The controls come first because WireInputs reaches into the inputs and its handlers use the
    // labels and Command_Add. The form and the module are held by reference and must outlive the
    // panel.
    BuildControls();
    WireInputs();
}

LaunchPanel::~LaunchPanel() = default;

void LaunchPanel::BuildControls() {
    Caption("Units:", this, 120, 60, 600);
    Option_Natural = new tk::OptionButton("Natural", this);
    orv::PlaceTwips(Option_Natural, 720, 40, 1100, 260);
    Option_SI = new tk::OptionButton("km,  km/s", this);
    orv::PlaceTwips(Option_SI, 1860, 40, 1300, 260);
    Caption("(earth's radius, circular velocity)", this, 120, 320, 3100, 220, 7);
    Check_Sequential = new tk::CheckBox("Sequential", this);
    orv::PlaceTwips(Check_Sequential, 3360, 40, 1560, 260);
    Check_Autoscaling = new tk::CheckBox("Auto Scaling", this);
    orv::PlaceTwips(Check_Autoscaling, 3360, 300, 1560, 260);

    // The inputs are added in PanelInput order, since Input() finds them by that index. The Text_
    // and Scroll_ pointers below are only further names for the controls these inputs hold.
    for (int i = 0; i < kPanelInputs; ++i) AddInput(PanelInputOf(PanelInput(i)).row, kPlaces[i]);
    Text_Lattitude = Input(InputPosition).Text;
    Text_Height = Input(InputHeight).Text;
    Text_Velocity = Input(InputVelocity).Text;
    Text_Angle = Input(InputAngle).Text;
    Text_Resistance = Input(InputResistance).Text;
    Text_Atmosphere = Input(InputAtmosphere).Text;
    Scroll_Lattitude = Input(InputPosition).Scroll;
    Scroll_Height = Input(InputHeight).Scroll;
    Scroll_Velocity = Input(InputVelocity).Scroll;
    Scroll_Angle = Input(InputAngle).Scroll;
    Scroll_Resistance = Input(InputResistance).Scroll;
    Scroll_Atmosphere = Input(InputAtmosphere).Scroll;

    // The labels in the other unit system and the notes beside the boxes.
    auto beside = [&](PanelInput in) {
        // The box is 900 wide, so an offset of 960 leaves a gap of 60, and the width of 1380 ends
        // the label at the column's edge, 960 + 1380 = 2340.
        const orv::TwipsBox& at = kPlaces[in].captionAt;
        return Readout(this, at.left + 960, at.top + 250, 1380);
    };
    Label_Height = beside(InputHeight);
    Label_Velocity = beside(InputVelocity);
    Label_Atmosphere = beside(InputAtmosphere);
    const orv::TwipsBox &angle = kPlaces[InputAngle].captionAt,
                        &drag = kPlaces[InputResistance].captionAt;
    Caption("(degrees from the vertical)", this, angle.left + 960, angle.top + 200, 1380, 380, 7);
    Caption("(Ratio of accelerations from air resistance and gravity at circ.velocity for zero "
            "height)",
            this, drag.left, drag.top + 820, kColumnWidth, 560, 7);

    // The orbit of the launch being edited.
    // The orbit of the launch being edited, below the left column.
    constexpr double row1 = 3140, row2 = 3420, row3 = 3700;
    Caption("Semiaxis:", this, 120, row1 + 10, 1000);
    Label_Major = Readout(this, 1140, row1, 1100);
    Caption("Perigee:", this, 120, row2 + 10, 1000);
    Label_Perigee = Readout(this, 1140, row2, 1100);
    Caption("Apogee:", this, 120, row3 + 10, 1000);
    Label_Apogee = Readout(this, 1140, row3, 1100);
    Caption("Period:", this, 2580, row3 + 10, 700);
    Label_Period = Readout(this, 3300, row3, 1100);
    Label_PeriodUnits = Caption("(in periods for the low orbit)", this, 2580, row3 + 260, 2340,
                                220, 7);

    auto* header = Caption(" Ang.Pos  Height   Veloc.  Angle  Air Res.", this, 120, 4230, 4800);
    // The heading and the list share the fixed-width font and the left edge at 120, so the column
    // names can stand over the columns of the launch lines.
    header->setFont(ListFont());
    header->setWordWrap(false);
    List1 = new tk::ListBox(this);
    List1->setFont(ListFont());
    orv::PlaceTwips(List1, 120, 4450, 4800, 1360);

    auto button = [&](const char* caption, double left, double width, void (LaunchPanel::*click)()) {
        auto* b = new tk::CommandButton(caption, this);
        orv::PlaceTwips(b, left, 5900, width, 375);
        b->Click = [this, click] { (this->*click)(); };
        return b;
    };
    Command_Add = button("&Add", 120, 900, &LaunchPanel::Command_Add_Click);
    Command_Remove = button("Re&move", 1080, 900, &LaunchPanel::Command_Remove_Click);
    Command_Default = button("&Default", 2040, 900, &LaunchPanel::Command_Default_Click);
    Command_Rescale = button("Re&scale", 3000, 900, &LaunchPanel::Command_Rescale_Click);
    Command_Ok = button("O&k", 3960, 960, &LaunchPanel::Command_Ok_Click);
    // The commands that use the boxes' values check the box being edited first.
    for (tk::CommandButton* b : {Command_Add, Command_Rescale, Command_Ok}) b->ChecksBoxes = true;
    // Nothing is chosen in the list yet. List1_Click enables the button once a line is selected,
    // and Command_Remove_Click disables it again.
    Command_Remove->setEnabled(false);

    Option_Natural->Click = [this] { Option_Natural_Click(); };
    Option_SI->Click = [this] { Option_SI_Click(); };
    Check_Sequential->Click = [this] { Check_Sequential_Click(); };
    Check_Autoscaling->Click = [this] { Check_Autoscaling_Click(); };
    List1->Click = [this] { List1_Click(); };
}

void LaunchPanel::WireInputs() {
    for (int i = 0; i < kPanelInputs; ++i) {
        const PanelInput in = PanelInput(i);
        orv::BoundedInput& b = Input(in);
        WireField(b, PanelInputOf(in).field, M);
        // Unit and factor are functions that read the module when called, so a change of units, or
        // of the edited height that scales the velocity, needs no new wiring.
        b.Unit = [this] { return UnitSystem(M); };
        b.Factor = [this, in] { return UnitFactor(M, in); };
        // Height, velocity and angle shape the orbit, so they renew the read-outs, which also
        // marks the launch as edited. Position and resistance only mark it. The atmosphere belongs
        // to all launches, so it renews its label and leaves Add as it was.
        switch (in) {
            case InputHeight:
            case InputVelocity:
            case InputAngle: b.Changed = [this] { ShowOrbitParameters(); }; break;
            case InputAtmosphere:
                b.Changed = [this] { Label_Atmosphere->SetCaption(AtmosphereLabel(M)); };
                break;
            default: b.Changed = [this] { SetLaunchEdited(); }; break;
        }
    }
}

// ---- fill and read-outs ---------------------------------------------------------------------

void LaunchPanel::SetLaunchEdited() {
    LaunchEdited = true;
    Command_Add->setEnabled(true);
}

void LaunchPanel::ShowOrbitParameters() {
    const OrbitReadout r = OrbitReadoutOf(M);
    Label_Major->SetCaption(r.major);
    Label_Apogee->SetCaption(r.apogee);
    Label_Perigee->SetCaption(r.perigee);
    Label_Period->SetCaption(r.period);
    Label_PeriodUnits->setVisible(r.periodUnitsShown);
    Label_Height->SetCaption(r.height);
    Label_Velocity->SetCaption(r.velocity);
    // Showing the read-outs counts as an edit, so a call made just to refresh the labels would
    // enable Add as well.
    SetLaunchEdited();
}

void LaunchPanel::FillLaunchPanel() {
    List1->Clear();
    for (int i = 1; i <= M.LaunchCount; ++i) List1->AddItem(M.LaunchListLine(i));
    // The bars and boxes from the edit record, which stays as it is.
    std::array<double, kPanelInputs> kept{};
    // All six values are read before the first Show and written back after the last. Whatever a
    // box or bar stores while it is being set, such as a value rounded to its format, therefore
    // does not stay in the edit record.
    for (int i = 0; i < kPanelInputs; ++i) kept[std::size_t(i)] = InputValue(M, PanelInput(i));
    for (int i = 0; i < kPanelInputs; ++i) {
        const PanelInput in = PanelInput(i);
        Input(in).Show(kept[std::size_t(i)], PanelInputOf(in).fillFormat);
    }
    for (int i = 0; i < kPanelInputs; ++i) SetInputValue(M, PanelInput(i), kept[std::size_t(i)]);
    // The labels are worked out after the values are back, so they follow the exact record and not
    // the rounded boxes.
    const UnitLabels labels = FillLabels(M);
    Label_Height->SetCaption(labels.height);
    Label_Atmosphere->SetCaption(labels.atmosphere);
    Label_Velocity->SetCaption(labels.velocity);
}

// ---- buttons and choices ------------------------------------------------------------------------

void LaunchPanel::Command_Add_Click() {
    // The limit is tested before LaunchEdited, so a full table brings the message even when
    // nothing was edited.
    if (M.LaunchCount >= kMaxLaunches) {
        tk::MsgBox("You cannot order more than 20 launches!", tk::vbCritical, "Warning");
        return;
    }
    // The flag is cleared by a successful Add and set by the next edit, which keeps a second click
    // from adding the same launch twice.
    if (!LaunchEdited) return;
    M.HelpTopic = 5;
    form_.HelpContext = 5;
    LaunchEdited = false;
    AddLaunch(M);
    form_.Scene().RedimRunTables();
    Command_Add->setEnabled(false);
}

void LaunchPanel::Command_Remove_Click() {
    const int i = List1->ListIndex() + 1;
    if (i < 1) return;  // no launch chosen: nothing to remove
    // The line leaves the list only if the launch left the table, so both keep the same numbering.
    // The last remaining launch is refused and its line stays.
    if (RemoveLaunch(M, i)) {
        List1->RemoveItem(i - 1);
        form_.Scene().RedimRunTables();
    }
    Command_Remove->setEnabled(false);
}

void LaunchPanel::Command_Default_Click() {
    List1->Clear();
    M.LoadDefaultLaunches();
    form_.Scene().RedimRunTables();
}

void LaunchPanel::Command_Ok_Click() {
    tk::BusyPointer busy;
    // The order matters: the layout fixes the scale, the background is drawn to it, and the set-up
    // then places heads and start lines on that background in the same scale.
    form_.HidePanel();
    BallisticScene& scene = form_.Scene();
    scene.AutoScaleLayout();
    if (M.ZoomShown) form_.FitZoomScale();
    M.CurrentLaunch = 1;
    scene.DrawBackground();
    if (M.SequentialLaunch)
        scene.InitLaunch();
    else
        scene.InitSimultaneousRun();
    scene.ShowTime();  // the new set-up's clock, not the last run's
    if (scene.AutoLaunchOn) form_.Command_Go_Click();
}

void LaunchPanel::Command_Rescale_Click() { form_.Scene().Command_Rescale_Click(); }

void LaunchPanel::Option_SI_Click() {
    // The edit record stays in natural units whichever option is chosen; only the display is
    // refilled. Switching back and forth thus adds no rounding to the launch.
    M.NaturalUnits = !Option_SI->Value();
    FillLaunchPanel();
}

void LaunchPanel::Option_Natural_Click() {
    M.NaturalUnits = Option_Natural->Value();
    FillLaunchPanel();
}

void LaunchPanel::List1_Click() { Command_Remove->setEnabled(List1->ListIndex() >= 0); }

void LaunchPanel::Check_Sequential_Click() {
    form_.Scene().Check_Sequential_Click(Check_Sequential->Value() != 0);
}

void LaunchPanel::Check_Autoscaling_Click() {
    form_.Scene().Check_Autoscaling_Click(Check_Autoscaling->Value() != 0);
}

}  // namespace ballistic
