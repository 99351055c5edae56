// One debt (Debt) and one month of one of its schedules (ScheduleEntry).
//
// A debt carries the eight values the user typed, a few values derived from
// them, the working state of a simulation run and thirteen month schedules,
// one per payoff method. Only the simulation (PayoffEngine::runMethod) writes the
// derived fields, the working fields and the schedules.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Index 0 to 12 of the payoff methods; see methodName in AllDebt.h.
using PayoffMethod = int;
inline constexpr int kMethodCount = 13;
inline constexpr PayoffMethod PayoffMethod::MinimumOnly = 12;
inline constexpr PayoffMethod PayoffMethod::EvenSplit = 9;

// The longest a debt name may be, in characters (not bytes).
inline constexpr std::size_t kMaxNameChars = 200;

struct ScheduleEntry {
    double Payment = 0;   // paid to the debt in this month
    double Interest = 0;  // interest charged in this month
    double Balance = 0;   // left at the end of the month
};

// Entry k is the k-th calendar month from the plan's start month.
using PaymentSchedule = std::vector<ScheduleEntry>;

// Empties a schedule. The capacity is kept, so rebuilding a schedule of the
// same length allocates nothing.
void clearSchedule(PaymentSchedule &list);

// The first `maxChars` characters of a UTF-8 text.
std::string cutToChars(const std::string &text, std::size_t maxChars);

struct DebtRecord;

class Debt {
public:
    Debt(const std::string &name, double balance, double minPayment, double consolidationPayment,
            double apr, double consolidationApr, std::int32_t order, std::int32_t payDay);

    // The user's values, in the order the data file stores them.
    std::string Name;  // at most kMaxNameChars characters
    double Balance;
    double MinPayment;
    double ConsolidationPayment;
    double Apr;
    double ConsolidationApr;
    std::int32_t Order;
    std::int32_t PayDay;

    double MinPaymentFloor = 0;             // 15.00 once the minimum-only schedule has been built
    std::int32_t CalendarPaymentCount = 0;  // working counter of the payment calendar report

    double CurBalance = 0;
    double LastPayment = 0;
    double ExtraShare = 0;
    double PaymentRatio = 0;  // Balance / MinPayment
    std::int32_t MinOnlyMonths = 0;

    PaymentSchedule &Schedule(PayoffMethod m) { return schedules_[static_cast<std::size_t>(m)]; }
    const PaymentSchedule &Schedule(PayoffMethod m) const { return schedules_[static_cast<std::size_t>(m)]; }

    // Copies Name and the seven values Balance to PayDay into a data file record.
    void ToRecord(DebtRecord &record) const;

    // Per-debt simulation steps. `daily` selects daily instead of monthly interest.
    double basePayment(PayoffMethod m) const;
    double methodApr(PayoffMethod m) const;
    double plannedPayment(PayoffMethod m) const;
    double applyMonth(PayoffMethod m, int month, int year, double x, bool daily);
    void buildMinimumSchedule(int month, int year, bool daily, int monthLimit);

    void updatePaymentRatio();

private:
    std::array<PaymentSchedule, kMethodCount> schedules_;
};
