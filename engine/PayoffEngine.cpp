// The debt list of PayoffEngine: adding, editing, deleting and finding debts.
#include "PayoffEngine.h"

#include <limits>

#include "Run.h"

namespace {

// A code point that no real character has, for a byte that does not belong to
// a well-formed UTF-8 sequence: such bytes then match only themselves.
constexpr char32_t kRawByteBase = 0x110000;

// Decodes the UTF-8 character at `pos` and moves `pos` past it.
char32_t NextCodePoint(const std::string &text, std::size_t &pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int extra;
    char32_t cp;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++pos;
        return kRawByteBase + lead;
    }
    if (pos + static_cast<std::size_t>(extra) >= text.size())
        extra = -1;  // the text ends inside the sequence
    for (int k = 1; k <= extra; ++k) {
        if ((byte(pos + static_cast<std::size_t>(k)) & 0xC0) != 0x80) {
            extra = -1;
            break;
        }
        cp = (cp << 6) | (byte(pos + static_cast<std::size_t>(k)) & 0x3F);
    }
    if (extra < 0) {
        ++pos;
        return kRawByteBase + lead;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Lower case of the letters a debt name is likely to hold: ASCII, Latin-1
// (which covers the Windows-1252 letters the data file can store, with Š, Œ, Ž
// and Ÿ from Latin Extended-A), Latin Extended-A, basic Greek and Cyrillic.
char32_t FoldCase(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c < 0xC0)
        return c;
    if (c <= 0xDE)
        return c == 0xD7 ? c : c + 0x20;  // U+00D7 is the multiplication sign
    if (c == 0x178)
        return 0xFF;  // Ÿ
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c | 1;  // pairs: even upper, odd lower
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? c + 1 : c;  // pairs: odd upper, even lower
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return c + 0x20;  // Greek capitals
    if (c >= 0x410 && c <= 0x42F)
        return c + 0x20;  // Cyrillic А..Я
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;  // Cyrillic Ѐ..Џ
    return c;
}

bool SameNameIgnoringCase(const std::string &a, const std::string &b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size())
        if (FoldCase(NextCodePoint(a, i)) != FoldCase(NextCodePoint(b, j)))
            return false;
    return i == a.size() && j == b.size();
}

}  // namespace

PayoffEngine::PayoffEngine()
    : MethodOrder{2, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, runs_(std::make_unique<RunSet>())
{
}

PayoffEngine::~PayoffEngine() = default;

void PayoffEngine::addDebt(const std::string &name, std::int32_t order, double balance, double minPayment,
                       double consolidationPayment, double apr, double consolidationApr, std::int32_t payDay)
{
    // Make room for the new debt in the user order. A debt already at the
    // largest order number stays there rather than overflowing.
    for (Entry &e : Debts)
        if (e.Row->order >= order && e.Row->order < std::numeric_limits<std::int32_t>::max())
            ++e.Row->order;
    Debts.push_back({name, std::make_unique<Debt>(name, balance, minPayment, consolidationPayment, apr,
                                                     consolidationApr, order, payDay)});
}

void PayoffEngine::editDebt(int index, const std::string &name, double balance, double minPayment,
                        double consolidationPayment, double apr, double consolidationApr, std::int32_t order,
                        std::int32_t payDay)
{
    if (index < 0 || index >= debtCount())
        return;
    Entry &entry = Debts[static_cast<std::size_t>(index)];
    Debt &debt = *entry.Row;
    entry.Key = name;
    debt.name = cutToChars(name, kMaxNameChars);
    debt.balance = balance;
    debt.minPayment = minPayment;
    debt.consolidationPayment = consolidationPayment;
    debt.apr = apr;
    debt.consolidationApr = consolidationApr;
    const std::int32_t oldOrder = debt.order;
    debt.order = order;
    debt.payDay = payDay;
    debt.updatePaymentRatio();
    // The debt that held the new order number takes the old one: the two swap
    // places in the user order.
    for (Entry &e : Debts)
        if (e.Row.get() != &debt && e.Row->order == order)
            e.Row->order = oldOrder;
}

void PayoffEngine::deleteDebt(const std::string &name)
{
    const int index = indexOfDebt(name);
    if (index >= 0)
        Debts.erase(Debts.begin() + index);
}

void PayoffEngine::clearDebts() { Debts.clear(); }

Debt *PayoffEngine::debtAt(int index)
{
    return index >= 0 && index < debtCount() ? Debts[static_cast<std::size_t>(index)].Row.get() : nullptr;
}

const Debt *PayoffEngine::debtAt(int index) const
{
    return index >= 0 && index < debtCount() ? Debts[static_cast<std::size_t>(index)].Row.get() : nullptr;
}

int PayoffEngine::debtCount() const { return static_cast<int>(Debts.size()); }

int PayoffEngine::indexOfDebt(const std::string &name) const
{
    for (std::size_t i = 0; i < Debts.size(); ++i)
        if (SameNameIgnoringCase(Debts[i].Key, name))
            return static_cast<int>(i);
    return -1;
}
