// The orbit list panel: its placement per window and its handlers.
#include "periodlaw/OrbitListPanel.h"

#include "shared/views/SimWindow.h"
#include "toolkit/platform.h"

namespace periodlaw {

namespace {

// Where a window's panel puts its controls (twips, from the panel's corner).
struct PanelPlace {
    double height;
    orv::TwipsBox input, box, bar;
    orv::TwipsBox left, left1, right, right1;
    const char* header;
    orv::TwipsBox headerAt, list;
    const char* listTip;
    double okTop, addTop, removeTop, defaultTop;
    const char* okTip;
    const char* defaultTip;
};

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

const PanelPlace& PlaceOf(Window) { return kCommonPoint; }

// The bar's position when an input quantity is chosen.
int StartBarOf(InputQuantity q) {
    switch (q) {
    case InputVelocity: return 25400;
    case InputSemiaxis: return 12000;
    default: return 5000;
    }
}

QFont ListFont() { return orv::DesignFont(9, false); }

}  // namespace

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
    First = &AddInput(row.box, at);
    Label_Left = orv::CaptionLabel(row.left, this, p.left, {.wrap = false});
    Label_Left1 = orv::ReadoutLabel(this, p.left1);
    Label_Right = orv::CaptionLabel(row.right, this, p.right, {.wrap = false});
    Label_Right1 = orv::ReadoutLabel(this, p.right1);

    // The box edits the input quantity; the other quantities follow from an
    // admissible value.
    First->Get = [this] { return typed_; };
    First->Set = [this](double v) {
        typed_ = v;
        if (First->Row().Judge(v) != orv::BoundedRow::Side::Inside) return;
        Input = OrbitOf(Which, Quantity, v, Input.e);
        ShowDerived();
    };
    First->Changed = [this] {
        if (quiet_) return;
        Changed = true;
        Command_Add->setEnabled(true);
    };
    frame.AttachInput(*First, enterTarget);

    Label5 = orv::CaptionLabel(p.header, this, p.headerAt, {.wrap = false});
    Label5->setFont(ListFont());
    Label5->setFrameStyle(QFrame::Box | QFrame::Plain);
    List1 = new tk::ListBox(this);
    List1->setFont(ListFont());
    orv::PlaceTwips(List1, p.list.left, p.list.top, p.list.width, p.list.height);
    if (p.listTip) tk::SetToolTip(List1, p.listTip);
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(List1)}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
        pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    List1->Click = [this] { List1_Click(); };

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

    // The start-up's input: the bar of the first quantity and what it gives;
    // an Add straight away stores it.
    First->Scroll->SetValue(StartBarOf(Quantity));
    First->Scroll_Change();
    Changed = true;
    Command_Add->setEnabled(true);
    RewriteList();
    hide();
}

void OrbitListPanel::ShowDerived() {
    const DerivedTexts d = DerivedOf(Which, Quantity, Input);
    Label_Left1->SetCaption(d.left);
    Label_Right1->SetCaption(d.right);
}

void OrbitListPanel::ChooseQuantity(InputQuantity q) {
    if (q == Quantity) return;
    Quantity = q;
    const QuantityRow& row = QuantityRowOf(Which, q);
    Label_Input->SetCaption(row.caption);
    Label_Left->SetCaption(row.left);
    Label_Right->SetCaption(row.right);
    First->SetRow(row.box);
    First->Scroll->SetValue(StartBarOf(q));
    First->Scroll_Change();
}

void OrbitListPanel::ShowPanel() {
    Quietly([this] {
        First->Text->SetText(tk::Format(KeyOf(Input, Quantity), "0.0##"));
        typed_ = KeyOf(Input, Quantity);
    });
    ShowDerived();
    show();
    raise();
    Command_Remove->setEnabled(List1->ListIndex() >= 0);
}

void OrbitListPanel::Command_Add_Click() {
    if (!Changed) return;
    Changed = false;
    Command_Add->setEnabled(false);
    List.Insert(Input, Quantity);
    // The bar at the stored value; its box is the program's, so the input
    // is not changed again and a second Add stores nothing.
    Quietly([this] { First->Scroll->SetValue(First->Row().BarFor(KeyOf(Input, Quantity))); });
    RewriteList();
    if (ListChanged) ListChanged();
}

void OrbitListPanel::Command_Remove_Click() {
    const int selected = List1->ListIndex();
    if (selected < 0) return;
    if (List.Remove(selected + 1)) {
        List1->RemoveItem(selected);
        if (ListChanged) ListChanged();
    }
    Command_Remove->setEnabled(false);
}

void OrbitListPanel::Command_Default_Click() {
    List1->Clear();
    if (LoadDefaults) LoadDefaults();
    RewriteList();
    if (ListChanged) ListChanged();
}

void OrbitListPanel::List1_Click() {
    if (List1->ListCount() > 0) Command_Remove->setEnabled(true);
}

void OrbitListPanel::RewriteList() {
    List1->Clear();
    for (const std::string& line : List.Lines()) List1->AddItem(line);
}

}  // namespace periodlaw
