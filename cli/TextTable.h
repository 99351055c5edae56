// Rows of text cells printed as an aligned table for people or as CSV for
// other programs.
#pragma once

#include <string>
#include <vector>

struct TextTable {
    std::vector<std::string> header;
    std::vector<bool> rightAligned;  // per column; missing entries are left-aligned
    std::vector<bool> numeric;       // per column: CSV writes its cells as numbers; missing entries are texts
    std::vector<std::vector<std::string>> rows;
};

// Columns padded to their widest cell (counted in characters, not bytes) and
// separated by two blanks, with a rule under the header.
std::string renderTable(const TextTable &table);
// A header record and one record per row, as CsvWriter writes every CSV of
// the program: CRLF line ends, quoting where needed, and text cells that a
// spreadsheet would run as a formula disarmed.
std::string renderCsv(const TextTable &table);
