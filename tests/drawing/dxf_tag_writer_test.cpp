/*
 * Pins the exact text DxfTagWriter appends for DXF group-code and value pairs. Each tag is a group
 * code line and a value line, both ended by CR LF, and the code is right-aligned in three columns
 * unless a form or width says otherwise. The free rightAligned helper and takeText are covered
 * too; takeText hands over the buffer and leaves the writer empty for further tags.
 */
#include "drawing/dxf_tag_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace velda {
namespace {

// Codes of three or more digits fill or overflow the field: 100 needs no blank and 1071 keeps all
// four digits.
TEST(DxfTagWriter, GroupCodeRightAlignedInThreeThenTheValue) {
  const std::pair<int, const char*> cases[] = {
      {0, "  0\r\nTEXT\r\n"},        {8, "  8\r\nTEXT\r\n"},     {62, " 62\r\nTEXT\r\n"},
      {100, "100\r\nTEXT\r\n"},      {330, "330\r\nTEXT\r\n"},   {1071, "1071\r\nTEXT\r\n"},
  };
  for (const auto& [code, expected] : cases) {
    DxfTagWriter tags;
    tags.write_tag(code, "TEXT");
    EXPECT_EQ(tags.text(), expected) << code;
  }
}

TEST(DxfTagWriter, GroupCodeAloneInEachOfItsThreeForms) {
  DxfTagWriter tags;
  tags.write_code(0);
  // The default form matches Padded. OneBlank puts a single blank before any code, so 0 becomes "
  // 0", while 62 reads " 62" as in the padded form.
  tags.write_code(0, GroupCodeForm::Padded);
  tags.write_code(0, GroupCodeForm::OneBlank);
  tags.write_code(0, GroupCodeForm::Bare);
  tags.write_code(62, GroupCodeForm::OneBlank);
  EXPECT_EQ(tags.text(), "  0\r\n  0\r\n 0\r\n0\r\n 62\r\n");
}

TEST(DxfTagWriter, NumbersIntegersAndHandlesAsTheEntitiesSpellThem) {
  DxfTagWriter tags;
  // Numbers keep two decimals and their sign, so -0.001 is written as -0.00 rather than 0.00.
  tags.write_number(20, -0.001);
  tags.write_number(10, 12.345);
  tags.write_int(62, 7, 3);
  tags.write_int(62, 7, 5);
  tags.write_int(62, 254, 6);
  tags.write_int(90, 3, 0);
  tags.write_int(62, 12345, 3);  // wider than its field: all digits stay
  tags.write_handle(5, 0x2A0);
  tags.write_str("ENDSEC");
  tags.write_tag(4, "");
  EXPECT_EQ(tags.text(),
            " 20\r\n-0.00\r\n 10\r\n12.35\r\n 62\r\n  7\r\n 62\r\n    7\r\n 62\r\n   254\r\n"
            " 90\r\n3\r\n 62\r\n12345\r\n  5\r\n2A0\r\nENDSEC\r\n  4\r\n\r\n");
}

TEST(DxfTagWriter, TakingTheTextLeavesTheWriterEmpty) {
  DxfTagWriter tags(64);
  tags.write_tag(0, "EOF");
  EXPECT_EQ(tags.takeText(), "  0\r\nEOF\r\n");
  EXPECT_EQ(tags.text(), "");
  tags.write_tag(2, "ENTITIES");
  EXPECT_EQ(tags.text(), "  2\r\nENTITIES\r\n");
}

TEST(DxfTagWriter, RightAlignedNumbers) {
  EXPECT_EQ(rightAligned(7, 3), "  7");
  EXPECT_EQ(rightAligned(-5, 3), " -5");
  EXPECT_EQ(rightAligned(254, 3), "254");
  EXPECT_EQ(rightAligned(0, 0), "0");
  EXPECT_EQ(rightAligned(1000, 3), "1000");
}

}  // namespace
}  // namespace velda
