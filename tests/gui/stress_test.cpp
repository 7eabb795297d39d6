// Plays long random sequences of user actions against the real windows and
// checks after every action what must always hold; Qt's model tester
// watches every list. Across the seeds each rule must have been put to the
// test often enough (a rule whose action stopped happening fails the run).
// A fixed set of seeds runs with the tests; any number can be run from the
// command line:
//
//   stress_test --first-seed=1 --seeds=200 --actions=400
//
// A failure prints its seed and the actions that led to it, so
// `--first-seed=SEED --seeds=1 --actions=N` plays it again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>

#include "core/document/federation_file.h"
#include "core/document/field_io.h"
#include "core/names/name_order.h"
#include "gui/main_window/frm_main.h"
#include "gui/match/frm_one_on_one.h"
#include "gui/movelists/frm_moves.h"
#include "gui/roster/frm_edit.h"
#include "gui/roster/frm_fed_options.h"
#include "gui/roster/frm_titles.h"
#include "gui/roster/frm_wrestler.h"
#include "gui/widgets/accessibility.h"
#include "window_test.h"

namespace tarrowby {
namespace {

// The defaults play seeds 1 to 24 with 300 actions each, 7,200 actions in all, which is the number
// the least counts at the end of the test are set for. Changing either default moves the run below
// or above that mark.
struct Settings {
    unsigned firstSeed = 1;
    unsigned seeds = 24;
    int actions = 300;
    bool printActions = false;
};

// One object shared by main, which fills it from the command line before the tests start, and the
// test, which reads it.
Settings& TheSettings() {
    static Settings settings;
    return settings;
}

// A user's answers, drawn from the run's seeded generator.
class RandomAnswers : public MessageBoxes {
  public:
    // The generator is held by reference and shared with the file picker, the match draws and the
    // session itself. One seed therefore decides the whole run, but it also means that one more or
    // one fewer draw anywhere changes everything that follows it for that seed.
    explicit RandomAnswers(std::mt19937& random) : random_(random) {}
    // Answers at once instead of waiting for a user. The text and its answer are stored in step,
    // so answers[i] belongs to shown[i]; the Remove rule in Check depends on that.
    MessageAnswer Show(QWidget*, const QString& text, const QString&, MessageButtons buttons,
                       MessageIcon, std::optional<MessageAnswer>) override {
        shown.push_back(text);
        answers.push_back(Answer(buttons));
        return answers.back();
    }
    std::vector<QString> shown;
    std::vector<MessageAnswer> answers;

  private:
    // A message with nothing to choose takes no draw from the generator; a question takes one.
    MessageAnswer Answer(MessageButtons buttons) {
        switch (buttons) {
            case MessageButtons::Ok:
                return MessageAnswer::Ok;
            case MessageButtons::YesNo:
                return random_() % 2 ? MessageAnswer::Yes : MessageAnswer::No;
            case MessageButtons::YesNoCancel:
                return std::array{MessageAnswer::Yes, MessageAnswer::No,
                                  MessageAnswer::Cancel}[random_() % 3];
        }
        // Reached by a value that none of the cases names.
        return MessageAnswer::Ok;
    }

    std::mt19937& random_;
};

// A user picking files: one of a few names in the folder, or Cancel.
class RandomFiles : public FileDialogs {
  public:
    RandomFiles(std::mt19937& random, std::string folder)
        : random_(random), folder_(std::move(folder)) {}
    std::optional<std::string> Open(QWidget*, const FileDialogRequest& request) override {
        return Pick(request);
    }
    std::optional<std::string> Save(QWidget*, const FileDialogRequest& request) override {
        return Pick(request);
    }

  private:
    // Open and Save draw from the same names, so a Save can overwrite a file opened earlier. Of
    // these names the session writes power.tbm, flyer.tbm and start.tbf beforehand; an Open may
    // therefore also name a file that does not exist yet.
    std::optional<std::string> Pick(const FileDialogRequest& request) {
        const bool moveList = request.filter.contains(QStringLiteral("tbm"));
        const std::vector<const char*> names =
            moveList ? std::vector<const char*>{"power.tbm", "flyer.tbm", "new.tbm"}
                     : std::vector<const char*>{"start.tbf", "a.tbf", "b.tbf"};
        // One choice more than there are names: with three names the draw is 0 to 3, and 3 means
        // Cancel, one time in four.
        const unsigned choice = random_() % (names.size() + 1);
        if (choice == names.size()) {
            return std::nullopt;
        }
        return folder_ + "/" + names[choice];
    }

    std::mt19937& random_;
    std::string folder_;
};

// Draws from the run's seeded generator, so a seed plays the same matches.
class SeededDraws : public RandomSource {
  public:
    explicit SeededDraws(std::mt19937& random) : random_(random) {}
    // Gives 0.000 to 0.999 in steps of a thousandth, never 1.
    double Draw() override { return static_cast<double>(random_() % 1000) / 1000.0; }

  private:
    std::mt19937& random_;
};

// The field each editor's control stores into, for checking what Ok kept,
// from the records' field lists: the boxes a user types into, and the other
// controls (and the move list's path, which Browse sets beside the move
// list's box).
template <class Record>
std::map<std::string, std::string Record::*> Controls(bool typed) {
    // Called once with true and once with false, it splits a record's fields in two: each field
    // passes the test below for exactly one of the two values. The key is the control's name as
    // Type and Touch note it, so a touched name can be traced back to its field.
    std::map<std::string, std::string Record::*> controls;
    for (const FieldDef<Record>& field : FieldsOf<Record>()) {
        const bool box = field.kind == FieldControl::Text || field.kind == FieldControl::Choice;
        // The move list's box takes no typing: Browse fills it.
        const bool typable = box && std::string(field.control) != "txtMoveList";
        if (typable == typed) {
            // A field of the Value kind is filed under Label14, the name Act notes when it presses
            // Browse. Without that the path Browse sets would count as a field changed without the
            // user's doing.
            controls[field.kind == FieldControl::Value ? "Label14" : field.control] = field.member;
        }
    }
    return controls;
}
const auto kWrestlerBoxes = Controls<WrestlerRecord>(true);
const auto kWrestlerOtherControls = Controls<WrestlerRecord>(false);
const auto kFedBoxes = Controls<FederationRecord>(true);
const auto kFedOtherControls = Controls<FederationRecord>(false);
const auto kTitleBoxes = Controls<TitleRecord>(true);
const auto kTitleOtherControls = Controls<TitleRecord>(false);

// Whether Ok changed only fields whose controls the user touched.
template <class Record, class Controls>
bool OnlyTouchedChanged(const Record& before, const Record& after, const Controls& controls,
                        const Controls& others, const std::set<std::string>& touched) {
    // Goes through the record's own field list, not the maps, so a field that has no control in
    // either map must stay as it was. A touched field may differ or not. With only txtName
    // touched, a new name passes, while a change in any field of another control gives false.
    for (const auto& field : FieldsOf<Record>()) {
        bool mayChange = false;
        for (const Controls* map : {&controls, &others}) {
            for (const auto& [control, member] : *map) {
                // Pointers to members are compared, which tells whether the control stores into
                // this very field, whatever text the field holds.
                mayChange = mayChange || (member == field.member && touched.count(control));
            }
        }
        if (!mayChange && after.*field.member != before.*field.member) {
            return false;
        }
    }
    return true;
}

class Session {
  public:
    explicit Session(unsigned seed)
        : random_(seed),
          messages_(random_),
          dialogs_(random_, dir_.path()),
          folder_(dir_.path()),
          draws_(random_),
          program_({messages_, dialogs_, folder_, draws_, codec_}),
          services_(program_.services),
          model_(program_.model),
          modelChecks_(program_.lists),
          session_(program_.session),
          main_(program_.MainWindow()) {
        testing::WriteFile(dir_.File("power.tbm"), "Power\r\n#A slams #R!\r\n#A hits #R.\r\n");
        testing::WriteFile(dir_.File("flyer.tbm"), "Flyer\r\n#A flies at #R\r\n");
        // The user's federation: wrestlers with move lists (two of one name
        // but for its case), a singles and a team title.
        FederationDocument start;
        for (const char* name : {"Al", "Bob", "Cy", "al"}) {
            WrestlerRecord w;
            w.Name = name;
            w.MoveListPath = dir_.File(start.WrestlerCount() % 2 ? "flyer.tbm" : "power.tbm");
            Require(start.Add<WrestlerRecord>(w), "add a wrestler to the start file");
        }
        Require(start.Add<TitleRecord>({"World", "True", "False"}),
                "add a title to the start file");
        Require(start.Add<TitleRecord>({"Tag", "False", "True"}), "add a title to the start file");
        Require(SaveFederationFile(start, dir_.File("start.tbf")), "save the start file");
        Require(model_.Open(dir_.File("start.tbf")), "open the start file");
        if (model_.doc().WrestlerCount() != 4 || model_.doc().Count<TitleRecord>() != 2) {
            throw std::runtime_error("the start file opened with other records than it holds");
        }
        main_.show();
    }

    // Plays `count` actions; false, with the reason, at the first broken rule.
    bool Play(int count, std::string& failure) {
        // The order matters. Closed windows are deleted before Check, because Check looks windows
        // up by type and would still find a closed one, and because the rule for leaving an editor
        // waits for its pointer to turn null. Pending events are then handled, so Check sees the
        // lists settled. The first broken rule stops the run, leaving the log to end near its
        // cause.
        for (int n = 1; n <= count; ++n) {
            Act();
            testing::DeleteClosedWindows();
            QApplication::processEvents();
            failure = Check();
            if (!failure.empty()) {
                return false;
            }
        }
        return true;
    }

    const std::vector<std::string>& Log() const { return log_; }
    // How often each outcome happened, for the summary.
    const std::map<std::string, int>& Tally() const { return tally_; }

  private:
    // A set-up step that fails ends the run: played on an empty document
    // the rules would hold for nothing.
    static void Require(const Status& status, const char* what) {
        // A throw, since an ASSERT here would return from this helper alone and let the
        // constructor carry on.
        if (!status.ok()) {
            throw std::runtime_error(std::string("cannot ") + what + ": " + status.reason());
        }
    }

    template <class W>
    W* Find() const {
        // Looks through the main window's children at any depth, by type. Null means no such
        // window exists; one that is closed but not yet deleted is still found.
        return main_.findChild<W*>();
    }
    // Gives 0 to n - 1. The number n must be above 0, as it is the divisor; a caller that passes a
    // count has to know it is not empty.
    unsigned Roll(unsigned n) { return random_() % n; }
    void Note(std::string action) { log_.push_back(std::move(action)); }

    // Something a user might type: names mostly, now and then what Ok
    // refuses or a long paste.
    QString Text() {
        // Twelve equally likely draws, with 6 the one left for the default. Al is a name the start
        // file already holds, bob matches one but for its case, and the Zed names, three draws in
        // twelve, are mostly new.
        switch (Roll(12)) {
            case 0:
                return QStringLiteral("Al");
            case 7:
                // The accented letter exists in Windows-1252, so this name can be stored, unlike
                // the Polish one below, whose first and last letters have no place there.
                return QStringLiteral("\u00C9mile");
            case 8:
            case 9:
            case 10:
                return QStringLiteral("Zed ") + QString::number(Roll(100));
            case 11:
                return QStringLiteral("bob");
            case 1:
                return QStringLiteral("Rock & Roll <b>");
            case 2:
                return QStringLiteral("say \"hi\"");  // refused by Ok
            case 3:
                return QStringLiteral("\u0141\u00F3d\u017A");  // refused by Ok
            case 4:
                // 3,000 to 5,999 characters, well above the 100 from which Type pastes instead of
                // pressing keys.
                return QString(3000 + static_cast<int>(Roll(3000)), QLatin1Char('x'));
            case 5:
                return QString::number(Roll(40));
            default:
                return QStringLiteral("Caf\u00E9 \u201Cquoted\u201D");
        }
    }

    // Puts text into a box as a user would and notes what the box then holds, for Check to look
    // for after an Ok. A box that is missing or disabled is left alone and nothing is noted, as a
    // user could not have typed there.
    void Type(QWidget* window, const std::string& box, const QString& text) {
        QWidget* widget = window->findChild<QWidget*>(QString::fromStdString(box));
        if (!widget) {
            return;
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // An editable combo box takes its typing in an inner line edit. One that is not
            // editable has none, and the null pointer then ends in the return below.
            widget = combo->lineEdit();
        }
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (!edit || !edit->isEnabled()) {
            return;
        }
        // The reference points into the edits_ vector and holds until the next EditsIn call, which
        // may erase or add entries.
        Edits& edits = EditsIn(window);
        edit->setFocus();
        // With the old text selected, the new text replaces it instead of being added to it.
        edit->selectAll();
        if (text.size() > 100) {
            edit->insert(text);  // a paste
        } else {
            testing::TypeText(edit, text);
        }
        // Read back from the box, not taken from the argument: a box may keep less or other text
        // than was typed, and what it shows is what Ok is expected to store. Typing again into the
        // same box replaces the earlier note.
        edits.typed[box] = edit->text();
        edits.touched.insert(box);
    }

    // What the user changed in each window still open.
    struct Edits {
        std::map<std::string, QString> typed;  // what each text box holds
        std::set<std::string> touched;         // every control changed
    };
    Edits& EditsIn(QWidget* window) {
        // The pointers turn null when their windows are deleted, so entries of windows that have
        // gone are dropped here. A new window that happens to get the same address starts with no
        // edits instead of taking over the old ones.
        std::erase_if(edits_, [](const auto& entry) { return entry.first.isNull(); });
        for (auto& [open, edits] : edits_) {
            if (open == window) {
                return edits;
            }
        }
        // The first change in a window makes its entry, so the caller never has to check for one.
        return edits_.emplace_back(QPointer<QWidget>(window), Edits{}).second;
    }

    // Notes a control other than a text box the user changed.
    void Touch(QWidget* window, const std::string& control) {
        // Touching a control allows its field to change but does not demand it: Check compares
        // values for typed boxes alone. That is why callers may note a control before they know
        // whether the action will change anything, such as a key that finds a scroll bar already
        // at its end.
        EditsIn(window).touched.insert(control);
    }

    // A button that is not there is passed over, and Qt's click does nothing on a disabled one, so
    // neither needs a check by the caller.
    void Click(QWidget* window, const char* button) {
        if (auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button))) {
            b->click();
        }
    }

    void SelectRow(frmEdit* roster) {
        auto* list = roster->findChild<QListView*>(QStringLiteral("List1"));
        const int count = list->model()->rowCount();
        // Picks a row four times in five. Otherwise, or when the list is empty, the selection is
        // cleared, so the buttons are also pressed with nothing selected. An empty list takes no
        // draw, and Roll is never asked for a number below 0.
        if (count > 0 && Roll(5) != 0) {
            list->setCurrentIndex(
                list->model()->index(static_cast<int>(Roll(static_cast<unsigned>(count))), 0));
        } else {
            list->clearSelection();
        }
    }

    void Act() {
        frmEdit* roster = Find<frmEdit>();
        QDialog* editor = Find<frmWrestler>();
        if (!editor) {
            editor = Find<frmTitles>();
        }
        if (!editor) {
            editor = Find<frmFedOptions>();
        }
        // What users do most comes up most.
        constexpr std::array<int, 15> kWeights = {6, 3, 12, 16, 4, 10, 3, 2, 4, 1, 1, 3, 4, 3, 2};
        unsigned pick =
            Roll(static_cast<unsigned>(std::accumulate(kWeights.begin(), kWeights.end(), 0)));
        size_t action = 0;
        while (pick >= static_cast<unsigned>(kWeights[action])) {
            pick -= static_cast<unsigned>(kWeights[action++]);
        }
        switch (action) {
            case 0:
                Note("open the wrestler list");
                testing::Trigger(&main_, "mnuFed_Wrestlers");
                break;
            case 1:
                Note("open the title list");
                testing::Trigger(&main_, "mnuFed_Titles");
                break;
            case 2:
                if (roster) {
                    const char* button = std::array{"cmdAdd",  "cmdAdd",    "cmdEdit",
                                                    "cmdEdit", "cmdRemove", "cmdOk"}[Roll(6)];
                    SelectRow(roster);
                    Note(std::string("roster list: ") + button);
                    if (std::string(button) == "cmdRemove") {
                        removal_ = Removal{model_.doc(), ListKind(), messages_.shown.size()};
                    }
                    Click(roster, button);
                }
                break;
            case 3:
                if (editor) {
                    const std::map<std::string, int> boxes = BoxesOf(editor);
                    auto box = boxes.begin();
                    std::advance(box, Roll(static_cast<unsigned>(boxes.size())));
                    if (Roll(2) == 0) {
                        box = boxes.begin();  // the name, most often
                        while (box->first != "txtName" && box->first != "txtTitle") {
                            ++box;
                        }
                    }
                    const QString text = Text();
                    Note("type " + std::to_string(text.size()) + " characters into " + box->first);
                    Type(editor, box->first, text);
                }
                break;
            case 4:
                if (auto* wrestler = Find<frmWrestler>()) {
                    const std::string name = Roll(2) ? "Strength_Scroll" : "Charisma_Scroll";
                    auto* bar = wrestler->findChild<QScrollBar*>(QString::fromStdString(name));
                    const Qt::Key key =
                        std::array{Qt::Key_Left, Qt::Key_Right, Qt::Key_End}[Roll(3)];
                    Note("move a scroll bar");
                    Touch(wrestler, name);
                    bar->setFocus();
                    QTest::keyClick(bar, key);
                } else if (auto* title = Find<frmTitles>()) {
                    Note("pick a title kind");
                    // Picking one kind may clear the other.
                    Touch(title, "Option1");
                    Touch(title, "Option2");
                    title
                        ->findChild<QRadioButton*>(Roll(2) ? QStringLiteral("Option1")
                                                           : QStringLiteral("Option2"))
                        ->click();
                } else if (auto* options = Find<frmFedOptions>()) {
                    Note("tick a report option");
                    QCheckBox* box = options->findChildren<QCheckBox*>()[static_cast<int>(Roll(4))];
                    Touch(options, box->objectName().toStdString());
                    if (box->objectName().contains(QStringLiteral("Results"))) {
                        Touch(options, "chkS_Results");  // the pair moves together
                        Touch(options, "chkF_Results");
                    }
                    box->click();
                }
                break;
            case 5:
                if (editor) {
                    Finish(editor);
                }
                break;
            case 6:
                if (auto* wrestler = Find<frmWrestler>()) {
                    Note("Browse for a move list");
                    Touch(wrestler, "txtMoveList");
                    Touch(wrestler, "Label14");
                    Click(wrestler, "cmdBrowse");
                }
                break;
            case 7:
                Note("Fed Options");
                testing::Trigger(&main_, "mnuFed_FedOptions");
                break;
            case 8:
                BookMatch();
                break;
            case 9:
                Note("New");
                testing::Trigger(&main_, "mnuFile_New");
                break;
            case 10:
                Note("Open");
                testing::Trigger(&main_, "mnuFile_Open");
                break;
            case 11:
                Save();
                break;
            case 12:
                EditMoves();
                break;
            case 13:
                if (editor) {
                    Leave(editor, Leaving::Esc);
                }
                break;
            default:
                if (roster) {
                    Note("close the roster list");
                    roster->close();
                }
                break;
        }
    }

    // Only the keys count. The map keeps them sorted by name, so the same draw picks the same box
    // each time a seed is played.
    static std::map<std::string, int> BoxesOf(QDialog* editor) {
        std::map<std::string, int> boxes;
        if (qobject_cast<frmWrestler*>(editor)) {
            for (const auto& [box, field] : kWrestlerBoxes) {
                boxes[box] = 0;
            }
        } else if (qobject_cast<frmTitles*>(editor)) {
            boxes["txtTitle"] = 0;
        } else {
            for (const auto& [box, field] : kFedBoxes) {
                boxes[box] = 0;
            }
        }
        return boxes;
    }

    // Ok, Cancel or the close box; after an Ok that closed the editor,
    // everything typed must be in its record.
    void Finish(QDialog* editor) {
        const unsigned how = Roll(4);
        QPointer<QDialog> open(editor);
        if (how < 2) {
            Note("editor Ok");
            // The record as it is just before the Ok.
            std::optional<WrestlerRecord> wrestlerBefore;
            std::optional<TitleRecord> titleBefore;
            std::optional<FederationRecord> fedBefore;
            const FederationDocument& doc = model_.doc();
            if (auto* w = qobject_cast<frmWrestler*>(editor); w && w->EditedId()) {
                if (auto at = doc.FindWrestler(*w->EditedId())) {
                    wrestlerBefore = doc.Wrestler(*at);
                }
            } else if (auto* t = qobject_cast<frmTitles*>(editor); t && t->EditedId()) {
                if (auto at = doc.Find<TitleRecord>(*t->EditedId())) {
                    titleBefore = doc.Title(*at);
                }
            } else if (qobject_cast<frmFedOptions*>(editor) && doc.CurrentFed()) {
                fedBefore = *doc.CurrentFed();
            }
            // A wrestler or title editor opened by Add has no record yet.
            auto* w = qobject_cast<frmWrestler*>(editor);
            auto* t = qobject_cast<frmTitles*>(editor);
            const bool adding = (w && !w->EditedId()) || (t && !t->EditedId());
            const int records = w ? doc.WrestlerCount() : doc.Count<TitleRecord>();
            const char* ok = w ? "cmdOK" : "Command1";
            Click(editor, ok);
            if (open && !open->isVisible()) {
                const Edits& edits = EditsIn(editor);
                ++tally_[edits.typed.count("txtName") || edits.typed.count("txtTitle")
                             ? "names stored by Ok"
                             : "other Oks stored"];
                confirmed_ = Confirmed{};
                confirmed_.done = true;
                confirmed_.typed = edits.typed;
                confirmed_.touched = edits.touched;
                confirmed_.wrestlerBefore = wrestlerBefore;
                confirmed_.titleBefore = titleBefore;
                confirmed_.fedBefore = fedBefore;
                confirmed_.adding = adding;
                confirmed_.recordsBefore = records;
                if (auto* w = qobject_cast<frmWrestler*>(editor)) {
                    confirmed_.wrestler = w->EditedId();
                    confirmed_.kind = RecordKind::Wrestler;
                } else if (auto* t = qobject_cast<frmTitles*>(editor)) {
                    confirmed_.wrestler = t->EditedId();
                    confirmed_.kind = RecordKind::Title;
                } else {
                    confirmed_.federation = true;
                }
            }
        } else {
            Leave(editor, how == 2 ? Leaving::Cancel : Leaving::CloseBox);
        }
    }

    // The order matters: Check uses the value as an index into its three tally names.
    enum class Leaving { Cancel, Esc, CloseBox };

    // Cancel, Esc or the close box: once the editor has gone without a
    // question, the document must be exactly as it was.
    void Leave(QDialog* editor, Leaving how) {
        // Taken before the editor is asked to go. The pointer to it turns null once it is deleted,
        // which is how Check knows that it really went.
        left_ = Left{model_.doc(), model_.Modified(), messages_.shown.size(), editor, how};
        switch (how) {
            case Leaving::Cancel:
                Note("editor Cancel");
                Click(editor, qobject_cast<frmFedOptions*>(editor) ? "Command2" : "cmdCancel");
                break;
            case Leaving::Esc:
                Note("close an editor with Esc");
                QTest::keyClick(editor, Qt::Key_Escape);
                break;
            case Leaving::CloseBox:
                Note("editor close box");
                editor->close();
                break;
        }
    }

    // Books a match on the card with random choices and, if it was played, keeps the document from
    // before it together with the two wrestlers, so Check can compare record by record.
    void BookMatch() {
        Note("Book Card");
        const FederationDocument before = model_.doc();
        testing::Trigger(&main_, "mnuFed_BookCard");
        auto* card = Find<frmOneOnOne>();
        if (!card) {
            return;
        }
        for (const char* box : {"cmbWres1", "cmbWres2"}) {
            auto* combo = card->findChild<QComboBox*>(QString::fromLatin1(box));
            // Each box must offer at least one name, since its count is what Roll divides by. Both
            // boxes may land on the same wrestler; the match rule allows for that.
            combo->setCurrentIndex(static_cast<int>(Roll(static_cast<unsigned>(combo->count()))));
        }
        card->findChild<QLineEdit*>(QStringLiteral("txtMoves"))
            ->setText(QString::number(1 + Roll(3)));
        card->findChild<QComboBox*>(QStringLiteral("cmbWinner"))
            ->setCurrentIndex(static_cast<int>(Roll(3)));
        // The wrestlers the card names, as its Ok finds them.
        std::vector<RecordId> playing;
        for (const char* box : {"cmbWres1", "cmbWres2"}) {
            // The name shown is turned into its stored form, looked up in the document from before
            // the match, and kept as an id, which still names the record if positions change. A
            // name that cannot be stored or found is left out, so fewer than two ids mean that the
            // card named someone unknown.
            const std::optional<std::string> name = codec_.ToStored(
                card->findChild<QComboBox*>(QString::fromLatin1(box))->currentText());
            const std::optional<Position> at =
                name ? before.FindWrestlerByName(*name) : std::nullopt;
            if (at) {
                playing.push_back(before.WrestlerId(*at));
            }
        }
        // The choice and the message count are read before the click, after which the card may be
        // closed.
        const int winner = card->findChild<QComboBox*>(QStringLiteral("cmbWinner"))->currentIndex();
        const size_t messages = messages_.shown.size();
        // Command1 three times in four, Command2 otherwise.
        Click(card, Roll(4) ? "Command1" : "Command2");
        // A match counts as played only if this click brought a new message and the last one says
        // so. A card that refused its entries leaves nothing to check.
        if (messages_.shown.size() > messages &&
            messages_.shown.back() == QStringLiteral("Match Complete!!!")) {
            if (playing.size() != 2) {
                // Kept in a member, as this method has no result to give back; Check returns it
                // after this action.
                failure_ = "a match was played with a wrestler the card does not name";
                return;
            }
            match_ = Match{before, playing[0], playing[1], winner};
            ++tally_["matches played"];
        }
    }

    void Save() {
        Note("Save");
        testing::Trigger(&main_, "mnuFile_Save");
        // Judged by the state the model is left in. If the file picker was cancelled and changes
        // are still unsaved, Modified stays true and there is no file to compare.
        if (!model_.Modified() && !model_.Path().empty()) {
            saved_ = model_.Path();
            ++tally_["saves"];
        }
    }

    void EditMoves() {
        // The first such turn opens the move list window; later ones work in it until it is
        // closed. Check has no rule of its own for move lists, so this mixes their use in with the
        // rest.
        frmMoves* moves = Find<frmMoves>();
        if (!moves) {
            Note("Database > Moves");
            testing::Trigger(&main_, "mnuDatabase_Moves");
            return;
        }
        switch (Roll(4)) {
            case 0:
                Note("move list: add a move");
                // Half the time a move of two lines is given, otherwise any of the texts a user
                // might type.
                Type(moves, "txtMove",
                     Roll(2) ? QStringLiteral("#A rolls #R\n#R flips #A") : Text());
                Click(moves, "cmdAdd");
                break;
            case 1:
                Note("move list: remove");
                // Row 0 of an empty list selects nothing, so Remove is also pressed without a
                // move.
                moves->findChild<QListWidget*>()->setCurrentRow(0);
                Click(moves, "cmdRemove");
                break;
            case 2:
                Note("move list: save");
                Click(moves, "cmdSave");
                break;
            default:
                Note("move list: cancel");
                Click(moves, "cmdCancel");
                break;
        }
    }

    // The kind the roster list shows, as the edit session says.
    RecordKind ListKind() const {
        return KindNamed(session_.RosterKind).value_or(RecordKind::Wrestler);
    }
    // A table's sorted order, as the roster list's names keep it.
    const SortedOrder& Sorted(RecordKind kind) const {
        return program_.lists.Sorted(kind).KeptOrder();
    }

    // The rules that must hold after every action; the first broken one.
    std::string Check() {
        const FederationDocument& doc = model_.doc();
        // The model's sorted order is the table's.
        if (Sorted(RecordKind::Wrestler).Size() != static_cast<size_t>(doc.WrestlerCount()) ||
            Sorted(RecordKind::Title).Size() != static_cast<size_t>(doc.Count<TitleRecord>())) {
            return "the sorted order and the tables disagree in count";
        }
        // An open editor's record is still there.
        std::optional<std::pair<RecordKind, RecordId>> editing;
        if (auto* w = Find<frmWrestler>(); w && w->EditedId()) {
            if (!doc.FindWrestler(*w->EditedId())) {
                return "the wrestler editor's record has gone";
            }
            editing = std::pair{RecordKind::Wrestler, *w->EditedId()};
        }
        if (auto* t = Find<frmTitles>(); t && t->EditedId()) {
            if (!doc.Find<TitleRecord>(*t->EditedId())) {
                return "the title editor's record has gone";
            }
            editing = std::pair{RecordKind::Title, *t->EditedId()};
        }
        // The roster list shows exactly the document's names, in order, but
        // for the record an open editor has taken out.
        if (frmEdit* roster = Find<frmEdit>()) {
            const bool wrestlers = ListKind() == RecordKind::Wrestler;
            QStringList expected;
            const std::vector<std::uint32_t>& sorted = Sorted(ListKind()).Positions();
            for (size_t row = 0; row < sorted.size(); ++row) {
                const Position at = static_cast<Position>(sorted[row]) + 1;
                const RecordId id = wrestlers ? doc.WrestlerId(at) : doc.IdAt<TitleRecord>(at);
                if (!editing || editing->first != ListKind() || editing->second != id) {
                    expected << codec_.ToDisplay(wrestlers ? doc.Wrestler(at).Name
                                                           : doc.Title(at).Title);
                }
            }
            const QAbstractItemModel* shown = testing::Child<QListView>(roster, "List1")->model();
            if (shown->rowCount() != expected.size()) {
                return "the roster list shows a different number of names";
            }
            for (int i = 0; i < expected.size(); ++i) {
                if (shown->index(i, 0).data().toString() != expected[i]) {
                    return "the roster list shows other names than the document";
                }
            }
            // And every name it shows is where a fresh sort puts it.
            std::vector<std::string_view> names;
            for (Position p = 1; p <= (wrestlers ? doc.WrestlerCount() : doc.Count<TitleRecord>());
                 ++p) {
                names.push_back(wrestlers ? doc.Field(p, &WrestlerRecord::Name)
                                          : doc.Field(p, &TitleRecord::Title));
            }
            const std::vector<std::uint32_t> fresh = NameOrder(names);
            if (!std::equal(fresh.begin(), fresh.end(), sorted.begin(), sorted.end())) {
                return "the kept order is not the order a fresh sort gives";
            }
        }
        // What an Ok confirmed is in the record; an Ok on a new record added
        // it, and only it.
        if (confirmed_.done) {
            confirmed_.done = false;
            if (confirmed_.adding) {
                const int records = confirmed_.kind == RecordKind::Wrestler
                                        ? doc.WrestlerCount()
                                        : doc.Count<TitleRecord>();
                if (!confirmed_.wrestler || records != confirmed_.recordsBefore + 1) {
                    return "an Ok on a new record did not add exactly that record";
                }
            }
            if (confirmed_.federation) {
                const std::optional<FederationRecord> fed = doc.CurrentFed();
                if (fed && confirmed_.fedBefore &&
                    !OnlyTouchedChanged(*confirmed_.fedBefore, *fed, kFedBoxes, kFedOtherControls,
                                        confirmed_.touched)) {
                    return "a federation option the user did not touch changed";
                }
                for (const auto& [box, text] : confirmed_.typed) {
                    if (!fed || codec_.ToDisplay((*fed).*kFedBoxes.at(box)) != text) {
                        return "a federation option the user confirmed was lost";
                    }
                }
            } else if (confirmed_.wrestler && confirmed_.kind == RecordKind::Wrestler) {
                const auto at = doc.FindWrestler(*confirmed_.wrestler);
                if (at && confirmed_.wrestlerBefore &&
                    !OnlyTouchedChanged(*confirmed_.wrestlerBefore, doc.Wrestler(*at),
                                        kWrestlerBoxes, kWrestlerOtherControls,
                                        confirmed_.touched)) {
                    return "a wrestler field the user did not touch changed";
                }
                for (const auto& [box, text] : confirmed_.typed) {
                    if (!at ||
                        codec_.ToDisplay(doc.Wrestler(*at).*kWrestlerBoxes.at(box)) != text) {
                        return "a wrestler field the user confirmed was lost (" + box + ")";
                    }
                }
            } else if (confirmed_.wrestler) {
                const auto at = doc.Find<TitleRecord>(*confirmed_.wrestler);
                if (at && confirmed_.titleBefore &&
                    !OnlyTouchedChanged(*confirmed_.titleBefore, doc.Title(*at), kTitleBoxes,
                                        kTitleOtherControls, confirmed_.touched)) {
                    return "a title field the user did not touch changed";
                }
                for (const auto& [box, text] : confirmed_.typed) {
                    if (!at || codec_.ToDisplay(doc.Title(*at).Title) != text) {
                        return "a title name the user confirmed was lost";
                    }
                }
            }
        }
        if (!failure_.empty()) {
            return failure_;
        }
        // Remove removes the record its question named, on Yes, and only it.
        if (removal_) {
            const Removal removal = *removal_;
            removal_.reset();
            const bool wrestlers = removal.kind == RecordKind::Wrestler;
            const int count = wrestlers ? doc.WrestlerCount() : doc.Count<TitleRecord>();
            const int before =
                wrestlers ? removal.before.WrestlerCount() : removal.before.Count<TitleRecord>();
            if (messages_.shown.size() == removal.messages) {
                if (count != before) {
                    return "Remove removed a record without asking";
                }
            } else if (messages_.answers[removal.messages] != MessageAnswer::Yes) {
                if (count != before) {
                    return "Remove removed a record the user said No to";
                }
            } else {
                std::vector<Position> gone;
                for (Position p = 1; p <= before; ++p) {
                    const RecordId id = wrestlers ? removal.before.WrestlerId(p)
                                                  : removal.before.IdAt<TitleRecord>(p);
                    if (!(wrestlers ? doc.FindWrestler(id) : doc.Find<TitleRecord>(id))) {
                        gone.push_back(p);
                    }
                }
                if (gone.size() != 1 || count != before - 1) {
                    return "Remove did not remove exactly one record";
                }
                const QString name = codec_.ToDisplay(
                    wrestlers ? removal.before.Field(gone[0], &WrestlerRecord::Name)
                              : removal.before.Field(gone[0], &TitleRecord::Title));
                if (messages_.shown[removal.messages] !=
                    QStringLiteral("Delete %1?").arg(ExcerptOf(name))) {
                    return "Remove removed another record than the one it asked about";
                }
                ++tally_["records removed"];
            }
        }
        // A match gives its winner one win and its loser one loss (one
        // wrestler against himself both), and no one anything else.
        if (match_) {
            const Match match = *match_;
            match_.reset();
            // Wrestler 1, Wrestler 2, or Random: either.
            const bool firstMayWin = match.winner != 2;
            const bool secondMayWin = match.winner != 1;
            if (!(firstMayWin && OnlyTheMatchChanged(match, match.first, match.second, doc)) &&
                !(secondMayWin && OnlyTheMatchChanged(match, match.second, match.first, doc))) {
                return "a match did not give its winner one win and its loser one loss alone";
            }
            ++tally_["matches checked record by record"];
        }
        // Cancel, Esc or the close box left the document as it was.
        if (left_) {
            const Left left = *left_;
            left_.reset();
            if (!left.editor && messages_.shown.size() == left.messages) {
                if (doc.Feds() != left.before.Feds() ||
                    doc.Wrestlers() != left.before.Wrestlers() ||
                    doc.Titles() != left.before.Titles() || model_.Modified() != left.modified) {
                    return "an editor left without Ok changed the document";
                }
                ++tally_[std::array{"editors left by Cancel", "editors left by Esc",
                                    "editors left by the close box"}[static_cast<int>(left.how)]];
            }
        }
        // A saved file loads back the same.
        if (saved_) {
            FederationDocument back;
            const Status status = LoadFederationFile(back, *saved_);
            saved_.reset();
            if (!status.ok() || back.Feds() != doc.Feds() || back.Wrestlers() != doc.Wrestlers() ||
                back.Titles() != doc.Titles()) {
                return "a saved file does not load back the same";
            }
        }
        return {};
    }

    // What BookMatch keeps for the match rule. The wrestlers are held by id, and both ids may be
    // the same.
    struct Match {
        FederationDocument before;
        RecordId first;
        RecordId second;
        int winner;  // the card's choice: 0 Random, 1 Wrestler 1, 2 Wrestler 2
    };

    // Whether the match of `winner` over `loser` is the only change from
    // before it.
    static bool OnlyTheMatchChanged(const Match& match, RecordId winner, RecordId loser,
                                    const FederationDocument& doc) {
        // Equal counts, together with each present id being found in the old document below, rule
        // out a wrestler added or removed by the match.
        if (doc.WrestlerCount() != match.before.WrestlerCount()) {
            return false;
        }
        auto count = [](const std::string& item) {
            int n = 0;
            // An item that ParseCount refuses counts as 0, so a first win or loss must bring it to
            // 1.
            return ParseCount(item, n) ? n : 0;
        };
        for (Position p = 1; p <= doc.WrestlerCount(); ++p) {
            const RecordId id = doc.WrestlerId(p);
            const std::optional<Position> was = match.before.FindWrestler(id);
            if (!was) {
                return false;
            }
            // Starts from the old record and takes over only the item the match may change, once
            // it has been found one higher. The full comparison at the end then covers the rest.
            // If Al with 3 wins beats Bob with 2 losses, Al must have 4 wins, Bob 3 losses, and
            // nothing else may differ.
            WrestlerRecord expected = match.before.Wrestler(*was);
            const WrestlerRecord& now = doc.Wrestler(p);
            if (id == winner) {
                if (count(now.Wins) != count(expected.Wins) + 1) {
                    return false;
                }
                expected.Wins = now.Wins;
            }
            // A separate test, not an else: a wrestler matched against himself must gain both a
            // win and a loss.
            if (id == loser) {
                if (count(now.Losses) != count(expected.Losses) + 1) {
                    return false;
                }
                expected.Losses = now.Losses;
            }
            if (now != expected) {
                return false;
            }
        }
        return true;
    }

    // What Finish notes about an Ok that closed its editor, for the check that follows. The copies
    // from before the Ok are set only for the kind of record edited, and not for a new one.
    struct Confirmed {
        bool done = false;
        std::map<std::string, QString> typed;
        std::optional<RecordId> wrestler;  // the record an editor's Ok stored
        RecordKind kind = RecordKind::Wrestler;
        bool federation = false;
        bool adding = false;    // the editor was opened by Add
        int recordsBefore = 0;  // of its kind, before the Ok
        std::set<std::string> touched;
        std::optional<WrestlerRecord> wrestlerBefore;
        std::optional<TitleRecord> titleBefore;
        std::optional<FederationRecord> fedBefore;
    };

    // The order of these members is part of how the class works, as they are built from top to
    // bottom and destroyed in reverse. The generator comes before those that draw from it, the
    // folder before those that use its path, and the program after the helpers it refers to, so
    // that none is used before it exists or after it has gone.
    std::mt19937 random_;
    testing::TempDir dir_;
    RandomAnswers messages_;
    RandomFiles dialogs_;
    FixedFolder folder_;
    SeededDraws draws_;
    Cp1252Codec codec_;
    Program program_;
    Services& services_;
    DocumentModel& model_;
    testing::ModelChecks modelChecks_;
    EditSession& session_;
    frmMain& main_;
    std::vector<std::string> log_;
    std::map<std::string, int> tally_;
    // A vector searched from the front, as a QPointer that turns null would upset the order of a
    // map keyed by it.
    std::vector<std::pair<QPointer<QWidget>, Edits>> edits_;
    Confirmed confirmed_;
    std::optional<Match> match_;
    struct Left {
        FederationDocument before;
        bool modified;
        // How many messages had been shown before the editor was asked to go; a higher number
        // afterwards means that something was asked or told.
        size_t messages;
        QPointer<QDialog> editor;
        Leaving how;
    };
    std::optional<Left> left_;
    struct Removal {
        FederationDocument before;
        RecordKind kind;
        size_t messages;
    };
    std::optional<Removal> removal_;
    std::string failure_;
    std::optional<std::string> saved_;
};

TEST(Stress, RandomUserActionsKeepTheRules) {
    const Settings& settings = TheSettings();
    std::map<std::string, int> tally;
    // main accepts at most 1,000,000,000 for each of the two numbers, so their sum stays within 32
    // bits and the loop's end cannot wrap round.
    for (unsigned seed = settings.firstSeed; seed < settings.firstSeed + settings.seeds; ++seed) {
        // A new session for each seed, so no seed's windows, files or document affect the next.
        Session session(seed);
        std::string failure;
        if (!session.Play(settings.actions, failure)) {
            // A failure is added without leaving the test, so the remaining seeds still play and
            // one run can report several of them.
            std::string actions;
            for (size_t n = 0; n < session.Log().size(); ++n) {
                actions += "  " + std::to_string(n + 1) + ". " + session.Log()[n] + "\n";
            }
            ADD_FAILURE() << "seed " << seed << ": " << failure << " after " << session.Log().size()
                          << " actions:\n"
                          << actions << "replay: --first-seed=" << seed
                          << " --seeds=1 --actions=" << session.Log().size();
        }
        if (settings.printActions) {
            for (const std::string& action : session.Log()) {
                std::printf("%u %s\n", seed, action.c_str());
            }
        }
        for (const auto& [what, count] : session.Tally()) {
            tally[what] += count;
        }
        testing::DeleteClosedWindows();
    }
    std::string summary;
    for (const auto& [what, count] : tally) {
        summary += " " + what + ": " + std::to_string(count) + ";";
    }
    std::printf("%u seeds of %d actions;%s\n", settings.seeds, settings.actions, summary.c_str());

    // Each rule put to the test often enough: a rule whose action stopped
    // happening (an Ok that stores nothing, a card that refuses every match)
    // fails the run, as does a rule no longer reached. The least counts are
    // for the fixed seeds' 7,200 actions, well below what they give, and
    // scale with a longer run; a short run from the command line checks
    // none.
    constexpr double kActionsOfTheCounts = 7200;
    // The names must match the tally's keys letter for letter. One that is never counted reads as
    // 0 and fails.
    const std::pair<const char*, int> kLeast[] = {
        {"matches played", 40},
        {"matches checked record by record", 40},
        {"names stored by Ok", 15},
        {"other Oks stored", 25},
        {"records removed", 8},
        {"saves", 80},
        {"editors left by Cancel", 30},
        {"editors left by Esc", 30},
        {"editors left by the close box", 20},
    };
    // Multiplied as a double, as large numbers from the command line would not fit an int.
    const double actions = static_cast<double>(settings.seeds) * settings.actions;
    if (actions >= kActionsOfTheCounts) {
        for (const auto& [what, least] : kLeast) {
            // The least counts grow with the run: 200 seeds of 400 actions are 80,000, about 11.1
            // times the base, so at least 445 matches must have been played instead of 40. The
            // fixed seeds give exactly the base and are held to the counts as written.
            EXPECT_GE(tally[what], least * actions / kActionsOfTheCounts)
                << "too few " << what << " to trust the rule";
        }
    }
}

}  // namespace
}  // namespace tarrowby

int main(int argc, char** argv) {
    // Qt reads the platform when the application object is made, so this has to come first.
    // Without a choice in the environment the windows are drawn off the screen and no display is
    // needed; a choice already made is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    tarrowby::InstallAccessibility();
    ::testing::InitGoogleTest(&argc, argv);
    // Google Test has by now taken its own flags out of the arguments and lowered argc, so the
    // loop below sees only what is left and can refuse whatever it does not know.
    tarrowby::Settings& settings = tarrowby::TheSettings();
    // A whole number, or nothing: a typo must not quietly run the default seeds.
    auto number = [](const char* text, unsigned long& out) {
        char* end = nullptr;
        errno = 0;
        out = std::strtoul(text, &end, 10);
        // The first character must be a digit, because strtoul itself would skip blanks and accept
        // a sign, turning -1 into a huge number. The end test refuses 12x, errno a number too
        // large to read, and the limit keeps the value within both the unsigned and the int
        // settings. An empty text fails the digit test.
        return *text >= '0' && *text <= '9' && *end == '\0' && errno == 0 && out <= 1000000000UL;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Gives the text after the option's name, or null if the argument is another one: for
        // --seeds=200 it gives 200. The pointer leads into arg and is good for this turn of the
        // loop only.
        auto value = [&](const char* name) -> const char* {
            const size_t n = std::strlen(name);
            return arg.compare(0, n, name) == 0 ? arg.c_str() + n : nullptr;
        };
        unsigned long n = 0;
        bool ok = true;
        if (const char* v = value("--first-seed=")) {
            ok = number(v, n);
            // Stored even if the number was refused; that does no harm, since the program then
            // ends below before a test runs.
            settings.firstSeed = static_cast<unsigned>(n);
        } else if (const char* v = value("--seeds=")) {
            ok = number(v, n);
            settings.seeds = static_cast<unsigned>(n);
        } else if (const char* v = value("--actions=")) {
            ok = number(v, n);
            settings.actions = static_cast<int>(n);
        } else if (arg == "--print-actions") {
            settings.printActions = true;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr,
                         "stress_test: cannot use \"%s\"\n"
                         "usage: stress_test [--first-seed=N] [--seeds=N] [--actions=N] "
                         "[--print-actions] [gtest flags]\n",
                         arg.c_str());
            // Ends with 2 before any test has started, so a mistyped option cannot pass for a
            // finished run.
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
