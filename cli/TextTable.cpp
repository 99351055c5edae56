#include "cli/TextTable.h"

#include <algorithm>

#include "reports/export/CsvWriter.h"

namespace {

std::size_t charCount(const std::string &text)
{
    // UTF-8 continuation bytes are 10xxxxxx; every other byte starts a character.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void appendLine(std::string &out, const std::vector<std::string> &cells, const std::vector<std::size_t> &widths,
                const std::vector<bool> &right)
{
    std::string line;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const std::string cell = c < cells.size() ? cells[c] : std::string();
        const bool alignRight = c < right.size() && right[c];
        const bool last = c + 1 == widths.size();
        // No padding after the last cell; blanks inside a cell are its own.
        const std::string pad(alignRight || !last ? widths[c] - charCount(cell) : 0, ' ');
        if (c > 0)
            line += "  ";
        line += alignRight ? pad + cell : cell + pad;
    }
    out += line;
    out += '\n';
}

}  // namespace

std::string renderTable(const TextTable &table)
{
    std::vector<std::size_t> widths(table.header.size(), 0);
    for (std::size_t c = 0; c < widths.size(); ++c)
        widths[c] = charCount(table.header[c]);
    for (const auto &row : table.rows)
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], charCount(row[c]));

    std::string out;
    appendLine(out, table.header, widths, table.rightAligned);
    std::vector<std::string> rule;
    for (const std::size_t w : widths)
        rule.emplace_back(w, '-');
    appendLine(out, rule, widths, {});
    for (const auto &row : table.rows)
        appendLine(out, row, widths, table.rightAligned);
    return out;
}

std::string renderCsv(const TextTable &table)
{
    CsvWriter csv(table.header);
    std::vector<CsvCell> cells;
    for (const auto &row : table.rows) {
        cells.clear();
        for (std::size_t c = 0; c < row.size(); ++c) {
            const bool number = c < table.numeric.size() && table.numeric[c];
            cells.push_back(number ? CsvCell::numberText(row[c]) : CsvCell(row[c]));
        }
        csv.addRow(cells);
    }
    return csv.text();
}
