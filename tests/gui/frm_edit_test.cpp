// The roster list: listing, adding, editing and removing wrestlers and
// titles through the real windows.
#include <QApplication>
#include <QKeySequence>

#include "core/document/federation_file.h"
#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::RosterTest;
using ::tarrowby::testing::Trigger;

// A federation holding `count` wrestlers or titles, opened as a file is.
void OpenWith(testing::World& world, RecordKind kind, int count) {
    // The tables are built in memory, put into a scratch document, written to full.tbf and read
    // back by the model, so the test starts as after File Open: with a path and nothing unsaved.
    // The ASSERT macros return from the function they stand in, so the helper has to return void.
    FederationTables tables;
    tables.feds.Append(FederationRecord{"F", "I", "O", "W", "0", "0", "0", "0", "b", "w"});
    // The records share one name, "W" or "T": only their number matters to the caller, and names
    // need not be unique.
    for (int i = 0; i < count; ++i) {
        if (kind == RecordKind::Wrestler) {
            WrestlerRecord w;
            w.Name = "W";
            tables.wrestlers.Append(w);
        } else {
            tables.titles.Append(TitleRecord{"T", "True", "False"});
        }
    }
    FederationDocument doc;
    // The move hands the tables over; they must not be used after this line.
    ASSERT_TRUE(doc.ReplaceTables(std::move(tables)).ok());
    ASSERT_TRUE(SaveFederationFile(doc, world.dir.File("full.tbf")).ok());
    ASSERT_TRUE(world.model.Open(world.dir.File("full.tbf")).ok());
}

TEST_F(RosterTest, EveryWayInOpensTheListForItsKind) {
    world.AddWrestler("Al");
    // One record of each kind, with different names, so a list filled from the wrong table shows
    // up by name.
    ASSERT_TRUE(world.model.Add<TitleRecord>({"World", "True", "False"}).ok());

    // First way in: the shortcut, sent to the main window as a key press.
    QTest::keyClick(&main, Qt::Key_W, Qt::ControlModifier);  // Fed > Edit > Wrestlers
    frmEdit* roster = Roster();
    // Qt reports a focus widget only while one of its windows is active, so the roster is made
    // active before focus is checked below.
    testing::Active(roster);
    EXPECT_EQ(roster->windowTitle(), "Wrestler Editor");
    EXPECT_EQ(Child<QGroupBox>(roster, "Frame1")->title(), "Roster");
    EXPECT_TRUE(Child<QPushButton>(roster, "cmdImport")->isVisible());
    EXPECT_EQ(ListNames(), QStringList({"Al"}));
    EXPECT_EQ(QApplication::focusWidget(), List());
    EXPECT_FALSE(roster->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(roster->windowFlags() & Qt::WindowMinimizeButtonHint);

    // Second way in: pick the entry and press the run button. The roster is still open, so this
    // also tests switching it from wrestlers to titles.
    auto* entries = Child<QListWidget>(&main, "lstFed");
    entries->setCurrentItem(entries->findItems(QStringLiteral("Edit Titles"), Qt::MatchExactly)[0]);
    Child<QPushButton>(&main, "Command1")->click();
    EXPECT_EQ(Roster(), roster);  // one list, opened anew for titles
    EXPECT_EQ(roster->windowTitle(), "Title Editor");
    EXPECT_EQ(Child<QGroupBox>(roster, "Frame1")->title(), "Titles");
    EXPECT_FALSE(Child<QPushButton>(roster, "cmdImport")->isVisible());
    EXPECT_EQ(ListNames(), QStringList({"World"}));

    // Third way in: a double click on the entry. The signal is emitted directly, so no mouse
    // position is needed. The list goes back to wrestlers, and the import button, hidden for
    // titles, must return with them.
    entries->setCurrentItem(
        entries->findItems(QStringLiteral("Edit Wrestler"), Qt::MatchExactly)[0]);
    emit entries->itemDoubleClicked(entries->currentItem());
    EXPECT_EQ(ListNames(), QStringList({"Al"}));  // only wrestler names
    EXPECT_TRUE(Child<QPushButton>(roster, "cmdImport")->isVisible());
    EXPECT_EQ(world.session.RosterKind, "Wrestlers");

    // Return goes to the default button. Once the closed windows are deleted the pointer roster is
    // no longer valid, so the window is looked up again.
    QTest::keyClick(roster, Qt::Key_Return);  // Ok, the default button
    testing::DeleteClosedWindows();
    EXPECT_EQ(Roster(), nullptr);
}

// Two orders are checked: the list is sorted, Abe before Zed, while the document keeps Zed as
// record 1 and Abe as record 2. Sorting is a matter of display and must not reorder the records.
TEST_F(RosterTest, ZedThenAbeAreListedAbeFirstAndKeptInTheOrderAdded) {
    OpenRoster(RecordKind::Wrestler);
    AddThroughEditor(RecordKind::Wrestler, QStringLiteral("Zed"));
    AddThroughEditor(RecordKind::Wrestler, QStringLiteral("Abe"));
    EXPECT_EQ(ListNames(), QStringList({"Abe", "Zed"}));
    EXPECT_EQ(WrestlerNames(), (std::vector<std::string>{"Zed", "Abe"}));
    EXPECT_EQ(Selected(), "Abe");  // the last one stored
    EXPECT_TRUE(world.model.Modified());
}

// As a person's language orders names: case ignored, accented letters with
// their base letters, hyphens ignored; shown as plain text.
TEST_F(RosterTest, NamesAreListedAsALanguageOrdersThemAndAsPlainText) {
    // Record text is one byte per letter: D6, C9 and C1 are the Latin-1 codes of Ö, É and Á. The
    // expected list below uses Unicode, so the conversion for display is checked too.
    for (const char* name : {"bob", "Rock & Roll", "<b>Al</b>", "ann", "AL", "Zoe", "\xD6ko",
                             "\xC9mile", "\xC1ngel", "Al-Bundy", "Alan"}) {
        world.AddWrestler(name);
    }
    OpenRoster(RecordKind::Wrestler);
    // With the hyphen ignored, "Al-Bundy" compares as "AlBundy" and follows "Alan", since a comes
    // before b; by plain byte values it would come first. "Ángel" stands as "Angel": after the Al
    // names, and before "ann" because g precedes n.
    const QStringList expected = {"<b>Al</b>",  "AL",          "Alan", "Al-Bundy",
                                  "\u00C1ngel", "ann",         "bob",  "\u00C9mile",
                                  "\u00D6ko",   "Rock & Roll", "Zoe"};
    EXPECT_EQ(ListNames(), expected);
    // Added while the list is open, each goes where a fresh list puts it.
    world.AddWrestler(
        "\xC9"
        "d");
    world.AddWrestler("al");
    // Index 8 follows from eight names that sort earlier: the markup name, AL, al, Alan, Al-Bundy,
    // Ángel, ann and bob. The literal for this name is split in two because d is a hex digit, and
    // unsplit it would be read as part of the escape.
    EXPECT_EQ(ListNames().indexOf(QStringLiteral("\u00C9d")), 8);  // before \u00C9mile
    EXPECT_EQ(ListNames().indexOf(QStringLiteral("al")), 2);       // after AL, its equal
}

// Remove asks first; only Yes removes, and then the first record with the
// selected name.
struct RemoveCase {
    // Serves as the test's name suffix and, through PrintTo, as the text shown for the case in
    // test output.
    const char* name;
    MessageAnswer answer;
    // Names in document order, while listed below holds them in the sorted order of the window.
    std::vector<std::string> left;
    QStringList listed;
    bool modified;
    friend void PrintTo(const RemoveCase& c, std::ostream* os) { *os << c.name; }
};

class Removing : public RosterTest, public ::testing::WithParamInterface<RemoveCase> {};

// The document holds Twin, Al, Twin as records 1 to 3. The second list entry named Twin is
// selected, yet it is record 1 that Yes must remove, because Remove looks the record up by name.
TEST_P(Removing, AsksAndRemovesOnlyOnYes) {
    world.AddWrestler("Twin");
    world.AddWrestler("Al");
    world.AddWrestler("Twin");
    // Only record 3 gets the town "Second", which makes the two Twins distinguishable afterwards.
    // The lambda is called on the spot and returns the changed copy, passed after the record's id
    // and its present value.
    ASSERT_TRUE(world.model
                    .Update<WrestlerRecord>(world.doc().WrestlerId(3), world.doc().Wrestler(3),
                                            [&] {
                                                WrestlerRecord second = world.doc().Wrestler(3);
                                                second.Town = "Second";
                                                return second;
                                            }())
                    .ok());
    // The additions and the update above changed the document; marking it saved lets Modified()
    // below report the effect of Remove alone.
    world.MarkSaved();
    OpenRoster(RecordKind::Wrestler);
    // Answers are queued before the key is pressed, because the question is asked and answered
    // while the key press is handled.
    world.messages.answers = {GetParam().answer};
    Select(QStringLiteral("Twin"), 1);        // the second "Twin" entry of the list
    testing::AccessKey(Roster(), Qt::Key_R);  // &Remove

    // An ASSERT, since the lines below index calls[0].
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(world.messages.calls[0].text, "Delete Twin?");
    EXPECT_EQ(world.messages.calls[0].title, "Delete Wrestler");
    EXPECT_EQ(world.messages.calls[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(world.messages.calls[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(WrestlerNames(), GetParam().left);
    EXPECT_EQ(ListNames(), GetParam().listed);
    EXPECT_EQ(world.model.Modified(), GetParam().modified);
    if (GetParam().answer == MessageAnswer::Yes) {
        // With record 1 gone, Al moves to 1 and the other Twin to 2. Had the entry picked in the
        // list been removed instead, record 2 would be the Twin without this town.
        EXPECT_EQ(world.doc().Wrestler(2).Town, "Second");  // the first Twin went
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Removing,
    ::testing::Values(
        RemoveCase{"No",
                   MessageAnswer::No,
                   {"Twin", "Al", "Twin"},
                   QStringList{"Al", "Twin", "Twin"},
                   false},
        RemoveCase{"Yes", MessageAnswer::Yes, {"Al", "Twin"}, QStringList{"Al", "Twin"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The name has 47 characters, and the question must carry it uncut. Answering No leaves the record
// in place.
TEST_F(RosterTest, TheRemoveQuestionShowsTheWholeName) {
    const std::string name = "The Incredible Masked Marvel of Old Tarrow Hill";
    world.AddWrestler(name);
    OpenRoster(RecordKind::Wrestler);
    Select(QString::fromStdString(name));
    world.messages.answers = {MessageAnswer::No};
    Click(Roster(), "cmdRemove");
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(world.messages.calls[0].text, QString::fromStdString("Delete " + name + "?"));
}

TEST_F(RosterTest, RemovingTheOnlyTitleLeavesAnEmptyList) {
    ASSERT_TRUE(world.model.Add<TitleRecord>({"World", "True", "False"}).ok());
    OpenRoster(RecordKind::Title);
    Select(QStringLiteral("World"));
    world.messages.answers = {MessageAnswer::Yes};
    Click(Roster(), "cmdRemove");
    EXPECT_EQ(world.messages.calls.at(0).title, "Delete Title");
    EXPECT_EQ(world.doc().Count<TitleRecord>(), 0);
    EXPECT_TRUE(ListNames().isEmpty());
    Click(Roster(), "cmdRemove");  // nothing selected: nothing asked
    Click(Roster(), "cmdEdit");
    EXPECT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(TitleEditor(), nullptr);
}

// The list reopened while an editor adds a new record leaves no name out,
// not even that of a record edited and cancelled before (the edit session
// still holds it).
TEST_F(RosterTest, ReopenedWhileANewRecordIsEditedShowsEveryName) {
    world.AddWrestler("Al");
    world.AddWrestler("Bob");
    OpenRoster(RecordKind::Wrestler);
    Select(QStringLiteral("Al"));
    Click(Roster(), "cmdEdit");
    Click(WrestlerEditor(), "cmdCancel");
    EXPECT_EQ(world.session.WrestlerEditIndex, world.doc().WrestlerId(1));
    Click(Roster(), "cmdAdd");
    ASSERT_NE(WrestlerEditor(), nullptr);
    EXPECT_EQ(world.session.EditMode, "new");
    OpenRoster(RecordKind::Wrestler);
    EXPECT_EQ(ListNames(), QStringList({"Al", "Bob"}));
}

// Each change goes to the model directly and not through the roster, so the list can be right only
// if it follows the model.
TEST_F(RosterTest, TheListFollowsChangesMadeElsewhere) {
    world.AddWrestler("Bob");
    OpenRoster(RecordKind::Wrestler);
    world.AddWrestler("Al");
    EXPECT_EQ(ListNames(), QStringList({"Al", "Bob"}));
    WrestlerRecord renamed = world.doc().Wrestler(1);
    renamed.Name = "Cy";
    ASSERT_TRUE(
        world.model
            .Update<WrestlerRecord>(world.doc().WrestlerId(1), world.doc().Wrestler(1), renamed)
            .ok());
    EXPECT_EQ(ListNames(), QStringList({"Al", "Cy"}));
    // Record 2 is Al, added after Bob; renaming Bob to Cy did not move it.
    world.model.Remove<WrestlerRecord>(world.WrestlerAt(2));
    EXPECT_EQ(ListNames(), QStringList({"Cy"}));
    // A title is added while wrestlers are listed: the change must not put a title among them.
    ASSERT_TRUE(world.model.Add<TitleRecord>({"World"}).ok());
    EXPECT_EQ(ListNames(), QStringList({"Cy"}));
}

}  // namespace
}  // namespace tarrowby

namespace tarrowby {
namespace {

// A full federation refuses Add at once, as the editor's Ok would: no
// editor opens for a record that could never be stored.
struct FullCase {
    const char* name;
    RecordKind kind;
    int count;
    QString refusal;  // empty: the editor opens
    friend void PrintTo(const FullCase& c, std::ostream* os) { *os << c.name; }
};

class AddingToAFullFederation : public RosterTest,
                                public ::testing::WithParamInterface<FullCase> {};

TEST_P(AddingToAFullFederation, IsRefusedBeforeAnEditorOpens) {
    const FullCase& c = GetParam();
    OpenWith(world, c.kind, c.count);
    frmEdit* roster = OpenRoster(c.kind);
    if (!c.refusal.isEmpty()) {
        world.messages.answers = {MessageAnswer::Ok};
    }
    testing::AccessKey(roster, Qt::Key_A);
    testing::DeleteClosedWindows();
    if (c.refusal.isEmpty()) {
        EXPECT_TRUE(world.messages.calls.empty());
        EXPECT_NE(c.kind == RecordKind::Wrestler ? static_cast<QWidget*>(WrestlerEditor())
                                                 : TitleEditor(),
                  nullptr);
    } else {
        ASSERT_EQ(world.messages.calls.size(), 1u);
        EXPECT_EQ(world.messages.calls[0].text, c.refusal);
        EXPECT_EQ(WrestlerEditor(), nullptr);
        EXPECT_EQ(TitleEditor(), nullptr);
    }
    EXPECT_TRUE(roster->isVisible());
    EXPECT_EQ(c.kind == RecordKind::Wrestler ? world.doc().WrestlerCount()
                                             : world.doc().Count<TitleRecord>(),
              c.count);
    world.ExpectAllAnswered();
}

// The limit is tested from both sides: at kMaxCount records Add is refused, and at one fewer there
// is room for a last record and the editor opens.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AddingToAFullFederation,
    ::testing::Values(
        FullCase{"Wrestlers", RecordKind::Wrestler, kMaxCount,
                 QStringLiteral("The wrestler was not stored: the federation already holds 32767 "
                                "wrestlers, the most it can hold.")},
        FullCase{"Titles", RecordKind::Title, kMaxCount,
                 QStringLiteral("The title was not stored: the federation already holds 32767 "
                                "titles, the most it can hold.")},
        FullCase{"WrestlersOneShort", RecordKind::Wrestler, kMaxCount - 1, QString()},
        FullCase{"TitlesOneShort", RecordKind::Title, kMaxCount - 1, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
