// Placing and dressing the launcher's controls.
#include "launcher/Layout.h"

#include <QPalette>

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/Printer.h"

namespace launcher {

int X(double twips) { return tk::TwipsToPixelsX(twips); }
int Y(double twips) { return tk::TwipsToPixelsY(twips); }

void PlaceTwips(QWidget* w, double left, double top, double width, double height) {
    tk::Place(w, X(left), Y(top), X(width), Y(height));
}

QFont SerifFont(double points) {
    QFont f(QString::fromStdString(tk::Printer::MappedFontName("Times New Roman")));
    f.setPointSizeF(points);
    return f;
}

// Red is the lowest byte: RGB(192, 64, 0) is 0x0040C0, which gives red 0xC0, green 0x40 and blue
// 0.
QColor ToQColor(tk::Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

void SetTextColor(QWidget* w, tk::Color c) {
    // The palette is copied, changed in one role and set back, so the other roles keep their
    // colours.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ToQColor(c));
    w->setPalette(p);
}

void FillWith(QWidget* w, tk::Color c) {
    // Without this flag a plain child widget would not paint its Window colour.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ToQColor(c));
    w->setPalette(p);
}

}  // namespace launcher
