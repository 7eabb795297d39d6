#include "gui/main_window/logo.h"

#include <QPainter>
#include <QPolygonF>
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

// The drawing on a black ground, `painter` already scaled to the logo's box.
void Paint(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::black);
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
    Paint(painter);
    return logo;
}

QImage LogoIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::black);
    QPainter painter(&icon);
    const double scale = size / kWidth;
    painter.translate(0, (size - kHeight * scale) / 2);
    painter.scale(scale, scale);
    Paint(painter);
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
    // The same drawing on a square ground, centred as LogoIcon centres it.
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
        << kWidth << "\" viewBox=\"0 0 " << kWidth << " " << kWidth << "\">\n"
        << "  <rect width=\"" << kWidth << "\" height=\"" << kWidth << "\" fill=\"#000000\"/>\n"
        << "  <g transform=\"translate(0 " << (kWidth - kHeight) / 2 << ")\">\n";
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
