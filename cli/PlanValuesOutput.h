// What `show` prints of the values the data file keeps in its block after the
// User Info: each debt's lender terms, the plan changes and the lenders'
// interest switch. A plan without any of them prints nothing more, so its
// output is what it was before these values existed.
#pragma once

#include <string>

#include "cli/JsonWriter.h"
#include "core/engine/Plan.h"

// Whether the plan holds any of these values; only then is any of the below
// written.
bool showsPlanValues(const Plan &plan);

// {"kind":"installment","intro":{"apr":0,"until":"2027-06","deferred_interest":true},"fee_percent":3}
// ("intro" is null without an introductory rate).
void writeTermsJson(JsonWriter &json, const DebtTerms &terms);
// "lenders_interest", "one_time_payments" and "extra_changes", as fields of
// the object being written.
void writePlanValuesJson(JsonWriter &json, const Plan &plan);

// The debts whose terms are not the default, the changes (each kind in the
// order the plan holds them) and the switch: tables after a blank line, or
// CSV blocks after a blank record.
std::string planValuesTable(const Plan &plan);
std::string planValuesCsv(const Plan &plan);
