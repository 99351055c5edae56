// The commands of payquell-cli. Each builds its whole output before anything
// is printed, so a failure leaves standard output empty. The editing commands
// (add, remove, terms, changes, copy) print nothing; they save as the window
// does, through PlanDocument::save.
#pragma once

#include <string>

#include "cli/CliOptions.h"

// Returns the text for standard output; throws CliError on bad input.
std::string runCommand(const CliOptions &options);

// The commands runCommand picks from, each in a file of its own.
std::string showCommand(const CliOptions &options);
std::string resultsCommand(const CliOptions &options);
std::string scheduleCommand(const CliOptions &options);
std::string whatIfCommand(const CliOptions &options);
std::string addCommand(const CliOptions &options);
std::string removeCommand(const CliOptions &options);
std::string copyCommand(const CliOptions &options);
std::string termsCommand(const CliOptions &options);
std::string changesCommand(const CliOptions &options);
std::string calendarCommand(const CliOptions &options);
std::string curveCommand(const CliOptions &options);
// Writes the files and returns nothing to print.
std::string reportCommand(const CliOptions &options);

// The what-if dialog's refusal of a period, on one line: its three parts are
// joined by a blank instead of a line break.
std::string periodRefusedMessage(double totalBalance);
