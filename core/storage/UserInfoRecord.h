// The nine texts of the "User Info" page as the data file holds them
// (UserInfoRecord), in UTF-8.
#pragma once

#include <string>

struct UserInfoRecord {
    std::string firstName, lastName, address, city, state, zip, phone, fax, email;
};
