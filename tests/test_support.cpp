#include "test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tarrowby::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarrowby-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string FixturePath(const std::string& name) {
    return std::string(TARROWBY_FIXTURES) + "/" + name;
}

std::string Fixture(const std::string& name) {
    return ReadFile(FixturePath(name));
}

double ScriptedRandom::Draw() {
    ++drawn;
    if (draws.empty()) {
        ADD_FAILURE() << "more random draws than scripted";
        return 0.0;
    }
    double r = draws.front();
    draws.pop_front();
    return r;
}

std::string FixtureIn(const std::string& name, const std::string& folder) {
    std::string bytes = Fixture(name);
    for (size_t at; (at = bytes.find("@DIR@")) != std::string::npos;) {
        bytes.replace(at, 5, folder);
    }
    return bytes;
}

std::string CrLf(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\r\n";
    }
    return out;
}

}  // namespace tarrowby::testing
