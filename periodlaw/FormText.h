// Text printed on a periodlaw form: a frameless label in the design font
// whose colour each print sets (the style only when it changes).
#pragma once

#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/Controls.h"

namespace periodlaw {

tk::Label* PrintedLabel(QWidget* parent, bool bold, double left, double top, double width,
                        double height);
void PrintIn(tk::Label* label, const std::string& text, tk::Color c);

}  // namespace periodlaw
