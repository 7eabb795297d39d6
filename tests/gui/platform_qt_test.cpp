#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/platform/file_dialogs.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/text_codec.h"
#include "gui/widgets/focus_habits.h"
#include "gui/widgets/long_list_view.h"
#include "heard_events.h"
#include "scratch_files.h"
#include "test_support.h"
#include "window_test.h"

namespace tarrowby {
namespace {

TEST(ToQtFilter, TurnsBarSeparatedPairsIntoQtFilters) {
    // "All Files" shows files without a dot in their name too.
    EXPECT_EQ(ToQtFilter(kFedFilter), "Fed Files (*.tbf);;All Files (*)");
    EXPECT_EQ(ToQtFilter(kMoveListFilter), "Move Lists (*.tbm);;All Files (*)");
    EXPECT_EQ(ToQtFilter(QStringLiteral("Text|*.txt;*.log")), "Text (*.txt *.log)");
}

// A dialog starts inside its folder, and gives back the file picked there
// by its exact bytes, whatever bytes the folder's name holds.
TEST(QtFileDialogs, StartInsideFoldersWhateverBytesTheirNamesHold) {
    testing::TempDir dir;
    for (const std::string name : {"plain", "Caf\xC3\xA9",
                                   "bad\xFF"
                                   "dir"}) {
        const std::string folder = dir.File(name);
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        testing::WriteFile(folder + "/list.tbm", "Power\r\n");
        QStringList listed;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no dialog";
                return;
            }
            listed = dialog->directory().entryList(QDir::Files);
            if (listed.contains(QStringLiteral("list.tbm"))) {
                dialog->selectFile(QStringLiteral("list.tbm"));
                QMetaObject::invokeMethod(dialog, "accept");
            } else {
                QMetaObject::invokeMethod(dialog, "reject");  // not inside: give up
            }
        });
        FileDialogRequest request;
        request.title = QStringLiteral("Select Movelist...");
        request.filter = kMoveListFilter;
        request.initialFolder = folder;
        QtFileDialogs dialogs;
        const std::optional<std::string> chosen = dialogs.Open(nullptr, request);
        EXPECT_EQ(listed, QStringList({"list.tbm"})) << name;
        EXPECT_EQ(chosen, std::optional(folder + "/list.tbm")) << name;
    }
}

// A file dialog closed while the list of completions it opened for the
// typed name is still up gives the window underneath back: that window is
// active again and its focused control is told to a screen reader.
TEST(QtFileDialogs, GiveTheWindowUnderneathBackAsTheyClose) {
    testing::TempDir dir;
    testing::WriteFile(dir.File("power.tbm"), "Power\r\n");
    testing::WriteFile(dir.File("powerhouse.tbm"), "Powerhouse\r\n");
    QWidget window;
    auto* box = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(box);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    bool completing = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* name =
            dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name) {
            ADD_FAILURE() << "no dialog";
            return;
        }
        // Typed as a user types it, until the list of completions is up.
        for (int wait = 0; wait < 100 && !QApplication::activePopupWidget(); ++wait) {
            name->clear();
            QTest::keyClicks(name, QStringLiteral("pow"));
            QTest::qWait(20);
        }
        completing = QApplication::activePopupWidget() != nullptr;
        name->setText(QStringLiteral("power.tbm"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    FileDialogRequest request;
    request.title = QStringLiteral("Open Movelist...");
    request.filter = kMoveListFilter;
    request.initialFolder = dir.path();
    QtFileDialogs dialogs;
    testing::Recorder recorder;
    const std::optional<std::string> chosen = dialogs.Open(box, request);
    EXPECT_TRUE(completing) << "the completions never came up";
    EXPECT_EQ(chosen, std::optional(dir.File("power.tbm")));
    EXPECT_TRUE(testing::BecomesActive(&window));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_FALSE(recorder.FocusNames(box).isEmpty()) << "the box's focus is not told";
}

// Saving a copy under another name starts beside the file, or in the
// user's documents where no new file can be made beside it, on a name that
// takes no file in the folder it starts in.
class DocumentsIn : public FileDialogs {
  public:
    explicit DocumentsIn(std::string folder) : folder_(std::move(folder)) {}
    std::optional<std::string> Open(QWidget*, const FileDialogRequest&) override { return {}; }
    std::optional<std::string> Save(QWidget*, const FileDialogRequest&) override { return {}; }
    std::string DocumentsFolder() const override { return folder_; }

  private:
    std::string folder_;
};

enum class Beside { Writable, Gone, NotWritable };

struct BesideCase {
    const char* name;
    Beside folder;
    bool inDocuments;  // where it starts
    const char* fileName;
    friend void PrintTo(const BesideCase& c, std::ostream* os) { *os << c.name; }
};

class StartBesideTheFile : public ::testing::TestWithParam<BesideCase> {};

TEST_P(StartBesideTheFile, OrInTheDocumentsOnAFreeName) {
    const BesideCase& c = GetParam();
    testing::TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);  // for nobody to look into
    std::filesystem::create_directory(dir.File("shared"));
    std::filesystem::create_directory(dir.File("Documents"));
    testing::WriteFile(dir.File("shared/league.tbf"), "");
    testing::WriteFile(dir.File("Documents/league.tbf"), "");
    testing::WriteFile(dir.File("Documents/league (2).tbf"), "");
    if (c.folder == Beside::Gone) {
        std::filesystem::remove_all(dir.File("shared"));
    }
    const DocumentsIn dialogs(dir.File("Documents"));
    FileDialogRequest request;
    auto start = [&]() -> std::string {
        StartBeside(request, dir.File("shared/league.tbf"), dialogs);
        return "";
    };
    if (c.folder == Beside::NotWritable) {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "only root can make a folder only root may write to";
        }
        // Root's folder, which nobody may read but not write.
        EXPECT_EQ(testing::RunAsNobody([&]() -> std::string {
                      start();
                      return request.initialFolder + "|" + request.fileName.toStdString();
                  }),
                  dir.File("Documents") + "|" + c.fileName);
        return;
    }
    start();
    EXPECT_EQ(request.initialFolder, dir.File(c.inDocuments ? "Documents" : "shared"));
    EXPECT_EQ(request.fileName, c.fileName);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartBesideTheFile,
    ::testing::Values(BesideCase{"Writable", Beside::Writable, false, "league (2).tbf"},
                      BesideCase{"Gone", Beside::Gone, true, "league (3).tbf"},
                      BesideCase{"NotWritable", Beside::NotWritable, true, "league (3).tbf"}),
    [](const auto& info) { return std::string(info.param.name); });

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
    // An accent typed as a combining mark is stored as the one letter.
    EXPECT_EQ(codec.ToStored(QStringLiteral("Jose\u0301")), "Jos\xE9");
    EXPECT_EQ(codec.ToStored(QStringLiteral("E\u0308mile")), "\xCBmile");
}

// A character a message names, readably: itself with its code and name,
// or only the code and name for one that shows nothing by itself.
TEST(UnstorableCharacters, NameEachReadably) {
    Cp1252Codec codec;
    const std::pair<QString, QString> cases[] = {
        {QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"), QString()},
        {QStringLiteral("Jose\u0301"), QString()},
        {QStringLiteral("a\u0141b\u0141"),
         QStringLiteral("\"\u0141\" (U+0141 LATIN CAPITAL LETTER L WITH STROKE)")},
        {QStringLiteral("q\u0303"), QStringLiteral("U+0303 COMBINING TILDE")},
        {QStringLiteral("s\u0301"),
         QStringLiteral("\"\u015B\" (U+015B LATIN SMALL LETTER S WITH ACUTE)")},
        {QStringLiteral("a\u200Bb"), QStringLiteral("U+200B ZERO WIDTH SPACE")},
        {QString::fromUtf8("go \xF0\x9F\x98\x80 now"),
         QString::fromUtf8("\"\xF0\x9F\x98\x80\" (U+1F600 GRINNING FACE)")},
    };
    for (const auto& [text, named] : cases) {
        EXPECT_EQ(UnstorableCharacters(codec, text).named, named) << text.toStdString();
    }
}

// Every different character the codec cannot store, for one message: all
// of a few, else the first three and how many more.
TEST(UnstorableCharacters, NameThemAllOrAFewAndHowManyMore) {
    Cp1252Codec codec;
    struct Case {
        QString text;
        QString named;
        qsizetype count;
    };
    const QString zhe = QStringLiteral("\"\u0416\" (U+0416 CYRILLIC CAPITAL LETTER ZHE)");
    const QString ze = QStringLiteral("\"\u0417\" (U+0417 CYRILLIC CAPITAL LETTER ZE)");
    const QString i = QStringLiteral("\"\u0418\" (U+0418 CYRILLIC CAPITAL LETTER I)");
    const QString tilde = QStringLiteral("U+0303 COMBINING TILDE");
    const Case cases[] = {
        {QStringLiteral("Caf\u00E9"), QString(), 0},
        {QStringLiteral("\u0416a\u0416"), zhe, 1},
        {QStringLiteral("\u0416q\u0303"), zhe + " and " + tilde, 2},
        {QStringLiteral("\u0416\u0417\u0418"), zhe + ", " + ze + " and " + i, 3},
        {QStringLiteral("\u0416\u0417\u0418q\u0303"), zhe + ", " + ze + ", " + i + " and " + tilde,
         4},
        {QStringLiteral("\u0416\u0417\u0418\u0419\u041A\u0416"),
         zhe + ", " + ze + ", " + i + " and 2 more", 5},
    };
    for (const Case& c : cases) {
        const Unstorable found = UnstorableCharacters(codec, c.text);
        EXPECT_EQ(found.named, c.named) << c.text.toStdString();
        EXPECT_EQ(found.count, c.count) << c.text.toStdString();
    }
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

// Enter gives the answer the question makes its default, and without one
// the first button's.
TEST(QtMessageBoxes, EnterGivesTheDefaultAnswer) {
    const std::pair<std::optional<MessageAnswer>, MessageAnswer> cases[] = {
        {MessageAnswer::No, MessageAnswer::No},
        {MessageAnswer::Cancel, MessageAnswer::Cancel},
        {std::nullopt, MessageAnswer::Yes}};
    for (const auto& [enter, answer] : cases) {
        QtMessageBoxes messages;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(
            messages.Show(nullptr, QStringLiteral("Replace it?"), QStringLiteral("File Changed"),
                          MessageButtons::YesNoCancel, MessageIcon::Exclamation, enter),
            answer);
    }
}

// Names are shown whole up to a few hundred characters; only longer text is
// cut to a marked piece.
TEST(ExcerptOf, KeepsNamesWholeAndAShortMarkedPieceOfALongText) {
    EXPECT_EQ(ExcerptOf(QStringLiteral("Al")), "Al");
    const QString name = QStringLiteral("The Incredible Masked Marvel of Old Tarrow Hill");
    EXPECT_EQ(ExcerptOf(name), name);
    const QString longest(300, QLatin1Char('n'));
    EXPECT_EQ(ExcerptOf(longest), longest);
    const QString excerpt = ExcerptOf(QString(100000, QLatin1Char('x')) + QStringLiteral("end"));
    EXPECT_EQ(excerpt.size(), 300);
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

// The long list's scroll bar skips repainting when a change of its range
// leaves its picture as it was; what the screen shows must still be what a
// fresh painting of the bar shows, after every kind of change.
TEST(LongListView, TheScrollBarOnScreenIsAlwaysItsPresentPicture) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new LongListView;
    layout->addWidget(list);
    QStringListModel names;
    list->setModel(&names);
    window.resize(200, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QScrollBar* bar = list->verticalScrollBar();

    const auto shown = [&] {
        const QRect area(bar->mapTo(&window, QPoint(0, 0)), bar->size());
        return window.screen()
            ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
            .toImage();
    };
    // Rows added or removed at the end, then the bar scrolled.
    const std::vector<int> counts = {3, 20, 40, 41, 5000, 5001, 4999, 30, 2};
    for (size_t step = 0; step < counts.size() + 2; ++step) {
        if (step < counts.size()) {
            const int now = names.rowCount();
            if (counts[step] > now) {
                names.insertRows(now, counts[step] - now);
            } else {
                names.removeRows(counts[step], now - counts[step]);
            }
        } else {
            names.insertRows(0, 5000);
            bar->setValue(step == counts.size() ? bar->maximum() : bar->maximum() / 2);
            names.insertRows(names.rowCount(), 3);
        }
        QApplication::processEvents();
        if (!bar->isVisible()) {
            continue;
        }
        const QImage before = shown();
        bar->repaint();
        ASSERT_FALSE(before.isNull());
        EXPECT_EQ(before, shown()) << "rows: " << names.rowCount();
    }
}

}  // namespace
}  // namespace tarrowby
