// A bounded input's box and bar and their handlers.
#include "shared/views/BoundedInput.h"

#include <algorithm>

#include "toolkit/platform.h"

namespace orv {

// The row is kept by pointer and must outlive this input, or stay valid until SetRow replaces it.
// The range is applied before the handlers are attached, so setting it up cannot run them. The
// handlers capture this, so the object must stay at its address while the controls can call them.
BoundedInput::BoundedInput(const BoundedRow& row, QWidget* parent)
    : Text(new tk::TextBox(parent)), Scroll(new tk::ScrollBar(parent)), row_(&row) {
    ApplyRange();
    Text->setAlignment(Qt::AlignCenter);
    Scroll->Change = [this] { Scroll_Change(); };
    Scroll->Scroll = [this] { Scroll_Change(); };
    Text->Change = [this](bool) { Text_Change(); };
    Text->LostFocus = [this] { Text_LostFocus(); };
}

void BoundedInput::SetRow(const BoundedRow& row) {
    row_ = &row;
    ApplyRange();
}

void BoundedInput::ApplyRange() {
    Scroll->SetRange(row_->barMin, row_->barMax);
    Scroll->SetSmallChange(row_->smallChange);
    Scroll->SetLargeChange(row_->largeChange);
}

void BoundedInput::Scroll_Change() {
    if (!FromBarQuantity) {
        Text->SetText(row_->BarText(UnitNow(), Scroll->Value(), FactorNow()));
        return;
    }
    const double v = FromBarQuantity(Scroll->Value() / row_->barScale);
    Text->SetText(row_->Shown(row_->barFormat, UnitNow(), v, FactorNow()));
    // Set follows the text because the text is rounded by barFormat: should writing it run
    // Text_Change, the rounded number read back there is replaced by the bar's exact one.
    if (Set) Set(v);
    if (Changed) Changed();
}

int BoundedInput::BarFor(double value) const {
    return row_->BarFor(ToBarQuantity ? ToBarQuantity(value) : value);
}

void BoundedInput::Text_Change() {
    const std::optional<double> v = row_->Read(Text->Text(), FactorNow());
    // Text that does not read as a number, such as a box just emptied, leaves the value alone;
    // Text_LostFocus restores the display.
    if (!v || !Set) return;
    Set(*v);
    if (Changed) Changed();
}

void BoundedInput::SetBar(int barValue) {
    // Setting a bar to the value it already has runs no Change, so the handler is called directly
    // to bring the box into line.
    if (Scroll->Value() == barValue)
        Scroll_Change();
    else
        Scroll->SetValue(barValue);
}

void BoundedInput::SetBarKeeping(double value) {
    // The bar holds whole steps only, and moving it can write its rounded value through
    // Scroll_Change. The exact value is therefore set again afterwards.
    Scroll->SetValue(BarFor(value));
    if (Set) Set(value);
    if (Changed) Changed();
}

void BoundedInput::Show(double value, const char* const (&format)[kUnitSystems]) {
    SetBarKeeping(value);
    // The text comes after the bar, whose handler may rewrite the box, and Set comes last so that
    // the format's rounding does not stay in the value.
    Text->SetText(row_->Shown(format, UnitNow(), value, FactorNow()));
    if (Set) Set(value);
    if (Changed) Changed();
}

bool BoundedInput::Text_LostFocus() {
    // Without Get there is no value to judge. False means that no warning was shown, true that the
    // value was out of range and the focus went back to the box.
    if (!Get) return false;
    const BoundedRow& r = *row_;
    const int unit = UnitNow();
    const double factor = FactorNow();
    // An empty box, or one that holds no number, keeps the value and shows it.
    if (!r.Read(Text->Text(), factor)) {
        const double v = Get();
        if (r.emptySetsBar) SetBarKeeping(v);
        Text->SetText(r.Shown(r.emptyFormat, unit, v, factor));
        if (Set) Set(v);
        return false;
    }
    // The stored value is judged, not the text, which may show fewer digits.
    const double v = Get();
    const BoundedRow::Side side = r.Judge(v);
    if (side == BoundedRow::Side::Inside) {
        if (r.insideSetsBar) SetBarKeeping(v);
        if (BoundedRow::Has(r.checkFormat, unit))
            Text->SetText(r.Shown(r.checkFormat, unit, v, factor));
        return false;
    }
    const BoundEnd& end = side == BoundedRow::Side::High ? r.high : r.low;
    tk::MsgBox(BoundedRow::Message(end, unit), tk::vbExclamation, r.title);
    if (end.barToEnd) {
        // Taking max and min lets a bar run backwards: with barMin 90 and barMax -90 the high side
        // still goes to 90.
        const int barEnd = side == BoundedRow::Side::High ? std::max(r.barMin, r.barMax)
                                                          : std::min(r.barMin, r.barMax);
        // A bar already at its end has no Change to run: the box follows anyway.
        if (Scroll->Value() == barEnd)
            Scroll_Change();
        else
            Scroll->SetValue(barEnd);
    }
    // Comes after the bar has moved, because Scroll_Change writes the box and would replace this
    // text.
    if (const std::optional<std::string> t = r.TextAfter(end, unit, factor)) Text->SetText(*t);
    Text->SetFocus();
    return true;
}

}  // namespace orv
