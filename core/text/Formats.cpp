#include "core/text/Formats.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char *kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char *kWeekdayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Days from 1970-01-01 to a Gregorian date (H. Hinnant's days_from_civil).
long long daysFromCivil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// What a mask asks for. Only the mask characters the program uses are
// understood: a literal prefix (the "$"), '0' and '#' digit places, one '.'
// and a ',' anywhere for thousands separators.
struct MaskShape {
    std::string prefix;
    int minIntDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool thousands = false;
};

MaskShape parseMask(const std::string &mask)
{
    MaskShape shape;
    bool inNumber = false;
    bool afterPoint = false;
    for (char c : mask) {
        if (c == ',') {
            shape.thousands = true;
        } else if (c == '.') {
            inNumber = afterPoint = true;
        } else if (c == '0' || c == '#') {
            inNumber = true;
            if (afterPoint) {
                ++shape.maxDecimals;
                // A '0' after the point forces every decimal up to it.
                if (c == '0')
                    shape.minDecimals = shape.maxDecimals;
            } else if (c == '0') {
                ++shape.minIntDigits;
            }
        } else if (!inNumber) {
            shape.prefix += c;
        }
    }
    return shape;
}

// The decimal digits of |value| as the user reads the number: rounded to 15
// significant digits, the precision of a double that always survives a round
// trip through text. Rounding the displayed decimals from this form makes
// 1.005 show as 1.01 and 2.675 as 2.68, as a person expects, although the
// nearest doubles lie just below those halves. Returns the digits without
// leading zeros and sets `pointPos` to the number of digits before the point
// (negative or zero for values below 1).
std::string significantDigits(double absValue, int &pointPos)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", absValue);  // d.dddddddddddddde+XX
    std::string digits;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    pointPos = exponent + 1;
    return digits;
}

// Groups an integer digit string by threes from the right.
std::string groupThousands(const std::string &digits, char sep)
{
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += sep;
        out += digits[i];
    }
    return out;
}

std::string formatNumber(double value, const MaskShape &shape, char decimalSep, char thousandsSep)
{
    // Not expected from the engine, but never garbage on the screen either.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    int pointPos = 0;
    const std::string sig = value == 0 ? std::string() : significantDigits(std::fabs(value), pointPos);

    // Lay the significant digits out as integer and fraction digits, with the
    // fraction kept to one digit more than shown so it can be rounded.
    std::string intPart;
    std::string fracPart;
    for (int i = 0; i < pointPos; ++i)
        intPart += i < static_cast<int>(sig.size()) ? sig[static_cast<std::size_t>(i)] : '0';
    for (int i = 0; i <= shape.maxDecimals; ++i) {
        const int at = pointPos + i;
        fracPart += at >= 0 && at < static_cast<int>(sig.size()) ? sig[static_cast<std::size_t>(at)] : '0';
    }

    // Halves away from zero: the magnitude is rounded, the sign added later.
    const bool roundUp = fracPart.back() >= '5';
    fracPart.pop_back();
    if (roundUp) {
        std::string all = intPart + fracPart;
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0 && all[static_cast<std::size_t>(i)] == '9'; --i)
            all[static_cast<std::size_t>(i)] = '0';
        if (i >= 0)
            ++all[static_cast<std::size_t>(i)];
        else
            all.insert(all.begin(), '1');
        intPart = all.substr(0, all.size() - fracPart.size());
        fracPart = all.substr(all.size() - fracPart.size());
    }

    while (static_cast<int>(fracPart.size()) > shape.minDecimals && !fracPart.empty() && fracPart.back() == '0')
        fracPart.pop_back();
    std::size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? std::string() : intPart.substr(firstNonZero);
    while (static_cast<int>(intPart.size()) < shape.minIntDigits)
        intPart.insert(intPart.begin(), '0');

    // A value that rounds to zero shows without a sign ("$0", not "-$0").
    const bool zero =
        intPart.find_first_not_of('0') == std::string::npos && fracPart.find_first_not_of('0') == std::string::npos;

    // Negative numbers carry a leading "-" before the whole text, currency
    // sign included ("-$1,234.5"): the masks have no negative section.
    std::string out = value < 0 && !zero ? "-" : "";
    out += shape.prefix;
    out += shape.thousands ? groupThousands(intPart, thousandsSep) : intPart;
    if (!fracPart.empty()) {
        out += decimalSep;
        out += fracPart;
    }
    return out;
}

}  // namespace

std::string monthName(int month) { return month >= 1 && month <= 12 ? kMonthNames[month - 1] : std::string(); }

std::string monthYearText(int month, int year) { return monthName(month) + ", " + std::to_string(year); }

std::string weekdayName(int day) { return kWeekdayNames[day >= 0 && day <= 6 ? day : 0]; }

int daysInMonth(int month, int year)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 31;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

double fileTimeToDateTime(std::time_t fileTime)
{
    std::tm local{};
#if defined(_WIN32)
    if (localtime_s(&local, &fileTime) != 0)
        return 0;
#else
    if (localtime_r(&fileTime, &local) == nullptr)
        return 0;  // a time the C library cannot place: the date-time origin
#endif
    const long long days = daysFromCivil(local.tm_year + 1900LL, static_cast<unsigned>(local.tm_mon + 1),
                                         static_cast<unsigned>(local.tm_mday)) -
                           daysFromCivil(1899, 12, 30);
    const double fraction = (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec) / 86400.0;
    // Before the origin the day count is negative and the time of day still
    // counts forward from midnight, so the fraction is subtracted there.
    return days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
}

std::string formatMask(double value, const std::string &mask, char decimalSep, char thousandsSep)
{
    return formatNumber(value, parseMask(mask), decimalSep, thousandsSep);
}

std::string formatFixed1(double value, char decimalSep)
{
    // "%.1f", but rounded like the masks (halves away from zero on the
    // number's 15-digit form); printf would round 0.25 down to "0.2".
    MaskShape shape;
    shape.minIntDigits = 1;
    shape.minDecimals = shape.maxDecimals = 1;
    return formatNumber(value, shape, decimalSep, ',');
}

std::string monthsText(int months, char decimalSep)
{
    return std::to_string(months) + " months or " + formatFixed1(months / 12.0, decimalSep) + " years";
}
