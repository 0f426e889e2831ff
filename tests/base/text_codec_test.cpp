/*
 * Checks the conversion between the single-byte code page and UTF-8 in both directions, the
 * refusal of text that does not fit, and the UTF-8 helpers that count and cut by character rather
 * than by byte.
 */
#include "base/text_codec.h"

#include <gtest/gtest.h>

namespace velda {
namespace {

// All 256 byte values go to UTF-8 and back unchanged, so no byte is lost on the way.
TEST(TextCodec, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const auto utf8 = cp1252ToUtf8(all);
  const auto back = utf8ToCp1252(utf8);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, all);
}

TEST(TextCodec, UmlautsAndEuroMapToTheirCodePoints) {
  EXPECT_EQ(cp1252ToUtf8("\xE4\xF6\xFC\xDF\x80\xA7"), "äöüß€§");
  EXPECT_EQ(*utf8ToCp1252("Größe §"), "Gr\xF6\xDF" "e \xA7");
}

TEST(TextCodec, RefusesCharactersOutsideTheCodePage) {
  EXPECT_FALSE(utf8ToCp1252("Ω").has_value());
  EXPECT_FALSE(fitsCp1252("abc\xE2\x82"));  // truncated sequence
  // Returns the offending character itself, or an empty string when every character fits.
  EXPECT_EQ(firstCharacterOutsideCp1252("abΩc"), "Ω");
  EXPECT_EQ(firstCharacterOutsideCp1252("abc"), "");
}

TEST(TextCodec, InPlaceConversionMatchesTheCopyAndLeavesARefusedTextAlone) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (const std::string& utf8 : {std::string("plain ASCII\r\n"), std::string("Größe § 5 €"),
                                 cp1252ToUtf8(all), std::string()}) {
    std::string converted = utf8;
    // The in-place form must give the same bytes as the copying form for each text, the empty one
    // included.
    ASSERT_TRUE(utf8ToCp1252InPlace(converted)) << utf8;
    EXPECT_EQ(converted, *utf8ToCp1252(utf8));
  }
  // A lone \xFF byte is not valid UTF-8 and is refused along with the others.
  for (const std::string& refused :
       {std::string("Größe Ω"), std::string("abc\xE2\x82"), std::string("\xFF")}) {
    std::string text = refused;
    // On refusal the text is left exactly as it was, not half converted.
    EXPECT_FALSE(utf8ToCp1252InPlace(text));
    EXPECT_EQ(text, refused);
  }
}

TEST(TextCodec, CountsAndCutsCharactersNotBytes) {
  EXPECT_EQ(utf8Length("Größe"), 5u);
  EXPECT_EQ(utf8Left("Größe", 3), "Grö");
  EXPECT_EQ(utf8Mid("Größe", 2, 2), "öß");
  EXPECT_EQ(utf8Mid("Größe", 3), "ße");
  EXPECT_EQ(utf8WithoutLastCharacter("Maß"), "Ma");
  EXPECT_EQ(utf8WithoutLastCharacter("ß"), "");
  // A start past the end gives an empty string rather than failing.
  EXPECT_EQ(utf8Mid("ab", 5, 2), "");
}

}  // namespace
}  // namespace velda
