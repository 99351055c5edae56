// The payoff engine (PayoffEngine): the debt list, the month-by-month
// simulation of the thirteen payoff methods and their results. The what-if
// solver (WhatIfSolver) works on a copy of it.
//
// The engine owns its debts and its result rows. It is plain C++ with no user
// interface: problems are reported through the payment-fault handler and
// neverPaidOff(), never shown. It is not reentrant: one run at a time, on one
// thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Debt.h"
#include "DebtRecord.h"
#include "MethodResult.h"
#include "PaymentFault.h"
#include "PayoffMethod.h"
#include "PlanInputs.h"
#include "SortKeys.h"

struct RunSet;

struct MethodTotals {
    double paid = 0;
    double interest = 0;
};

// A run that has simulated this many months with money still owed stops
// there: such a plan never ends (a payment below the month's interest).
inline constexpr int kMonthLimit = 6000;

class PayoffEngine {
public:
    PayoffEngine();
    ~PayoffEngine();
    // A copy holds the same debts, in the same list order, and the inputs of
    // the last run, but no schedules or results yet and no payment-fault
    // handler: its runs are its own (the what-if solver's trials, say) and
    // leave the original as it was.
    PayoffEngine(const PayoffEngine &other);
    PayoffEngine &operator=(const PayoffEngine &) = delete;

    // Debt list.
    // Appends a debt; every debt whose order is at or above the new one's
    // moves up by one (a debt at the largest order stays there).
    void addDebt(const DebtRecord &debt);
    // Appends the debts in `records` in their order, with exactly the orders
    // that adding them one by one with addDebt gives, in O(n log n) instead of
    // a walk over the list for every debt. Loading a file goes through here.
    void addDebts(std::vector<DebtRecord> records);
    // Gives the debt at `index` the record's values (nothing for an index
    // outside the list); the debt that held the new order number takes the
    // old one.
    void editDebt(int index, const DebtRecord &debt);
    void deleteDebt(const std::string &name);
    void clearDebts();
    Debt *debtAt(int index);
    const Debt *debtAt(int index) const;
    int debtCount() const;
    int indexOfDebt(const std::string &name) const;  // letter case ignored, control characters as spaces
    double totalBalance() const;                     // summed in list order

    // Runs every method with `inputs` and rebuilds the result rows. Throws
    // std::invalid_argument for a start month outside 1 to 12 or a start year
    // outside 0 to 65535.
    void recalculate(const PlanInputs &inputs);
    // The inputs of the last run: of recalculate, runMethod or a what-if trial.
    const PlanInputs &planInputs() const { return m_inputs; }
    // Called for every month that cannot be applied to a debt in a run: a
    // payment, interest or balance that is not a finite number. The debt then
    // leaves that run and neverPaidOff() names it. None by default.
    void setPaymentFaultHandler(PaymentFaultHandler handler);
    const PaymentFaultHandler &paymentFaultHandler() const { return m_faultHandler; }

    // Result rows, in display order right after recalculate.
    const std::vector<MethodResult> &results() const { return m_results; }
    void clearResults();
    void sortResults(ResultSortKey key, bool descending);
    void sortDebts(DebtSortKey key, bool descending);

    // Simulation. runMethod rebuilds method m's schedules with `inputs`
    // (the fund rate plays no part), throwing as recalculate does.
    void runMethod(PayoffMethod m, const PlanInputs &inputs);
    // The calendar month after the last one the last run of a method with a
    // target or of the even split simulated; the start month after a run of
    // "Minimum payments only" alone.
    int endMonth() const { return m_endMonth; }
    int endYear() const { return m_endYear; }

    // Names of the debts still owing money when the last run of method m hit
    // kMonthLimit (or left it after a payment fault); empty when that run paid
    // everything off.
    const std::vector<std::string> &neverPaidOff(PayoffMethod m) const;
    // The names neverPaidOff gives under any method, each once, sorted.
    std::vector<std::string> neverPaidOffByAnyMethod() const;
    // True when the last runs paid off every debt under every method.
    bool allPaidOff() const;

    // Methods, in display positions 1 to 13: "Highest rate first" first and
    // "Minimum payments only" last.
    static std::string methodName(PayoffMethod m);  // empty for an unknown method
    static std::optional<PayoffMethod> methodAt(int position);   // nothing outside 1 to 13
    static int methodPosition(PayoffMethod m);                   // 1 to 13, or -1
    // Sorts the list in the order method m's runs use (see ranksBefore); the
    // even split and "Minimum payments only" leave it as it is.
    void sortForMethod(PayoffMethod m);

    // Results.
    // What method m's last run paid in all and in interest, summed debt by
    // debt in list order, month by month.
    MethodTotals methodTotals(PayoffMethod m) const;
    int monthsToPayOff(PayoffMethod m) const;
    double savingsPlan(PayoffMethod m, double fundRate) const;


private:
    struct Entry {
        std::string key;  // the name as passed in (control characters as spaces); lookups compare against it
        std::unique_ptr<Debt> debt;
    };
    std::vector<Entry> m_debts;
    std::vector<MethodResult> m_results;
    PlanInputs m_inputs;
    PaymentFaultHandler m_faultHandler;
    int m_endMonth = 0;
    int m_endYear = 0;
    std::array<std::vector<std::string>, kMethodCount> m_stalled;

    // Simulation (PayoffEngineSimulation.cpp, MethodRun.cpp, MinimumRun.cpp).
    static void checkInputs(const PlanInputs &inputs);
    void simulate(const PayoffMethod *methods, std::size_t count, bool minimumOnly);
    void leaveAsRun(PayoffMethod m);
    void collectMinimumStalled();
    std::array<double, kMethodCount> savingsPlans(double fundRate) const;
    void allMethodTotals(std::array<double, kMethodCount> &paid, std::array<double, kMethodCount> &interest) const;
    std::unique_ptr<RunSet> m_runs;  // working state of the runs, kept for reuse
};
