// The two functions libwinhider.so exports for a setup program.
#pragma once

#define WINHIDER_EXPORT __attribute__((visibility("default")))

extern "C" {

// Shows `text` (NULL: empty) in a modal box titled with the calling program's
// path, then hides every top-level window titled "Setup" in any case. 0.
WINHIDER_EXPORT int HideWindos(const char* text);

// Raises the window titled "Setup - Quillon Reader" and makes it the active
// window without leaving it above the others. The argument is unused. 0.
WINHIDER_EXPORT int ShowOpenWindos(const char* unused);

}
