// Reading the handle seed of a head template and joining head, entities and
// end into one drawing file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_file.h"
#include "drawing/drawing_assembly.h"
#include "drawing/dxf_writer.h"

namespace velda {
namespace {

using Lines = std::vector<std::string>;

struct SeedCase {
  const char* name;
  Lines head;
  std::uint32_t seed;
};

TEST(HandleSeed, ReadsTheSecondLineAfterHandseed) {
  const SeedCase cases[] = {
      {"upper case", {"  9", "$HANDSEED", "  5", "2A0", "  0"}, 0x2A0},
      {"lower case", {"$HANDSEED", "  5", "2a0"}, 0x2A0},
      {"largest handle", {"$HANDSEED", "  5", "7FFFFFFF"}, 0x7FFFFFFF},
      {"zero", {"$HANDSEED", "  5", "0"}, 0},
      {"no seed variable", {"  9", "$ACADVER", "  1", "AC1015"}, 0},
      {"seed line missing", {"  9", "$HANDSEED", "  5"}, 0},
      {"not hexadecimal", {"$HANDSEED", "  5", "2G0"}, 0},
      {"blank before the digits", {"$HANDSEED", "  5", " 2A0"}, 0},
      {"empty value", {"$HANDSEED", "  5", ""}, 0},
      {"negative", {"$HANDSEED", "  5", "-10"}, 0},
      {"beyond a 32-bit signed counter", {"$HANDSEED", "  5", "80000000"}, 0},
      {"variable name with a blank", {"$HANDSEED ", "  5", "2A0"}, 0},
      {"a later seed starts over", {"$HANDSEED", "  5", "10", "$HANDSEED", "  5", "3F"}, 0x3F},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readHandleSeed(c.head), c.seed) << c.name;
  }
}

TEST(HandleSeed, PositionsFollowEveryHandseedLine) {
  const Lines head{"$HANDSEED", "  5", "10", "x", "$HANDSEED", "  5", "3F"};
  EXPECT_EQ(handleSeedPositions(head), (std::vector<std::size_t>{2, 6}));
  // A "$HANDSEED" before the value starts the count over.
  EXPECT_EQ(handleSeedPositions({"$HANDSEED", "$HANDSEED", "1", "2"}),
            (std::vector<std::size_t>{3}));
}

TEST(Assembly, HeadWithTheNextFreeHandleThenEntitiesThenEnd) {
  const Lines head{"  0", "SECTION", "  9", "$HANDSEED", "  5", "2A0", "  0", "SECTION",
                   "  2", "ENTITIES", "  0"};
  const Lines end{"ENDSEC", "  0", "EOF"};
  DxfWriter writer(readHandleSeed(head));
  writer.dxf_linie("KOPF", LineType::Continuous, 0, 0, 10, 0);
  writer.dxf_kreis("PROBEN", 5, -5, 1);
  const std::string file = assembleDrawing(head, writer.text(), end, writer.handleCounter());

  const auto lines = splitLines(file);
  ASSERT_EQ(lines.size(), head.size() + splitLines(writer.text()).size() + end.size());
  EXPECT_EQ(lines[5], "2A2");
  EXPECT_EQ(lines[11], "LINE");
  EXPECT_EQ(lines[13], "2A0");  // the first entity takes the template's seed
  EXPECT_EQ(file.substr(0, 40), "  0\r\nSECTION\r\n  9\r\n$HANDSEED\r\n  5\r\n2A2\r\n");
  EXPECT_EQ(file.substr(file.size() - 18), "ENDSEC\r\n  0\r\nEOF\r\n");
  // Every line, the last one included, ends with CR LF.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), static_cast<long>(lines.size()));
  EXPECT_EQ(std::count(file.begin(), file.end(), '\r'), static_cast<long>(lines.size()));
}

TEST(Assembly, TemplateBytesOtherThanTheSeedPassUnchanged) {
  // Windows-1252 bytes and odd blanks of a template are copied as they are.
  const Lines head{"  1", "Gel\xE4nde  ", "$HANDSEED", "  5", "ff", "  0"};
  const std::string file = assembleDrawing(head, "", {"EOF"}, 0x100);
  EXPECT_EQ(file, "  1\r\nGel\xE4nde  \r\n$HANDSEED\r\n  5\r\n100\r\n  0\r\nEOF\r\n");
}

}  // namespace
}  // namespace velda
