// The debt list and the payoff engine (PayoffEngine).
//
// The engine owns its debts and its result rows. It is plain C++ with no user
// interface: problems are reported through OnPaymentError and Stalled(), never
// shown. It is not reentrant: one run at a time, on one thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Debt.h"
#include "MethodResult.h"

struct RunSet;

// A run that has simulated this many months with money still owed stops
// there: such a plan never ends (a payment below the month's interest).
inline constexpr int kMonthLimit = 6000;

class PayoffEngine {
public:
    PayoffEngine();
    ~PayoffEngine();
    PayoffEngine(const PayoffEngine &) = delete;
    PayoffEngine &operator=(const PayoffEngine &) = delete;

    // Display position 1 to 13 -> method; set once to 2, 0, 1, 3, 4, ..., 12.
    std::array<std::uint8_t, kMethodCount> MethodOrder;

    // Result rows, in display order right after Recalculate.
    std::vector<MethodResult> Summary;

    std::uint16_t CurMonth = 0;
    std::uint16_t CurYear = 0;
    std::uint16_t StartMonth = 1;
    std::uint16_t StartYear = 2000;

    // Daily instead of monthly interest. The window copies its "APR Daily" box
    // here before every run it starts.
    bool AprDaily = false;

    // Called with the three-line message (debt position, month, year joined by
    // carriage returns) when applying a month to a debt fails in a run: a
    // payment, interest or balance that is not a finite number. The debt then
    // leaves that run and Stalled() names it.
    std::function<void(const std::string &message)> OnPaymentError;

    // Debt list.
    void addDebt(const std::string &name, std::int32_t order, double balance, double minPayment,
                 double consolidationPayment, double apr, double consolidationApr, std::int32_t payDay);
    void editDebt(int index, const std::string &name, double balance, double minPayment,
                  double consolidationPayment, double apr, double consolidationApr, std::int32_t order,
                  std::int32_t payDay);
    void deleteDebt(const std::string &name);
    void clearDebts();
    Debt *debtAt(int index);
    const Debt *debtAt(int index) const;
    int debtCount() const;
    int indexOfDebt(const std::string &name) const;  // letter case ignored

    // Simulation.
    void runMethod(PayoffMethod m, double extra);
    double sumPlanned(PayoffMethod m) const;
    int countUnfinished(PayoffMethod m) const;
    double maxBalance() const;

    // Names of the debts still owing money when the last run of method m hit
    // kMonthLimit; empty when that run paid everything off.
    const std::vector<std::string> &Stalled(PayoffMethod m) const;
    // True when the last Recalculate paid off every debt under every method.
    bool allPaidOff() const;

    // Methods.
    static bool methodName(PayoffMethod m, std::string &name);  // false, name untouched, outside 0..12
    static std::string methodName(PayoffMethod m);               // empty outside 0..12
    PayoffMethod methodAt(int position) const;                   // position 1 to 13
    int methodPosition(PayoffMethod m) const;                    // 1 to 13, or -1
    void sortForMethod(PayoffMethod m);
    // Returns the new target (a list position) or `target` unchanged; -1 is "none".
    int chooseTarget(PayoffMethod m, int target) const;

    // Results.
    void Recalculate(int startMonth, int startYear, double fundRate, double extra);
    void methodTotals(PayoffMethod m, double &totalPaid, double &totalInterest) const;
    int monthsToPayOff(PayoffMethod m) const;
    double SavingsPlan(PayoffMethod m, double fundRate) const;
    void clearResults();
    void sortResults(int key, bool descending);
    void sortDebts(int key, bool descending);

    // What-if solver.
    enum class ProbeResult { Exact, Slower, Faster };
    ProbeResult termProbe(PayoffMethod m, int target, double extra);
    // The whole-dollar extra payment that pays everything off within
    // years * 12 + months. Throws std::runtime_error when no answer is found
    // within kMaxTrials trials.
    int extraForTerm(PayoffMethod m, int years, int months);
    static constexpr int kMaxTrials = 200000;

private:
    struct Entry {
        std::string Key;  // the name as passed in; lookups compare against it
        std::unique_ptr<Debt> Row;
    };
    std::vector<Entry> Debts;
    std::array<std::vector<std::string>, kMethodCount> stalled_;

    // Simulation (Simulation.cpp, Run.cpp, MinimumSchedules.cpp).
    void Simulate(const PayoffMethod *methods, std::size_t count, bool minimumOnly, double extra);
    void LeaveAsRun(PayoffMethod m);
    void CollectMinimumStalled();
    std::array<double, kMethodCount> SavingsPlans(double fundRate) const;
    void AllMethodTotals(std::array<double, kMethodCount> &paid, std::array<double, kMethodCount> &interest) const;
    std::unique_ptr<RunSet> runs_;  // working state of the runs, kept for reuse
};
