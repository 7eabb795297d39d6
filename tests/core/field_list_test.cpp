// Each record's fields are listed once (records.h); everything that handles
// fields walks that list. These tests walk it too, so a field added,
// dropped or moved in one place and not in another fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/document/federation_file.h"
#include "core/document/field_io.h"
#include "test_support.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::ReadFile;
using ::tarrowby::testing::TempDir;

template <class Record>
void ExpectEachFieldOnce() {
    std::vector<std::string Record::*> members;
    std::set<std::string> names;
    std::set<std::string> controls;
    for (const FieldDef<Record>& field : FieldsOf<Record>()) {
        EXPECT_EQ(std::find(members.begin(), members.end(), field.member), members.end())
            << field.name;
        members.push_back(field.member);
        EXPECT_TRUE(names.insert(field.name).second) << field.name;
        EXPECT_NE(std::string(field.label), "") << field.name;
        if (field.kind != FieldControl::Value) {
            EXPECT_TRUE(controls.insert(field.control).second) << field.control;
        }
    }
    // Every text member of the record is in the list (records.h checks the
    // same at compile time).
    EXPECT_EQ(members.size() * sizeof(std::string), sizeof(Record));
}

TEST(FieldLists, NameEachFieldAndControlOnce) {
    ExpectEachFieldOnce<FederationRecord>();
    ExpectEachFieldOnce<WrestlerRecord>();
    ExpectEachFieldOnce<TitleRecord>();
}

// A record whose every field holds its own text: "Name#0", "Town#1", ...
template <class Record>
Record Distinct() {
    Record record;
    int i = 0;
    for (const FieldDef<Record>& field : FieldsOf<Record>()) {
        record.*field.member = std::string(field.name) + "#" + std::to_string(i++);
    }
    return record;
}

// The items of one line of a file, as the reader gives them.
std::vector<std::string> ItemsOfLine(const std::string& bytes, int line) {
    size_t start = 0;
    for (int l = 1; l < line; ++l) {
        start = bytes.find("\r\n", start) + 2;
    }
    const std::string text = bytes.substr(start, bytes.find("\r\n", start) - start);
    FieldReader reader(text);
    std::vector<std::string> items;
    std::string_view item;
    while (!reader.AtEnd() && reader.ReadItem(item) == FieldError::None) {
        items.emplace_back(item);
    }
    return items;
}

template <class Record>
std::vector<std::string> InListOrder(const Record& record) {
    std::vector<std::string> values;
    for (const FieldDef<Record>& field : FieldsOf<Record>()) {
        values.push_back(record.*field.member);
    }
    return values;
}

// The writer puts each field where the list puts it, and the reader gives
// each back to its own member.
TEST(FieldLists, TheFileHoldsEachFieldWhereTheListPutsIt) {
    FederationDocument doc;
    doc.SetFed(1, Distinct<FederationRecord>());
    ASSERT_TRUE(doc.Add<WrestlerRecord>(Distinct<WrestlerRecord>()).ok());
    ASSERT_TRUE(doc.Add<TitleRecord>(Distinct<TitleRecord>()).ok());
    TempDir dir;
    ASSERT_TRUE(SaveFederationFile(doc, dir.File("fed.tbf")).ok());
    const std::string bytes = ReadFile(dir.File("fed.tbf"));
    EXPECT_EQ(ItemsOfLine(bytes, 2), InListOrder(Distinct<FederationRecord>()));
    EXPECT_EQ(ItemsOfLine(bytes, 4), InListOrder(Distinct<WrestlerRecord>()));
    EXPECT_EQ(ItemsOfLine(bytes, 6), InListOrder(Distinct<TitleRecord>()));

    FederationDocument loaded;
    ASSERT_TRUE(LoadFederationFile(loaded, dir.File("fed.tbf")).ok());
    EXPECT_EQ(loaded.Fed(1), Distinct<FederationRecord>());
    EXPECT_EQ(loaded.Wrestler(1), Distinct<WrestlerRecord>());
    EXPECT_EQ(loaded.Title(1), Distinct<TitleRecord>());
}

// An edit of any one field, merged over a record changed meanwhile in every
// other field, changes that field and no other.
template <class Record>
void ExpectMergeFieldByField() {
    const Record opened;
    Record current;
    for (const FieldDef<Record>& field : FieldsOf<Record>()) {
        current.*field.member = "meanwhile";
    }
    for (const FieldDef<Record>& edited : FieldsOf<Record>()) {
        Record typed = opened;
        typed.*edited.member = "typed";
        const Record merged = MergeEdit(current, opened, typed);
        for (const FieldDef<Record>& field : FieldsOf<Record>()) {
            EXPECT_EQ(merged.*field.member, &field == &edited ? "typed" : "meanwhile")
                << "editing " << edited.name << ", field " << field.name;
        }
    }
}

TEST(FieldLists, MergeTakesEachFieldFromTheEditOrTheRecordAsItIsNow) {
    ExpectMergeFieldByField<FederationRecord>();
    ExpectMergeFieldByField<WrestlerRecord>();
    ExpectMergeFieldByField<TitleRecord>();
}

}  // namespace
}  // namespace tarrowby
