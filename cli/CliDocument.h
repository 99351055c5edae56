// What every command shares: the loaded document, the recalculation with the
// command line's plan inputs, and the number texts of the table form.
#pragma once

#include <string>

#include "PayoffEngine.h"
#include "DataFile.h"
#include "Options.h"
#include "TextTable.h"

struct CliDocument {
    PayoffEngine Engine;
    UserInfoRecord Info;
};

// Reads options.File; a file that cannot be read whole is an error.
void Load(const CliOptions &options, CliDocument &doc);
// Runs every method with the plan inputs of the command line. Leaves the debt
// list in ascending Order ("User specified" runs last). A plan that never ends
// is an error naming the debts that are never paid off.
void Recalculate(const CliOptions &options, CliDocument &doc);
// The table as text or CSV, as options.Format asks.
std::string Render(const CliOptions &options, const TextTable &table);
// "$#0.##," as in the program's grids.
std::string Money(double value);

// The four commands; each returns the text for standard output.
std::string Show(const CliOptions &options);
std::string Results(const CliOptions &options);
std::string Schedule(const CliOptions &options);
std::string WhatIf(const CliOptions &options);
