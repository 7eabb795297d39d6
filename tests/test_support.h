#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/document/federation_document.h"
#include "core/platform/random_source.h"
#include "scratch_files.h"

namespace tarrowby::testing {

std::string Fixture(const std::string& name);  // the fixture's bytes
std::string FixturePath(const std::string& name);
// The fixture's bytes with every "@DIR@" replaced by `folder`.
std::string FixtureIn(const std::string& name, const std::string& folder);

// Runs `check` as a user the permission bits bind and gives back what it
// returned (empty for success). As root, which ignores permission bits, it
// runs in a child process that has become the user "nobody"; otherwise it
// simply runs. Hand the folder the check works in to `folder`, so that user
// may work there.
std::string RunUnprivileged(const std::string& folder, const std::function<std::string()>& check);

// Runs `check` in a child process and gives back what it returned (empty
// for success): for checks that change what the process may do (limits,
// its user).
std::string RunInChild(const std::function<std::string()>& check);

// Runs `check` in a child process that has become the user "nobody", with
// the files as they are (nothing is handed to nobody) and a fresh folder of
// nobody's own as $XDG_DATA_HOME. Only root can; for anyone else it gives
// "not root".
std::string RunAsNobody(const std::function<std::string()>& check);

// How many entries the folder holds (0 when there is no such folder).
size_t EntriesIn(const std::string& folder);

// How many copies in-place saves keep now (see unfinished_save.h).
size_t KeptCopies();

// Gives the draws it was handed, in order; a draw beyond them fails the test.
class ScriptedRandom : public RandomSource {
  public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::deque<double> d) : draws(std::move(d)) {}
    double Draw() override;

    std::deque<double> draws;
    int drawn = 0;
};

// Sets one field of the record at p, as an editor's Ok would.
void SetField(FederationDocument& doc, Position p, std::string WrestlerRecord::*member,
              std::string value);
void SetField(FederationDocument& doc, Position p, std::string TitleRecord::*member,
              std::string value);
void SetField(FederationDocument& doc, Position p, std::string FederationRecord::*member,
              std::string value);

// Loads a federation file holding `bytes` into `doc` as Open reads it,
// through a file in a scratch folder.
Status LoadFederationText(FederationDocument& doc, const std::string& bytes);

// Joins lines with CR LF after each.
std::string CrLf(std::initializer_list<std::string> lines);

}  // namespace tarrowby::testing
