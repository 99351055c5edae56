// What every command shares: the loaded document, the recalculation with the
// command line's plan inputs, and the number texts of the table form.
#pragma once

#include <string>

#include "AllDebt.h"
#include "DataFile.h"
#include "Options.h"
#include "TextTable.h"

struct TDocument {
    TAllDebt Engine;
    TUserInfoRecord Info;
};

// Reads options.File; a file that cannot be read whole is an error.
void Load(const TCliOptions &options, TDocument &doc);
// Runs every method with the plan inputs of the command line. Leaves the debt
// list in ascending Order ("User specified" runs last). A plan that never ends
// is an error naming the debts that are never paid off.
void Recalculate(const TCliOptions &options, TDocument &doc);
// The table as text or CSV, as options.Format asks.
std::string Render(const TCliOptions &options, const TTextTable &table);
// "$#0.##," as in the program's grids.
std::string Money(double value);

// The four commands; each returns the text for standard output.
std::string Show(const TCliOptions &options);
std::string Results(const TCliOptions &options);
std::string Schedule(const TCliOptions &options);
std::string WhatIf(const TCliOptions &options);
