// One debt (Debt): the eight values the user typed and the lender's terms,
// nothing else. Whatever a
// simulation works out for it lives in the simulation's runs (MethodRun,
// MinimumRun), never here.
#pragma once

#include <cstdint>
#include <string>

#include "core/engine/DebtTerms.h"

// The longest a debt name may be, in characters (not bytes).
inline constexpr std::size_t kMaxNameChars = 200;

// The first `maxChars` characters of a UTF-8 text.
std::string cutToChars(const std::string &text, std::size_t maxChars);

struct DebtRecord;

class Debt {
public:
    explicit Debt(const DebtRecord &record);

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
    DebtTerms terms;  // the default terms unless the user set them

    // Takes the record's values as an edit does: the name as shown (control
    // characters as spaces, cut to kMaxNameChars). A name that came with
    // control characters keeps them for the file while the edit leaves its
    // shown form alone.
    void setValues(const DebtRecord &record);

    // balance / minPayment, the key of "Brell's method"; a debt with no
    // minimum payment ranks after every other (see the .cpp).
    double paymentRatio() const;

    // The debt's values as a data file record. While the name is the one the
    // debt was created with, that name goes to the record as it was given,
    // control characters included, so a file saves back byte for byte.
    DebtRecord toRecord() const;

private:
    std::string m_nameWithControls;  // the name as given, when it held control characters
};
