#include "MonthBatch.h"

#include <cmath>

void TMonthBatch::Reserve(std::size_t n)
{
    if (Index.size() >= n)
        return;
    Index.resize(n);
    Balance.resize(n);
    Payment.resize(n);
    Rate.resize(n);
    Interest.resize(n);
    NewBalance.resize(n);
}

bool TMonthBatch::Charge(bool daily, int days)
{
    const std::size_t n = Count;
    double *__restrict const interest = Interest.data();
    double *__restrict const balance = NewBalance.data();
    const double *__restrict const start = Balance.data();
    const double *__restrict const payment = Payment.data();
    const double *__restrict const rate = Rate.data();

    if (!daily) {
        for (std::size_t j = 0; j < n; ++j) {
            interest[j] = rate[j] * (start[j] - payment[j]) / 1200;
            balance[j] = start[j] - payment[j] + interest[j];
        }
    } else {
        // Day 1 charges the balance before the payment; days 2 to `days`
        // compound on what is left.
        for (std::size_t j = 0; j < n; ++j) {
            const double i = rate[j] * start[j] / 36500;
            balance[j] = start[j] + i - payment[j];
            interest[j] = i;
        }
        for (int day = 2; day <= days; ++day)
            for (std::size_t j = 0; j < n; ++j) {
                const double i = rate[j] * balance[j] / 36500;
                balance[j] = balance[j] + i;
                interest[j] = interest[j] + i;
            }
        for (std::size_t j = 0; j < n; ++j)
            if (balance[j] < 1.00)
                balance[j] = 0;
    }

    bool finite = true;
    for (std::size_t j = 0; j < n; ++j)
        finite &= Finite(j);
    return finite;
}
