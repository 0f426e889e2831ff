/*
 * Converts between Windows-1252 bytes and UTF-8 through a 32-entry table for the bytes 0x80..0x9F,
 * while every other byte equals its code point. Decoding goes from byte to code point to
 * appendUtf8. Encoding goes through decodeAt and then codePointToByte, and each encoder fails as a
 * whole on malformed UTF-8 or on a character with no byte. The in-place encoder runs fitsCp1252
 * over the text first, so its rewriting pass can take the decode results without checking them.
 * The length and slicing helpers count every byte that is not a 10xxxxxx continuation byte as one
 * character and do not validate the text.
 */
#include "base/text_codec.h"

#include "base/cp1252_character.h"

#include <array>
#include <cstdint>

namespace velda {
namespace {

// Code points of the bytes 0x80..0x9F; the undefined ones keep their value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only 0x80..0x9F goes through the table; 0x00..0x7F and 0xA0..0xFF come back unchanged as their
// own code point.
char32_t byteToCodePoint(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kHighControls[b - 0x80];
  return b;
}

// The inverse mapping first accepts the two identity ranges, then searches the 32 table entries in
// order, and the index found plus 0x80 is the byte. A code point that is in neither place gives
// nullopt.
std::optional<unsigned char> codePointToByte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// Encodes by range into one to four bytes. Example: U+00E9 is below 0x800, so it becomes 0xC0|3 =
// 0xC3 followed by 0x80|0x29 = 0xA9.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at pos; nullopt on malformed input.
std::optional<char32_t> decodeAt(std::string_view s, std::size_t& pos) {
  // pos must be inside the text. The lead byte fixes how many continuation bytes follow, and any
  // other lead pattern is refused.
  const auto b0 = static_cast<unsigned char>(s[pos]);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) { ++pos; return b0; }
  if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; }
  else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; }
  else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; }
  else return std::nullopt;
  // The last continuation byte sits at pos + extra, so that index must lie inside the text, and a
  // sequence cut off at the end is refused.
  if (pos + extra >= s.size()) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
  }
  // pos moves only on success, so on nullopt it still points at the offending lead byte.
  pos += extra + 1;
  return cp;
}

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  // Each byte from 0x80 upward grows to two or three UTF-8 bytes, and the extra eighth reserved is
  // only an estimate of their share.
  out.reserve(bytes.size() + bytes.size() / 8);
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // Runs of plain ASCII are copied as they are, in one piece.
    std::size_t end = pos;
    while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80) ++end;
    out.append(bytes, pos, end - pos);
    if (end == bytes.size()) break;
    appendUtf8(out, byteToCodePoint(static_cast<unsigned char>(bytes[end])));
    pos = end + 1;
  }
  return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // ASCII bytes are copied without a decode call. Any other byte must start a valid sequence
    // whose character has a byte, or the whole conversion gives nullopt.
    if (static_cast<unsigned char>(utf8[pos]) < 0x80) { out += utf8[pos++]; continue; }
    auto cp = decodeAt(utf8, pos);
    if (!cp) return std::nullopt;
    auto b = codePointToByte(*cp);
    if (!b) return std::nullopt;
    out += static_cast<char>(*b);
  }
  return out;
}

// Accepts exactly one character that fills the whole text. For example, "ab" decodes 'a', pos
// stops at 1 instead of 2, and the result is nullopt.
std::optional<unsigned char> cp1252ByteOfCharacter(std::string_view character) {
  if (character.empty()) return std::nullopt;
  std::size_t pos = 0;
  const auto cp = decodeAt(character, pos);
  if (!cp || pos != character.size()) return std::nullopt;
  return codePointToByte(*cp);
}

bool fitsCp1252(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    if (static_cast<unsigned char>(utf8[pos]) < 0x80) { ++pos; continue; }
    const auto cp = decodeAt(utf8, pos);
    if (!cp || !codePointToByte(*cp)) return false;
  }
  return true;
}

bool utf8ToCp1252InPlace(std::string& text) {
  std::size_t first = 0;
  while (first < text.size() && static_cast<unsigned char>(text[first]) < 0x80) ++first;
  if (first == text.size()) return true;  // plain ASCII is the same in both
  // Checked whole before anything changes, so a refused text stays as it was.
  if (!fitsCp1252(std::string_view(text).substr(first))) return false;
  // Every character takes one byte in Windows-1252 and at least one in
  // UTF-8, so the bytes written never overtake the bytes read.
  std::size_t pos = first;
  std::size_t out = first;
  while (pos < text.size()) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      text[out++] = text[pos++];
      continue;
    }
    // Both optionals are present here because fitsCp1252 has already accepted the same bytes from
    // first onward.
    text[out++] = static_cast<char>(*codePointToByte(*decodeAt(text, pos)));
  }
  // Drops the bytes left over when sequences shrank; for example, "é" shrinks from two bytes to
  // one.
  text.resize(out);
  return true;
}


std::string firstCharacterOutsideCp1252(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    auto cp = decodeAt(utf8, pos);
    // Malformed input is reported as its first byte alone, because no sequence length could be
    // decoded.
    if (!cp) return std::string(utf8.substr(start, 1));
    // A valid character with no byte is returned whole, with all the bytes decodeAt consumed.
    if (!codePointToByte(*cp)) return std::string(utf8.substr(start, pos - start));
  }
  return {};
}

// Counts the bytes that do not match 10xxxxxx; malformed text is counted by the same rule without
// any error.
std::size_t utf8Length(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8)
    if (!isContinuation(c)) ++n;
  return n;
}

// Skips from characters, then takes count more. Both steps stop at the end of the text, so a range
// past the end comes back shorter or empty. Example: utf8Mid("aéb", 1, 1) steps over 'a', then
// over 'é' and its continuation byte, and gives "é".
std::string utf8Mid(std::string_view utf8, std::size_t from, std::size_t count) {
  std::size_t pos = 0;
  std::size_t chars = 0;
  auto advance = [&](std::size_t n) {
    while (pos < utf8.size() && chars < n) {
      ++pos;
      while (pos < utf8.size() && isContinuation(utf8[pos])) ++pos;
      ++chars;
    }
  };
  advance(from);
  const std::size_t start = pos;
  if (count == std::string_view::npos) return std::string(utf8.substr(start));
  // chars is reset so that the second advance counts its characters from start and not from the
  // beginning of the text.
  chars = 0;
  advance(count);
  return std::string(utf8.substr(start, pos - start));
}

std::string utf8WithoutLastCharacter(std::string_view utf8) {
  if (utf8.empty()) return {};
  std::size_t end = utf8.size() - 1;
  // Continuation bytes (10xxxxxx) belong to the character that starts before them.
  while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
  // end now points at the lead byte of the last character, so the substring stops just before it;
  // a one-character text gives an empty one.
  return std::string(utf8.substr(0, end));
}

}  // namespace velda
