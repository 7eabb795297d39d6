#include "gui/main_window/logo.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace tarrowby {
namespace {

constexpr double kWidth = 100;
constexpr double kHeight = 90;

struct Stroke {
    QPointF from;
    QPointF to;
    QColor colour;
    double width;
};

const QColor kRope(200, 0, 0);
const QColor kStar(220, 0, 0);

// The icon, in a square of kWidth: the logo on a black tile with rounded
// corners, a light rim and a clear margin, so it reads on light and dark
// panels alike.
constexpr double kTileMargin = 4;
constexpr double kTileRadius = 12;
constexpr double kTileRim = 2;
const QColor kRim(176, 176, 176);
constexpr double kLogoScale = 0.8;
constexpr double kLogoLeft = (kWidth - kWidth * kLogoScale) / 2;
constexpr double kLogoTop = (kWidth - kHeight * kLogoScale) / 2;

// The two posts, then the three ropes.
std::vector<Stroke> Strokes() {
    std::vector<Stroke> strokes = {{{12, 40}, {12, 84}, Qt::white, 3},
                                   {{88, 40}, {88, 84}, Qt::white, 3}};
    for (double y : {50, 62, 74}) {
        strokes.push_back({{12, y}, {88, y}, kRope, 2});
    }
    return strokes;
}

// A five-pointed star above the ring.
QPolygonF Star() {
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const double radius = k % 2 == 0 ? 18.0 : 7.5;
        const double angle = -M_PI / 2 + k * M_PI / 5;
        star << QPointF(50 + radius * std::cos(angle), 24 + radius * std::sin(angle));
    }
    return star;
}

// The drawing, `painter` already scaled to the logo's box: on a black
// ground of its own, or on the icon's black tile, which must not be
// painted over at its rim.
void Paint(QPainter& painter, bool ground) {
    painter.setRenderHint(QPainter::Antialiasing);
    if (ground) {
        painter.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::black);
    }
    for (const Stroke& stroke : Strokes()) {
        painter.setPen(QPen(stroke.colour, stroke.width));
        painter.drawLine(stroke.from, stroke.to);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kStar);
    painter.drawPolygon(Star());
}

std::string Hex(const QColor& colour) {
    return colour.name(QColor::HexRgb).toStdString();
}

}  // namespace

QPixmap DrawLogo() {
    QPixmap logo(static_cast<int>(kWidth), static_cast<int>(kHeight));
    logo.fill(Qt::black);
    QPainter painter(&logo);
    Paint(painter, true);
    return logo;
}

QImage LogoIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // The margin and the rim in whole pixels, at least one each, so that
    // even the smallest icon keeps them sharp.
    const double unit = size / kWidth;
    const double margin = std::max(1.0, std::round(kTileMargin * unit));
    const double rim = std::max(1.0, std::round(kTileRim * unit));
    const double inset = margin + rim / 2;
    painter.setPen(QPen(kRim, rim));
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset),
                            kTileRadius * unit, kTileRadius * unit);
    painter.scale(unit, unit);
    painter.translate(kLogoLeft, kLogoTop);
    painter.scale(kLogoScale, kLogoScale);
    Paint(painter, false);
    return icon;
}

QIcon WindowIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(LogoIcon(size)));
    }
    return icon;
}

std::string LogoSvg() {
    std::ostringstream svg;
    // The same drawing on the same tile as LogoIcon's.
    const double inset = kTileMargin + kTileRim / 2;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
        << kWidth << "\" viewBox=\"0 0 " << kWidth << " " << kWidth << "\">\n"
        << "  <rect x=\"" << inset << "\" y=\"" << inset << "\" width=\"" << kWidth - 2 * inset
        << "\" height=\"" << kWidth - 2 * inset << "\" rx=\"" << kTileRadius
        << "\" fill=\"#000000\" stroke=\"" << Hex(kRim) << "\" stroke-width=\"" << kTileRim
        << "\"/>\n"
        << "  <g transform=\"translate(" << kLogoLeft << " " << kLogoTop << ") scale(" << kLogoScale
        << ")\">\n";
    for (const Stroke& s : Strokes()) {
        svg << "    <line x1=\"" << s.from.x() << "\" y1=\"" << s.from.y() << "\" x2=\"" << s.to.x()
            << "\" y2=\"" << s.to.y() << "\" stroke=\"" << Hex(s.colour) << "\" stroke-width=\""
            << s.width << "\"/>\n";
    }
    svg << "    <polygon fill=\"" << Hex(kStar) << "\" points=\"";
    const QPolygonF star = Star();
    for (qsizetype k = 0; k < star.size(); ++k) {
        svg << (k ? " " : "") << std::round(star[k].x() * 100) / 100 << ","
            << std::round(star[k].y() * 100) / 100;
    }
    svg << "\"/>\n  </g>\n</svg>\n";
    return svg.str();
}

}  // namespace tarrowby
