#include "reports/export/CsvWriter.h"

#include <stdexcept>

#include "core/text/Formats.h"

namespace {

// What a spreadsheet takes for the start of a formula (OWASP, CSV injection).
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// -?DIGITS(.DIGITS)?([eE][-+]?DIGITS)?, the forms the program writes numbers in.
bool isPlainNumber(std::string_view text)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    if (!digits())
        return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        if (!digits())
            return false;
    }
    return i == text.size();
}

std::string quotedWhereNeeded(std::string_view text)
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

}  // namespace

CsvCell CsvCell::number(double value, int decimals)
{
    if (decimals < 0 || decimals > 15)
        throw std::invalid_argument("A CSV number has 0 to 15 decimals");
    // formatMask rounds as the reports do and takes its separators as
    // arguments, never from the process's locale.
    std::string mask = "#0";
    if (decimals > 0)
        mask += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return numberText(formatMask(value, mask, '.'));
}

CsvCell CsvCell::integer(long long value) { return numberText(std::to_string(value)); }

CsvCell CsvCell::numberText(std::string text)
{
    CsvCell cell(std::move(text));
    cell.m_number = isPlainNumber(cell.m_text);
    return cell;
}

CsvWriter::CsvWriter(const std::vector<std::string> &header, bool byteOrderMark) : m_columns(header.size())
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
        m_text += written(cells[i]);
    }
    m_text += kRecordEnd;
}

std::string CsvWriter::field(std::string_view text)
{
    if (!text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos)
        return quotedWhereNeeded("'" + std::string(text));
    return quotedWhereNeeded(text);
}

std::string CsvWriter::written(const CsvCell &cell) { return cell.isNumber() ? cell.text() : field(cell.text()); }
