/*
 * Converts reference files between readable UTF-8 and the stored Windows-1252 form, optionally
 * scrambled line by line. shiftLine is the only byte transform: it lowers each byte by a key digit
 * to scramble and raises it by the same digit to unscramble, so the two undo each other.
 * encodeReferenceFile converts, scrambles and checks each line, then ends it with CR LF.
 * decodeReferenceFile reverses each line and ends it with LF.
 */
#include "dictionary/line_scrambling.h"

#include "base/text_codec.h"
#include "base/text_file.h"

namespace velda {
namespace {

// The index restarts at 0 on each line because shiftLine is called once per line; the modulo
// repeats the key along longer lines.
int keyDigit(std::size_t index) {
  return kLineScrambleKey[index % kLineScrambleKey.size()] - '0';
}

// Byte arithmetic wraps around, so every byte survives a round trip.
std::string shiftLine(std::string_view bytes, int direction) {
  std::string out(bytes);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<unsigned char>(out[i]);
    // Going through unsigned char makes the shift wrap modulo 256, so a byte below the digit goes
    // to the top of the range and comes back on the reverse shift.
    out[i] = static_cast<char>(static_cast<unsigned char>(b + direction * keyDigit(i)));
  }
  return out;
}

bool holdsLineBreak(std::string_view bytes) {
  return bytes.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

std::string unscrambleLine(std::string_view storedBytes) { return shiftLine(storedBytes, +1); }
std::string scrambleLine(std::string_view plainBytes) { return shiftLine(plainBytes, -1); }

std::optional<std::string> encodeReferenceFile(std::string_view utf8Source, bool scramble,
                                               std::string* error) {
  std::string out;
  int lineNumber = 0;
  for (const auto& line : splitLines(utf8Source)) {
    ++lineNumber;
    // Line numbers in messages are 1-based.
    const auto where = "Zeile " + std::to_string(lineNumber) + ": ";
    auto encoded = utf8ToCp1252(line);
    if (!encoded) {
      if (error) *error = where + "Zeichen außerhalb Windows-1252: " + firstCharacterOutsideCp1252(line);
      return std::nullopt;
    }
    if (scramble) {
      *encoded = scrambleLine(*encoded);
      // A stored line break would split the line on reading.
      if (holdsLineBreak(*encoded)) {
        if (error) *error = where + "Steuerzeichen ergibt verschlüsselt einen Zeilenumbruch";
        return std::nullopt;
      }
    }
    out += *encoded;
    out += "\r\n";
  }
  return out;
}

std::string decodeReferenceFile(std::string_view fileBytes, bool scrambled) {
  std::string out;
  for (const auto& line : splitLines(fileBytes)) {
    // Unscrambling comes before the code-page conversion because scrambling was applied to the
    // Windows-1252 bytes.
    out += cp1252ToUtf8(scrambled ? unscrambleLine(line) : line);
    out += '\n';
  }
  return out;
}

}  // namespace velda
