// Debt names compared the way the debt list looks them up: letter case
// ignored, character by character.
#pragma once

#include <string>

// True when the two UTF-8 names are the same but for letter case (ASCII,
// Latin-1 and Latin Extended-A, basic Greek and Cyrillic letters). A byte that
// is not part of well-formed UTF-8 matches only itself.
bool sameDebtName(const std::string &a, const std::string &b);
