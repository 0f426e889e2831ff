#pragma once
// One character at a time, for loops that must not allocate per character
// (text width measurement).
#include <optional>
#include <string_view>

namespace velda {

// The Windows-1252 byte of `character`, which must be exactly one whole
// UTF-8 sequence; nullopt when it is malformed, longer than one character
// or has no Windows-1252 byte.
std::optional<unsigned char> cp1252ByteOfCharacter(std::string_view character);

// The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
inline bool isUndefinedCp1252Byte(unsigned char byte) {
  return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

}  // namespace velda
