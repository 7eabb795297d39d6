// Any bytes either fail to load, or load into a document that saves and
// loads back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/document/federation_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarrowby;
    FederationDocument doc;
    if (!ParseFederationFile(doc, std::string(reinterpret_cast<const char*>(data), size)).ok()) {
        return 0;
    }
    std::string saved;
    if (!FormatFederationFile(doc, saved).ok()) {
        std::abort();  // a loaded document must always be savable
    }
    FederationDocument again;
    if (!ParseFederationFile(again, saved).ok() || again.Feds() != doc.Feds() ||
        again.Wrestlers() != doc.Wrestlers() || again.Titles() != doc.Titles()) {
        std::abort();
    }
    return 0;
}
