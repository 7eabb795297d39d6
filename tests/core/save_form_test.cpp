// Save copies a record it read, untouched since, straight from the file when
// the file already holds it as Save writes it; every other record is written
// afresh from its fields. Either way the file's bytes are those of every
// record written from its fields.
#include <gtest/gtest.h>

#include <functional>

#include "core/document/federation_file.h"
#include "test_support.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Fixture;
using ::tarrowby::testing::FixturePath;
using ::tarrowby::testing::ReadFile;
using ::tarrowby::testing::TempDir;
using ::tarrowby::testing::WriteFile;

// The file as Save writes it, made here record by record from the fields
// alone: each in double quotes, commas between, CR LF after every line.
template <class Record>
void AddBlock(const FederationDocument& doc, std::string& bytes) {
    bytes += std::to_string(doc.Count<Record>()) + "\r\n";
    for (Position p = 1; p <= doc.Count<Record>(); ++p) {
        const auto values = doc.FieldsAt<Record>(p);
        for (size_t f = 0; f < values.size(); ++f) {
            bytes += (f == 0 ? "\"" : ",\"") + std::string(values[f]) + "\"";
        }
        bytes += "\r\n";
    }
}
std::string FromFields(const FederationDocument& doc) {
    std::string bytes;
    AddBlock<FederationRecord>(doc, bytes);
    AddBlock<WrestlerRecord>(doc, bytes);
    AddBlock<TitleRecord>(doc, bytes);
    return bytes;
}

// Saves the document and checks the file against the one made from the
// fields, and that it reads back as the same records.
void ExpectSavedFromFields(const FederationDocument& doc) {
    TempDir dir;
    const std::string path = dir.File("saved.tbf");
    FileVersion written;
    ASSERT_TRUE(SaveFederationFile(doc, path, &written).ok());
    const std::string saved = ReadFile(path);
    EXPECT_EQ(saved, FromFields(doc));
    EXPECT_EQ(written.digest, DigestOf(saved));
    std::string formatted;
    ASSERT_TRUE(FormatFederationFile(doc, formatted).ok());
    EXPECT_EQ(formatted, saved);
    FederationDocument again;
    ASSERT_TRUE(LoadFederationFile(again, path).ok());
    EXPECT_EQ(again.Feds(), doc.Feds());
    EXPECT_EQ(again.Wrestlers(), doc.Wrestlers());
    EXPECT_EQ(again.Titles(), doc.Titles());
}

WrestlerRecord Renamed(WrestlerRecord w, std::string name) {
    w.Name = std::move(name);
    return w;
}

// What a user does between Open and Save.
struct Edit {
    const char* name;
    std::function<void(FederationDocument&)> apply;
};

const Edit kEdits[] = {
    {"Nothing", [](FederationDocument&) {}},
    {"RenameTheFirstWrestler",
     [](FederationDocument& doc) { doc.SetWrestler(1, Renamed(doc.Wrestler(1), "Zed")); }},
    {"RenameTheLastWrestler",
     [](FederationDocument& doc) {
         doc.SetWrestler(doc.WrestlerCount(), Renamed(doc.Wrestler(doc.WrestlerCount()), "Zed"));
     }},
    {"SetAWrestlerToWhatItHolds",
     [](FederationDocument& doc) { doc.SetWrestler(1, doc.Wrestler(1)); }},
    {"RemoveTheFirstWrestler", [](FederationDocument& doc) { doc.RemoveAt<WrestlerRecord>(1); }},
    {"RemoveTheLastWrestler",
     [](FederationDocument& doc) { doc.RemoveAt<WrestlerRecord>(doc.WrestlerCount()); }},
    {"AddAWrestler",
     [](FederationDocument& doc) {
         ASSERT_TRUE(doc.Add<WrestlerRecord>(Renamed({}, "New")).ok());
     }},
    {"RenameTheFederation",
     [](FederationDocument& doc) {
         FederationRecord fed = doc.Fed(1);
         fed.Name = "Renamed";
         doc.SetFed(1, fed);
     }},
    {"AddATitleAndRemoveTheFirst",
     [](FederationDocument& doc) {
         ASSERT_TRUE(doc.Add<TitleRecord>(TitleRecord{"Belt", "True", "False"}).ok());
         doc.RemoveAt<TitleRecord>(1);
     }},
};

class SavedFixture : public ::testing::TestWithParam<std::tuple<const char*, Edit>> {};

TEST_P(SavedFixture, GivesTheBytesOfEveryRecordWrittenFromItsFields) {
    const auto& [fixture, edit] = GetParam();
    FederationDocument doc;
    ASSERT_TRUE(LoadFederationFile(doc, FixturePath(fixture)).ok());
    edit.apply(doc);
    ExpectSavedFromFields(doc);
}

INSTANTIATE_TEST_SUITE_P(FixturesAndEdits, SavedFixture,
                         ::testing::Combine(::testing::Values("example.tbf", "main_road.tbf",
                                                              "other_means.tbf"),
                                            ::testing::ValuesIn(kEdits)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param);
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name + "_" + std::get<1>(info.param).name;
                         });

// A wrestler between two others, edited or removed after Open: the records
// around it are copied, and it is not.
TEST(SaveForm, AnEditedOrRemovedRecordBetweenCopiedOnesIsNotCopied) {
    const std::string wrestler =
        "\"%\",\"T\",\"F\",\"I\",\"N\",\"S\",\"P\",\"D\",\"M\",\"C\","
        "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\"";
    auto named = [&](const std::string& name) {
        std::string line = wrestler;
        line.replace(line.find('%'), 1, name);
        return line;
    };
    const std::string fed = "\"F\",\"I\",\"O\",\"W\",\"0\",\"0\",\"0\",\"0\",\"black\",\"white\"";
    TempDir dir;
    const std::string path = dir.File("three.tbf");
    const std::string file =
        testing::CrLf({"1", fed, "3", named("Ann"), named("Bea"), named("Cy"), "0"});
    WriteFile(path, file);

    FederationDocument doc;
    ASSERT_TRUE(LoadFederationFile(doc, path).ok());
    doc.SetWrestler(2, Renamed(doc.Wrestler(2), "Bo"));
    ASSERT_TRUE(SaveFederationFile(doc, path).ok());
    EXPECT_EQ(ReadFile(path),
              testing::CrLf({"1", fed, "3", named("Ann"), named("Bo"), named("Cy"), "0"}));

    WriteFile(path, file);
    ASSERT_TRUE(LoadFederationFile(doc, path).ok());
    doc.RemoveAt<WrestlerRecord>(2);
    ASSERT_TRUE(SaveFederationFile(doc, path).ok());
    EXPECT_EQ(ReadFile(path), testing::CrLf({"1", fed, "2", named("Ann"), named("Cy"), "0"}));
}

// A file another program wrote holds records in forms the reader accepts
// and Save does not write. Untouched, they are still written as Save
// writes them.
struct OtherForm {
    const char* name;
    std::string titles;  // the title block as the file holds it
    std::string saved;   // and as Save writes it
};

void PrintTo(const OtherForm& form, std::ostream* out) {
    *out << form.name;
}

class RecordInAnotherForm : public ::testing::TestWithParam<OtherForm> {};

TEST_P(RecordInAnotherForm, IsWrittenAsSaveWritesIt) {
    const std::string fed = "\"F\",\"I\",\"O\",\"W\",\"0\",\"0\",\"0\",\"0\",\"black\",\"white\"";
    const std::string head = testing::CrLf({"1", fed, "0"});
    const std::string around = "\"Before\",\"True\",\"False\"\r\n";
    const std::string after = "\"After\",\"False\",\"True\"\r\n";
    TempDir dir;
    const std::string path = dir.File("other.tbf");
    WriteFile(path, head + "3\r\n" + around + GetParam().titles + after);
    FederationDocument doc;
    ASSERT_TRUE(LoadFederationFile(doc, path).ok());
    ASSERT_EQ(doc.TitleCount(), 3);
    ASSERT_TRUE(SaveFederationFile(doc, path).ok());
    EXPECT_EQ(ReadFile(path), head + "3\r\n" + around + GetParam().saved + after);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, RecordInAnotherForm,
    ::testing::Values(OtherForm{"Unquoted", "Belt,True,False\r\n",
                                "\"Belt\",\"True\",\"False\"\r\n"},
                      OtherForm{"OneFieldUnquoted", "\"Belt\",True,\"False\"\r\n",
                                "\"Belt\",\"True\",\"False\"\r\n"},
                      OtherForm{"LineFeedOnly", "\"Belt\",\"True\",\"False\"\n",
                                "\"Belt\",\"True\",\"False\"\r\n"},
                      OtherForm{"LoneCarriageReturn", "\"Belt\",\"True\",\"False\"\r",
                                "\"Belt\",\"True\",\"False\"\r\n"},
                      OtherForm{"SpaceBeforeAField", "\"Belt\", \"True\",\"False\"\r\n",
                                "\"Belt\",\"True\",\"False\"\r\n"},
                      OtherForm{"TextAfterAClosingQuote", "\"Belt\"x,\"True\",\"False\"  \r\n",
                                "\"Belt\",\"True\",\"False\"\r\n"},
                      OtherForm{"WrappedOverTwoLines", "\"Belt\",\"True\"\r\n\"False\"\r\n",
                                "\"Belt\",\"True\",\"False\"\r\n"},
                      OtherForm{"LineBreakInsideQuotes", "\"Be\r\nlt\",\"True\",\"False\"\r\n",
                                "\"Be\r\nlt\",\"True\",\"False\"\r\n"},
                      OtherForm{"LineFeedInsideQuotes", "\"Be\nlt\",\"True\",\"False\"\r\n",
                                "\"Be\nlt\",\"True\",\"False\"\r\n"},
                      OtherForm{"LineFeedInsideTheLastQuotes", "\"Belt\",\"True\",\"Fa\nlse\"\r\n",
                                "\"Belt\",\"True\",\"Fa\nlse\"\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
