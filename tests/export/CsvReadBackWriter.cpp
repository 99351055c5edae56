// Writes a CSV file of awkward cells and, beside it, what each cell must read
// back as, for csv_read_back.py. Usage: csv_read_back_writer CSV EXPECTED
//
// EXPECTED has one line per record, one word per field: "t:" and the text in
// hex for text fields, "n:", the written text in hex, ":" and the exact value
// for number fields.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "reports/export/CsvWriter.h"

namespace {

struct Field {
    CsvCell cell;
    bool isNumber = false;
    double value = 0;
};

std::string hex(const std::string &text)
{
    std::string out;
    char byte[3];
    for (const unsigned char c : text) {
        std::snprintf(byte, sizeof byte, "%02x", c);
        out += byte;
    }
    return out.empty() ? "-" : out;
}

Field text(const std::string &value) { return {CsvCell(value)}; }
Field money(double value) { return {CsvCell::number(value, 2), true, value}; }

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CSV EXPECTED\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> header = {"name", "month", "payment", "interest", "balance"};
    const std::vector<std::vector<Field>> rows = {
        {text("Visa, Gold"), text("March, 2026"), money(125.5), money(18.75), money(1234.5)},
        {text("He said \"pay\""), text("April, 2026"), money(1234567.891), money(0.004), money(-0.004)},
        {text("Two\nlines"), text("May, 2026"), money(1.005), money(2.675), money(0)},
        {text("CR\r\nLF"), text(""), money(99.995), money(1e9 + 0.125), money(40196.73537336003)},
        {text("\""), text(","), money(5), money(5.1), money(5.12)},
        {text(" spaced, \"quoted\"\r\nand more "),
         text("Cr\xc3\xa9"
              "dit \xe2\x82\xac"),
         money(7), money(8), money(9)},
    };

    CsvWriter csv(header);
    std::ofstream expected(argv[2], std::ios::binary);
    for (const std::string &name : header)
        expected << "t:" << hex(name) << ' ';
    expected << '\n';
    for (const auto &row : rows) {
        std::vector<CsvCell> cells;
        for (const Field &field : row) {
            cells.push_back(field.cell);
            if (field.isNumber) {
                char value[40];
                std::snprintf(value, sizeof value, "%.17g", field.value);
                expected << "n:" << hex(field.cell.text()) << ':' << value << ' ';
            } else {
                expected << "t:" << hex(field.cell.text()) << ' ';
            }
        }
        csv.addRow(cells);
        expected << '\n';
    }
    std::ofstream(argv[1], std::ios::binary) << csv.text();
    return expected ? 0 : 1;
}
