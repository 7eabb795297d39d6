#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/document/federation_document.h"
#include "core/platform/file_system.h"
#include "core/platform/status.h"

namespace tarrowby {

// The federation file: a count line and that many quoted records, three
// times over (federations of 10 fields, wrestlers of 16, titles of 3).

// Writes the whole document to `path`, replacing the file atomically. Refused,
// writing nothing, when a field holds a double quote (the format cannot store
// one) or when the file would be larger than `limit`, kMaxFileBytes (Open
// reads no larger file; tests give a smaller limit). Does not change the
// document. `written`, when given, receives the new file's stamp and digest.
Status SaveFederationFile(const FederationDocument& doc, const std::string& path,
                          FileVersion* written = nullptr, std::uint64_t limit = kMaxFileBytes);

// Why the document cannot be written to any file (a field holding a double
// quote, or more text than `limit` allows); Ok when it can.
Status CheckFederationFields(const FederationDocument& doc, std::uint64_t limit = kMaxFileBytes);

// The file's bytes as SaveFederationFile writes them, or the reason the
// document cannot be written.
Status FormatFederationFile(const FederationDocument& doc, std::string& bytes);

// Reads the whole file. On success the document holds exactly the file's
// records; on failure nothing in the document changes and the reason says
// what went wrong and where. `version`, when given, receives the stamp and
// digest of the file read, and `replacing`, when given, runs once the file
// has been read whole, just before it replaces the document's records (the
// document model announces the replacement there).
//
// A file that an editor saved as UTF-8 text, starting with UTF-8's
// byte-order mark, is read in the 8-bit set when every character it holds
// has a place there (a later Save writes it in that set, without the mark);
// otherwise it is refused with a reason that says so.
Status LoadFederationFile(FederationDocument& doc, const std::string& path,
                          FileVersion* version = nullptr,
                          const std::function<void()>& replacing = {});

// Reads the whole file into `tables` and nothing else; on failure `tables`
// is untouched. `version`, when given, receives the stamp and digest of the
// file read.
Status ReadFederationFile(const std::string& path, FederationTables& tables,
                          FileVersion* version = nullptr);

}  // namespace tarrowby
