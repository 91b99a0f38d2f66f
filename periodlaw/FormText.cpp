// Text printed on a periodlaw form.
#include "periodlaw/FormText.h"

#include "shared/views/SimWindow.h"

namespace periodlaw {

namespace {

// Builds the transparent, non-wrapping labels that carry printed form text and colours them
// through style sheets. PrintedLabel creates a label and PrintIn later sets its colour and text;
// AddBackgroundBox uses both for its caption above the check box.
QString CssColor(tk::Color c) {
    // The lowest byte is written first, as red, so 0x000080 becomes #800000; padding each part to
    // two digits keeps the string at six.
    return QString("#%1%2%3")
        .arg(c & 0xFF, 2, 16, QChar('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QChar('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QChar('0'));
}

}  // namespace

tk::Label* PrintedLabel(QWidget* parent, bool bold, double left, double top, double width,
                        double height) {
    auto* l = new tk::Label("", parent);
    l->setFont(orv::DesignFont(7.8, bold));
    l->setWordWrap(false);
    l->setStyleSheet("background: transparent;");
    orv::PlaceTwips(l, left, top, width, height);
    return l;
}

void PrintIn(tk::Label* l, const std::string& text, tk::Color c) {
    // A new style sheet restyles the label: only when the colour changes.
    const QString sheet = QString("background: transparent; color: %1;").arg(CssColor(c));
    if (l->styleSheet() != sheet) l->setStyleSheet(sheet);
    l->SetCaption(text);
}

BackgroundBox AddBackgroundBox(QWidget* parent, const char* boxCaption, double boxWidth) {
    BackgroundBox b;
    b.caption = PrintedLabel(parent, false, 4200, 0, 1000, 240);
    PrintIn(b.caption, "Background", tk::RGB(0, 0, 0));
    b.box = new tk::CheckBox(boxCaption, parent);
    orv::PlaceTwips(b.box, 4200, 240, boxWidth, 255);
    return b;
}

}  // namespace periodlaw
