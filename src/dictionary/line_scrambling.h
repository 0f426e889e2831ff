#pragma once
// listen.dat and schichten.dat are stored scrambled line by line: each byte
// is lowered by one digit of a fixed six-digit key, the key restarting at its
// first digit on every line. Both directions work on the Windows-1252 bytes.
#include <string>
#include <string_view>

namespace velda {

// The one place the key lives; the reader and the file tool both use it.
inline constexpr std::string_view kLineScrambleKey = "417305";

std::string unscrambleLine(std::string_view storedBytes);
std::string scrambleLine(std::string_view plainBytes);

}  // namespace velda
