// The orbit list panel: its placement per window and its handlers.
#include "periodlaw/OrbitListPanel.h"

#include "shared/views/SimWindow.h"
#include "toolkit/platform.h"

namespace periodlaw {

namespace {

}  // namespace

// Where a window's panel puts its controls (twips, from the panel's corner).
struct PanelPlace {
    // Passed to the base class with the fixed width 4695, so it has to reach below the list and
    // the lowest button.
    double height;
    orv::TwipsBox input, box, bar;
    // Each name without the 1 is a caption's place, and the one with it is the place of the value
    // read-out below.
    orv::TwipsBox left, left1, right, right1;
    const char* header;
    orv::TwipsBox headerAt, list;
    // Null means the list gets no tip.
    const char* listTip;
    // Only the tops differ between windows; the buttons share their left edge and size.
    double okTop, addTop, removeTop, defaultTop;
    const char* okTip;
    const char* defaultTip;
    // The arbitrary orbits: the read-out beside the first box, the
    // eccentricity's caption, box and bar.
    orv::TwipsBox up, up1, eccCaption, eccBox, eccBar;
    // Form_ARsim: the launch options under their caption, and the list's caption.
    orv::TwipsBox launch, optionSim, optionSeq, listCaption;
};

namespace {

// Serves both common-point windows. The places left out here stay at their defaults and are not
// used, because the constructor reads them for arbitrary orbits or Form_ARsim only. Named
// initialisers have to follow the order of the fields in PanelPlace.
const PanelPlace kCommonPoint = {
    .height = 3375,
    .input = {240, 360, 2000, 240},
    .box = {240, 600, 615, 285},
    .bar = {840, 600, 1335, 285},
    .left = {2400, 360, 900, 240},
    .left1 = {2400, 600, 855, 285},
    .right = {3360, 360, 1200, 240},
    .right1 = {3360, 600, 855, 285},
    .header = " Velocity    Semiaxis    Period",
    .headerAt = {240, 960, 2895, 285},
    .list = {240, 1320, 2895, 1776},
    .listTip = " List of the orbits ",
    .okTop = 960, .addTop = 1560, .removeTop = 2160, .defaultTop = 2760,
    .okTip = " Accept and close the panel ",
    .defaultTip = " Retrieve default set ",
};

// The eccentricity row takes 600 twips, so the header, the list, the buttons and the height all
// lie 600 lower than in kCommonPoint.
const PanelPlace kARseq = {
    .height = 3975,
    .input = {240, 360, 2000, 240},
    .box = {240, 600, 615, 285},
    .bar = {840, 600, 1335, 285},
    .left = {2400, 960, 900, 240},
    .left1 = {2400, 1200, 855, 285},
    .right = {3360, 960, 1200, 240},
    .right1 = {3360, 1200, 855, 285},
    .header = " Semiaxis  Eccentricity  Period",
    .headerAt = {240, 1560, 2895, 285},
    .list = {240, 1920, 2895, 1776},
    .listTip = " List of the orbits ",
    .okTop = 1560, .addTop = 2160, .removeTop = 2760, .defaultTop = 3360,
    .okTip = " Accept and close the panel ",
    .defaultTip = " Retrieve the default set ",
    .up = {2400, 360, 2200, 240},
    .up1 = {2880, 630, 855, 285},
    .eccCaption = {240, 960, 1500, 240},
    .eccBox = {240, 1200, 615, 285},
    .eccBar = {840, 1200, 1335, 285},
};

// The three read-outs are stacked in one column at 2160, which leaves the space from 3240 on for
// the launch options.
const PanelPlace kARsim = {
    .height = 4215,
    .input = {240, 360, 1900, 240},
    .box = {240, 600, 615, 285},
    .bar = {840, 600, 1215, 285},
    .left = {2160, 840, 1000, 240},
    .left1 = {2160, 1080, 855, 225},
    .right = {2160, 1320, 1000, 240},
    .right1 = {2160, 1560, 855, 225},
    .header = " Semiaxis  Eccentricity  Period",
    .headerAt = {240, 2040, 2895, 285},
    .list = {240, 2400, 2895, 1560},
    .listTip = nullptr,
    .okTop = 2160, .addTop = 2640, .removeTop = 3120, .defaultTop = 3600,
    .okTip = " Accept and close the panel  ",
    .defaultTip = " Retrieve default set ",
    .up = {2160, 360, 2400, 240},
    .up1 = {2160, 600, 855, 225},
    .eccCaption = {240, 1080, 1500, 240},
    .eccBox = {240, 1320, 615, 285},
    .eccBar = {840, 1320, 1335, 285},
    .launch = {3240, 960, 1300, 240},
    .optionSim = {3240, 1200, 1400, 240},
    .optionSeq = {3240, 1440, 1400, 240},
    .listCaption = {240, 1800, 2895, 240},
};

const PanelPlace& PlaceOf(Window w) {
    switch (w) {
    case Window::ARseq: return kARseq;
    case Window::ARsim: return kARsim;
    default: return kCommonPoint;
    }
}

bool IsArbitrary(Window w) { return w == Window::ARseq || w == Window::ARsim; }

// The common-point sequential window's bar gives the velocity whatever
// the box holds.
bool BarGivesVelocity(Window w) { return w == Window::CPseq; }

// The bar's position when an input quantity is chosen; the arbitrary
// orbits start on the current input a = 3 of their default list.
int StartBarOf(Window w, InputQuantity q) {
    // Positions, not values: 25400 / 20000 is v = 1.27, 9000 / 3000 is a = 3, 12000 / 3000 is a =
    // 4 and 5000 / 1000 is T = 5. The bar that holds the velocity gets only the first of these,
    // since ChooseQuantity returns before it asks for another.
    switch (q) {
    case InputVelocity: return 25400;
    case InputSemiaxis: return IsArbitrary(w) ? 9000 : 12000;
    default: return 5000;
    }
}

QFont ListFont() { return orv::DesignFont(9, false); }

}  // namespace

// Builds the controls, connects them, and only then moves the bars to their start, so that the
// first input already runs through the handlers. A value goes from bar or box into Set, which
// turns it into Input if it is admissible; Add stores Input in the list. The owner's callbacks are
// tested at each call, so they can be assigned after construction.
OrbitListPanel::OrbitListPanel(orv::SingleWindow& frame, QWidget* parent, Window which,
                               OrbitList& list, QWidget* enterTarget)
    : orv::InputPanel(frame, parent, 4695, PlaceOf(which).height),
      Which(which),
      List(list),
      Quantity(QuantityRowsOf(which).front().quantity) {
    const PanelPlace& p = PlaceOf(which);
    const QuantityRow& row = QuantityRowOf(which, Quantity);
    orv::CaptionLabel("  Enter the initial conditions for several satellites:", this,
                      {0, 60, 4695, 240}, {.bold = true, .wrap = false});
    Label_Input = orv::CaptionLabel(row.caption, this, p.input, {.wrap = false});
    orv::InputPlace at;
    at.boxAt = p.box;
    at.barAt = p.bar;
    // First keeps the address of this input, so the later AddInput for the eccentricity must not
    // move it.
    First = &AddInput(row.box, at);
    if (BarGivesVelocity(which)) {
        // The two conversions are inverses of each other and have to stay so. Both read Quantity
        // when called, so one pair serves all three quantities: a = 2 gives v = 1.2247, near
        // position 24495, and that position gives a = 2.000 again.
        First->ToBarQuantity = [this](double x) { return OrbitOf(Which, Quantity, x, 0).v; };
        First->FromBarQuantity = [this](double v) {
            return KeyOf(CommonPointByVelocity(v), Quantity);
        };
    }
    const bool arbitrary = IsArbitrary(which);
    Label_Left = orv::CaptionLabel(arbitrary ? "Init. Radius:" : row.left, this, p.left,
                                   {.wrap = false});
    Label_Left1 = orv::ReadoutLabel(this, p.left1);
    Label_Right = orv::CaptionLabel(arbitrary ? "Init. Velocity:" : row.right, this, p.right,
                                    {.wrap = false});
    Label_Right1 = orv::ReadoutLabel(this, p.right1);
    if (arbitrary) {
        Label_Up = orv::CaptionLabel("Period of Revolution:", this, p.up, {.wrap = false});
        Label_Up1 = orv::ReadoutLabel(this, p.up1);
    }

    // The box edits the input quantity; the other quantities follow from an
    // admissible value.
    First->Get = [this] { return typed_; };
    // typed_ takes any value, so the box can be judged on what was entered, while Input takes only
    // an admissible one. With 9 typed for a semiaxis of at most 8, typed_ is 9 and Input stays the
    // last good orbit. Passing Input.e on keeps the eccentricity when a or T changes.
    First->Set = [this](double v) {
        typed_ = v;
        if (First->Row().Judge(v) != orv::BoundedRow::Side::Inside) return;
        Input = OrbitOf(Which, Quantity, v, Input.e);
        ShowDerived();
    };
    // While quiet_ is set, refilling a box does not enable Add again for an orbit already stored.
    First->Changed = [this] {
        if (quiet_) return;
        Changed = true;
        Command_Add->setEnabled(true);
    };
    frame.AttachInput(*First, enterTarget);
    if (arbitrary) {
        // Has to come after First->Changed is assigned, because the eccentricity's input copies
        // that handler.
        BuildEccentricity(p);
        frame.AttachInput(*Eccs, enterTarget);
    }
    if (which == Window::ARsim) BuildLaunchOptions(p);

    Label5 = orv::CaptionLabel(p.header, this, p.headerAt, {.wrap = false});
    Label5->setFont(ListFont());
    Label5->setFrameStyle(QFrame::Box | QFrame::Plain);
    List1 = new tk::ListBox(this);
    List1->setFont(ListFont());
    orv::PlaceTwips(List1, p.list.left, p.list.top, p.list.width, p.list.height);
    if (p.listTip) tk::SetToolTip(List1, p.listTip);
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(List1)}) {
        QPalette pal = w->palette();
        // Both roles are set because a list paints its background with Base and a label with
        // Window; the label also needs the automatic fill switched on.
        pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
        pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    List1->Click = [this] { List1_Click(); };

    // The button is a child of the panel, which deletes it, so the pointer returned here owns
    // nothing.
    auto button = [this](const char* caption, double top, const char* tip, auto click) {
        auto* b = new tk::CommandButton(caption, this);
        orv::PlaceTwips(b, 3360, top, 975, 375);
        tk::SetToolTip(b, tip);
        b->Click = click;
        return b;
    };
    Command_Ok = button("O&k", p.okTop, p.okTip, [this] {
        if (OkClicked) OkClicked();
    });
    Command_Add = button("&Add", p.addTop, " Add the orbit with chosen parameters ",
                         [this] { Command_Add_Click(); });
    Command_Remove = button("Re&move", p.removeTop, " Exclude selected orbit ",
                            [this] { Command_Remove_Click(); });
    Command_Default = button("&Default", p.defaultTop, p.defaultTip,
                             [this] { Command_Default_Click(); });
    Command_Remove->setEnabled(false);
    // Ok and Add use the boxes' values: the box being edited is checked first.
    Command_Ok->ChecksBoxes = Command_Add->ChecksBoxes = true;

    // The start-up's input: the bar of the first quantity and what it gives;
    // an Add straight away stores it.
    First->Scroll->SetValue(StartBarOf(Which, Quantity));
    // Called directly, so that the first input does not depend on whether SetValue reports a
    // change.
    First->Scroll_Change();
    // The eccentricity comes second: its Set rebuilds the orbit from the a or T in Input, which
    // the line above has just put there.
    if (Eccs) Eccs->Scroll_Change();
    Changed = true;
    Command_Add->setEnabled(true);
    RewriteList();
    hide();
}

void OrbitListPanel::BuildEccentricity(const PanelPlace& p) {
    orv::CaptionLabel("Eccentricity:", this, p.eccCaption, {.wrap = false});
    orv::InputPlace at;
    at.boxAt = p.eccBox;
    at.barAt = p.eccBar;
    at.tip = " Eccentricity of the orbit ";
    Eccs = &AddInput(EccentricityRowOf(Which), at);
    Eccs->Get = [this] { return typedE_; };
    Eccs->Set = [this](double e) {
        typedE_ = e;
        if (Eccs->Row().Judge(e) != orv::BoundedRow::Side::Inside) return;
        // Takes the key from Input and not from typed_, so an inadmissible entry in the first box
        // cannot get into the orbit. Going from e = 0 to 0.5 at a = 3 moves r0 from 3 to 1.5 and v
        // from 0.577 to 1, and T stays 5.196.
        Input = OrbitOf(Which, Quantity, KeyOf(Input, Quantity), e);
        ShowDerived();
    };
    Eccs->Changed = First->Changed;
    if (Which == Window::ARseq) {
        // An empty eccentricity box means 0.
        Eccs->Text->LostFocus = [this] {
            // The 0 is filled in before Text_LostFocus runs, so that the usual handling finds a
            // number and not an empty box.
            if (Eccs->Text->Text().empty()) Eccs->Text->SetText(tk::Format(0, "0.0######"));
            Eccs->Text_LostFocus();
        };
    }
}

void OrbitListPanel::BuildLaunchOptions(const PanelPlace& p) {
    tk::Label* launch = orv::CaptionLabel("Launch:", this, p.launch, {.wrap = false});
    tk::Label* caption =
        orv::CaptionLabel("Parameters of the orbits:", this, p.listCaption, {.wrap = false});
    for (tk::Label* l : {launch, caption}) l->setStyleSheet("color: #800000;");
    Option_Sim = new tk::OptionButton("All at once", this);
    Option_Seq = new tk::OptionButton("Sequential", this);
    orv::PlaceTwips(Option_Sim, p.optionSim.left, p.optionSim.top, p.optionSim.width,
                    p.optionSim.height);
    orv::PlaceTwips(Option_Seq, p.optionSeq.left, p.optionSeq.top, p.optionSeq.width,
                    p.optionSeq.height);
    // Set before the Click handlers exist, so this start choice is not reported through
    // LaunchChosen; the owner has to start with the same launch.
    Option_Sim->setChecked(true);
    Option_Sim->Click = [this] {
        if (LaunchChosen) LaunchChosen(true);
    };
    Option_Seq->Click = [this] {
        if (LaunchChosen) LaunchChosen(false);
    };
}

// Shows Input, not the typed value, so the read-outs stay at the last admissible orbit while the
// box holds something outside its range. Label_Up1 exists for arbitrary orbits only.
void OrbitListPanel::ShowDerived() {
    const DerivedTexts d = DerivedOf(Which, Quantity, Input);
    Label_Left1->SetCaption(d.left);
    Label_Right1->SetCaption(d.right);
    if (Label_Up1) Label_Up1->SetCaption(d.up);
}

void OrbitListPanel::ChooseQuantity(InputQuantity q) {
    if (q == Quantity) return;
    // Set before the row and the bar change, since the conversions, Set and the read-outs all take
    // their meaning from Quantity.
    Quantity = q;
    const QuantityRow& row = QuantityRowOf(Which, q);
    Label_Input->SetCaption(row.caption);
    if (Label_Up) {
        // For arbitrary orbits only the upper read-out changes its meaning, between T and a; the
        // radius and velocity captions stay.
        Label_Up->SetCaption(row.left);
    } else {
        Label_Left->SetCaption(row.left);
        Label_Right->SetCaption(row.right);
    }
    First->SetRow(row.box);
    // A bar of the velocity stays where the current orbit has it; Change
    // Orbits shows that orbit in the new quantity.
    if (BarGivesVelocity(Which)) return;
    // The old value is dropped, not converted: changing to the period in an arbitrary window
    // starts at T = 5, so a = 2.924, with the eccentricity kept.
    First->Scroll->SetValue(StartBarOf(Which, q));
    First->Scroll_Change();
}

void OrbitListPanel::ShowPanel() {
    // The boxes show the current input rounded; the input stays as it is.
    const Orbit current = Input;
    Quietly([this, &current] {
        First->Text->SetText(tk::Format(KeyOf(current, Quantity), "0.0##"));
        if (Eccs) Eccs->Text->SetText(tk::Format(current.e, "0.0##"));
    });
    // Filling the boxes can pass the rounded text through Set: v = 1.234567 is shown as 1.235.
    // Putting back the copy, and the typed values with it, keeps an open and close of the panel
    // from altering the orbit.
    Input = current;
    typed_ = KeyOf(current, Quantity);
    typedE_ = current.e;
    ShowDerived();
    show();
    raise();
    Command_Remove->setEnabled(List1->ListIndex() >= 0);
}

// Changed lets one input be stored once; another Add needs a new change in a box or bar.
void OrbitListPanel::Command_Add_Click() {
    if (!Changed) return;
    Changed = false;
    Command_Add->setEnabled(false);
    List.Insert(Input, Quantity);
    // The bar at the stored value; its box is the program's, so the input
    // is not changed again and a second Add stores nothing.
    const Orbit stored = Input;
    // The bar moves in whole steps, 1/3000 of a for instance, so it may stand only near a typed
    // value. The list already holds the exact orbit, and the captured copy keeps the second bar
    // from depending on what the first one did to Input.
    Quietly([this, stored] {
        First->Scroll->SetValue(First->BarFor(KeyOf(stored, Quantity)));
        if (Eccs) Eccs->Scroll->SetValue(Eccs->Row().BarFor(stored.e));
    });
    // All lines are written anew, not just the added one, since an insert can change the period's
    // format in each of them.
    RewriteList();
    if (ListChanged) ListChanged();
}

void OrbitListPanel::Command_Remove_Click() {
    // The list box counts from 0 and OrbitList from 1, so row 0 is orbit 1; a negative index means
    // no selection.
    const int selected = List1->ListIndex();
    if (selected < 0) return;
    // With a single orbit left Remove refuses, and then the line stays and the owner is not told.
    if (List.Remove(selected + 1)) {
        List1->RemoveItem(selected);
        if (ListChanged) ListChanged();
    }
    // Off in either case, until a click on the list selects a line again.
    Command_Remove->setEnabled(false);
}

void OrbitListPanel::Command_Default_Click() {
    List1->Clear();
    // The owner refills the list first; the lines are rewritten from it, and ListChanged comes
    // last so that its receiver finds list and panel in agreement.
    if (LoadDefaults) LoadDefaults();
    RewriteList();
    if (ListChanged) ListChanged();
}

void OrbitListPanel::List1_Click() {
    if (List1->ListCount() > 0) Command_Remove->setEnabled(true);
}

// Lines follow the order of the orbits one for one; Command_Remove_Click relies on this to find
// the orbit from the selected row.
void OrbitListPanel::RewriteList() {
    List1->Clear();
    for (const std::string& line : List.Lines()) List1->AddItem(line);
}

}  // namespace periodlaw
