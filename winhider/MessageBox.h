// A modal message box in plain Xlib: the text, an exclamation sign and OK.
#pragma once

#include <string>

#include "winhider/Desktop.h"

namespace winhider {

// WM_CLASS of the box (instance and class).
inline constexpr char kBoxInstance[] = "winhider";
inline constexpr char kBoxClass[] = "Winhider";

// Shows `text` (UTF-8; '\n' breaks lines) in a box titled `title`, transient
// for `owner` when it is not None, and returns once OK is pressed (click,
// Return, Enter, Space or Escape), the box is closed or destroyed, or the
// connection is lost.
void MessageBox(const Session& s, int screen, const std::string& text, const std::string& title,
                Window owner);

}  // namespace winhider
