// The numbers of a trajectory file's lines, N to a line; lines that do not
// hold N numbers (a header, a blank line) are skipped.
#pragma once

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

template <int N>
std::vector<std::array<double, N>> ReadDataLines(const std::string& text) {
    std::vector<std::array<double, N>> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::array<double, N> d{};
        bool ok = true;
        for (double& v : d) ok = ok && bool(ls >> v);
        if (ok) out.push_back(d);
    }
    return out;
}

}  // namespace testsupport
