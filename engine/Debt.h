// One debt (Debt).
//
// A debt carries the eight values the user typed, a few values derived from
// them and thirteen month schedules, one per payoff method. Only the
// simulation (PayoffEngine::runMethod) writes the derived fields and the
// schedules; its working state lives in its runs (MethodRun, MinimumRun).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "PayoffMethod.h"
#include "ScheduleEntry.h"

// The longest a debt name may be, in characters (not bytes).
inline constexpr std::size_t kMaxNameChars = 200;

// The first `maxChars` characters of a UTF-8 text.
std::string cutToChars(const std::string &text, std::size_t maxChars);

struct DebtRecord;

class Debt {
public:
    Debt(const std::string &name, double balance, double minPayment, double consolidationPayment, double apr,
         double consolidationApr, std::int32_t order, std::int32_t payDay);

    // The user's values, in the order the data file stores them.
    // At most kMaxNameChars characters, each control character shown as a
    // space (nameAsShown): what every list, report and export shows.
    std::string name;
    double balance;
    double minPayment;
    double consolidationPayment;
    double apr;
    double consolidationApr;
    std::int32_t order;
    std::int32_t payDay;

    double minPaymentFloor = 0;  // 15.00 once the minimum-only schedule has been built
    double paymentRatio = 0;     // balance / minPayment
    std::int32_t minimumOnlyMonths = 0;

    PaymentSchedule &schedule(PayoffMethod m) { return m_schedules[methodSlot(m)]; }
    const PaymentSchedule &schedule(PayoffMethod m) const { return m_schedules[methodSlot(m)]; }

    // Copies name and the seven values balance to payDay into a data file
    // record. While the name is the one the debt was created with, that name
    // goes to the record as it was given, control characters included, so a
    // file saves back byte for byte.
    void toRecord(DebtRecord &record) const;

    void updatePaymentRatio();

private:
    std::array<PaymentSchedule, kMethodCount> m_schedules;
    std::string m_nameWithControls;  // the name as given, when it held control characters
};
