#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "gui/platform/file_dialogs.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/text_codec.h"
#include "gui/platform/window_helpers.h"

namespace tarrowby {
namespace {

TEST(ToQtFilter, TurnsBarSeparatedPairsIntoQtFilters) {
    // "All Files" shows files without a dot in their name too.
    EXPECT_EQ(ToQtFilter(kFedFilter), "Fed Files (*.tbf);;All Files (*)");
    EXPECT_EQ(ToQtFilter(kMoveListFilter), "Move Lists (*.tbm);;All Files (*)");
    EXPECT_EQ(ToQtFilter(QStringLiteral("Text|*.txt;*.log")), "Text (*.txt *.log)");
}

TEST(Cp1252Codec, ConvertsAtTheWindowsEdgeAndRefusesWhatItCannotStore) {
    Cp1252Codec codec;
    EXPECT_EQ(codec.ToDisplay("Caf\xE9 \x80"), QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));
    EXPECT_EQ(codec.ToStored(QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC")), "Caf\xE9 \x80");
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(codec.ToStored(codec.ToDisplay(all)), all);
    EXPECT_EQ(codec.ToStored(QString::fromUtf8("\xF0\x9F\x98\x80")), std::nullopt);  // surrogates
    EXPECT_EQ(codec.ToStored(QStringLiteral("\u0141")), std::nullopt);
}

TEST(UnstorableCharacter, NamesTheFirstCharacterWholeSurrogatePairsIncluded) {
    Cp1252Codec codec;
    EXPECT_EQ(UnstorableCharacter(codec, QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC")), "");
    EXPECT_EQ(UnstorableCharacter(codec, QStringLiteral("a\u0141b\u2603")), "\u0141");
    EXPECT_EQ(UnstorableCharacter(codec, QString::fromUtf8("go \xF0\x9F\x98\x80 now")),
              QString::fromUtf8("\xF0\x9F\x98\x80"));
}

TEST(QtMessageBoxes, ShowTheirTextAsPlainText) {
    QtMessageBoxes messages;
    Qt::TextFormat format = Qt::RichText;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        shown = box->text();
        box->accept();
    });
    messages.Show(nullptr, QStringLiteral("Cannot open <b>bold.tbf: it is a folder."),
                  kMessageTitle, MessageButtons::Ok, MessageIcon::Exclamation);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, "Cannot open <b>bold.tbf: it is a folder.");
}

TEST(ExcerptOf, KeepsAShortMarkedPieceOfALongText) {
    EXPECT_EQ(ExcerptOf(QStringLiteral("Al")), "Al");
    const QString excerpt = ExcerptOf(QString(100000, QLatin1Char('x')) + QStringLiteral("end"));
    EXPECT_EQ(excerpt.size(), 40);
    EXPECT_TRUE(excerpt.endsWith(QStringLiteral("end")));
    EXPECT_TRUE(excerpt.contains(QChar(0x2026)));
    EXPECT_EQ(PlainCaption(QStringLiteral("Rock & Roll")), "Rock && Roll");
}

TEST(SelectAllOnFocus, SelectsTheWholeTextWithTheCaretAtTheStart) {
    QLineEdit edit(QStringLiteral("New Wrestler"));
    SelectAllOnFocus(&edit);
    edit.setCursorPosition(3);
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &focus);
    QApplication::processEvents();
    EXPECT_EQ(edit.selectedText(), "New Wrestler");
    EXPECT_EQ(edit.cursorPosition(), 0);
}

}  // namespace
}  // namespace tarrowby
