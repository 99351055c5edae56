// Tables as CSV (RFC 4180) for spreadsheets: CRLF after every record, a
// field quoted only when it holds a comma, a quote, CR or LF (quotes doubled
// inside), and numbers with a dot as decimal separator and no thousands
// separators, so that a spreadsheet reads them in any locale. Plain C++, no
// Qt; the caller writes the bytes to disk.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One field, already in its written form (unquoted).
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

    const std::string &text() const { return m_text; }

private:
    std::string m_text;
};

class CsvWriter {
public:
    // Starts the text with the header row. With `byteOrderMark` the text
    // begins with the UTF-8 byte order mark, which some spreadsheets need to
    // read non-ASCII names as UTF-8.
    explicit CsvWriter(const std::vector<std::string> &header, bool byteOrderMark = false);

    // Throws std::invalid_argument when the row's width is not the header's.
    void addRow(const std::vector<CsvCell> &cells);

    const std::string &text() const { return m_text; }

    // One field as written: quoted when it must be.
    static std::string field(std::string_view text);

private:
    void appendRecord(const std::vector<CsvCell> &cells);

    std::size_t m_columns = 0;
    std::string m_text;
};
