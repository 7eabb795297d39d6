/*
 * Scales named sizes to the application's current font, read afresh at each call.
 */
#include "gui/widgets/desktop_font.h"

#include <QApplication>
#include <QFont>
#include <algorithm>
#include <cmath>

namespace tarrowby {

namespace {
constexpr double kNamedFor = 8.25;
}  // namespace

double DesktopFontScale() {
    const double points = QApplication::font().pointSizeF();
    return points > 0 ? points / kNamedFor : 1.0;
}

double DesktopPoints(double points) {
    return points * DesktopFontScale();
}

int DesktopPixels(int pixels) {
    // At 16.5 pt, 100 pixels become 200; at 6 pt they stay 100.
    return static_cast<int>(std::lround(pixels * std::max(1.0, DesktopFontScale())));
}

}  // namespace tarrowby
