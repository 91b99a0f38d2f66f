// The built library: exactly the two entry points in its dynamic symbol
// table, and no Qt among what it loads.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The output of a command; the test fails when it does not run cleanly.
std::string Output(const std::string& command) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (p == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return out;
    }
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    EXPECT_EQ(pclose(p), 0) << command << ":\n" << out;
    return out;
}

TEST(WinhiderLibrary, ExportsExactlyTheTwoEntryPoints) {
    std::map<std::string, std::string> symbols;  // name -> nm type letter
    std::istringstream lines(Output("nm -D --defined-only '" WINHIDER_SO "'"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string x; fields >> x;) f.push_back(x);
        if (f.size() >= 2) symbols[f.back()] = f[f.size() - 2];
    }
    const std::map<std::string, std::string> expected = {{"HideWindos", "T"}, {"ShowOpenWindos", "T"}};
    EXPECT_EQ(symbols, expected);
}

TEST(WinhiderLibrary, LoadsXlibAndNoQt) {
    std::string dynamic = Output("readelf -d '" WINHIDER_SO "'");
    EXPECT_NE(dynamic.find("[libX11.so"), std::string::npos) << dynamic;
    EXPECT_EQ(dynamic.find("Qt"), std::string::npos) << dynamic;
}

}  // namespace
