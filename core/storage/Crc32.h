// CRC-32 (crc32): the checksum of zlib, PNG and Ethernet (reflected polynomial
// 0xEDB88320, starting from and ending with all bits inverted), which guards
// the data file's block of plan values.
#pragma once

#include <cstddef>
#include <cstdint>

// The checksum of `size` bytes at `data`, carried on from `crc`, the checksum
// of the bytes before them (0 for none): crc32(b, crc32(a)) is the checksum
// of a followed by b.
std::uint32_t crc32(const std::uint8_t *data, std::size_t size, std::uint32_t crc = 0);
