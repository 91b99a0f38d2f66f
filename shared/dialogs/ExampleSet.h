// The example-set file shared by the programs with an examples dialog:
// signature, set name, last index, then one record per example. The record
// after the name and the comment belongs to the program (RecordCodec).
// No Qt here: a tool can write a set without the window layer.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/basic.h"

namespace orv {

// One example as the dialog keeps it: its list line, its comment and the
// host's values in the order of the host's record.
struct ExampleRecord {
    std::string Name;
    std::string Comment;
    std::vector<tk::Integer> Integers;
    std::vector<double> Reals;
    bool operator==(const ExampleRecord&) const = default;
};

struct ExampleSetData {
    std::string SetName;
    std::vector<ExampleRecord> Records;
};

// A failure while a set file is read or written, with the runtime's error
// number and description.
struct ExampleFileError {
    int Number = 0;
    std::string Description;
    // "<description> (Error  <number>)"
    std::string Text() const;
};

// Thrown by a host that refuses to apply a record; the text says why and
// names the example.
struct ExampleRejected {
    std::string message;
};

// Writes the lines of a set file (CRLF line ends, '.' in numbers).
class RecordWriter {
public:
    // A text item on a line of its own: "text". Each "\n" in the text is
    // written as CRLF inside the quotes.
    void Text(const std::string& text);
    // Integer items on one line in 14-column print zones (" 5 ", "-1 ").
    void Integers(const std::vector<tk::Integer>& values);
    // A real item on a line of its own (" .5", "-1.25", " 1E-05").
    void Real(double value);
    // A Single field: its seven digits on a line of their own. A value a
    // Single cannot hold throws "Overflow" instead of being written as
    // another number.
    void Single(double value);

    std::string Content() const { return out_.str(); }

private:
    std::ostringstream out_;
};

// Reads delimited items; every failure throws ExampleFileError.
class RecordReader {
public:
    explicit RecordReader(std::istream& in) : items_(in) {}
    std::string Text();          // line breaks come back as "\n", double quotes as apostrophes
    tk::Integer Integer();       // 16-bit; beyond it "Overflow"
    // The value as the set holds it (its 15 digits, as written back);
    // "Overflow" where that is not finite.
    double Real();
    // A Single field: the Single's value as its seven digits; beyond a
    // Single's range "Overflow" (the record is damaged).
    double Single();

private:
    tk::ItemReader items_;
};

// The program's record: the lines of one example, written and read in the
// same order.
class RecordCodec {
public:
    virtual ~RecordCodec() = default;
    virtual void Write(RecordWriter& out, const ExampleRecord& record) const = 0;
    virtual ExampleRecord Read(RecordReader& in) const = 0;
};

// A Double's value as a set file holds it: its 15 digits.
double AsFileDouble(double v);
// A Single's value as a set file holds it: its seven digits (v must fit).
double AsFileSingle(double v);

// The usual record: name, comment, then the given numbers of Integers and
// reals (how the Integers share their lines is the writer's concern).
inline ExampleRecord ReadNamedRecord(RecordReader& in, int integers, int reals) {
    ExampleRecord r;
    r.Name = in.Text();
    r.Comment = in.Text();
    for (int i = 0; i < integers; ++i) r.Integers.push_back(in.Integer());
    for (int i = 0; i < reals; ++i) r.Reals.push_back(in.Real());
    return r;
}

// A codec of the usual record that states only its layout. It writes name,
// comment, the Integers in file order on lines of the given lengths (each in
// print zones), then the reals, one a line; values the record lacks are
// written as 0.
class NamedRecordCodec : public RecordCodec {
public:
    NamedRecordCodec(std::initializer_list<int> integerLines, int reals);
    void Write(RecordWriter& out, const ExampleRecord& record) const override;
    ExampleRecord Read(RecordReader& in) const override;

private:
    std::vector<int> lines_;
    int integers_ = 0;
    int reals_ = 0;
};

// The text of a whole set file.
std::string WriteExampleSet(const std::string& signature, const ExampleSetData& set,
                            const RecordCodec& codec);

// The longest texts a set holds, in bytes of UTF-8 text: the dialog keeps
// what it stores within them, and the reader takes a file that goes beyond
// one for a corrupted file, so a hostile file cannot stall the dialog.
inline constexpr size_t MaxExampleNameBytes = 255;
inline constexpr size_t MaxSetNameBytes = 255;
inline constexpr size_t MaxCommentBytes = 16384;

// The result of reading a set file's text.
struct ParsedExampleSet {
    bool SignatureMatches = false;  // false: the file is not one of this program's sets
    // The layout reads but a text goes beyond its limit; Set is then empty.
    bool Corrupted = false;
    ExampleSetData Set;
};
// Throws ExampleFileError for a file that ends early or holds an item that
// is not what the layout expects.
ParsedExampleSet ParseExampleSet(const std::string& text, const std::string& signature,
                                 const RecordCodec& codec);

// Replaces every double quote by an apostrophe, one for one.
void ReplaceDoubleQuotes(std::string& text);

// The runtime's errors used by the reader.
inline constexpr int ErrOverflow = 6;
inline constexpr int ErrTypeMismatch = 13;
inline constexpr int ErrInputPastEnd = 62;
inline constexpr int ErrBadRecordNumber = 63;

}  // namespace orv
