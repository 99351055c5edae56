// The window's words for runs that did not pay everything off within the
// month limit: the warning that names each such method with the debts it
// leaves owing and the reason that holds for them, and the one line of the
// status bar that says why figures show a dash.
#pragma once

#include <QString>

class PlanResults;

// Empty when every run of the last recalculation paid everything off.
// Otherwise one paragraph per group of methods that leave the same debts
// owing for the same reason ("Under "Minimum payments only", whose payment
// shrinks with the balance, Visa is not paid off within 500 years: ...").
QString neverEndingPlanWarning(const PlanResults &results);

// Empty when every run paid everything off; otherwise one line on which
// figures are no result and why.
QString unfinishedRunsNote(const PlanResults &results);
