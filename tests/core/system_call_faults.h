#pragma once

// Stand-ins for the system calls a save makes (pwrite, ftruncate, fsync,
// rename, linkat), defined in the test program so that they come before the
// system library's for all the code linked into it. Each does what the
// system's does, unless a planned fault says otherwise.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tarrowby::testing {

enum class Call { Write, Truncate, Flush, Rename, Link };

// A failure planned: the call, on the file or folder of that path (or, for
// a path ending in "*", of any path it begins), fails with `error`: the
// first `times` such calls (a write first writes `partly` bytes of its own),
// or every one with a `times` of -1. `after`, when given, runs instead once
// the first such call has been made for real.
struct Fault {
    Call call;
    std::string path;
    int error = 0;
    int times = 1;
    size_t partly = 0;
    std::function<void()> after;
    int seen = 0;
};

// The faults planned now; a test clears them when it is done.
extern std::vector<Fault> faults;

}  // namespace tarrowby::testing
