/*
 * Checks the text helpers: trimming, strict parsing of whole and decimal numbers, and membership
 * tests against a list or a table.
 */
#include "base/plain_text.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

namespace velda {
namespace {

TEST(PlainTextTest, TrimmedTakesBlanksOrTheGivenCharactersFromBothEnds) {
  EXPECT_EQ(trimmed("  12  "), "12");
  // Without a character set only blanks are trimmed, so the tab stays.
  EXPECT_EQ(trimmed("\t12 "), "\t12");
  EXPECT_EQ(trimmed("\t12 \t", " \t"), "12");
  EXPECT_EQ(trimmed("   "), "");
  EXPECT_EQ(trimmed(""), "");
  EXPECT_EQ(trimmed(" a b "), "a b");
}

TEST(PlainTextTest, WholeNumberIsTheWholeFieldOrNothing) {
  const struct {
    std::string_view text;
    std::optional<int> number;
  } cases[] = {
      {"12", 12},          {"  -7 ", -7},       {"0", 0},
      {"", std::nullopt},  {"  ", std::nullopt}, {"+5", std::nullopt},
      {"5a", std::nullopt}, {"1.5", std::nullopt}, {"99999999999", std::nullopt},
      {"\t5", std::nullopt},
  };
  // A field counts only if, once blanks are trimmed, all of it is digits with an optional minus; a
  // plus sign, a tab, a fraction or a value beyond int gives nullopt.
  for (const auto& c : cases) EXPECT_EQ(wholeNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(PlainTextTest, DecimalNumberIsTheWholeFieldFiniteOrNothing) {
  const struct {
    std::string_view text;
    std::optional<double> number;
  } cases[] = {
      {"2.50", 2.5},         {" -0.5 ", -0.5},       {"3", 3.0},
      {"2,50", std::nullopt}, {"+1", std::nullopt},    {"inf", std::nullopt},
      {"nan", std::nullopt},  {"1e400", std::nullopt}, {"", std::nullopt},
  };
  // A comma as decimal mark, inf, nan and a value that overflows to infinity are each expected to
  // be refused.
  for (const auto& c : cases) EXPECT_EQ(decimalNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(PlainTextTest, IsOneOfComparesWithAListOrATable) {
  constexpr std::array<std::string_view, 2> kKinds{"SCH", "BS"};
  EXPECT_TRUE(isOneOf(std::string_view("BS"), kKinds));
  // Comparison is exact, so a trailing blank gives no match.
  EXPECT_FALSE(isOneOf(std::string_view("BS "), kKinds));
  EXPECT_TRUE(isOneOf(11, {10, 11, 15}));
  EXPECT_FALSE(isOneOf(12, {10, 11, 15}));
  EXPECT_TRUE(isOneOf(std::string("15"), {"10", "11", "15"}));
}

}  // namespace
}  // namespace velda
