// Generated plans for the engine's property tests (GeneratedPlan): plans as
// users enter them, plans full of equal keys, and the same plans with lender
// terms and plan changes; and the exact comparison of their schedules.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/engine/PlanResults.h"
#include "tests/engine/EngineTestUtil.h"
#include "tests/engine/ReferenceSimulation.h"

// The order in which a recalculation has always run the methods: the
// reference's even split walks the debts in the order the one before it
// left, "Largest term debt first".
inline constexpr PayoffMethod kRunOrder[] = {
    PayoffMethod::MinimumOnly,
    PayoffMethod::HighestRateFirst,
    PayoffMethod::LowestBalanceFirst,
    PayoffMethod::HighestBalanceFirst,
    PayoffMethod::SmallestPaymentFirst,
    PayoffMethod::LargestPaymentFirst,
    PayoffMethod::ConsolidationLargestPaymentFirst,
    PayoffMethod::ConsolidationSmallestPaymentFirst,
    PayoffMethod::LowestPaymentRatioFirst,
    PayoffMethod::ShortestTermFirst,
    PayoffMethod::LongestTermFirst,
    PayoffMethod::EvenSplit,
    PayoffMethod::UserOrder,
};

struct GeneratedPlan {
    struct Debt {
        double balance, minPayment, consolidationPayment, apr, consolidationApr;
        int order;
        DebtTerms terms;
        int payDay = 1;
    };
    std::vector<Debt> debts;
    int startMonth = 1;
    int startYear = 2027;
    double extra = 0;
    bool daily = false;
    bool lendersInterest = false;
    PlanChanges changes;

    PlanInputs inputs(double fundRate) const
    {
        PlanInputs in = planInputs(startMonth, startYear, fundRate, extra, daily);
        in.lendersInterest = lendersInterest;
        in.changes = changes;
        return in;
    }
    PlanMonth start() const { return {startYear, startMonth}; }
};

// Plans as users enter them (each payment beats 31 days of interest), with
// repeated rates, balances and payments so that ties between keys are common.
inline GeneratedPlan makePlan(std::mt19937 &random, bool daily)
{
    const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    GeneratedPlan generated;
    generated.daily = daily;
    generated.startMonth = 1 + pick(12);
    generated.startYear = 2023 + pick(8);
    const double extras[] = {0, 25, 100, 350, 2000};
    generated.extra = extras[pick(5)];
    const int count = 1 + pick(8);
    for (int i = 0; i < count; ++i) {
        GeneratedPlan::Debt d{};
        const double balances[] = {0, 500, 2500};
        d.balance = pick(4) == 0 ? balances[pick(3)] : uniform(50, 30000);
        const double aprs[] = {0, 9.9, 18, 24.99};
        d.apr = pick(3) == 0 ? aprs[pick(4)] : uniform(0, 30);
        d.consolidationApr = uniform(0, d.apr);
        // A month's daily interest with the payment on day 1, with room to spare.
        const double floor = d.balance * (std::pow(1 + d.apr / 36500, 31) - 1) * 1.25;
        d.minPayment = pick(4) == 0 ? 50 : floor + uniform(1, d.balance * 0.05 + 20);
        if (d.minPayment <= floor)
            d.minPayment = floor + 1;
        d.consolidationPayment = d.minPayment * uniform(0.8, 1.5);
        if (d.consolidationPayment <= d.balance * (std::pow(1 + d.consolidationApr / 36500, 31) - 1) * 1.25)
            d.consolidationPayment = d.minPayment;
        d.order = 1 + pick(count);
        generated.debts.push_back(d);
    }
    return generated;
}

// Plans whose debts all share one of two balances, rates and payments, so that
// most keys are equal and targets are decided by the tie rules.
inline GeneratedPlan makeTiedPlan(std::mt19937 &random, bool daily)
{
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    GeneratedPlan generated;
    generated.daily = daily;
    generated.startMonth = 1 + pick(12);
    generated.startYear = 2023 + pick(8);
    const double extras[] = {0, 40, 250, 1500};
    generated.extra = extras[pick(4)];
    const int count = 2 + pick(7);
    for (int i = 0; i < count; ++i) {
        const double balance = pick(2) ? 800 : 2500;
        const double apr = pick(2) ? 0 : 18;
        const double payment = pick(2) ? 60 : 120;
        generated.debts.push_back({balance, payment, payment, apr, apr, 1 + pick(count)});
    }
    return generated;
}

inline void load(Plan &plan, const GeneratedPlan &generated)
{
    plan.clearDebts();
    for (std::size_t i = 0; i < generated.debts.size(); ++i) {
        const GeneratedPlan::Debt &d = generated.debts[i];
        plan.addDebt({"D" + std::to_string(i), d.balance, d.minPayment, d.consolidationPayment, d.apr,
                      d.consolidationApr, d.order, d.payDay, d.terms});
    }
}

// The plan's month `offset` months after its start.
inline PlanMonth monthsAfter(PlanMonth start, int offset) { return planMonthAt(start, 1 + offset); }

// The same plan with lender terms on some debts (installments, introductory
// rates ending before, in or after the first years, deferred interest, fees),
// due days all over the month, perhaps lenders' interest, and one-time
// payments and changes of the extra payment, some dated before the start.
// Debts that defer interest pay enough to outgrow what is added back.
inline void addTermsAndChanges(std::mt19937 &random, GeneratedPlan &generated)
{
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    generated.lendersInterest = pick(2) == 0;
    for (GeneratedPlan::Debt &d : generated.debts) {
        d.payDay = 1 + pick(31);
        if (pick(3) == 0)
            d.terms.kind = DebtKind::Installment;
        if (pick(2) == 0) {
            d.terms.hasIntro = true;
            const double introAprs[] = {0, 2.9, d.apr / 2, d.apr};
            d.terms.intro.apr = introAprs[pick(4)];
            d.terms.intro.lastMonth = monthsAfter(generated.start(), pick(30) - 4);
            d.terms.intro.deferredInterest = pick(2) == 0;
            if (d.terms.intro.deferredInterest)
                d.minPayment = std::max(d.minPayment, d.balance * d.apr / 1200 * 3 + 20);
        }
        if (pick(4) == 0) {
            const double fees[] = {1, 3, 5};
            d.terms.feePercent = fees[pick(3)];
        }
    }
    const double amounts[] = {-300, -50, 0, 150, 1000, 5000};
    for (int k = pick(4); k > 0; --k)
        generated.changes.oneTimePayments.push_back({monthsAfter(generated.start(), pick(36) - 2), amounts[pick(6)]});
    const double extras[] = {0, 50, 200, 900};
    for (int k = pick(3); k > 0; --k)
        generated.changes.extraChanges.push_back({monthsAfter(generated.start(), pick(40) - 3), extras[pick(4)]});
}

using ScheduleTable = std::vector<std::vector<PaymentSchedule>>;  // [debt by name][method]

inline ScheduleTable schedulesByName(const PlanResults &results)
{
    const Plan &plan = results.plan();
    ScheduleTable all(static_cast<std::size_t>(plan.debtCount()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto index = static_cast<std::size_t>(plan.indexOfDebt("D" + std::to_string(i)));
        for (const PayoffMethod m : kAllMethods)
            all[i].push_back(results.schedules(m).at(index));
    }
    return all;
}

inline ScheduleTable schedulesByName(ReferenceSimulation &reference)
{
    ScheduleTable all(static_cast<std::size_t>(reference.debtCount()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ReferenceDebt &d = reference.debtNamed("D" + std::to_string(i));
        for (const PayoffMethod m : kAllMethods)
            all[i].push_back(d.schedule(m));
    }
    return all;
}

// Exact comparison of two schedules of one debt: the side-by-side month
// steps must not move a bit.
inline void expectSameSchedule(const PaymentSchedule &x, const PaymentSchedule &y, const std::string &what)
{
    ASSERT_EQ(x.size(), y.size()) << what;
    for (std::size_t k = 0; k < x.size(); ++k) {
        ASSERT_EQ(x[k].payment, y[k].payment) << what << ", month " << k;
        ASSERT_EQ(x[k].interest, y[k].interest) << what << ", month " << k;
        ASSERT_EQ(x[k].balance, y[k].balance) << what << ", month " << k;
    }
}

inline void expectSameSchedules(const ScheduleTable &a, const ScheduleTable &b, const std::string &what)
{
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (const PayoffMethod m : kAllMethods)
            expectSameSchedule(a[i][methodSlot(m)], b[i][methodSlot(m)],
                               what + ", D" + std::to_string(i) + ", method " + std::to_string(methodIndex(m)));
}

// The generated plan recalculated as the window does (into `plan` and
// `results`), and the reference's run of every method on the same plan:
// their schedules, the same to the last bit.
inline void expectTheReferencesSchedules(Plan &plan, PlanResults &results, const GeneratedPlan &generated,
                                         ReferenceSimulation &reference, const std::string &what)
{
    load(plan, generated);
    reference = ReferenceSimulation(plan);
    plan.setInputs(generated.inputs(0.4));
    plan.sortInUserOrder();
    results.recalculate(plan);
    for (const PayoffMethod m : kRunOrder)
        reference.run(m, generated.inputs(0.4));
    expectSameSchedules(schedulesByName(results), schedulesByName(reference), what);
}
