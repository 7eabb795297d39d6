// A program of its own, started afresh for every measurement, so the first
// Save after an Open runs on memory never touched before, as a user's does:
//
//   save_probe save FILE   opens the file as File > Open reads it, then
//                          saves it over itself three times
//   save_probe bare FILE   reads the file's bytes, then writes them over it
//                          three times with a bare write + fsync + rename
//
// It prints "ms1", "ms2" and "ms3", the time of each write, and "rss_open"
// and "rss_saved", resident memory in bytes before the first and after the
// third.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "bare_replace.h"
#include "core/document/federation_file.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 || (std::strcmp(argv[1], "save") != 0 && std::strcmp(argv[1], "bare") != 0)) {
        std::fprintf(stderr, "usage: save_probe save|bare FILE\n");
        return 2;
    }
    const std::string path = argv[2];
    const bool bare = std::strcmp(argv[1], "bare") == 0;
    tarrowby::FederationDocument doc;
    std::string bytes;
    if (bare) {
        std::ifstream in(path, std::ios::binary);
        in.seekg(0, std::ios::end);
        bytes.resize(static_cast<size_t>(in.tellg()));
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    } else if (!tarrowby::LoadFederationFile(doc, path).ok()) {
        return 1;
    }
    const std::string folder = path.substr(0, path.find_last_of('/'));
    const double rssOpen = tarrowby::bench::ResidentBytes();
    for (int k = 1; k <= 3; ++k) {
        const auto start = Clock::now();
        const bool written = bare ? tarrowby::bench::BareReplace(folder, path, bytes)
                                  : tarrowby::SaveFederationFile(doc, path).ok();
        if (!written) {
            return 1;
        }
        std::printf("ms%d %.3f\n", k, MillisecondsSince(start));
    }
    std::printf("rss_open %.0f\nrss_saved %.0f\n", rssOpen, tarrowby::bench::ResidentBytes());
    return 0;
}
