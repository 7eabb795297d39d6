/*
 * Turns a wanted colour into one that reads on a palette's window colour. NamedColour measures
 * with Contrast and, where the wanted colour falls short, tries every lightness of its hue; IsDark
 * judges the same window colour by lightness alone.
 */
#include "gui/widgets/named_colour.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace tarrowby {

double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter goes on top, so the order of the arguments doesn't matter; 0.05 keeps black from
    // dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor NamedColour(const QColor& wanted, const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    if (Contrast(wanted, window) >= kReadableContrast) {
        return wanted;
    }
    // The same hue and saturation, lighter or darker: of the shades that
    // read well, the one nearest the named colour; where none does, the
    // one that reads best.
    const QColor named = wanted.toHsl();
    QColor nearest;
    // Above the largest possible difference, 255, so the first readable shade is taken; on a tie
    // the darker one, met first, stays.
    int distance = 256;
    QColor best = wanted;
    for (int lightness = 0; lightness <= 255; ++lightness) {
        const QColor shade =
            QColor::fromHsl(named.hslHue(), named.hslSaturation(), lightness).toRgb();
        const double contrast = Contrast(shade, window);
        if (contrast >= kReadableContrast && std::abs(lightness - named.lightness()) < distance) {
            nearest = shade;
            distance = std::abs(lightness - named.lightness());
        }
        if (contrast > Contrast(best, window)) {
            best = shade;
        }
    }
    return nearest.isValid() ? nearest : best;
}

}  // namespace tarrowby
