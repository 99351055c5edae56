// Numbers between the user's text boxes and the engine.
//
// Typed numbers are read in the user's locale without thousands separators;
// shown numbers go through the shared format masks with the locale's
// separators.
#pragma once

#include <QString>
#include <optional>

std::optional<double> parseLocaleDouble(const QString &text);
// An amount of money as typed or as the program shows it: in the user's
// locale, with or without the currency sign ("$" or the locale's own) and
// with or without thousands separators in their places ("$4,200", "4200.5";
// "1,00" is no amount).
std::optional<double> parseLocaleMoney(const QString &text);
std::optional<int> parseInteger(const QString &text);
QString formatMaskText(double value, const char *mask);
