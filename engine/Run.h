// The working state of one payoff method's simulation run, kept apart from
// the debts so that several methods can be simulated side by side, month by
// month: their interest computations then overlap instead of waiting on each
// other (see MonthBatch).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "MonthBatch.h"
#include "Debt.h"

// One run of methods 0 to 11. Arrays are by list position under the method.
struct MethodRun {
    PayoffMethod Method = 0;
    double Extra = 0;
    std::vector<Debt *> Rows;       // the debt list in the method's order
    std::vector<PaymentSchedule *> Lists;   // each debt's schedule under the method
    std::vector<double> Base;          // base payment under the method
    std::vector<double> Rate;          // APR under the method
    std::vector<double> Key;           // the method's sort key (see TargetKey)
    std::vector<double> CurBalance;
    std::vector<double> LastPayment;
    std::vector<double> ExtraShare;
    // A month of this debt failed: it takes no further part in the run.
    std::vector<unsigned char> Faulted;
    // The positions, in list order, of the debts a month may still change:
    // every debt but the faulted ones and those that were already paid off
    // when the last month began. A debt paid off in a month stays one more
    // month, whose pass sets its LastPayment to 0 and drops it.
    std::vector<std::size_t> Open;
    double BaseSum = 0;   // B, fixed for the run
    double LastPool = 0;  // the last pool method 9 split
    double Pool = 0;      // this month's pool
    double Planned = 0;   // what the debts are due in the coming month
    double Top = 0;       // the largest balance after the last month
    int Target = -1;      // list position, -1 for none
    int Months = 0;       // months simulated
    std::uint16_t EndMonth = 0;
    std::uint16_t EndYear = 0;
    std::size_t First = 0;  // the run's slots in the shared batch
    std::size_t End = 0;

    // Empties the method's schedules and sets every debt to its balance, with
    // the list in the order of `rows`.
    void Start(PayoffMethod m, double extra, const std::vector<Debt *> &rows);
    double PlannedAt(std::size_t i) const;
    // Open again holds every debt that is not faulted, after a month has been
    // applied outside the month's pass.
    void ReopenAll();
    int chooseTarget(int target) const;
};

// "Minimum payments only" for all debts side by side: the debts whose
// schedules are still being built, in list order. Each schedule is exactly the
// one Debt::buildMinimumSchedule builds.
struct MinimumRun {
    std::vector<Debt *> Rows;
    std::vector<PaymentSchedule *> Lists;  // each debt's schedule 12
    std::vector<double> Share;        // minimum payment / balance
    std::vector<double> Floor;
    std::vector<double> Rate;
    std::vector<double> Balance;
    std::size_t First = 0;  // the run's slots in the shared batch
    std::size_t End = 0;

    // Empties every schedule 12 and takes the debts with a balance to pay.
    template <typename List>
    void Start(const List &debts)
    {
        Rows.clear();
        for (const auto &e : debts)
            Rows.push_back(e.Row.get());
        Begin();
    }
    void Begin();
    bool Done() const { return Rows.empty(); }
    // Monthly interest: every schedule at once, all months (see the .cpp).
    void BuildMonthly();
    // Daily interest: the month's payments into the batch, charged there
    // together with the other runs' months.
    void Settle(MonthBatch &batch);
    // Records the month and drops the debts paid off, stopped by a figure that
    // is not a finite number, or at the month limit.
    void Record(const MonthBatch &batch);

private:
    // Records one month of debt j; false when the debt's schedule ends with it.
    bool Append(std::size_t j, double payment, double interest, double balance);
    // Moves debt j's values to position `kept`, the next balance `balance`.
    void Keep(std::size_t j, std::size_t kept, double balance);
    void Shrink(std::size_t kept);
    void FinishAlone();
};

// Receives the payment walk's failure message.
using ErrorSink = std::function<void(const std::string &message)>;

// The month being simulated, for the steps that need its days or report it.
struct SimulatedMonth {
    int month;
    int year;
    bool daily;
    const ErrorSink &onError;
};

// One calendar month of every run in `runs`, in two halves around the one
// charge of the batch's daily interest: pools, target steps or even split and
// payments (monthly: everything); then, daily, the charged months recorded.
void SettleRuns(MethodRun *const *runs, std::size_t count, const SimulatedMonth &when, MonthBatch &batch);
void RecordRuns(MethodRun *const *runs, std::size_t count, const SimulatedMonth &when, const MonthBatch &batch);

// Everything the engine keeps between runs so that no run allocates once the
// plan has reached its size.
struct RunSet {
    std::array<MethodRun, kMethodCount> Runs;
    MinimumRun Minimum;
    std::vector<MethodRun *> Active;
    std::vector<Debt *> Order;
    MonthBatch Batch;
};
