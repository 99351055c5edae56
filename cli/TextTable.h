// Rows of text cells printed as an aligned table for people or as CSV for
// other programs.
#pragma once

#include <string>
#include <vector>

struct TextTable {
    std::vector<std::string> header;
    std::vector<bool> rightAligned;  // per column; missing entries are left-aligned
    std::vector<std::vector<std::string>> rows;
};

// Columns padded to their widest cell (counted in characters, not bytes) and
// separated by two blanks, with a rule under the header.
std::string renderTable(const TextTable &table);
// A header line and one line per row; a field holding a comma, a quote or a
// line break is quoted, its quotes doubled.
std::string renderCsv(const TextTable &table);
std::string csvField(const std::string &text);
