#pragma once
// listen.dat and schichten.dat are stored scrambled line by line: each byte
// is lowered by one digit of a fixed six-digit key, the key restarting at its
// first digit on every line. Both directions work on the Windows-1252 bytes.
#include <optional>
#include <string>
#include <string_view>

namespace velda {

// The one place the key lives; the reader and the file tool both use it.
inline constexpr std::string_view kLineScrambleKey = "417305";

std::string unscrambleLine(std::string_view storedBytes);
std::string scrambleLine(std::string_view plainBytes);

// A readable UTF-8 source (one line per record, any line ends) as the bytes
// of a reference file: Windows-1252, CR LF, scrambled when asked. nullopt,
// with the line number and reason in error, when a line cannot be stored:
// a character outside Windows-1252, or a control character whose scrambled
// form would be a line break.
std::optional<std::string> encodeReferenceFile(std::string_view utf8Source, bool scramble,
                                               std::string* error = nullptr);

// A reference file back to readable UTF-8, LF after every line.
std::string decodeReferenceFile(std::string_view fileBytes, bool scrambled);

}  // namespace velda
