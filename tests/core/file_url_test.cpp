#include "core/platform/file_url.h"

#include <gtest/gtest.h>

namespace tarrowby {
namespace {

struct UrlCase {
    const char* name;
    std::string url;
    bool localhost;                   // whether file://localhost/ names this machine
    std::optional<std::string> path;  // nothing: names no file here
    friend void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.name; }
};

class FileUrls : public ::testing::TestWithParam<UrlCase> {};

TEST_P(FileUrls, NameTheirFileOnThisMachineOnly) {
    EXPECT_EQ(FileUrlPath(GetParam().url, GetParam().localhost), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileUrls,
    ::testing::Values(UrlCase{"Plain", "file:///home/al/league.tbf", false, "/home/al/league.tbf"},
                      UrlCase{"Escapes", "file:///home/al/My%20Fed%C3%A9%2Ftbf", false,
                              "/home/al/My Fed\xC3\xA9/tbf"},
                      UrlCase{"BytesNotUtf8", "file:///tmp/bad%FF.tbf", false, "/tmp/bad\xFF.tbf"},
                      UrlCase{"AStrayPercentStays", "file:///a%2/b%zz%41", false, "/a%2/b%zzA"},
                      UrlCase{"SchemeInCapitals", "FILE:///x.tbf", false, "/x.tbf"},
                      UrlCase{"Localhost", "file://localhost/x.tbf", true, "/x.tbf"},
                      UrlCase{"LocalhostInCapitals", "file://LocalHost/x.tbf", true, "/x.tbf"},
                      UrlCase{"LocalhostWhereItDoesNotCount", "file://localhost/x.tbf", false,
                              std::nullopt},
                      UrlCase{"AHostLikeLocalhost", "file://localhostx/x.tbf", true, std::nullopt},
                      UrlCase{"AnotherHost", "file://server/share/x.tbf", true, std::nullopt},
                      UrlCase{"RelativePath", "file://x.tbf", true, std::nullopt},
                      UrlCase{"NoPath", "file://", true, std::nullopt},
                      UrlCase{"EscapedNul", "file:///tmp/x%00y.tbf", true, std::nullopt},
                      UrlCase{"Query", "file:///tmp/x.tbf?y", true, std::nullopt},
                      UrlCase{"Fragment", "file:///tmp/x.tbf#y", true, std::nullopt},
                      UrlCase{"NotAUrl", "/home/al/league.tbf", true, std::nullopt},
                      UrlCase{"AnotherScheme", "http://host/x.tbf", true, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileUrls, AreToldByTheirScheme) {
    EXPECT_TRUE(IsFileUrl("file:///x"));
    EXPECT_TRUE(IsFileUrl("File://x"));
    EXPECT_FALSE(IsFileUrl("file:/x"));
    EXPECT_FALSE(IsFileUrl("./file://x"));
    EXPECT_FALSE(IsFileUrl(""));
}

}  // namespace
}  // namespace tarrowby
