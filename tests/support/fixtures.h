// Fixtures recorded from a program's output: a file's bytes or a rendered
// page's pixels (as digests) compared with what tests/fixtures holds. With
// ORV_RECORD_FIXTURES=1 in the environment the fixture is written instead.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/files.h"

namespace testsupport {

inline std::string FixturePath(const std::string& name) {
    return std::string(ORV_FIXTURE_DIR) + "/" + name;
}

inline bool RecordingFixtures() {
    const char* v = std::getenv("ORV_RECORD_FIXTURES");
    return v && std::string(v) == "1";
}

// The bytes against the fixture file of that name.
inline void ExpectFixtureBytes(const std::string& name, const std::string& bytes) {
    const std::string path = FixturePath(name);
    if (RecordingFixtures()) {
        std::ofstream(path, std::ios::binary) << bytes;
        return;
    }
    const std::string want = ReadBytes(path);
    ASSERT_FALSE(want.empty()) << "no fixture " << path;
    EXPECT_EQ(bytes.size(), want.size()) << name;
    EXPECT_TRUE(bytes == want) << name << " differs from its fixture";
}

// A file's length and the SHA-256 of its bytes, one line.
inline std::string BytesDigest(const std::string& bytes) {
    return std::to_string(bytes.size()) + " " +
           QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())),
                                    QCryptographicHash::Sha256)
               .toHex()
               .toStdString() +
           "\n";
}

// A page's size and the SHA-256 of its pixels (as 32-bit RGB), one line.
inline std::string ImageDigest(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (int y = 0; y < rgb.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)),
                                 rgb.width() * 4));
    return std::to_string(rgb.width()) + "x" + std::to_string(rgb.height()) + " " +
           h.result().toHex().toStdString() + "\n";
}

}  // namespace testsupport
