/*
 * Runs a probe as a child process and turns its standard output into named numbers, and writes the
 * federation files that probes can open. RunProbe keeps a strict order: build argv, route the
 * child's output into a pipe, spawn, drain the pipe, then reap the child and parse. Failures are
 * thrown, so figures from a probe that exited with an error don't reach the caller.
 */
#include "fresh_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "core/document/federation_file.h"
#include "realistic.h"

extern char** environ;

namespace tarrowby::bench {

Figures RunProbe(const std::string& probe, const std::vector<std::string>& arguments,
                 std::chrono::steady_clock::time_point* started) {
    std::vector<std::string> copies = arguments;
    copies.insert(copies.begin(), probe);
    std::vector<char*> argv;
    // Pointers are taken only once copies is complete, since a later insertion could move the
    // strings and leave argv dangling.
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) {
        throw std::runtime_error("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Qt's notes about the offscreen platform are not the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (started) {
        *started = std::chrono::steady_clock::now();
    }
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t got = 0;
    // The read reaches end of file only because the parent closed its own write end. Draining
    // before waitpid keeps a child with much output from blocking on a full pipe.
    while ((got = ::read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    // If the spawn failed, the short circuit skips waitpid, as there is no child to reap.
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the probe failed: " + probe + " " + arguments.front());
    }
    Figures figures;
    std::istringstream lines(text);
    std::string name;
    double value = 0;
    while (lines >> name >> value) {
        figures[name] = value;
    }
    return figures;
}

FederationFile::FederationFile(int count) : path(folder.File("federation.tbf")) {
    if (!SaveFederationFile(RealisticFederation(count), path).ok()) {
        throw std::runtime_error("cannot write the federation");
    }
    bytes = static_cast<double>(std::filesystem::file_size(path));
}

}  // namespace tarrowby::bench
