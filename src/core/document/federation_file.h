#pragma once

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
// one). Does not change the document. `written`, when given, receives the
// new file's stamp.
Status SaveFederationFile(const FederationDocument& doc, const std::string& path,
                          FileStamp* written = nullptr);

// Why the document cannot be written to any file (a field holding a double
// quote); Ok when it can.
Status CheckFederationFields(const FederationDocument& doc);

// The file's bytes as SaveFederationFile writes them, or the reason the
// document cannot be written.
Status FormatFederationFile(const FederationDocument& doc, std::string& bytes);

// Reads the whole file. On success the document holds exactly the file's
// records; on failure nothing in the document changes and the reason says
// what went wrong and where. `stamp`, when given, receives the stamp of the
// file read, and `replacing`, when given, runs once the file has been read
// whole, just before it replaces the document's records.
Status LoadFederationFile(FederationDocument& doc, const std::string& path,
                          FileStamp* stamp = nullptr, const std::function<void()>& replacing = {});

// Reads the whole file into `tables` and nothing else; on failure `tables`
// is untouched. `stamp`, when given, receives the stamp of the file read.
Status ReadFederationFile(const std::string& path, FederationTables& tables,
                          FileStamp* stamp = nullptr);

// The same as LoadFederationFile, from bytes already in memory.
Status ParseFederationFile(FederationDocument& doc, std::string_view bytes);

}  // namespace tarrowby
