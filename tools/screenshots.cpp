// Makes the README's pictures with the program itself: builds a small
// federation, opens the main window, the wrestler editor and a match
// report's text as a user would see them, and saves each as a PNG in the
// folder given on the command line; then leaves a new federation's first
// report there as first_report.html, for a browser to picture. Run
// offscreen: QT_QPA_PLATFORM=offscreen.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>
#include <random>

#include "core/movelists/move_list_file.h"
#include "core/platform/file_system.h"
#include "gui/main_window/program.h"
#include "gui/roster/frm_wrestler.h"

namespace {

using namespace tarrowby;

// Answers nothing: the pictures need no message box or file dialog.
class NoMessages : public MessageBoxes {
  public:
    // Prints the text to stderr and answers Ok at once, so a message cannot stall the run waiting
    // for a click. The buttons offered and the default answer are ignored.
    MessageAnswer Show(QWidget*, const QString& text, const QString&, MessageButtons, MessageIcon,
                       std::optional<MessageAnswer>) override {
        std::fprintf(stderr, "message: %s\n", text.toUtf8().constData());
        return MessageAnswer::Ok;
    }
};

// Both calls return an empty optional, meaning no file was chosen, without opening a window.
class NoDialogs : public FileDialogs {
  public:
    std::optional<std::string> Open(QWidget*, const FileDialogRequest&) override { return {}; }
    std::optional<std::string> Save(QWidget*, const FileDialogRequest&) override { return {}; }
};

// The same draws every time, so the pictures do not change from run to run.
class FixedRandom : public RandomSource {
  public:
    // The remainder is 0 to 999, so a draw runs from 0.0 to 0.999 and never reaches 1.0; an engine
    // value of 4321 gives 0.321.
    double Draw() override { return static_cast<double>(engine_() % 1000) / 1000.0; }

  private:
    // A fixed seed makes mt19937 yield the same sequence on each run. Changing the seed, or adding
    // a draw before the match, can change the match report's picture.
    std::mt19937 engine_{2026};
};

// Pending events are handled first, so that layout and show events queued by the caller take
// effect before the widget is grabbed. QPixmap picks the image format from the file's suffix.
bool Save(QWidget* window, const QString& file) {
    QApplication::processEvents();
    if (!window->grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", file.toUtf8().constData());
        return false;
    }
    return true;
}

WrestlerRecord Wrestler(const char* name, const char* town, const char* intro, const char* type,
                        const std::string& list) {
    WrestlerRecord w;
    w.Name = name;
    w.Town = town;
    w.Intro = intro;
    w.Type = type;
    w.MoveList = "Power";
    w.MoveListPath = list;
    w.Finisher = "#A plants #R with the Thunder Driver!";
    w.Strength = "8";
    w.Charisma = "6";
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarrowby_screenshots FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const std::string folder = QDir(out).absolutePath().toStdString();
    const std::string list = folder + "/power.tbm";
    if (!WriteMoveList(list, {"Power",
                              {"#A hits a big clothesline on #R.", "#A slams #R to the mat!",
                               "#R is whipped into the ropes and #A catches him with a dropkick."}})
             .ok()) {
        return 1;
    }

    NoMessages messages;
    NoDialogs dialogs;
    FixedFolder programFolder(folder);
    FixedRandom random;
    Cp1252Codec codec;
    Program program({messages, dialogs, programFolder, random, codec});
    DocumentModel& model = program.model;
    Services& services = program.services;
    FederationRecord fed;
    fed.Name = "Pacific Coast Wrestling";
    fed.Initials = "PCW";
    fed.Owner = "Jim Harrington";
    fed.Headers = "1";
    fed.BGColor = "#fdf6e3";
    fed.TXTColor = "#073642";
    (void)model.UpdateFederation(FederationRecord{}, fed);
    (void)model.Add<TitleRecord>({"World Heavyweight", "True", "False"});
    RecordId crusher{};
    (void)model.Add<WrestlerRecord>(
        Wrestler("Crusher Kowalski", "Pittsburgh, Pennsylvania",
                 "Crusher Kowalski storms down the aisle.", "Knockout", list),
        &crusher);
    (void)model.Add<WrestlerRecord>(Wrestler("El Santo Jr.", "Mexico City, Mexico",
                                             "El Santo Jr. flips over the top rope into the ring.",
                                             "Top-Rope", list));

    frmMain& main = program.MainWindow();
    main.show();
    bool ok = Save(&main, out + QStringLiteral("/main_window.png"));

    auto* editor = new frmWrestler(model, program.lists, services, crusher, &main);
    editor->show();
    ok = Save(editor, out + QStringLiteral("/wrestler_editor.png")) && ok;
    editor->close();

    ok = model
             .PlayMatch(model.doc().WrestlerId(1), model.doc().WrestlerId(2), 8,
                        WinnerChoice::Random, random, folder)
             .ok() &&
         ok;
    std::string report;
    ok = ReadWholeFile(folder + "/match.html", report).ok() && ok;
    QTextBrowser page;
    page.setWindowTitle(QStringLiteral("match.html"));
    page.setHtml(codec.ToDisplay(report));
    page.resize(560, 520);
    page.show();
    ok = Save(&page, out + QStringLiteral("/match_report.png")) && ok;

    // A new federation's first report, in the start-up colours and without
    // headers, left as first_report.html for a browser to show as it is.
    (void)model.UpdateFederation(fed, FederationRecord{});
    ok = model
             .PlayMatch(model.doc().WrestlerId(1), model.doc().WrestlerId(2), 8,
                        WinnerChoice::Random, random, folder)
             .ok() &&
         ok;
    ok = ReadWholeFile(folder + "/match.html", report).ok() && ok;
    ok = WriteFileAtomically(folder + "/first_report.html", report).ok() && ok;
    return ok ? 0 : 1;
}
