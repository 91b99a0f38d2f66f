// Numbers, texts and data-file helpers shared by every program.
// No Qt here: the modules link this without the window layer.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <random>
#include <signal.h>
#include <string>
#include <vector>

namespace tk {

using Integer = std::int16_t;  // 16-bit signed
using Long = std::int32_t;     // 32-bit signed
using Single = float;
using Flag = std::int16_t;     // -1 true, 0 false where a file or display shows it

// Whether a Single holds the value: false beyond its range (it would
// overflow) and for NaN.
bool FitsSingle(double v);

inline constexpr double Pi = 3.14159265358979;

// ---- rounding and integer arithmetic -------------------------------------

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Values beyond the type's range are clamped to it; NaN gives 0.
Integer CInt(double x);
Long CLng(double x);
// Round half to even into a double (no range limit).
double RoundHalfEven(double x);
// Integer division truncating toward zero; division by zero gives 0.
Long IDiv(Long a, Long b);

// ---- the locale -----------------------------------------------------------

// The decimal sign the program's displays use. Set once at start-up from the
// system (SetLocaleFromSystem) or by a test; example files always use '.'.
void SetDecimalSign(char sign);
char DecimalSign();
void SetLocaleFromSystem();

// Start-up test: 1.2 formatted with "#.#" under the locale does not read back
// as 1.2 with Val (true for a comma locale).
bool DecimalSignTest();

// ---- formatting -----------------------------------------------------------

// Formats with a pattern of '#' (optional digit), '0' (required digit) and
// one '.' (the locale's decimal sign in the output), e.g. "###0.0#",
// "#0.0####", "####0", "0.00", "#.#". Rounds half away from zero on the
// decimal text; a value that shows as zero shows without a minus sign.
// The count of '0' before the point is the least number of integer digits
// (0.5 in "#.#" is ".5", in "0.0#" "0.5"); after the point '0' digits are
// always shown and '#' digits only when not trailing zeros. The point stays
// when every fraction digit is dropped (2 in "#.#" is "2."). A pattern with
// "E+00"/"E-00" gives the exponent form (one integer digit).
std::string Format(double value, const std::string& pattern);

// Str of a Single or Double: leading blank for non-negatives, no leading
// zero (" .5", "-.5", " 1"), 7 (Single) or 15 (Double) significant digits,
// E form ("1E+20", " 1.5E-07") outside the fixed range. Always '.'.
// The digits are the value rounded to 7 / 15 significant digits, trailing
// zeros dropped. Fixed form for decimal exponents -4 .. 6 (Single) or
// -4 .. 14 (Double): " .0001", " 1234567", " 123456789012345"; E form
// outside: " 1E-05", " 1E+07" (Single), " 1E+15" (Double); the exponent
// has a sign and at least two digits. Zero (also -0) is " 0".
std::string StrSingle(float value);
std::string StrDouble(double value);

// ---- reading numbers ------------------------------------------------------

// Locale-free prefix reader: skips blanks, reads the longest number prefix
// ("2x" -> 2, "abc" -> 0, "-.5e1" -> -5, "&H10" -> 16). Always '.'.
// Blanks, tabs and line feeds inside the number are skipped ("1 2" -> 12);
// the exponent may be written E or D; "&H"/"&O" up to four hex digits
// read as an Integer ("&HFFFF" -> -1), longer ones as a Long.
double Val(const std::string& text);

// Locale-aware reader of a text box's text: accepts the locale's decimal
// sign (and '.' too when the locale's sign is ','). Returns nullopt for a
// text that is not a number (empty, "-", "1,2,3").
std::optional<double> ParseLocaleNumber(const std::string& text);

// ---- data files -----------------------------------------------------------

// Print-zone writer (14-column zones), the way a data file's lines are
// written: Item() starts the next zone (at least one blank after the
// previous text; the first item of a line at column 0), Text() appends
// with no spacing, Quoted() appends the text between double quotes,
// EndLine() writes CRLF. Columns count characters of the UTF-8 text.
class ZoneWriter {
public:
    explicit ZoneWriter(std::ostream& out) : out_(out) {}
    ZoneWriter& Item(const std::string& text);   // "print a, b" separator
    ZoneWriter& Text(const std::string& text);   // "print a; b" separator
    ZoneWriter& Quoted(const std::string& text); // "..." as the Write# form
    void EndLine();
    int Column() const { return column_; }
private:
    std::ostream& out_;
    int column_ = 0;
    bool started_ = false;
};

// Reader of comma/blank-delimited items (the Input# form): a quoted string
// ends at the next quote; an unquoted item ends at a comma or line end.
// Numbers read with Val (always '.'). Leading blanks and empty lines before
// an item are skipped; lines end with CRLF or LF. A number item ends at a
// blank too; NextNumber gives nullopt at the end of the file or for an item
// that is not a number as a whole (use AtEnd to tell them apart); an empty
// item (",,") reads as 0. NextInteger rounds half to even.
class ItemReader {
public:
    explicit ItemReader(std::istream& in) : in_(in) {}
    // Next item as text; nullopt at end of file.
    std::optional<std::string> Next();
    std::optional<double> NextNumber();
    std::optional<long> NextInteger();
    bool AtEnd();
private:
    std::istream& in_;
};

// Reads a whole regular file as text: UTF-8, or Windows-1252 where the bytes
// are not valid UTF-8. nullopt when it cannot be read, with error (when
// given) set to the errno value: EISDIR for a folder, ENODEV for a device,
// pipe or socket (never waited for), EACCES for a file nobody may read
// (also for the superuser); 0 on success.
std::optional<std::string> ReadTextFile(const std::string& path, int* error = nullptr);
// The text of a file's bytes as ReadTextFile gives it (a UTF-8 byte-order
// mark dropped, Windows-1252 converted).
std::string DecodeFileText(std::string bytes);

// The first maxBytes bytes of a UTF-8 text or fewer, never ending inside
// a character.
std::string CutUtf8(const std::string& text, size_t maxBytes);

// Writes text to path through a temporary file in the same folder that is
// renamed over the target, so a failed write leaves the old file intact; an
// existing file that may not be written is refused, not replaced. Returns an
// error text ("Path not found", "Permission denied", "Disk full", ...), or
// empty on success; errorNumber, when given, gets the matching classic
// error number (FileErrorNumber) or 0. A file-size limit makes it
// fail with "File too large"; the temporary file never outlives a failure.
std::string WriteFileAtomically(const std::string& path, const std::string& content,
                                int* errorNumber = nullptr);

// While alive, a write beyond the process's file-size limit fails with
// EFBIG instead of ending the program by SIGXFSZ; the signal's old handling
// comes back after.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored();
    ~FileSizeSignalIgnored();
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;
private:
    struct sigaction old_ {};
};

// A file replaced whole: the new content goes to a temporary file beside
// the target, which is renamed over it when complete.
struct ReplacementFile {
    std::string target;  // the file replaced (a link followed to the file it names)
    std::string temp;    // the temporary file, open on fd
    int fd = -1;
};

// Starts a replacement of path: refuses a folder (EISDIR) and, with
// writableOnly, an existing file that may not be written (EACCES; a file
// without any write permission counts as such even for the superuser);
// creates an empty temporary file in the target's folder with the old
// file's permissions, or the usual ones. The temporary name is hidden and
// stays within the folder's name length limit, also for the longest names.
// Returns 0, or the errno value of the failure with nothing created.
int CreateReplacementFile(const std::string& path, ReplacementFile& out,
                          bool writableOnly = false);

// The error text of an errno value from a file operation, as
// WriteFileAtomically gives it (EISDIR: "Path is a folder, not a file";
// ENODEV, a device or pipe: "Path/File access error").
std::string FileErrorText(int err);
// The classic error number of an errno value from a file operation: 76
// (path not found), 70 (permission denied), 61 (disk full), 75 for others.
int FileErrorNumber(int err);

// Canonical form of a path for comparisons (absolute, symlinks resolved
// where the file exists).
std::string CanonicalPath(const std::string& path);

// ---- random numbers -------------------------------------------------------

// Seeded source in [0, 1), so a star field is the same at each start.
class Rnd {
public:
    explicit Rnd(std::uint32_t seed = 1) : gen_(seed) {}
    float Next();
    void Seed(std::uint32_t seed) { gen_.seed(seed); }
private:
    std::minstd_rand gen_;
};

}  // namespace tk
