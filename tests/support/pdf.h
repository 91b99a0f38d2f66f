// Reading a printed PDF back with poppler-utils (pdfinfo, pdftotext,
// pdftoppm). A missing tool gives an empty text, -1 pages or a null image.
#pragma once

#include <QImage>
#include <QString>
#include <cstdio>
#include <regex>
#include <string>

namespace testsupport {

// Standard output of a shell command; its errors are dropped.
inline std::string Shell(const std::string& cmd) {
    std::string out;
    FILE* f = popen((cmd + " 2>/dev/null").c_str(), "r");
    if (!f) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    pclose(f);
    return out;
}

inline int PdfPages(const std::string& path) {
    std::smatch m;
    const std::string info = Shell("pdfinfo '" + path + "'");
    static const std::regex re("Pages:\\s+(\\d+)");
    return std::regex_search(info, m, re) ? std::stoi(m[1]) : -1;
}

// The text of every page, laid out as printed.
inline std::string PdfText(const std::string& path) {
    return Shell("pdftotext -layout '" + path + "' -");
}

// Page 1 at dpi dots per inch. Written to dir/page.png.
inline QImage Render(const std::string& pdf, const std::string& dir, int dpi) {
    Shell("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile '" + pdf + "' '" + dir +
          "/page'");
    return QImage(QString::fromStdString(dir + "/page.png"));
}

// Page 1 at 72 dpi: one pixel per point.
inline QImage Render72(const std::string& pdf, const std::string& dir) {
    return Render(pdf, dir, 72);
}

}  // namespace testsupport
