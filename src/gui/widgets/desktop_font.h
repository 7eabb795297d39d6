#pragma once

namespace tarrowby {

// The windows name their fonts' sizes (buttons 9 pt, frames 9.75 pt, the
// About title 12 pt) and some widths as they are on a desktop whose normal
// font is 8.25 pt. On another desktop they follow its font: a 20 pt desktop
// font makes every such size 20 / 8.25 times as large.

// The desktop's normal font size over 8.25 (1 where the desktop's font
// has no size in points).
double DesktopFontScale();

// A size in points named for an 8.25 pt desktop, on this one.
double DesktopPoints(double points);

// A width or height in pixels named for an 8.25 pt desktop, on this one:
// grown with a larger font, never made smaller.
int DesktopPixels(int pixels);

}  // namespace tarrowby
