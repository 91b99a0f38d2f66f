// Placing and dressing the launcher's controls: twips, the serif face,
// text and background colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include "toolkit/Canvas.h"

namespace launcher {

// Twips to pixels of the screen.
int X(double twips);
int Y(double twips);
void PlaceTwips(QWidget* w, double left, double top, double width, double height);

// Times New Roman, or the face with its metrics, at a size in points.
QFont SerifFont(double points);

// The Qt colour of a 0xBBGGRR colour.
QColor ToQColor(tk::Color c);
void SetTextColor(QWidget* w, tk::Color c);
// The widget's own background filled with the colour.
void FillWith(QWidget* w, tk::Color c);

}  // namespace launcher
