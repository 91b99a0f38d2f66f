// The input panel's frame, labels and inputs.
#include "shared/views/InputPanel.h"

#include <QPalette>

#include "shared/views/SimWindow.h"
#include "toolkit/platform.h"

namespace orv {

tk::Label* CaptionLabel(const char* text, QWidget* parent, TwipsBox at,
                        const CaptionStyle& style) {
    auto* l = new tk::Label(text, parent);
    // With points at 0 no font is set at all, so the label keeps the panel's font and style.bold
    // has no effect.
    if (style.points > 0) l->setFont(DesignFont(style.points, style.bold));
    if (!style.wrap) l->setWordWrap(false);
    PlaceTwips(l, at.left, at.top, at.width, at.height);
    return l;
}

tk::Label* ReadoutLabel(QWidget* parent, TwipsBox at) {
    auto* l = new tk::Label("", parent);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(false);
    PlaceTwips(l, at.left, at.top, at.width, at.height);
    return l;
}

InputPanel::InputPanel(SingleWindow& frame, QWidget* parent, double widthTwips,
                       double heightTwips)
    : QFrame(parent), frame_(frame) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    // Starts from the current palette so that only these two roles change.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    PlaceTwips(this, 0, 0, widthTwips, heightTwips);
}

InputPanel::~InputPanel() = default;

// The input keeps a pointer to its rules, so they must outlive the panel. Get and Set are still
// empty on return; the derived panel follows with WireField or WireTypedField, which also attach
// the key filter.
BoundedInput& InputPanel::AddInput(const BoundedRow& rules, const InputPlace& at,
                                   const CaptionStyle& caption, const CaptionStyle& note) {
    // Each input is held by its own unique_ptr, so the pointers in Inputs and the returned
    // reference stay valid when the vector grows.
    owned_.push_back(std::make_unique<BoundedInput>(rules, this));
    BoundedInput& b = *owned_.back();
    Inputs.push_back(&b);
    CaptionLabel(at.caption, this, at.captionAt, caption);
    PlaceTwips(b.Text, at.boxAt.left, at.boxAt.top, at.boxAt.width, at.boxAt.height);
    if (at.tip) tk::SetToolTip(b.Text, at.tip);
    if (at.note) CaptionLabel(at.note, this, at.noteAt, note);
    PlaceTwips(b.Scroll, at.barAt.left, at.barAt.top, at.barAt.width, at.barAt.height);
    return b;
}

}  // namespace orv
