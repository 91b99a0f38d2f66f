// A bounded input on a window: a text box and its scroll bar editing one
// value by the rules of a BoundedRow (shared/views/BoundedValue.h). The bar
// writes the box, the box's text sets the value, and the box's lost focus
// refills an empty box, warns of a value beyond the range and corrects it,
// or puts the bar to an admissible value. The owner says where the value
// lives and in which units it is shown; the frame gives the key filter.
#pragma once

#include <functional>

#include "shared/views/BoundedValue.h"
#include "toolkit/Controls.h"

namespace orv {

class BoundedInput {
public:
    BoundedInput(const BoundedRow& row, QWidget* parent);

    const BoundedRow& Row() const { return *row_; }
    // Another set of rules (a program whose range follows a choice); the
    // bar takes the new range.
    void SetRow(const BoundedRow& row);

    tk::TextBox* Text;
    tk::ScrollBar* Scroll;

    // ---- what the owner gives -----------------------------------------------
    std::function<double()> Get;         // the value, natural units
    std::function<void(double)> Set;     // stores a value read from the box
    std::function<void()> Changed;       // after the box stored a value
    std::function<int()> Unit;           // unit system shown (none: 0)
    std::function<double()> Factor;      // display units per natural unit (none: 1)
    // A bar that edits another quantity than the box's (none: the box's own):
    // that quantity from the box's value, and the box's value from it. The
    // bar then writes the box in its format and sets the value it gives, not
    // the box's rounded text.
    std::function<double(double)> ToBarQuantity;
    std::function<double(double)> FromBarQuantity;

    // ---- handlers -------------------------------------------------------------
    // The bar's Change (and its Scroll, forwarded): the box from the bar.
    void Scroll_Change();
    // The box's Change: the value from a text that is a number.
    void Text_Change();
    // The box's LostFocus; true when it warned (the focus is back in the box).
    bool Text_LostFocus();

    // The bar's position for a value, held within its range.
    int BarFor(double value) const;
    // The bar at a position; its Change writes the box, and a bar already
    // there (no Change of its own) writes it all the same.
    void SetBar(int barValue);
    // The bar put at a value (its Change writes the box), the value kept.
    void SetBarKeeping(double value);
    // The bar at the value and the box in one of the row's formats, the value
    // kept exactly.
    void Show(double value, const char* const (&format)[kUnitSystems]);

private:
    int UnitNow() const { return Unit ? Unit() : 0; }
    double FactorNow() const { return Factor ? Factor() : 1; }
    void ApplyRange();

    const BoundedRow* row_;
};

}  // namespace orv
