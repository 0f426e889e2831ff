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

}  // namespace velda
