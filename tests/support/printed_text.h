// What a printed sheet says, read back from its PDF.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <regex>
#include <string>

#include "tests/support/pdf.h"

namespace testsupport {

// The sheet's text with runs of spaces folded to one.
inline std::string PdfSpacedText(const std::string& pdf) {
    return std::regex_replace(PdfText(pdf), std::regex(" +"), " ");
}

// Every piece stands in the sheet's text.
inline void ExpectPrinted(const std::string& pdf, std::initializer_list<const char*> pieces) {
    const std::string text = PdfSpacedText(pdf);
    for (const char* piece : pieces)
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
}

}  // namespace testsupport
