/*
 * Builds the About box entirely in its constructor: a column of logo, labels and an Ok button
 * inside a scrolling body. No pointers to the controls are kept, since nothing changes them
 * afterwards. Ok closes the dialog, and closing deletes it, so it has to be made with new and not
 * used after it closes.
 */
#include "gui/main_window/frm_about.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/main_window/logo.h"
#include "gui/widgets/control_habits.h"
#include "gui/widgets/desktop_font.h"
#include "gui/widgets/named_colour.h"
#include "gui/windows/finish_window.h"
#include "gui/windows/scrolling_body.h"

namespace tarrowby {
namespace {

// The label's text in a colour the box names, readable on dark palettes too.
void SetTextColour(QLabel* label, const QColor& colour) {
    // The change is made on a copy of the label's palette, because a widget takes a new palette
    // only through setPalette. NamedColour is given the palette as it stood before the change.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, NamedColour(colour, palette));
    label->setPalette(palette);
}

QLabel* TitleLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Verdana"));
    // The size goes through DesktopPoints instead of being set as a bare 12.
    font.setPointSizeF(DesktopPoints(12));
    font.setBold(true);
    label->setFont(font);
    SetTextColour(label, Qt::red);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

// With CustomizeWindowHint the window gets only the title bar parts listed here. A title is the
// one part asked for, so the Ok button is the visible way out.
frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmAbout"));
    TakeControlHabits(this);
    setWindowTitle(QStringLiteral("About..."));
    // Closing deletes the box, so a box that is shown again is a new one.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(ScrollingBody(this));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(DrawLogo());
    // The label stays 100 by 90 pixels however the dialog is resized; the layout only centres it.
    picture->setFixedSize(100, 90);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addWidget(TitleLabel(QStringLiteral("Tarrowby"), "lblName", this));
    layout->addWidget(TitleLabel(QStringLiteral("Version: Beta .01"), "lblVersion", this));

    auto* notice = new QLabel(
        QStringLiteral("Made by the Tarrowby developers for everyone who runs a federation "
                       "of their own. Free to use and to share."),
        this);
    notice->setObjectName(QStringLiteral("lblNotice"));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);
    layout->addWidget(notice);

    auto* web = new QLabel(QStringLiteral("www.tarrowby.example"), this);
    web->setObjectName(QStringLiteral("lblWeb"));
    QFont webFont = web->font();
    webFont.setBold(true);
    webFont.setUnderline(true);
    web->setFont(webFont);
    SetTextColour(web, Qt::blue);
    web->setCursor(Qt::PointingHandCursor);
    web->setAlignment(Qt::AlignCenter);
    layout->addWidget(web);

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    // As the default button, Ok also answers Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    // As wide as some forty characters, so it grows with the font.
    resize(fontMetrics().averageCharWidth() * 40, sizeHint().height());
    FinishWindow(this);
}

}  // namespace tarrowby
