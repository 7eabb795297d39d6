// Writes the program's icon, for the desktop's icon theme: a PNG of each
// size asked for (16.png, 32.png, ...) and scalable.svg, into FOLDER. The
// same drawing as the About box's logo and every window's icon.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <fstream>

#include "gui/main_window/logo.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: tarrowby_icons FOLDER SIZE...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString file = folder + QStringLiteral("/%1.png").arg(size);
        if (size <= 0 || !tarrowby::LogoIcon(size).save(file)) {
            std::fprintf(stderr, "cannot write %s\n", file.toLocal8Bit().constData());
            return 1;
        }
    }
    std::ofstream svg((folder + QStringLiteral("/scalable.svg")).toLocal8Bit().toStdString());
    svg << tarrowby::LogoSvg();
    return svg ? 0 : 1;
}
