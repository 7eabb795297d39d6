// Any bytes, as a federation file opened over a document already loaded:
// either the load fails with a short reason and leaves that document exactly
// as it was, or the loaded document saves to the bytes the writer formats
// (a straight writing of its records) and loads back the same, with no other
// file left beside it; only a field holding a double quote (which the
// format cannot store), or text whose file would be taken for UTF-8 (and so
// read back as other text), is refused, and then nothing is written. A file
// an editor saved as UTF-8 loads as its text in Windows-1252.
//
// A loaded document refers into the file's bytes, so also: every field reads
// as the items do when the file is read straight through; a copy that gets a
// changed field, an added and a removed record holds exactly the records it
// should and leaves the original alone; and New or another Open over it
// leaves nothing of it behind.
//
// An input may stand for a file larger than Save's buffer (large_input.h).
#include <cstdint>
#include <optional>
#include <string>

#include "core/document/federation_file.h"
#include "core/document/field_io.h"
#include "core/platform/cp1252.h"
#include "editor_utf8.h"
#include "large_input.h"
#include "scratch_folder.h"

namespace {

using namespace tarrowby;

// A document as Open would have left it: loaded, then changed.
FederationDocument Earlier() {
    FederationDocument doc;
    WrestlerRecord al;
    al.Name = "Al";
    al.Wins = "3";
    (void)doc.Add<WrestlerRecord>(al);
    (void)doc.Add<TitleRecord>({"World", "True", "False"});
    return doc;
}

template <class Record>
bool AnyQuote(const std::vector<Record>& table) {
    for (const Record& record : table) {
        for (const auto& field : FieldsOf<Record>()) {
            if ((record.*field.member).find('"') != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

bool HoldsDoubleQuote(const FederationDocument& doc) {
    return AnyQuote(doc.Feds()) || AnyQuote(doc.Wrestlers()) || AnyQuote(doc.Titles());
}

bool SameContents(const FederationDocument& a, const FederationDocument& b) {
    return a.Feds() == b.Feds() && a.Wrestlers() == b.Wrestlers() && a.Titles() == b.Titles();
}

// Whether the next block of the text, read item by item from where `reader`
// is, holds exactly the document's records of this kind.
template <class Record>
bool BlockReadsAsLoaded(FieldReader& reader, const FederationDocument& doc) {
    std::string_view item;
    int count = 0;
    if (reader.ReadItem(item) != FieldError::None || !ParseCount(item, count) ||
        count != doc.Count<Record>()) {
        return false;
    }
    for (Position p = 1; p <= count; ++p) {
        for (size_t f = 0; f < FieldsOf<Record>().size(); ++f) {
            if (reader.ReadItem(item) != FieldError::None || item != doc.FieldAt<Record>(p, f)) {
                return false;
            }
        }
    }
    return true;
}

bool ReadsAsLoaded(std::string_view text, const FederationDocument& doc) {
    // A file an editor saved as UTF-8 is read in the 8-bit set.
    std::string converted;
    if (fuzz::TakenForUtf8(text)) {
        std::optional<std::string> eightBit = fuzz::InWindows1252(text);
        if (!eightBit) {
            return false;
        }
        converted = std::move(*eightBit);
        text = converted;
    }
    FieldReader reader(text);
    return BlockReadsAsLoaded<FederationRecord>(reader, doc) &&
           BlockReadsAsLoaded<WrestlerRecord>(reader, doc) &&
           BlockReadsAsLoaded<TitleRecord>(reader, doc);
}

// The document's file, written straight from its records.
template <class Record>
void AddBlock(std::string& bytes, const std::vector<Record>& records) {
    bytes += std::to_string(records.size()) + "\r\n";
    for (const Record& record : records) {
        for (size_t f = 0; f < FieldsOf<Record>().size(); ++f) {
            bytes += f == 0 ? "\"" : "\",\"";
            bytes += record.*FieldsOf<Record>()[f].member;
        }
        bytes += "\"\r\n";
    }
}

std::string Written(const FederationDocument& doc) {
    std::string bytes;
    AddBlock(bytes, doc.Feds());
    AddBlock(bytes, doc.Wrestlers());
    AddBlock(bytes, doc.Titles());
    return bytes;
}

// A copy of the loaded document with the first wrestler renamed, a wrestler
// added and the first title removed, beside the records it should then hold.
struct Edited {
    FederationDocument doc;
    std::vector<WrestlerRecord> wrestlers;
    std::vector<TitleRecord> titles;
};

Edited Edit(const FederationDocument& loaded) {
    Edited edited{loaded, loaded.Wrestlers(), loaded.Titles()};
    if (!edited.wrestlers.empty()) {
        edited.wrestlers.front().Name += " Jr.";
        edited.doc.SetWrestler(1, edited.wrestlers.front());
    }
    WrestlerRecord added;
    added.Name = "Added";
    if (edited.doc.Add<WrestlerRecord>(added).ok()) {
        edited.wrestlers.push_back(added);
    }
    if (!edited.titles.empty()) {
        edited.titles.erase(edited.titles.begin());
        edited.doc.RemoveAt<TitleRecord>(1);
    }
    return edited;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchFolder folder;
    folder.Remove({"saved.tbf"});  // the last input's; the new input replaces its own
    const std::string input = folder.File("input.tbf");
    const std::string bytes = fuzz::FileOf({reinterpret_cast<const char*>(data), size});
    testing::WriteFile(input, bytes);

    // Loaded as File > Open loads it: told just before the document is
    // replaced, and given the stamp of the file read.
    FederationDocument doc = Earlier();
    const FederationDocument before = doc;
    int replacing = 0;
    FileVersion version;
    const Status loaded = LoadFederationFile(doc, input, &version, [&] { ++replacing; });
    if (!loaded.ok()) {
        if (!SameContents(doc, before) || replacing != 0) {
            fuzz::Fail("a failed load changed the document or said it would");
        }
        // Room for the short reason and an excerpt of what it names.
        if (loaded.reason().empty() || loaded.reason().size() > 1200) {
            fuzz::Fail("a failed load's reason is empty or long");
        }
        return 0;
    }
    if (replacing != 1 || std::optional(version.stamp) != StampOf(input)) {
        fuzz::Fail("a load did not say once that it replaces the document, or lost the stamp");
    }
    if (!ReadsAsLoaded(bytes, doc)) {
        fuzz::Fail("a loaded field is not the item read straight through the file");
    }
    const std::vector<WrestlerRecord> loadedWrestlers = doc.Wrestlers();
    const std::vector<TitleRecord> loadedTitles = doc.Titles();
    Edited edited = Edit(doc);
    if (edited.doc.Wrestlers() != edited.wrestlers || edited.doc.Titles() != edited.titles ||
        edited.doc.Feds() != doc.Feds()) {
        fuzz::Fail("a changed, added or removed record is not what the document holds");
    }
    if (doc.Wrestlers() != loadedWrestlers || doc.Titles() != loadedTitles) {
        fuzz::Fail("changing a copy changed the loaded document");
    }

    // A double quote inside an unquoted item loads as it is, and only such
    // a field, or a file that would be taken for UTF-8, stops the document
    // from being saved, with nothing written.
    const bool quoted = HoldsDoubleQuote(doc);
    const bool utf8 = !quoted && fuzz::TakenForUtf8(Written(doc));
    std::string formatted;
    if (FormatFederationFile(doc, formatted).ok() == (quoted || utf8)) {
        fuzz::Fail("formatting does not refuse exactly double quotes and text taken for UTF-8");
    }
    const std::string saved = folder.File("saved.tbf");
    const Status written = SaveFederationFile(doc, saved);
    if (written.ok() == (quoted || utf8)) {
        fuzz::Fail("saving does not refuse exactly double quotes and text taken for UTF-8");
    }
    if (quoted || utf8) {
        if (written.reason().find(quoted ? "holds a double quote" : "would read back as") ==
                std::string::npos ||
            folder.Names() != std::vector<std::string>{"input.tbf"}) {
            fuzz::Fail("a refused save did not say why or left a file");
        }
        return 0;
    }
    if (testing::ReadFile(saved) != formatted || formatted != Written(doc)) {
        fuzz::Fail("the saved bytes are not what the writer formats");
    }
    FederationDocument again;
    if (!LoadFederationFile(again, saved).ok() || !SameContents(again, doc)) {
        fuzz::Fail("a saved document does not load back the same");
    }

    // The edited copy round-trips too (its new name holds no quote; the
    // title it lost may have been what told its file from UTF-8), and Open
    // or New over it leaves nothing of it.
    const std::string copy = folder.File("copy.tbf");
    FederationDocument copyAgain;
    if (fuzz::TakenForUtf8(Written(edited.doc))) {
        if (SaveFederationFile(edited.doc, copy).ok()) {
            fuzz::Fail("a changed document taken for UTF-8 was saved");
        }
    } else if (!SaveFederationFile(edited.doc, copy).ok() ||
               !LoadFederationFile(copyAgain, copy).ok() || !SameContents(copyAgain, edited.doc)) {
        fuzz::Fail("a changed document does not save and load back the same");
    }
    folder.Remove({"copy.tbf"});
    if (!LoadFederationFile(edited.doc, saved).ok() || !SameContents(edited.doc, doc)) {
        fuzz::Fail("an Open over a changed document does not hold just the file");
    }
    edited.doc.ResetDocument();
    if (!SameContents(edited.doc, FederationDocument())) {
        fuzz::Fail("New over a loaded document does not give the start-up document");
    }
    if (folder.Names() != std::vector<std::string>{"input.tbf", "saved.tbf"}) {
        fuzz::Fail("a save left another file in the folder");
    }
    return 0;
}
