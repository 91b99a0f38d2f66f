// The base of a single-window program's input panel: the grey raised frame
// over the main picture, its captions and read-outs, and the bounded inputs
// built from a placement table, each wired to the module field its row names
// and to the frame's key filter. A program's panel gives its tables and adds
// its own buttons and options.
//
// Which row type: a panel of bounded inputs (a box and its bar, two unit
// systems, the end a passed value goes to) uses BoundedRow with the ModuleField
// it edits; a settings panel whose rows are also checked in
// an example record uses ParameterRow (shared/suite/ParameterTable.h). Both
// take NaN as beyond the low end.
#pragma once

#include <QFrame>
#include <array>
#include <memory>
#include <vector>

#include "shared/views/BoundedInput.h"
#include "shared/views/SingleWindow.h"
#include "toolkit/Controls.h"

namespace orv {

// A rectangle in twips.
struct TwipsBox {
    double left = 0, top = 0, width = 0, height = 0;
};

// How a caption is written: the design font of points (0: the panel's),
// bold or not, wrapped or on one line.
struct CaptionStyle {
    double points = 0;
    bool bold = false;
    bool wrap = true;
};

tk::Label* CaptionLabel(const char* text, QWidget* parent, TwipsBox at,
                        const CaptionStyle& style = {});
// A read-out: sunken, centred, on one line.
tk::Label* ReadoutLabel(QWidget* parent, TwipsBox at);

// Where an input stands: its caption, box and bar; a note below the caption
// and the box's tip where it has them.
struct InputPlace {
    const char* caption = "";
    TwipsBox captionAt, boxAt, barAt;
    const char* note = nullptr;
    TwipsBox noteAt;
    const char* tip = nullptr;
};

class InputPanel : public QFrame {
    Q_OBJECT
public:
    // The panel at the picture's top left, of the design size in twips.
    InputPanel(SingleWindow& frame, QWidget* parent, double widthTwips, double heightTwips);
    ~InputPanel() override;

    // The inputs in the table's order.
    std::vector<BoundedInput*> Inputs;

protected:
    // An input of the rules at its place, with its caption (and note) in the
    // styles given.
    BoundedInput& AddInput(const BoundedRow& rules, const InputPlace& at,
                           const CaptionStyle& caption = {}, const CaptionStyle& note = {});
    // The input's Get and Set from its field, and the frame's key filter.
    template <class Module>
    void WireField(BoundedInput& input, const ModuleField<Module>& field, Module& module) {
        input.Get = [&field, &module] { return field.Get(module); };
        input.Set = [&field, &module](double v) { field.Set(module, v); };
        frame_.AttachInput(input);
    }
    // The same for a module that takes only admissible values: the input
    // reads back the number last read from its box, also one beyond the
    // range (the lost focus judges it), while the module keeps the last
    // value it took.
    template <class Module>
    void WireTypedField(BoundedInput& input, const ModuleField<Module>& field, Module& module) {
        auto typed = std::make_shared<double>(field.Get(module));
        input.Get = [typed] { return *typed; };
        input.Set = [typed, &field, &module](double v) {
            *typed = v;
            field.Set(module, v);
        };
        frame_.AttachInput(input);
    }
    SingleWindow& Frame() { return frame_; }

private:
    SingleWindow& frame_;
    std::vector<std::unique_ptr<BoundedInput>> owned_;
};

}  // namespace orv
