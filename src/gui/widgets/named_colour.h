#pragma once

#include <QColor>

class QPalette;

namespace tarrowby {

// The contrast of two colours as the web's accessibility guidelines reckon
// it: from 1 (the same) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b);

// The contrast text needs to read well (the web's accessibility guidelines'
// for normal text).
inline constexpr double kReadableContrast = 4.5;

// A colour a window names (the About box's red and blue, the move list's
// grey) as it shows on `palette`: itself where it reads well on the
// window's colour (a contrast of 4.5 at least); else the shade of the same
// hue, lighter or darker, nearest it that does: on a dark palette a lighter
// one, on a mid-grey one a darker one, and on the usual light grey a
// somewhat darker red (pure red reads at only 3.5 there).
QColor NamedColour(const QColor& wanted, const QPalette& palette);

// Whether a palette is dark: light text on a dark window.
bool IsDark(const QPalette& palette);

}  // namespace tarrowby
