// Numbers between the user's text boxes and the engine.
//
// Typed numbers are read in the user's locale without thousands separators;
// shown numbers go through the shared format masks with the locale's
// separators.
#pragma once

#include <QString>
#include <optional>

std::optional<double> parseLocaleDouble(const QString &text);
std::optional<int> parseInteger(const QString &text);
QString formatMaskText(double value, const char *mask);
