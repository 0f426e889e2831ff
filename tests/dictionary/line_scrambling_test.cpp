/*
 * Checks that scrambleLine and unscrambleLine shift each byte by a repeating key, wrapping modulo
 * 256, and undo each other exactly. It also checks the reference-file encoding built on them. That
 * encoding turns UTF-8 text into Windows-1252, scrambles each line or leaves it plain, and ends
 * every line with CR LF. Round trips cover empty, long and all-256-byte input, and encoding errors
 * must name the line and the character.
 */
#include "dictionary/line_scrambling.h"

#include <gtest/gtest.h>

#include <string>

namespace velda {
namespace {

// Each byte value 0 to 255 appears once, in order, so the wrap at both ends of the byte range is
// exercised by one string.
std::string allBytes() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

TEST(LineScrambling, LowersEachByteByItsKeyDigit) {
  // Key 4 1 7 3 0 5, restarting at position 7.
  EXPECT_EQ(scrambleLine("ABCDEFGH"), "=A<AEACG");
  EXPECT_EQ(unscrambleLine("=A<AEACG"), "ABCDEFGH");
}

TEST(LineScrambling, ShortAndLongLinesRoundTrip) {
  // Lengths of zero, one, three, seventeen and over a thousand bytes fall before, across and far
  // past the point where the key restarts.
  const std::string lines[] = {"", "A", "L4;", "*L4;Aufschlussart",
                               std::string(1000, 'x') + "; lang"};
  for (const auto& line : lines) {
    EXPECT_EQ(unscrambleLine(scrambleLine(line)), line) << line;
  }
}

TEST(LineScrambling, BytesNearTheEdgesWrapAroundAndRoundTrip) {
  const std::string bytes = allBytes();
  EXPECT_EQ(unscrambleLine(scrambleLine(bytes)), bytes);
  // 0x00 lowered by 4 wraps to 0xFC; 0xFF raised by 4 wraps to 0x03.
  EXPECT_EQ(scrambleLine(std::string(1, '\0')), "\xFC");
  EXPECT_EQ(unscrambleLine("\xFF"), std::string(1, '\x03'));
}

TEST(ReferenceFileEncoding, ScramblesEveryLineFromTheKeyStartWithCrLf) {
  // The key starts over on each line, so the second line "ABC" becomes "=A<", the same as the
  // first three bytes of line one.
  const auto file = encodeReferenceFile("ABCDEFGH\nABC\n", true);
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(*file, "=A<AEACG\r\n=A<\r\n");
}

TEST(ReferenceFileEncoding, StoresUmlautsAsWindows1252) {
  // "ü" and "ß" become the single bytes 0xFC and 0xDF. An input CR LF is not doubled, and the last
  // line gets CR LF although the source had no line end.
  EXPECT_EQ(*encodeReferenceFile("Müller\r\nGroß", false), "M\xFCller\r\nGro\xDF\r\n");
}

TEST(ReferenceFileEncoding, DecodingRestoresTheSource) {
  // The source has a header, a bar-separated entry, non-ASCII letters and the euro sign, an empty
  // line and a lone semicolon. Each must come back unchanged in both scrambled and plain form.
  const std::string source = "*L4;Aufschlussart\n51;Bohrung|B\nklüftig;é €\n\n;\n";
  for (const bool scrambled : {true, false}) {
    const auto file = encodeReferenceFile(source, scrambled);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(decodeReferenceFile(*file, scrambled), source) << scrambled;
  }
}

TEST(ReferenceFileEncoding, RefusesLinesItCannotStore) {
  std::string error;
  // "Ω" has no Windows-1252 byte, so encoding fails. The message gives the 1-based line number in
  // German ("Zeile") and quotes the character itself.
  EXPECT_FALSE(encodeReferenceFile("ok\nΩmega\n", true, &error).has_value());
  EXPECT_NE(error.find("Zeile 2"), std::string::npos) << error;
  EXPECT_NE(error.find("Ω"), std::string::npos) << error;
  // 0x11 lowered by the first key digit would be a carriage return in the file.
  error.clear();
  // 0x11 minus 4 is 0x0D.
  EXPECT_FALSE(encodeReferenceFile("\x11x", true, &error).has_value());
  EXPECT_NE(error.find("Zeile 1"), std::string::npos) << error;
  // Plain files store the same byte unchanged.
  EXPECT_TRUE(encodeReferenceFile("\x11x", false).has_value());
}

}  // namespace
}  // namespace velda
