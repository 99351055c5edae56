// The four commands of payquell-cli. Each builds its whole output before
// anything is printed, so a failure leaves standard output empty.
#pragma once

#include <string>

#include "Options.h"

// Returns the text for standard output; throws CliError on bad input.
std::string RunCommand(const CliOptions &options);

// The what-if dialog refuses a period of no months, a negative part, or a
// single month (a plan cannot be simulated to end before its first payment).
bool PeriodRefused(int years, int months);
// The dialog's refusal message, on one line: its three parts are joined by a
// blank instead of a carriage return.
std::string PeriodRefusedMessage(double totalBalance);
