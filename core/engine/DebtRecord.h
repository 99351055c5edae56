// The eight user values of one debt as the data file holds them (DebtRecord),
// its text in UTF-8, and the lender's terms the data file keeps in its
// optional block after the user-info record.
#pragma once

#include <cstdint>
#include <string>

#include "core/engine/DebtTerms.h"

struct DebtRecord {
    std::string name;
    double balance = 0;
    double minPayment = 0;
    double consolidationPayment = 0;
    double apr = 0;
    double consolidationApr = 0;
    std::int32_t order = 0;
    std::int32_t payDay = 0;
    DebtTerms terms;
};
