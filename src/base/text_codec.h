#pragma once
// Windows-1252 on disk, UTF-8 inside the program: the one codec that crosses
// that boundary, plus the character-based string helpers the program needs
// wherever it counts characters rather than bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velda {

// "§" as it stands inside the program: it separates code and text in the
// data files, so no value may hold it.
inline constexpr std::string_view kSectionSign = "\xC2\xA7";

// Every byte maps to one code point; the five bytes Windows-1252 leaves
// undefined map to the C1 control of the same value, so any file read
// can be written back byte for byte.
std::string cp1252ToUtf8(std::string_view bytes);

// Empty optional when the text holds a character Windows-1252 cannot hold
// or is not valid UTF-8; nothing is ever replaced silently.
std::optional<std::string> utf8ToCp1252(std::string_view utf8);
// The same conversion without a second buffer, for megabytes of drawing
// entities. False, with the text unchanged, when a character does not fit.
bool utf8ToCp1252InPlace(std::string& text);

bool fitsCp1252(std::string_view utf8);

// The first character of the text that Windows-1252 cannot hold, for messages.
std::string firstCharacterOutsideCp1252(std::string_view utf8);

// Number of characters (code points) of a UTF-8 text.
std::size_t utf8Length(std::string_view utf8);

// Characters [from, from + count) of a UTF-8 text, counted in characters.
std::string utf8Mid(std::string_view utf8, std::size_t from,
                    std::size_t count = std::string_view::npos);
inline std::string utf8Left(std::string_view utf8, std::size_t count) {
  return utf8Mid(utf8, 0, count);
}

// The text without its last character (all bytes of it, so "§" goes whole).
std::string utf8WithoutLastCharacter(std::string_view utf8);

}  // namespace velda
