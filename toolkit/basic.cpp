/*
 * Gives the toolkit Basic-style numbers, text and files: rounding, formatting, lenient number
 * reading, item-by-item data files and whole-file reading and writing. Numbers go out through
 * std::to_chars and come in through a strtod fixed to the "C" locale, so the process locale has no
 * influence; Format and ParseLocaleNumber apply a shared decimal sign instead. ItemReader walks a
 * stream with small skip and eat helpers and hands number text to the same parser as Val. Files
 * are read whole and turned into UTF-8; writing fills a temporary file beside the target, which
 * then takes over its name.
 */
#include "toolkit/basic.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <locale.h>
#include <sstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {

namespace {

// Applied by Format and ParseLocaleNumber. StrSingle, StrDouble and Val use a point whatever it
// is.
char g_decimalSign = '.';

// The "C" locale for strtod, whatever the process locale is.
locale_t CLocale() {
    // Built on the first call and kept for the rest of the run, as later calls hand out the same
    // handle.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

double StrtodC(const std::string& s) {
    // Reports no error: a number beyond the range of a double, such as "1e999", comes back as
    // infinity.
    return strtod_l(s.c_str(), nullptr, CLocale());
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Adds one unit in the last place of a string of decimal digits; returns
// true when the carry ran out of the front (the string then is "1000...").
bool IncrementDigits(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    // Reached when each digit was a nine: "999" has become "000" and now turns into "1000".
    // Callers have to allow for the extra digit.
    digits.insert(digits.begin(), '1');
    return true;
}

// Fixed text of a non-negative finite value with `places` decimals, rounded
// half away from zero on its exact decimal expansion. Returns the integer
// digits (at least "0") and the fraction digits (exactly `places`).
void FixedDigits(double x, int places, std::string& intDigits, std::string& fracDigits) {
    std::string text;
    auto render = [&](int precision) {
        // The largest double has 309 digits before the point, so 330 bytes beyond the precision
        // hold them and the point.
        text.assign(static_cast<size_t>(precision) + 330, '\0');
        auto res = std::to_chars(text.data(), text.data() + text.size(), x,
                                 std::chars_format::fixed, precision);
        text.resize(static_cast<size_t>(res.ptr - text.data()));
    };
    // Enough digits to decide the rounding unless the tail reads as an exact
    // half, which may itself be rounded: then use the exact expansion (a
    // double has at most 1074 fraction digits).
    const int extra = 30;
    render(places + extra);
    auto split = [&](std::string& ip, std::string& fp) {
        size_t dot = text.find('.');
        ip = text.substr(0, dot);
        fp = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    };
    std::string ip, fp;
    split(ip, fp);
    // The tail beyond the wanted places decides the rounding. For 0.125 at two places it reads
    // "5000...", so the value is rendered again in full; it is still an exact half and goes up to
    // 0.13. A value a hair below a half would then show "4999..." and go down.
    std::string tail = fp.substr(static_cast<size_t>(places));
    if (!tail.empty() && tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos) {
        render(1100);
        split(ip, fp);
        tail = fp.substr(static_cast<size_t>(places));
    }
    // Integer and fraction digits are joined so a carry can cross the point: 9.96 at one place
    // gives "99" with a tail starting in 6, the increment makes "100", and cutting one digit off
    // the end leaves "10" and "0".
    std::string digits = ip + fp.substr(0, static_cast<size_t>(places));
    if (!tail.empty() && tail[0] >= '5') IncrementDigits(digits);
    intDigits = digits.substr(0, digits.size() - static_cast<size_t>(places));
    fracDigits = digits.substr(digits.size() - static_cast<size_t>(places));
    if (intDigits.empty()) intDigits = "0";
}

// Scientific digits of a positive finite value: `count` significant digits
// rounded half away from zero, and the decimal exponent of the first.
void ScientificDigits(double x, int count, std::string& digits, int& exponent) {
    std::string text;
    auto render = [&](int precision) {
        text.assign(static_cast<size_t>(precision) + 40, '\0');
        auto res = std::to_chars(text.data(), text.data() + text.size(), x,
                                 std::chars_format::scientific, precision);
        text.resize(static_cast<size_t>(res.ptr - text.data()));
    };
    auto parse = [&](std::string& all, int& e) {
        size_t epos = text.find('e');
        all.clear();
        for (size_t i = 0; i < epos; ++i)
            if (text[i] != '.') all += text[i];
        e = std::atoi(text.c_str() + epos + 1);
    };
    // One digit stands before the point, so count - 1 decimals give count digits. The 30 more form
    // the tail, which is therefore never empty.
    render(count - 1 + 30);
    std::string all;
    parse(all, exponent);
    std::string tail = all.substr(static_cast<size_t>(count));
    if (tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos) {
        render(1100);
        parse(all, exponent);
        tail = all.substr(static_cast<size_t>(count));
    }
    digits = all.substr(0, static_cast<size_t>(count));
    // With three digits 9.996 gives "999" and a tail that rounds up to "1000". The last zero is
    // dropped and the exponent raised, which leaves "100" and exponent 1, that is 1.00E+1.
    if (tail[0] >= '5' && IncrementDigits(digits)) {
        digits.pop_back();
        ++exponent;
    }
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

template <class T>
T RoundClamp(double x) {
    if (std::isnan(x)) return 0;
    double r = std::nearbyint(x);  // default rounding mode: half to even
    // The limits are tested before the cast, since converting an out-of-range double to an integer
    // is undefined. Infinities end at the limits too; NaN, which would fail both tests, has
    // already become 0.
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

}  // namespace

// ---- rounding and integer arithmetic -------------------------------------

bool FitsSingle(double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); }

Integer CInt(double x) { return RoundClamp<Integer>(x); }
Long CLng(double x) { return RoundClamp<Long>(x); }

// Breaks ties itself, so the floating-point rounding mode doesn't decide them. For -2.5 floor
// gives -3 and a remainder of 0.5; -3 is odd, so one is added and the result is -2.
double RoundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    double r = std::floor(x);
    double d = x - r;
    if (d > 0.5 || (d == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return r;
}

// Truncates toward zero and also answers where plain division is undefined: a zero divisor yields
// 0, and the lowest Long divided by -1, whose true quotient doesn't fit, yields the highest.
Long IDiv(Long a, Long b) {
    if (b == 0) return 0;
    if (b == -1) return a == std::numeric_limits<Long>::min() ? std::numeric_limits<Long>::max() : -a;
    return a / b;
}

// ---- the locale -----------------------------------------------------------

void SetDecimalSign(char sign) { g_decimalSign = sign; }
char DecimalSign() { return g_decimalSign; }

// Adopts the user's numeric locale just long enough to read its decimal sign, then sets LC_NUMERIC
// to "C" so that C library calls go on reading and printing a point.
void SetLocaleFromSystem() {
    char sign = '.';
    if (std::setlocale(LC_NUMERIC, "")) {
        // The sign is copied out before the next setlocale call, which may overwrite this data. A
        // decimal point of more than one byte doesn't fit a char and leaves the '.' in place.
        const lconv* lc = std::localeconv();
        if (lc && lc->decimal_point && lc->decimal_point[0] && !lc->decimal_point[1])
            sign = lc->decimal_point[0];
    }
    std::setlocale(LC_NUMERIC, "C");
    SetDecimalSign(sign);
}

// True when Val can't read back what Format writes. With a comma as sign 1.2 becomes "1,2", Val
// stops at the comma and gives 1; with a point the value survives and the result is false.
bool DecimalSignTest() { return Val(Format(1.2, "#.#")) != 1.2; }

// ---- formatting -----------------------------------------------------------

std::string Format(double value, const std::string& pattern) {
    // Split the pattern: literal prefix, integer placeholders, point,
    // fraction placeholders, optional exponent part, literal suffix.
    size_t first = pattern.find_first_of("#0.");
    // A pattern without placeholders is plain text and comes back unchanged, whatever the value.
    if (first == std::string::npos) return pattern;
    std::string prefix = pattern.substr(0, first);
    size_t i = first;
    int minInt = 0;
    // Each '0' demands a digit, while '#' demands none. Commas are passed over without effect, so
    // digits are not grouped.
    while (i < pattern.size() && (pattern[i] == '#' || pattern[i] == '0' || pattern[i] == ',')) {
        if (pattern[i] == '0') ++minInt;
        ++i;
    }
    bool hasPoint = false;
    int maxFrac = 0, minFrac = 0;
    if (i < pattern.size() && pattern[i] == '.') {
        hasPoint = true;
        ++i;
        // maxFrac counts the places and sets where to round; minFrac is the position of the last
        // '0', up to which trailing zeros stay. "0.0#" gives 2 and 1, so 1.25 prints as "1.25" and
        // 2 as "2.0".
        while (i < pattern.size() && (pattern[i] == '#' || pattern[i] == '0')) {
            ++maxFrac;
            if (pattern[i] == '0') minFrac = maxFrac;
            ++i;
        }
    }
    bool expForm = false, expPlus = false;
    int expDigits = 0;
    // An exponent needs the letter, a sign and at least one zero; otherwise, as in "0E", the
    // letter is part of the suffix.
    if (i + 2 < pattern.size() && (pattern[i] == 'E' || pattern[i] == 'e') &&
        (pattern[i + 1] == '+' || pattern[i + 1] == '-') && pattern[i + 2] == '0') {
        expForm = true;
        expPlus = pattern[i + 1] == '+';
        i += 2;
        while (i < pattern.size() && pattern[i] == '0') {
            ++expDigits;
            ++i;
        }
    }
    std::string suffix = pattern.substr(i);
    // Steps back over the zeros and the sign to the letter, to keep its case. In "0.0E+00" i is 7
    // and expDigits 2, so index 3 is the 'E'.
    std::string expChar = expForm ? std::string(1, pattern[i - static_cast<size_t>(expDigits) - 2]) : "";

    if (!std::isfinite(value)) return NonFinite(value);

    double a = std::fabs(value);
    std::string intDigits, fracDigits, expText;
    if (expForm) {
        std::string digits;
        int exponent = 0;
        // ScientificDigits requires a positive value, so zero gets its digits here and keeps
        // exponent 0.
        if (a == 0.0) {
            digits.assign(static_cast<size_t>(maxFrac) + 1, '0');
        } else {
            ScientificDigits(a, maxFrac + 1, digits, exponent);
        }
        intDigits = digits.substr(0, 1);
        fracDigits = digits.substr(1);
        std::string e = std::to_string(std::abs(exponent));
        if (static_cast<int>(e.size()) < expDigits) e.insert(0, static_cast<size_t>(expDigits) - e.size(), '0');
        expText = expChar + (exponent < 0 ? "-" : (expPlus ? "+" : "")) + e;
    } else {
        FixedDigits(a, maxFrac, intDigits, fracDigits);
        // Leading zeros are removed, then restored only as far as the pattern demands: 0.5 prints
        // as ".5" with "#.#" but as "0.5" with "0.#".
        size_t nz = intDigits.find_first_not_of('0');
        intDigits = nz == std::string::npos ? std::string() : intDigits.substr(nz);
        if (static_cast<int>(intDigits.size()) < minInt)
            intDigits.insert(0, static_cast<size_t>(minInt) - intDigits.size(), '0');
    }
    // Looks at the rounded digits, not at the value, so -0.001 with "0.00" prints as "0.00"
    // without a minus.
    bool nonZero = (intDigits + fracDigits).find_first_not_of('0') != std::string::npos;
    while (static_cast<int>(fracDigits.size()) > minFrac && fracDigits.back() == '0') fracDigits.pop_back();

    std::string out = prefix;
    if (value < 0 && nonZero) out += '-';
    out += intDigits;
    // The decimal sign follows the pattern, not the digits: 3 with "0.##" gives "3." although no
    // fraction digit is left.
    if (hasPoint) {
        out += g_decimalSign;
        out += fracDigits;
    }
    out += expText;
    out += suffix;
    return out;
}

namespace {

// Str: `sig` significant digits; fixed form for decimal exponents from -4
// to sig - 1, E form outside.
std::string StrImpl(double v, const std::string& sciText, int sig) {
    if (!std::isfinite(v)) return (v < 0 ? "" : " ") + NonFinite(v);
    // Negative zero equals 0.0 as well and so prints without a minus.
    if (v == 0.0) return " 0";
    size_t epos = sciText.find('e');
    // From "1.250000e+02" the loop collects "1250000", which is trimmed to "125" below, and the
    // exponent is 2. The text holds only the magnitude; the sign comes from v.
    std::string digits;
    for (size_t k = 0; k < epos; ++k)
        if (sciText[k] >= '0' && sciText[k] <= '9') digits += sciText[k];
    int exponent = std::atoi(sciText.c_str() + epos + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = v < 0 ? "-" : " ";
    // With sig = 7 the value 1234567 has exponent 6 and stays in fixed form, while 10000000 has
    // exponent 7 and prints as " 1E+07".
    if (exponent >= sig || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        std::string e = std::to_string(std::abs(exponent));
        if (e.size() < 2) e.insert(0, 1, '0');
        out += (exponent < 0 ? "E-" : "E+") + e;
    } else if (exponent >= 0) {
        // n is the number of digits before the point. For 120 the digits "12" are filled up to
        // three with a zero; for 1.25 n is 1 and the point goes after the first digit.
        size_t n = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= n) {
            out += digits + std::string(n - digits.size(), '0');
        } else {
            out += digits.substr(0, n) + "." + digits.substr(n);
        }
    } else {
        // No zero is written before the point: 0.05 has exponent -2, so one zero follows the point
        // and the result is " .05".
        out += "." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    return out;
}

}  // namespace

// Six decimals in scientific form make seven significant digits. The magnitude alone is rendered
// because StrImpl puts the minus or a blank in front.
std::string StrSingle(float value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 6);
    return StrImpl(value, std::string(buf, res.ptr), 7);
}

// Works like StrSingle with fifteen significant digits, few enough to hide small binary errors:
// 0.1 + 0.2 prints as " .3".
std::string StrDouble(double value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    return StrImpl(value, std::string(buf, res.ptr), 15);
}

// ---- reading numbers ------------------------------------------------------

namespace {

// Unlike IsBlank this also takes a line feed. ValPrefix skips these characters even between
// digits, so "1 2" reads as 12.
bool ValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Val's reader; `used` gets the index after the last character that belongs
// to the number (0 when there is none).
double ValPrefix(const std::string& t, size_t& used) {
    size_t i = 0, n = t.size();
    used = 0;
    auto skip = [&] { while (i < n && ValBlank(t[i])) ++i; };
    skip();
    // Starts a hexadecimal (&H) or octal (&O) number. An '&' followed by neither letter is no
    // number and returns 0 with used still 0.
    if (i < n && t[i] == '&') {
        size_t j = i + 1;
        while (j < n && ValBlank(t[j])) ++j;
        int base = 0;
        if (j < n && (t[j] == 'H' || t[j] == 'h')) base = 16;
        else if (j < n && (t[j] == 'O' || t[j] == 'o')) base = 8;
        if (base == 0) return 0.0;
        i = j + 1;
        std::uint64_t v = 0;
        int count = 0;
        for (;; ++i) {
            skip();
            if (i >= n) break;
            int d;
            char c = t[i];
            if (c >= '0' && c <= '9') d = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else break;
            if (d >= base) break;
            // v stops growing once it exceeds 32 bits, which keeps the multiplication from
            // overflowing. Further digits are still consumed and counted.
            if (v <= 0xFFFFFFFFull) v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
            ++count;
            used = i + 1;
        }
        if (count == 0) return 0.0;
        if (v > 0xFFFFFFFFull) v &= 0xFFFFFFFFull;
        // Four hex digits (six octal) are an Integer, more a Long.
        if (v <= 0xFFFF && ((base == 16 && count <= 4) || (base == 8 && v <= 0177777)))
            return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
        // The bits are read as a signed number. &HFFFF has four digits and gives -1, &H0FFFF has
        // five and gives 65535, and &HFFFFFFFF gives -1 again.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }
    // Adds the decimal digits from k on (blanks among them skipped) to `to`;
    // true when there was one.
    auto readDigits = [&](size_t& k, std::string& to) {
        // k may pass blanks in search of a digit, but used moves only on a digit, so blanks after
        // the number don't count as part of it.
        bool any = false;
        for (;; ++k) {
            while (k < n && ValBlank(t[k])) ++k;
            if (k < n && t[k] >= '0' && t[k] <= '9') {
                to += t[k];
                any = true;
                used = k + 1;
            } else {
                return any;
            }
        }
    };
    std::string clean;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') clean += '-';
        ++i;
    }
    bool digits = readDigits(i, clean);
    if (i < n && t[i] == '.') {
        size_t dot = i;
        clean += '.';
        ++i;
        if (readDigits(i, clean)) digits = true;
        // A point after digits belongs to the number even when none follow: "5." sets used to 2.
        // Without this NextNumber, which compares used with the length, would refuse it.
        if (digits && used < dot + 1) used = dot + 1;
    }
    if (!digits) {
        used = 0;
        return 0.0;
    }
    if (i < n && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        size_t j = i + 1;
        while (j < n && ValBlank(t[j])) ++j;
        // The exponent is gathered apart and joined only if it has a digit. "1D3" becomes "1e3"
        // and gives 1000, while "1E" gives 1 with used at 1, so Val takes it and NextNumber
        // doesn't.
        std::string e = "e";
        if (j < n && (t[j] == '+' || t[j] == '-')) {
            e += t[j];
            ++j;
        }
        if (readDigits(j, e)) clean += e;
    }
    return StrtodC(clean);
}

}  // namespace

// Reads as far as the text forms a number and reports no failure: "12abc" gives 12 and "abc" gives
// 0.
double Val(const std::string& text) {
    size_t used;
    return ValPrefix(text, used);
}

// The strict counterpart of Val for text in the user's notation: apart from blanks at either end
// the whole text has to be one number, or the result is nullopt. Blanks between digits, &H forms
// and D exponents are refused.
std::optional<double> ParseLocaleNumber(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    const char sign = g_decimalSign;
    std::string clean;
    size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') clean += '-';
        ++i;
    }
    // Adds the digits from i on to clean; true when there was one.
    auto readDigits = [&] {
        bool any = false;
        while (i < e && text[i] >= '0' && text[i] <= '9') {
            clean += text[i++];
            any = true;
        }
        return any;
    };
    bool digits = readDigits();
    // With a comma as sign a point is accepted too, but only one of them: "1,5" and "1.5" both
    // give 1.5, while "1.234,5" stops at the comma and fails as leftover text. With a point as
    // sign a comma is refused.
    if (i < e && (text[i] == sign || (sign == ',' && text[i] == '.'))) {
        clean += '.';
        ++i;
        if (readDigits()) digits = true;
    }
    if (!digits) return std::nullopt;
    if (i < e && (text[i] == 'E' || text[i] == 'e')) {
        clean += 'e';
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-')) clean += text[i++];
        if (!readDigits()) return std::nullopt;
    }
    if (i != e) return std::nullopt;
    return StrtodC(clean);
}

// ---- data files -----------------------------------------------------------

ZoneWriter& ZoneWriter::Item(const std::string& text) {
    // Items start at multiples of 14. From column 5 the next is 14, from 14 it is 28, so at least
    // one blank parts two items. The first item of a line gets no padding.
    if (started_) {
        int target = (column_ / 14 + 1) * 14;
        out_ << std::string(static_cast<size_t>(target - column_), ' ');
        column_ = target;
    }
    return Text(text);
}

ZoneWriter& ZoneWriter::Text(const std::string& text) {
    out_ << text;
    // Columns count characters, not bytes of their UTF-8 form; a line
    // break inside the text (a quoted comment) starts a new line.
    for (unsigned char c : text) {
        if (c == '\n') column_ = 0;
        else if (c != '\r' && (c & 0xC0) != 0x80) ++column_;
    }
    // Even empty text marks the line as started, so the item after it moves on to the next zone.
    started_ = true;
    return *this;
}

ZoneWriter& ZoneWriter::Quoted(const std::string& text) { return Text("\"" + text + "\""); }

void ZoneWriter::EndLine() {
    // The pair is written explicitly and EatLineEnd takes it as one line end on reading.
    out_ << "\r\n";
    column_ = 0;
    started_ = false;
}

namespace {

bool AtLineEnd(int c) { return c == '\r' || c == '\n'; }

// Consumes one line end (CRLF, LF or a lone CR) at the stream's position.
void EatLineEnd(std::istream& in) {
    int c = in.peek();
    if (c == '\r') {
        in.get();
        if (in.peek() == '\n') in.get();
    } else if (c == '\n') {
        in.get();
    }
}

void SkipBlanks(std::istream& in) {
    while (in.peek() == ' ' || in.peek() == '\t') in.get();
}

// Skips blanks and the line ends of empty lines before an item.
void SkipToItem(std::istream& in) {
    for (;;) {
        SkipBlanks(in);
        if (!AtLineEnd(in.peek())) return;
        EatLineEnd(in);
    }
}

// After an item: blanks, then one comma or one line end.
void EatDelimiter(std::istream& in) {
    // Takes one delimiter at most, so in "a,,b" the second comma remains and marks an empty item.
    // In "5 6", read as numbers, only the blank goes and the next item starts at the 6.
    SkipBlanks(in);
    int c = in.peek();
    if (c == ',') in.get();
    else if (AtLineEnd(c)) EatLineEnd(in);
}

// A quoted item: the opening quote is next in the stream. Runs to the
// closing quote (line breaks included); what follows up to the comma or
// the line end is dropped.
std::string ReadQuoted(std::istream& in) {
    in.get();
    std::string s;
    // The end of the stream ends the text as well, so without a closing quote the rest of the
    // stream is the item.
    for (int c = in.get(); c != std::char_traits<char>::eof() && c != '"'; c = in.get())
        s += static_cast<char>(c);
    for (;;) {
        int c = in.peek();
        if (c == std::char_traits<char>::eof()) break;
        if (c == ',') {
            in.get();
            break;
        }
        if (AtLineEnd(c)) {
            EatLineEnd(in);
            break;
        }
        in.get();
    }
    return s;
}

}  // namespace

// Returns nullopt only at the end of the stream. An empty item between two commas gives an empty
// string, but a comma at the end of a line adds none, because the search for the next item crosses
// line ends.
std::optional<std::string> ItemReader::Next() {
    SkipToItem(in_);
    int c = in_.peek();
    if (c == std::char_traits<char>::eof()) return std::nullopt;
    if (c == '"') return ReadQuoted(in_);
    std::string s;
    // Blanks within an unquoted item belong to it and only those at its end are dropped: "a b ,c"
    // gives "a b".
    while ((c = in_.peek()) != std::char_traits<char>::eof() && c != ',' && !AtLineEnd(c))
        s += static_cast<char>(in_.get());
    while (!s.empty() && IsBlank(s.back())) s.pop_back();
    EatDelimiter(in_);
    return s;
}

// nullopt means either the end of the stream or an item that is no number. The bad item is
// consumed by then, so the next call goes on behind it; asking AtEnd beforehand tells the two
// cases apart.
std::optional<double> ItemReader::NextNumber() {
    SkipToItem(in_);
    int c = in_.peek();
    if (c == std::char_traits<char>::eof()) return std::nullopt;
    std::string s;
    if (c == '"') {
        s = ReadQuoted(in_);
    } else {
        // Unlike in Next a blank ends the item, so blanks alone can separate numbers.
        while ((c = in_.peek()) != std::char_traits<char>::eof() && c != ',' && c != ' ' &&
               c != '\t' && !AtLineEnd(c))
            s += static_cast<char>(in_.get());
        EatDelimiter(in_);
    }
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    std::string t = s.substr(b, e - b);
    // An empty item, as between two commas, counts as 0.
    if (t.empty()) return 0.0;
    size_t used;
    double v = ValPrefix(t, used);
    // The whole item has to be used up: Val would read "12abc" as 12, here it is refused.
    if (used != t.size()) return std::nullopt;
    return v;
}

std::optional<long> ItemReader::NextInteger() {
    std::optional<double> v = NextNumber();
    if (!v) return std::nullopt;
    double r = RoundHalfEven(*v);
    if (std::isnan(r)) return std::nullopt;
    if (r <= static_cast<double>(std::numeric_limits<long>::min())) return std::numeric_limits<long>::min();
    // Where long has 64 bits, its highest value becomes 2^63 as a double, one more than fits. The
    // >= catches that value before the cast.
    if (r >= static_cast<double>(std::numeric_limits<long>::max())) return std::numeric_limits<long>::max();
    return static_cast<long>(r);
}

// Consumes blanks and empty lines while looking, which loses nothing, as Next and NextNumber would
// skip them too.
bool ItemReader::AtEnd() {
    SkipToItem(in_);
    return in_.peek() == std::char_traits<char>::eof();
}

namespace {

bool IsValidUtf8(const std::string& s) {
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        std::uint32_t cp;
        // Lead bytes 0xC0 and 0xC1 could only start an overlong form and those above 0xF4 lie
        // beyond Unicode, so neither has a branch.
        if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0F; }
        else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07; }
        else return false;
        // A character cut off by the end of the text makes it invalid; the test also keeps the
        // loop below within the string.
        if (i + static_cast<size_t>(len) > n) return false;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Refuses what the lead byte alone doesn't show: values written with more bytes than they
        // need, surrogates, and code points above 0x10FFFF.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<size_t>(len);
    }
    return true;
}

// Covers code points up to 0xFFFF, three bytes at most, which is enough for the 16-bit values
// Cp1252ToUtf8 passes. 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Windows-1252 0x80..0x9F; the five unassigned bytes map to the C1 controls.
const std::uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string Cp1252ToUtf8(const std::string& s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (unsigned char c : s) {
        // Outside 0x80 to 0x9F a byte is its own code point: 0xE9 stays 0xE9 and is written as C3
        // A9.
        std::uint32_t cp = c;
        if (c >= 0x80 && c <= 0x9F) cp = kCp1252High[c - 0x80];
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace

// The text is judged as a whole: one sequence that isn't UTF-8 makes all of it count as
// Windows-1252. A leading byte order mark is dropped so that it doesn't stick to the first item.
std::string DecodeFileText(std::string bytes) {
    if (IsValidUtf8(bytes)) {
        if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
        return bytes;
    }
    return Cp1252ToUtf8(bytes);
}

// On failure returns nullopt with an errno code in *error, and what was read so far is discarded;
// on success *error is 0. The pointer may be null.
std::optional<std::string> ReadTextFile(const std::string& path, int* error) {
    int err = 0;
    std::string bytes;
    // Not blocked by a pipe: it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        err = errno;
    } else {
        struct stat st {};
        // fstat looks at the file already open, so the checks and the reading concern the same
        // one. The mode test matters for the superuser, who can open a file that its mode lets
        // nobody read.
        if (::fstat(fd, &st) != 0) err = errno;
        else if (S_ISDIR(st.st_mode)) err = EISDIR;
        else if (!S_ISREG(st.st_mode)) err = ENODEV;
        else if ((st.st_mode & 0444) == 0) err = EACCES;
        char buf[65536];
        while (err == 0) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            // A read interrupted by a signal is repeated. A count of 0 is the end of the file and
            // leaves err at 0.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) err = errno;
            if (n <= 0) break;
            bytes.append(buf, size_t(n));
        }
        ::close(fd);
    }
    if (error) *error = err;
    if (err != 0) return std::nullopt;
    return DecodeFileText(std::move(bytes));
}

// Cutting "aé", the bytes 61 C3 A9, to 2 bytes would split the é: text[2] is a continuation byte,
// so n goes back to 1 and "a" remains.
std::string CutUtf8(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t n = maxBytes;
    // Back to the first byte of the character that would be cut.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

// By default SIGXFSZ ends the process when a write passes the file size limit. While an object of
// this type lives, the write fails with an error code instead; the destructor restores the earlier
// handling.
FileSizeSignalIgnored::FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &old_);
}

FileSizeSignalIgnored::~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &old_, nullptr); }

std::string FileErrorText(int err) {
    switch (err) {
    case ENOENT:
    case ENOTDIR: return "Path not found";
    case EACCES:
    case EPERM:
    case EROFS: return "Permission denied";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "Disk full";
    case EISDIR: return "Path is a folder, not a file";
    case ENODEV: return "Path/File access error";
    default: return std::strerror(err);
    }
}

// Groups the codes as FileErrorText does, so a code moved in one switch needs the same move in the
// other. Folders and special files have their own texts but share the default number here.
int FileErrorNumber(int err) {
    switch (err) {
    case ENOENT:
    case ENOTDIR: return 76;
    case EACCES:
    case EPERM:
    case EROFS: return 70;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return 61;
    default: return 75;
    }
}

// Returns 0 or an errno code. After 0 the caller owns the open descriptor and the temporary file,
// and has to close the one and rename or remove the other.
int CreateReplacementFile(const std::string& path, ReplacementFile& out, bool writableOnly) {
    namespace fs = std::filesystem;
    out = ReplacementFile{};
    if (path.empty()) return ENOENT;
    // A link is followed, so the file it names is replaced, not the link.
    fs::path target(path);
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return EISDIR;
    // Renaming over a file needs rights on its folder only, so without this test a read-only file
    // would be replaced.
    if (writableOnly && exists) {
        // access() lets the superuser write anything: a file nobody may
        // write is read-only for every user.
        if ((st.st_mode & 0222) == 0) return EACCES;
        if (::access(target.c_str(), W_OK) != 0) return errno;
    }
    // The temporary file lies in the target's own folder, since a rename can't cross file systems.
    const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    // "." + name + ".XXXXXX" is 8 bytes longer than the name: a long name is
    // shortened so the temporary one stays within the folder's limit.
    long nameMax = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) nameMax = NAME_MAX;
    const std::string base =
        CutUtf8(target.filename().string(), static_cast<size_t>(std::max(1L, nameMax - 8)));
    const std::string tmpl = (dir / ("." + base + ".XXXXXX")).string();
    // mkstemp writes the chosen name into its argument, so it needs a writable, zero-terminated
    // copy.
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return errno;
    // The new file gets the old one's permissions, or the usual ones.
    mode_t mode;
    // mkstemp creates the file for its owner alone, so the mode has to be set explicitly.
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // With a mask of 022 this gives 0644, the mode a plainly created file would have.
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    out.target = target.string();
    out.temp = name.data();
    out.fd = fd;
    return 0;
}

// Returns an empty string on success, else the error text, with the number in *errorNumber. Until
// the rename the old file stays untouched, and a failure up to then removes the temporary one.
std::string WriteFileAtomically(const std::string& path, const std::string& content, int* errorNumber) {
    namespace fs = std::filesystem;
    if (errorNumber) *errorNumber = 0;
    auto fail = [&](int err) {
        if (errorNumber) *errorNumber = FileErrorNumber(err);
        return FileErrorText(err);
    };
    const FileSizeSignalIgnored keepRunning;
    ReplacementFile r;
    if (const int err = CreateReplacementFile(path, r, true)) return fail(err);
    const int fd = r.fd;
    // The callers pass errno as an argument, so it is saved before close and unlink can change it.
    auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(r.temp.c_str());
        return fail(err);
    };
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            return abandon(errno);
        }
        // write may take fewer bytes than asked, so the loop goes on with the rest.
        p += w;
        left -= static_cast<size_t>(w);
    }
    // The data has to reach the disk before the rename; otherwise a crash could leave the new name
    // on an incomplete file.
    if (::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(r.temp.c_str());
        return fail(err);
    }
    if (::rename(r.temp.c_str(), r.target.c_str()) != 0) {
        int err = errno;
        ::unlink(r.temp.c_str());
        return fail(err);
    }
    const fs::path dir = fs::path(r.target).parent_path();
    // Syncing the folder makes the rename itself last through a crash. A failure is ignored here,
    // because the new content is already in place.
    int dfd = ::open((dir.empty() ? std::string(".") : dir.string()).c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return std::string();
}

std::string CanonicalPath(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Made absolute first, so the fallback below still has a full path. weakly_canonical accepts a
    // path whose last parts don't exist yet.
    fs::path abs = fs::absolute(fs::path(path), ec);
    if (ec) return fs::path(path).lexically_normal().string();
    fs::path canon = fs::weakly_canonical(abs, ec);
    if (ec) return abs.lexically_normal().string();
    return canon.string();
}

// ---- random numbers -------------------------------------------------------

float Rnd::Next() {
    // minstd_rand gives 1 .. 2^31 - 2; 24 bits of it are exact in a float.
    std::uint32_t v = static_cast<std::uint32_t>(gen_() - 1) >> 7;
    // v runs from 0 to 16777215, so the result can be 0 but stays below 1. The factor is a power
    // of two, which makes the scaling exact.
    return static_cast<float>(v) * (1.0f / 16777216.0f);
}

}  // namespace tk
