// Windows-1252 <-> UTF-8 for the texts of the data file.
#pragma once

#include <string>

// A character Windows-1252 cannot hold becomes "?".
std::string cp1252ToUtf8(const std::string &bytes);
std::string utf8ToCp1252(const std::string &text);
