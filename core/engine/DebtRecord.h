// The eight user values of one debt as the data file holds them (DebtRecord),
// its text in UTF-8.
#pragma once

#include <cstdint>
#include <string>

struct DebtRecord {
    std::string name;
    double balance = 0;
    double minPayment = 0;
    double consolidationPayment = 0;
    double apr = 0;
    double consolidationApr = 0;
    std::int32_t order = 0;
    std::int32_t payDay = 0;
};
