// Any bytes, as a federation file opened over a document already loaded:
// either the load fails with a short reason and leaves that document exactly
// as it was, or the loaded document saves to the bytes the writer formats
// and loads back the same, with no other file left beside it.
#include <cstdint>
#include <string>

#include "core/document/federation_file.h"
#include "scratch_folder.h"

namespace {

using namespace tarrowby;

// A document as Open would have left it: loaded, then changed.
FederationDocument Earlier() {
    FederationDocument doc;
    WrestlerRecord al;
    al.Name = "Al";
    al.Wins = "3";
    (void)doc.AddWrestler(al);
    (void)doc.AddTitle({"World", "True", "False"});
    doc.FedPath = "/earlier/league.tbf";
    doc.Modified = true;
    return doc;
}

bool SameContents(const FederationDocument& a, const FederationDocument& b) {
    return a.Feds() == b.Feds() && a.Wrestlers() == b.Wrestlers() && a.Titles() == b.Titles();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchFolder folder;
    folder.Remove({"saved.tbf"});  // the last input's; the new input replaces its own
    const std::string input = folder.File("input.tbf");
    testing::WriteFile(input, std::string(reinterpret_cast<const char*>(data), size));

    FederationDocument doc = Earlier();
    const FederationDocument before = doc;
    const Status loaded = LoadFederationFile(doc, input);
    if (!loaded.ok()) {
        if (!SameContents(doc, before) || doc.FedPath != before.FedPath ||
            doc.Modified != before.Modified) {
            fuzz::Fail("a failed load changed the document");
        }
        if (loaded.reason().empty() || loaded.reason().size() > 200) {
            fuzz::Fail("a failed load's reason is empty or long");
        }
        return 0;
    }
    if (doc.FedPath != input || doc.Modified) {
        fuzz::Fail("a load did not set the path or clear Modified");
    }

    std::string formatted;
    if (!FormatFederationFile(doc, formatted).ok()) {
        fuzz::Fail("a loaded document cannot be formatted");
    }
    const std::string saved = folder.File("saved.tbf");
    if (!SaveFederationFile(doc, saved).ok()) {
        fuzz::Fail("a loaded document cannot be saved");
    }
    if (testing::ReadFile(saved) != formatted) {
        fuzz::Fail("the saved bytes are not what the writer formats");
    }
    FederationDocument again;
    if (!LoadFederationFile(again, saved).ok() || !SameContents(again, doc)) {
        fuzz::Fail("a saved document does not load back the same");
    }
    if (folder.Names() != std::vector<std::string>{"input.tbf", "saved.tbf"}) {
        fuzz::Fail("a save left another file in the folder");
    }
    return 0;
}
