#include "CsvWriter.h"

#include <stdexcept>

#include "Formats.h"

CsvCell CsvCell::number(double value, int decimals)
{
    if (decimals < 0 || decimals > 15)
        throw std::invalid_argument("A CSV number has 0 to 15 decimals");
    // formatMask rounds as the reports do and takes its separators as
    // arguments, never from the process's locale.
    std::string mask = "#0";
    if (decimals > 0)
        mask += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return CsvCell(formatMask(value, mask, '.'));
}

CsvCell CsvCell::integer(long long value) { return CsvCell(std::to_string(value)); }

CsvWriter::CsvWriter(const std::vector<std::string> &header, bool byteOrderMark)
    : m_columns(header.size())
{
    if (byteOrderMark)
        m_text = "\xEF\xBB\xBF";
    appendRecord(std::vector<CsvCell>(header.begin(), header.end()));
}

void CsvWriter::addRow(const std::vector<CsvCell> &cells)
{
    if (cells.size() != m_columns)
        throw std::invalid_argument("A CSV row of " + std::to_string(cells.size()) + " fields under a header of " +
                                    std::to_string(m_columns));
    appendRecord(cells);
}

void CsvWriter::appendRecord(const std::vector<CsvCell> &cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            m_text += ',';
        m_text += field(cells[i].text());
    }
    m_text += "\r\n";
}

std::string CsvWriter::field(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}
