// Little-endian integers and doubles at a byte pointer, as the data file
// stores them whatever the host's byte order.
#pragma once

#include <bit>
#include <cstdint>

// Shifting works on the value, not on memory, so 0x01020304 becomes 04 03 02 01 on any host. `p`
// needs four writable bytes but no alignment.
inline void putUint32(std::uint8_t *p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline std::uint32_t getUint32(const std::uint8_t *p)
{
    std::uint32_t v = 0;
    // Widened before the shift: a plain byte would be promoted to a signed int, too narrow for
    // 0x80 shifted by 24.
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return v;
}

// The unsigned cast keeps the two's complement bits: -2 is stored as FE FF FF FF.
inline void putInt32(std::uint8_t *p, std::int32_t value) { putUint32(p, static_cast<std::uint32_t>(value)); }
inline std::int32_t getInt32(const std::uint8_t *p) { return static_cast<std::int32_t>(getUint32(p)); }

inline void putUint16(std::uint8_t *p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

inline std::uint16_t getUint16(const std::uint8_t *p)
{
    return static_cast<std::uint16_t>(p[0] | static_cast<unsigned>(p[1]) << 8);
}

inline void putDouble(std::uint8_t *p, double value)
{
    // The bits are stored unchanged, so -0.0 and infinities survive a round trip.
    const auto v = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline double getDouble(const std::uint8_t *p)
{
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return std::bit_cast<double>(v);
}
