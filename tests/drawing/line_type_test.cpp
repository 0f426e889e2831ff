/*
 * Checks two line types whose code and template name must match, that each code maps back to its
 * type, and that lowercase, partial, padded, empty or full-name texts give no type.
 */
#include "drawing/line_type.h"

#include <gtest/gtest.h>

namespace velda {
namespace {

TEST(LineTypeCodes, CodesAndTemplateNamesBelongTogether) {
  EXPECT_EQ(lineTypeCode(LineType::Continuous), "C");
  EXPECT_EQ(lineTypeName(LineType::Continuous), "CONTINUOUS");
  EXPECT_EQ(lineTypeCode(LineType::Verdeckt2), "VD2");
  EXPECT_EQ(lineTypeName(LineType::Verdeckt2), "VERDECKT2");
  EXPECT_EQ(lineTypeFromCode("C"), LineType::Continuous);
  EXPECT_EQ(lineTypeFromCode("VD2"), LineType::Verdeckt2);
}

TEST(LineTypeCodes, OtherTextsAreNoCode) {
  for (const char* text : {"", "c", "vd2", "VD", "CONTINUOUS", "C "}) {
    EXPECT_FALSE(lineTypeFromCode(text).has_value()) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace velda
