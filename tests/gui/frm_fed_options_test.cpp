// The federation options dialog.
#include <QCheckBox>
#include <QGroupBox>

#include "core/document/federation_file.h"
#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::RosterTest;
using ::tarrowby::testing::Trigger;
using ::tarrowby::testing::WriteFile;

// The federation options.
class FedOptionsTest : public RosterTest {
  protected:
    frmFedOptions* Open() {
        Trigger(&main, "mnuFed_FedOptions");
        frmFedOptions* dialog = FedOptions();
        testing::Active(dialog);
        return dialog;
    }
    static bool Checked(QWidget* dialog, const char* box) {
        return Child<QCheckBox>(dialog, box)->isChecked();
    }
};

TEST_F(FedOptionsTest, ShowsTheStartUpValues) {
    frmFedOptions* dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), "Fed Options");
    EXPECT_EQ(QStringList({TextOf(dialog, "txtName"), TextOf(dialog, "txtInitials"),
                           TextOf(dialog, "txtOwner"), TextOf(dialog, "txtWebpage"),
                           TextOf(dialog, "txtBGColor"), TextOf(dialog, "txtTXTColor")}),
              QStringList({"New Federation", "New Fed", "None", "http://", "black", "white"}));
    for (const char* box : {"chkHeaders", "chkS_Results", "chkF_Results", "chkM_Ratings"}) {
        EXPECT_FALSE(Checked(dialog, box)) << box;
    }
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(dialog, "txtName"));
}

// Short and full results exclude each other.
struct ResultsCase {
    const char* name;
    const char* shortStored;
    const char* fullStored;
    std::vector<const char*> clicks;
    bool shortAfter;
    bool fullAfter;
    friend void PrintTo(const ResultsCase& c, std::ostream* os) { *os << c.name; }
};

class ResultsPair : public FedOptionsTest, public ::testing::WithParamInterface<ResultsCase> {};

TEST_P(ResultsPair, ExcludeEachOther) {
    const ResultsCase& c = GetParam();
    FederationRecord fed;
    fed.S_Results = c.shortStored;
    fed.F_Results = c.fullStored;
    ASSERT_TRUE(world.model.UpdateFederation(FederationRecord{}, fed).ok());
    frmFedOptions* dialog = Open();
    for (const char* box : c.clicks) {
        Child<QCheckBox>(dialog, box)->click();
    }
    EXPECT_EQ(Checked(dialog, "chkS_Results"), c.shortAfter);
    EXPECT_EQ(Checked(dialog, "chkF_Results"), c.fullAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsPair,
    ::testing::Values(
        ResultsCase{"BothOffAtFirst", "0", "0", {}, false, false},
        ResultsCase{"ShortStored", "1", "0", {}, true, false},
        ResultsCase{"FullStored", "0", "1", {}, false, true},
        ResultsCase{"CheckShort", "0", "0", {"chkS_Results"}, true, false},
        ResultsCase{
            "CheckThenUncheckShort", "0", "0", {"chkS_Results", "chkS_Results"}, false, true},
        ResultsCase{"CheckFull", "1", "0", {"chkF_Results"}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FedOptionsTest, OkRenamesTheFederationAndTheCaptionFollows) {
    world.MarkSaved();
    frmFedOptions* dialog = Open();
    TypeInto(dialog, "txtName", QStringLiteral("Extreme"));
    TypeInto(dialog, "txtInitials", QStringLiteral("XW"));
    Child<QCheckBox>(dialog, "chkHeaders")->click();
    QTest::keyClick(dialog, Qt::Key_Return);
    testing::DeleteClosedWindows();
    EXPECT_EQ(FedOptions(), nullptr);
    EXPECT_EQ(Child<QGroupBox>(&main, "Frame1")->title(), "Extreme (XW)");
    EXPECT_EQ(world.doc().Fed(1).Name, "Extreme");
    EXPECT_EQ(world.doc().Fed(1).Headers, "1");
    EXPECT_TRUE(world.model.Modified());
}

// The dialog works on the current federation, the last record, and its Ok
// writes into that same record.
TEST_F(FedOptionsTest, WorksOnTheCurrentFederationOfAFileWithTwo) {
    WriteFile(world.dir.File("two.tbf"), testing::Fixture("other_means.tbf"));
    ASSERT_TRUE(world.model.Open(world.dir.File("two.tbf")).ok());
    const FederationRecord first = world.doc().Fed(1);
    frmFedOptions* dialog = Open();
    EXPECT_EQ(TextOf(dialog, "txtName"), "Extreme");
    TypeInto(dialog, "txtOwner", QStringLiteral("Paul"));
    Click(dialog, "Command1");
    EXPECT_EQ(world.doc().Fed(1), first);
    EXPECT_EQ(world.doc().Fed(2).Owner, "Paul");
    EXPECT_EQ(world.doc().Fed(2).Name, "Extreme");
}

TEST_F(FedOptionsTest, UntouchedOkKeepsOptionsThatAreNotZeroOrOne) {
    FederationRecord odd;
    odd.Headers = "2";
    odd.M_Ratings = "yes";
    odd.S_Results = "1";
    odd.F_Results = "1";
    ASSERT_TRUE(world.model.UpdateFederation(FederationRecord{}, odd).ok());
    Click(Open(), "Command1");
    EXPECT_EQ(world.doc().Fed(1), odd);
}

// A box shows checked only for the value a match takes for on, and an
// untouched box writes back exactly what was stored.
class OptionValues : public FedOptionsTest,
                     public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(OptionValues, ShowCheckedOnlyWhenOn) {
    const auto& [stored, on] = GetParam();
    FederationRecord fed;
    fed.Headers = stored;
    fed.M_Ratings = stored;
    ASSERT_TRUE(world.model.UpdateFederation(FederationRecord{}, fed).ok());
    frmFedOptions* dialog = Open();
    EXPECT_EQ(Checked(dialog, "chkHeaders"), on);
    EXPECT_EQ(Checked(dialog, "chkM_Ratings"), on);
    Click(dialog, "Command1");
    EXPECT_EQ(world.doc().Fed(1).Headers, stored);
    EXPECT_EQ(world.doc().Fed(1).M_Ratings, stored);
}

INSTANTIATE_TEST_SUITE_P(Stored, OptionValues,
                         ::testing::Values(std::pair{"0", false}, std::pair{"1", true},
                                           std::pair{" 1 ", true}, std::pair{"2", false},
                                           std::pair{"yes", false}, std::pair{"", false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(FedOptionsTest, AFileWithoutAFederationGetsOneFromOk) {
    WriteFile(world.dir.File("none.tbf"), "0\r\n0\r\n0\r\n");
    ASSERT_TRUE(world.model.Open(world.dir.File("none.tbf")).ok());
    frmFedOptions* dialog = Open();
    EXPECT_EQ(TextOf(dialog, "txtName"), "");
    TypeInto(dialog, "txtName", QStringLiteral("Fresh"));
    TypeInto(dialog, "txtInitials", QStringLiteral("FR"));
    Click(dialog, "Command1");
    ASSERT_EQ(world.doc().FedCount(), 1);
    EXPECT_EQ(world.doc().Fed(1).Name, "Fresh");
    EXPECT_EQ(world.doc().Fed(1).Headers, "0");
    EXPECT_EQ(Child<QGroupBox>(&main, "Frame1")->title(), "Fresh (FR)");
}

}  // namespace
}  // namespace tarrowby
