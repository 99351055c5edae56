#include "core/engine/MonthBatch.h"

void MonthBatch::reserve(std::size_t n)
{
    if (index.size() >= n)
        return;
    index.resize(n);
    balance.resize(n);
    payment.resize(n);
    rate.resize(n);
    payDay.resize(n);
    interestBefore.resize(n);
    interest.resize(n);
    newBalance.resize(n);
}

namespace {

// K debts' months at once, their running balances kept in registers: K
// independent chains of divisions that the processor can overlap. Day 1
// charges the balance before the payment; days 2 to `days` compound on what is
// left; what stays below 1.00 is dropped.
template<int K>
void chargeGroup(const double *start, const double *payment, const double *rate, double *balance, double *interest,
                 int days)
{
    double b[K];
    double sum[K];
    for (int k = 0; k < K; ++k) {
        const double i = dayInterest(start[k], rate[k]);
        b[k] = start[k] + i - payment[k];
        sum[k] = i;
    }
    for (int day = 2; day <= days; ++day)
        for (int k = 0; k < K; ++k) {
            const double i = dayInterest(b[k], rate[k]);
            b[k] = b[k] + i;
            sum[k] = sum[k] + i;
        }
    for (int k = 0; k < K; ++k) {
        balance[k] = afterDailyDrop(b[k]);
        interest[k] = sum[k];
    }
}

// Many debts: day by day across all of them, which the compiler vectorises.
void chargeWide(std::size_t n, const double *__restrict start, const double *__restrict payment,
                const double *__restrict rate, double *__restrict balance, double *__restrict interest, int days)
{
    for (std::size_t j = 0; j < n; ++j) {
        const double i = dayInterest(start[j], rate[j]);
        balance[j] = start[j] + i - payment[j];
        interest[j] = i;
    }
    for (int day = 2; day <= days; ++day)
        for (std::size_t j = 0; j < n; ++j) {
            const double i = dayInterest(balance[j], rate[j]);
            balance[j] = balance[j] + i;
            interest[j] = interest[j] + i;
        }
    for (std::size_t j = 0; j < n; ++j)
        balance[j] = afterDailyDrop(balance[j]);
}

// Up to 8 debts one group: copied into K lanes (K = 1, 2, 4 or 8, the least
// that holds them; lanes beyond n charge nothing on a zero balance and are
// dropped), so that all of their chains run at the same time instead of one
// group after the other.
template<int K>
void chargePadded(std::size_t n, const double *start, const double *payment, const double *rate, double *balance,
                  double *interest, int days)
{
    double s[K] = {};
    double p[K] = {};
    double r[K] = {};
    double b[K];
    double sum[K];
    for (std::size_t k = 0; k < n; ++k) {
        s[k] = start[k];
        p[k] = payment[k];
        r[k] = rate[k];
    }
    chargeGroup<K>(s, p, r, b, sum, days);
    for (std::size_t k = 0; k < n; ++k) {
        balance[k] = b[k];
        interest[k] = sum[k];
    }
}

}  // namespace

// A few debts keep their balances in registers (chargeGroup); with many, the
// memory round trip of the wide loop is hidden behind the other debts' work.
void MonthBatch::chargeDaily(int days)
{
    const std::size_t n = count;
    const double *const start = balance.data();
    const double *const paid = payment.data();
    const double *const apr = rate.data();
    double *const end = newBalance.data();
    double *const charged = interest.data();
    if (n > 8)
        chargeWide(n, start, paid, apr, end, charged, days);
    else if (n > 4)
        chargePadded<8>(n, start, paid, apr, end, charged, days);
    else if (n > 2)
        chargePadded<4>(n, start, paid, apr, end, charged, days);
    else if (n == 2)
        chargeGroup<2>(start, paid, apr, end, charged, days);
    else if (n == 1)
        chargeGroup<1>(start, paid, apr, end, charged, days);
}

// Each debt's days run from its own first to its own last day: day by day
// across all the debts, each one's balance charged only on its days. The
// debts' chains overlap as in chargeWide.
void MonthBatch::accrueToPayDay()
{
    const std::size_t n = count;
    const double *const apr = rate.data();
    const int *const due = payDay.data();
    double *const b = newBalance.data();
    double *const sum = interestBefore.data();
    int last = 0;
    for (std::size_t j = 0; j < n; ++j) {
        b[j] = balance[j];
        sum[j] = 0;
        last = due[j] > last ? due[j] : last;
    }
    for (int day = 1; day <= last; ++day)
        for (std::size_t j = 0; j < n; ++j) {
            const double i = dayInterest(b[j], apr[j]);
            const bool charged = day <= due[j];
            b[j] = charged ? b[j] + i : b[j];
            sum[j] = charged ? sum[j] + i : sum[j];
        }
}

void MonthBatch::accrueAfterPayDay(int days)
{
    const std::size_t n = count;
    const double *const apr = rate.data();
    const int *const due = payDay.data();
    double *const b = newBalance.data();
    double *const sum = interest.data();
    int first = days;
    for (std::size_t j = 0; j < n; ++j) {
        b[j] = balance[j] - payment[j];
        sum[j] = interestBefore[j];
        first = due[j] < first ? due[j] : first;
    }
    for (int day = first + 1; day <= days; ++day)
        for (std::size_t j = 0; j < n; ++j) {
            const double i = dayInterest(b[j], apr[j]);
            const bool charged = day > due[j];
            b[j] = charged ? b[j] + i : b[j];
            sum[j] = charged ? sum[j] + i : sum[j];
        }
}

void MonthBatch::chargeOnPayDays(int days)
{
    const std::size_t n = count;
    const double *const apr = rate.data();
    const int *const due = payDay.data();
    double *const paid = payment.data();
    double *const b = newBalance.data();
    double *const sum = interest.data();
    for (std::size_t j = 0; j < n; ++j) {
        b[j] = balance[j];
        sum[j] = 0;
    }
    for (int day = 1; day <= days; ++day)
        for (std::size_t j = 0; j < n; ++j) {
            const double i = dayInterest(b[j], apr[j]);
            b[j] = b[j] + i;
            sum[j] = sum[j] + i;
            if (day == due[j]) {
                paid[j] = paymentOf(paid[j], b[j]);
                b[j] = b[j] - paid[j];
            }
        }
}
