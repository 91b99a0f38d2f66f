/*
 * Turns a set of examples into the text of a set file and back, in memory; reading and writing the
 * file itself is the caller's work. WriteExampleSet and ParseExampleSet take the same items in the
 * same order and leave each record to the codec, so a change on one side needs its match on the
 * other. Numbers pass through the same decimal text both ways, which keeps a set equal after a
 * save and a load. Failures leave as a thrown ExampleFileError.
 */
#include "shared/dialogs/ExampleSet.h"

#include <cmath>

namespace orv {

namespace {

// Stored texts keep "\n" for a line break; the file has CRLF everywhere.
// Every "\n" gets its CR, so a text holding "\r\n" reads back as it was.
std::string ToFileLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string FromFileLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a CR right before a LF is dropped. A stored "\r\n" is written as "\r\r\n": the
        // first CR is followed by a CR and stays, the second goes, and "\r\n" is back.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

// A 16-bit Integer as a print item: sign or blank, digits, one blank.
std::string IntegerItem(tk::Integer v) {
    // Held as an int so that -32768 can be negated.
    int n = v;
    std::string digits = std::to_string(n < 0 ? -n : n);
    return (n < 0 ? "-" : " ") + digits + " ";
}

[[noreturn]] void Fail(int number, const std::string& description) {
    throw ExampleFileError{number, description};
}

}  // namespace

std::string ExampleFileError::Text() const {
    return Description + " (Error " + tk::StrDouble(Number) + ")";
}

void RecordWriter::Text(const std::string& text) {
    tk::ZoneWriter w(out_);
    w.Quoted(ToFileLineBreaks(text));
    w.EndLine();
}

void RecordWriter::Integers(const std::vector<tk::Integer>& values) {
    tk::ZoneWriter w(out_);
    for (tk::Integer v : values) w.Item(IntegerItem(v));
    w.EndLine();
}

double AsFileDouble(double v) { return tk::Val(tk::StrDouble(v)); }

double AsFileSingle(double v) { return tk::Val(tk::StrSingle(static_cast<float>(v))); }

namespace {

void WriteNumber(std::ostringstream& out, std::string s) {
    size_t comma = s.find(',');
    if (comma != std::string::npos) s[comma] = '.';
    tk::ZoneWriter w(out);
    w.Text(s);
    w.EndLine();
}

}  // namespace

void RecordWriter::Real(double value) {
    // The second test catches finite values whose rounded digits no longer fit: the largest
    // Double, about 1.7976931348623157E+308, becomes 1.79769313486232E+308 at 15 digits, which
    // reads as infinite.
    if (!std::isfinite(value) || !std::isfinite(AsFileDouble(value)))
        Fail(ErrOverflow, "Overflow");
    WriteNumber(out_, tk::StrDouble(value));
}

void RecordWriter::Single(double value) {
    if (!tk::FitsSingle(value)) Fail(ErrOverflow, "Overflow");
    WriteNumber(out_, tk::StrSingle(static_cast<float>(value)));
}

std::string RecordReader::Text() {
    std::optional<std::string> s = items_.Next();
    if (!s) Fail(ErrInputPastEnd, "Input past end of file");
    // An unquoted item may hold a double quote; a stored text never does,
    // so the set can be written back with its quoting intact.
    ReplaceDoubleQuotes(*s);
    return FromFileLineBreaks(*s);
}

tk::Integer RecordReader::Integer() {
    // Tested first so that a file that ends early is told apart from an item that is no number.
    if (items_.AtEnd()) Fail(ErrInputPastEnd, "Input past end of file");
    std::optional<double> v = items_.NextNumber();
    if (!v) Fail(ErrTypeMismatch, "Type mismatch");
    double r = tk::RoundHalfEven(*v);
    // Rounding comes before the range test: -32768.5 goes to the even -32768 and passes, 32767.5
    // goes to 32768 and fails. The negated form refuses NaN too.
    if (!(r >= -32768.0 && r <= 32767.0)) Fail(ErrOverflow, "Overflow");
    return static_cast<tk::Integer>(r);
}

double RecordReader::Real() {
    if (items_.AtEnd()) Fail(ErrInputPastEnd, "Input past end of file");
    std::optional<double> v = items_.NextNumber();
    if (!v) Fail(ErrTypeMismatch, "Type mismatch");
    // The value as it is written back, so a saved set reads again as it
    // was; a value whose 15 digits read as infinite does not read at all.
    const double held = std::isfinite(*v) ? AsFileDouble(*v) : *v;
    if (!std::isfinite(held)) Fail(ErrOverflow, "Overflow");
    return held;
}

double RecordReader::Single() {
    const double v = Real();
    // The range test must precede AsFileSingle, whose cast to float needs a value that fits.
    if (!tk::FitsSingle(v)) Fail(ErrOverflow, "Overflow");
    return AsFileSingle(v);
}

std::string WriteExampleSet(const std::string& signature, const ExampleSetData& set,
                            const RecordCodec& codec) {
    RecordWriter out;
    out.Text(signature);
    out.Text(set.SetName);
    // The last index, not the count: three records write 2, an empty set writes -1.
    out.Integers({static_cast<tk::Integer>(static_cast<int>(set.Records.size()) - 1)});
    for (const ExampleRecord& r : set.Records) codec.Write(out, r);
    return out.Content();
}

ParsedExampleSet ParseExampleSet(const std::string& text, const std::string& signature,
                                 const RecordCodec& codec) {
    std::istringstream in(text);
    RecordReader r(in);
    ParsedExampleSet result;
    // A foreign signature ends the reading here, before its other items could raise errors; a text
    // without a first item has already thrown.
    if (r.Text() != signature) return result;
    result.SignatureMatches = true;
    auto corrupted = [&result] {
        result.Corrupted = true;
        result.Set = ExampleSetData{};
        return result;
    };
    result.Set.SetName = r.Text();
    if (result.Set.SetName.size() > MaxSetNameBytes) return corrupted();
    const int last = r.Integer();
    if (last < -1) Fail(ErrBadRecordNumber, "Bad record number");
    for (int i = 0; i <= last; ++i) {
        ExampleRecord record = codec.Read(r);
        // Checked record by record, so reading stops at the first text that is too long.
        if (record.Name.size() > MaxExampleNameBytes || record.Comment.size() > MaxCommentBytes)
            return corrupted();
        result.Set.Records.push_back(std::move(record));
    }
    return result;
}

void ReplaceDoubleQuotes(std::string& text) {
    for (char& c : text)
        if (c == '"') c = '\'';
}

namespace {

void WriteLines(RecordWriter& out, const ExampleRecord& r, const std::vector<int>& lines,
                int reals) {
    out.Text(r.Name);
    out.Text(r.Comment);
    std::size_t at = 0;
    for (const int length : lines) {
        std::vector<tk::Integer> line;
        // The position runs on across the lines: lengths {2, 1} with the values 7, 8, 9 give a
        // line of 7 and 8 and a line of 9. With only 7 and 8, the last line holds 0.
        for (int k = 0; k < length; ++k, ++at)
            line.push_back(at < r.Integers.size() ? r.Integers[at] : tk::Integer(0));
        out.Integers(line);
    }
    for (std::size_t i = 0; i < std::size_t(reals); ++i)
        out.Real(i < r.Reals.size() ? r.Reals[i] : 0.0);
}

}  // namespace

NamedRecordCodec::NamedRecordCodec(std::initializer_list<int> integerLines, int reals)
    : lines_(integerLines), reals_(reals) {
    // Read needs just this total, as it takes the items one after another whatever lines they
    // stand on: lengths {3, 2} make 5 Integers.
    for (const int n : lines_) integers_ += n;
}

void NamedRecordCodec::Write(RecordWriter& out, const ExampleRecord& record) const {
    WriteLines(out, record, lines_, reals_);
}

ExampleRecord NamedRecordCodec::Read(RecordReader& in) const {
    return ReadNamedRecord(in, integers_, reals_);
}

}  // namespace orv
