// Tables as CSV (RFC 4180) for spreadsheets: CRLF after every record, a
// field quoted only when it holds a comma, a quote, CR or LF (quotes doubled
// inside), and numbers with a dot as decimal separator and no thousands
// separators, so that a spreadsheet reads them in any locale. Plain C++, no
// Qt; the caller writes the bytes to disk.
//
// Every CSV file and every CSV output of the program is written here, so the
// safe form of text cells holds for all of them: a text cell that begins with
// "=", "+", "-", "@", a tab or a carriage return would be run as a formula by
// a spreadsheet (a creditor named =HYPERLINK(...)), so it is written with a
// "'" in front, which spreadsheets read as "this is text". Number cells are
// written as they are, so a negative amount stays -2.5.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One field, already in its written form (unquoted): a text, or a number.
class CsvCell {
public:
    CsvCell(std::string text) : m_text(std::move(text)) {}
    CsvCell(const char *text) : m_text(text) {}

    // `value` with exactly `decimals` decimals (0 to 15), rounded halves away
    // from zero on the number's 15-significant-digit form, as the program's
    // other number texts are; a value that rounds to zero has no sign.
    // Money is number(value, 2): 1234.5 gives "1234.50".
    static CsvCell number(double value, int decimals);
    static CsvCell integer(long long value);
    // A number already written as text ("-2.5", "1e-05"). A text that is
    // not a plain number stays a text cell, with the safe form of text.
    static CsvCell numberText(std::string text);

    const std::string &text() const { return m_text; }
    bool isNumber() const { return m_number; }

private:
    std::string m_text;
    bool m_number = false;
};

class CsvWriter {
public:
    // Every record ends with this.
    static constexpr const char *kRecordEnd = "\r\n";

    // Starts the text with the header row. With `byteOrderMark` the text
    // begins with the UTF-8 byte order mark, which some spreadsheets need to
    // read non-ASCII names as UTF-8.
    explicit CsvWriter(const std::vector<std::string> &header, bool byteOrderMark = false);

    // Throws std::invalid_argument when the row's width is not the header's.
    void addRow(const std::vector<CsvCell> &cells);

    const std::string &text() const { return m_text; }

    // A text field as written: a formula's first character disarmed, then
    // quoted when it must be.
    static std::string field(std::string_view text);
    // Any cell as written: numbers plain, texts as field() writes them.
    static std::string written(const CsvCell &cell);

private:
    void appendRecord(const std::vector<CsvCell> &cells);

    std::size_t m_columns = 0;
    std::string m_text;
};
