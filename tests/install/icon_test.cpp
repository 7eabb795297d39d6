// The icons kept in data/icons/ are the ones the logo code draws (run
// scripts/icons.sh after changing the logo), and the icon has a clear
// margin and a light rim, so it reads on a dark panel as well as on a light
// one.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>

#include "gui/main_window/logo.h"
#include "scratch_files.h"

namespace tarrowby {
namespace {

const std::string kIcons = TARROWBY_ICONS;

TEST(Icon, TheScalableIconIsTheLogosDrawing) {
    EXPECT_EQ(testing::ReadFile(kIcons + "/scalable.svg"), LogoSvg())
        << "run scripts/icons.sh and commit data/icons/";
}

class IconSizes : public ::testing::TestWithParam<int> {};

TEST_P(IconSizes, AreTheLogoOnATileWithAMargin) {
    const int size = GetParam();
    const QImage kept(QString::fromStdString(kIcons + "/" + std::to_string(size) + ".png"));
    ASSERT_EQ(kept.size(), QSize(size, size));
    const QImage drawn = LogoIcon(size).convertToFormat(QImage::Format_ARGB32);
    const QImage keptArgb = kept.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = keptArgb.pixel(x, y);
            differing += std::abs(qAlpha(a) - qAlpha(b)) > 8 || std::abs(qRed(a) - qRed(b)) > 8 ||
                         std::abs(qGreen(a) - qGreen(b)) > 8 || std::abs(qBlue(a) - qBlue(b)) > 8;
        }
    }
    EXPECT_EQ(differing, 0) << "run scripts/icons.sh and commit data/icons/";
    // The corners are clear; the edge of the tile is light, not black.
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
        EXPECT_EQ(qAlpha(keptArgb.pixel(corner)), 0) << corner.x() << "," << corner.y();
    }
    int lightest = 0;
    for (int x = 0; x < size / 4; ++x) {
        const QRgb edge = keptArgb.pixel(x, size / 2);
        lightest = std::max(lightest, qAlpha(edge) == 255 ? qGray(edge) : 0);
    }
    EXPECT_GE(lightest, 96) << "no light rim at the tile's left edge";
}

INSTANTIATE_TEST_SUITE_P(Theme, IconSizes, ::testing::Values(16, 22, 24, 32, 48, 64, 128, 256));

}  // namespace
}  // namespace tarrowby

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
