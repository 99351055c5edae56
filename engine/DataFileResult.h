// How reading or writing a data file went (DataFileResult).
#pragma once

#include <string>

struct DataFileResult {
    bool ok = true;
    std::string message;  // "File not found", "File access denied", "Read beyond end of file", ...
    int debtsRead = 0;
    bool userInfoRead = false;
};
