// Windows-1252 <-> UTF-8 for the texts of the data file.
#pragma once

#include <string>
#include <vector>

// A character Windows-1252 cannot hold becomes "?".
std::string cp1252ToUtf8(const std::string &bytes);
std::string utf8ToCp1252(const std::string &text);

// The characters of a UTF-8 text that Windows-1252 cannot hold, each once, in
// the order they first appear, each as UTF-8; empty when the whole text can
// be stored. A byte sequence that is no UTF-8 counts as U+FFFD, the
// replacement character. Texts are checked with this before they are kept,
// so that nothing turns into "?" on the way to the file.
std::vector<std::string> charactersOutsideCp1252(const std::string &text);
