// What every command of payquell-cli shares: loading the document, the
// recalculation with the command line's plan inputs, and the number texts of
// the table form.
#pragma once

#include <QCoreApplication>

#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/TextTable.h"
#include "core/engine/PlanResults.h"
#include "core/storage/PlanDocument.h"

// Reads options.file for a command that only reads it; a file that cannot
// be read is an error. One whose debts and User Info were read but not all
// of its block of plan values (damaged, or from a later version) is used
// without what was left out, and the load's note goes to standard error
// (notes()).
void loadPlan(const CliOptions &options, PlanDocument &doc);
// Reads `file` into `doc` for a command that writes a file; a file that
// cannot be read whole, its block included, is an error whose message names
// the file (and how many debts a short one holds): nothing is written over
// it, nor a copy made that lacks what it holds.
void loadWholeFile(const std::string &file, PlanDocument &doc);
// The notes of the loads so far, for standard error after a command that
// succeeded (a failure prints its one line instead).
const std::vector<std::string> &notes();
// Writes `doc` to its file as the window saves it; a failure is an error.
void saveDocument(PlanDocument &doc);
// After an edit the window recalculates, which leaves the list in the users'
// order, and saves it so (a file saved in that order reloads with the same
// orders): sorts the list so and saves.
void saveEditedDocument(PlanDocument &doc);
// The plan inputs the options give (the fund rate a twelfth of --fund-apr).
PlanInputs planInputs(const CliOptions &options);
// Runs every method over the document's plan with the plan inputs of the
// command line, which the plan keeps, and with those the file holds (the
// lenders' interest switch and the plan changes), and returns the results. Leaves the
// plan's debts in ascending order ("User specified"), as the window leaves
// its list. A payment that cannot be applied is an error naming the first
// such month; a plan that never ends is an error naming the debts that are
// never paid off.
PlanResults recalculatePlan(const CliOptions &options, PlanDocument &doc);
// The words of the table form (its headings and the words in its cells), in
// the language of the loaded translations: TableText::tr("Method"). The
// JSON and the CSV keep their English keys, for other programs.
struct TableText {
    Q_DECLARE_TR_FUNCTIONS(TableText)
};
// A translated text as a table cell (UTF-8).
inline std::string cell(const QString &text) { return text.toStdString(); }

// The table as text or CSV, as options.format asks.
std::string render(const CliOptions &options, const TextTable &table);
// "$#0.##," as in the program's grids.
std::string money(double value);
