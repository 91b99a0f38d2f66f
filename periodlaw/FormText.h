// Text printed on a periodlaw form: a frameless label in the design font
// whose colour each print sets (the style only when it changes); the
// Background caption over the Dark box.
#pragma once

#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/Controls.h"

namespace periodlaw {

tk::Label* PrintedLabel(QWidget* parent, bool bold, double left, double top, double width,
                        double height);
void PrintIn(tk::Label* label, const std::string& text, tk::Color c);

// The caption "Background" at the form's top, (4200, 0) twips, and under it
// the Dark box of the given caption and width; the window binds its Click.
struct BackgroundBox {
    tk::Label* caption;
    tk::CheckBox* box;
};
BackgroundBox AddBackgroundBox(QWidget* parent, const char* boxCaption, double boxWidth);

}  // namespace periodlaw
