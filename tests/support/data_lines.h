// The numbers of a trajectory file's lines, N to a line; lines that do not
// hold N numbers (a header, a blank line) are skipped.
#pragma once

#include <array>
#include <tuple>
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

// The same lines as a test's own record of N numbers (an aggregate, in order).
template <class Line, int N>
std::vector<Line> ReadDataLinesAs(const std::string& text) {
    std::vector<Line> out;
    for (const auto& d : ReadDataLines<N>(text))
        out.push_back(std::apply([](auto... v) { return Line{v...}; }, d));
    return out;
}

}  // namespace testsupport
