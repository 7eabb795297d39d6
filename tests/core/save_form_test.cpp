// Save copies a record it read, untouched since, straight from the file when
// the file already holds it as Save writes it; every other record is written
// afresh from its fields. Either way the file's bytes are those of every
// record written from its fields.
#include <gtest/gtest.h>

#include <unistd.h>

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
    ASSERT_EQ(doc.Count<TitleRecord>(), 3);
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

// Save gathers small pieces in a buffer of 64 KiB and hands a piece as
// large as that straight on: a run of records copied from the file, or a
// long field. The bytes must come out in their order however the pieces
// fall against the buffer's size.
constexpr size_t kSaveBuffer = 64 * 1024;

// The federation record, as Save writes it.
const std::string kFedLine =
    "\"Edge "
    "Wrestling\",\"EW\",\"None\",\"http://\",\"0\",\"0\",\"0\",\"0\",\"black\",\"white\"\r\n";

// A wrestler's line as Save writes it, `size` bytes long in all (CR LF
// included), its Intro taking up the rest.
std::string WrestlerLine(const std::string& name, size_t size) {
    const std::string head = "\"" + name + "\",\"Town\",\"Face\",\"";
    const std::string tail =
        "\",\"None\",\"Default\",\"\",\"None\",\"None\",\"Knockout\",\"6'5\",\"255\",\"0\",\"0\","
        "\"1\",\"1\"\r\n";
    EXPECT_GE(size, head.size() + tail.size());
    return head + std::string(size - head.size() - tail.size(), 'i') + tail;
}

struct EdgeCase {
    const char* name;
    // The bytes of the untouched wrestlers before the last one, against
    // the buffer: the buffer's size plus `offset`, less the bytes before
    // them (the counts and the federation) when `counted`.
    long offset;
    bool counted;
    friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

// A file of wrestlers whose untouched run before the last wrestler has the
// case's size, loaded, its last wrestler renamed or nothing changed, saved
// over itself (replaced, or written in place through a second name): the
// bytes are those written afresh from the fields, and the file loads back
// the same.
class BufferEdges
    : public ::testing::TestWithParam<std::tuple<EdgeCase, bool /*rename*/, bool /*linked*/>> {};

TEST_P(BufferEdges, SaveGivesTheBytesOfAFreshWrite) {
    const auto& [c, rename, linked] = GetParam();
    const std::string before = "1\r\n" + kFedLine + "40\r\n";  // what precedes the wrestlers
    const size_t run = static_cast<size_t>(static_cast<long>(kSaveBuffer) + c.offset -
                                           (c.counted ? static_cast<long>(before.size()) : 0));
    // 38 wrestlers of 1700 bytes, one that makes up the run, and the last.
    std::string wrestlers;
    for (int i = 1; i <= 38; ++i) {
        wrestlers += WrestlerLine("W" + std::to_string(i), 1700);
    }
    wrestlers += WrestlerLine("W39", run - wrestlers.size());
    ASSERT_EQ(wrestlers.size(), run);
    wrestlers += WrestlerLine("Last", 300);
    const std::string file = before + wrestlers + "1\r\n\"World\",\"True\",\"False\"\r\n";

    TempDir dir;
    const std::string path = dir.File("edge.tbf");
    WriteFile(path, file);
    if (linked) {
        ASSERT_EQ(::link(path.c_str(), dir.File("other name.tbf").c_str()), 0);
    }
    FederationDocument doc;
    ASSERT_TRUE(LoadFederationFile(doc, path).ok());
    ASSERT_EQ(doc.WrestlerCount(), 40);
    if (rename) {
        doc.SetWrestler(40, Renamed(doc.Wrestler(40), "Renamed Last"));
    }
    const std::string fresh = FromFields(doc);
    EXPECT_EQ(fresh.size(), file.size() + (rename ? 8 : 0));
    ASSERT_TRUE(SaveFederationFile(doc, path).ok());
    EXPECT_TRUE(ReadFile(path) == fresh) << "the saved bytes differ from a fresh write";
    if (linked) {
        EXPECT_TRUE(ReadFile(dir.File("other name.tbf")) == fresh);
    }
    ExpectSavedFromFields(doc);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BufferEdges,
    ::testing::Combine(::testing::Values(EdgeCase{"FillingTheBufferLessOne", -1, true},
                                         EdgeCase{"FillingTheBuffer", 0, true},
                                         EdgeCase{"FillingTheBufferAndOne", 1, true},
                                         EdgeCase{"TheBufferLessOne", -1, false},
                                         EdgeCase{"TheBuffer", 0, false},
                                         EdgeCase{"TheBufferAndOne", 1, false},
                                         EdgeCase{"ThreeBuffersAndSeven",
                                                  2 * static_cast<long>(kSaveBuffer) + 7, false}),
                       ::testing::Bool(), ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_LastRenamed" : "_Untouched") +
               (std::get<2>(info.param) ? "_InPlace" : "_Replaced");
    });

// A field of about the buffer's size or longer, after other bytes are
// waiting in the buffer: in a wrestler changed after Open (so written from
// its fields, not copied), and in a document built in memory (every record
// written from its fields).
class LongFields : public ::testing::TestWithParam<std::tuple<long, bool /*loaded*/>> {};

TEST_P(LongFields, AreWrittenInTheirPlace) {
    const auto& [offset, loaded] = GetParam();
    const std::string intro(static_cast<size_t>(static_cast<long>(kSaveBuffer) + offset), 'L');
    FederationDocument doc;
    TempDir dir;
    if (loaded) {
        const std::string path = dir.File("long.tbf");
        WriteFile(path, "1\r\n" + kFedLine + "3\r\n" + WrestlerLine("Ann", 900) +
                            WrestlerLine("Bea", 900) + WrestlerLine("Cy", 900) + "0\r\n");
        ASSERT_TRUE(LoadFederationFile(doc, path).ok());
    } else {
        for (const char* name : {"Ann", "Bea", "Cy"}) {
            ASSERT_TRUE(doc.Add<WrestlerRecord>(Renamed({}, name)).ok());
        }
    }
    // The middle one: Ann's bytes (copied or written) wait in the buffer.
    WrestlerRecord bea = doc.Wrestler(2);
    bea.Intro = intro;
    bea.Finisher = intro;  // two long fields in a row
    doc.SetWrestler(2, bea);
    ASSERT_TRUE(doc.Add<TitleRecord>(TitleRecord{intro, "True", "False"}).ok());
    ExpectSavedFromFields(doc);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LongFields,
                         ::testing::Combine(::testing::Values(-1L, 0L, 1L, 3 * 65536L + 5),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             const long offset = std::get<0>(info.param);
                             return std::string(offset < 0    ? "BufferLessOne"
                                                : offset == 0 ? "Buffer"
                                                : offset == 1 ? "BufferAndOne"
                                                              : "ThreeBuffersAndMore") +
                                    (std::get<1>(info.param) ? "_Loaded" : "_BuiltInMemory");
                         });

}  // namespace
}  // namespace tarrowby
