// Helpers shared by the data file tests: hand-built file bytes, so the reader
// is checked against the layout itself and not only against the writer.
#pragma once

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "PayoffEngine.h"
#include "DataFile.h"

namespace testdata {

inline void PutInt32(std::vector<std::uint8_t> &out, std::int32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

inline void PutDouble(std::vector<std::uint8_t> &out, double d)
{
    std::uint64_t v;
    std::memcpy(&v, &d, 8);
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A short string of `width` characters from raw (already Windows-1252) bytes;
// `lengthByte` < 0 means the true length.
inline void PutShort(std::vector<std::uint8_t> &out, std::size_t width, const std::string &bytes,
                     int lengthByte = -1)
{
    out.push_back(static_cast<std::uint8_t>(lengthByte >= 0 ? lengthByte : static_cast<int>(bytes.size())));
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
}

inline void PutDebt(std::vector<std::uint8_t> &out, const std::string &name, std::int32_t order,
                    double balance = 1000, std::int32_t payDay = 15, int lengthByte = -1)
{
    PutShort(out, 200, name, lengthByte);
    out.insert(out.end(), 7, 0);
    PutDouble(out, balance);
    PutDouble(out, 100);  // minimum payment
    PutDouble(out, 90);   // consolidation payment
    PutDouble(out, 18);   // APR
    PutDouble(out, 9);    // consolidation APR
    PutInt32(out, order);
    PutInt32(out, payDay);
}

inline void PutUserInfo(std::vector<std::uint8_t> &out, const std::string &firstName = "Ann",
                        const std::string &eMail = "ann@example.org")
{
    PutShort(out, 35, firstName);
    PutShort(out, 35, "Lee");
    PutShort(out, 255, "1 Main St");
    PutShort(out, 35, "Springfield");
    PutShort(out, 30, "OR");
    PutShort(out, 11, "97477-    ");
    PutShort(out, 13, "(541)555-0100");
    PutShort(out, 13, "(   )   -    ");
    PutShort(out, 255, eMail);
}

inline UserInfoRecord SampleInfo()
{
    UserInfoRecord info;
    info.firstName = "Ann";
    info.lastName = "Lee";
    info.address = "1 Main St";
    info.city = "Springfield";
    info.state = "OR";
    info.zip = "97477-    ";
    info.phone = "(541)555-0100";
    info.fax = "(   )   -    ";
    info.email = "ann@example.org";
    return info;
}

inline std::string RowName(std::string text)
{
    for (char &c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return text;
}

inline std::string Repeat(const std::string &piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

}  // namespace testdata
