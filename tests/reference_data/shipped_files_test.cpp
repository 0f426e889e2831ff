// The files beside the program are exactly the readable sources in
// data/reference, converted to Windows-1252 with CR LF (and scrambled where
// the program expects it), and the program's readers take them in whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "base/text_file.h"
#include "dictionary/line_scrambling.h"
#include "shipped_reference.h"

namespace velda {
namespace {

using testing::referenceSource;
using testing::shipped;
using testing::shippedProgramFolder;

std::vector<std::string> sourceLines(const char* name) {
  const auto bytes = readFileBytes(referenceSource(name));
  EXPECT_TRUE(bytes.has_value()) << name;
  return bytes ? splitLines(*bytes) : std::vector<std::string>{};
}

std::string shippedBytes(const char* name) {
  const auto bytes = readFileBytes(shippedProgramFolder() / name);
  EXPECT_TRUE(bytes.has_value()) << name << " is missing beside the program";
  return bytes.value_or("");
}

struct ShippedFile {
  const char* shipped;
  const char* source;
  bool scrambled;
};

class ShippedFileTest : public ::testing::TestWithParam<ShippedFile> {};

TEST_P(ShippedFileTest, ReadsBackToItsSourceLineByLine) {
  const auto& file = GetParam();
  const std::vector<std::string> expected = sourceLines(file.source);
  ASSERT_FALSE(expected.empty());
  const std::vector<std::string> stored = splitLines(shippedBytes(file.shipped));
  ASSERT_EQ(stored.size(), expected.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const std::string restored =
        cp1252ToUtf8(file.scrambled ? unscrambleLine(stored[i]) : stored[i]);
    EXPECT_EQ(restored, expected[i]) << file.shipped << " line " << i + 1;
  }
}

TEST_P(ShippedFileTest, IsWindows1252WithCrLfAfterEveryLine) {
  const auto& file = GetParam();
  const std::string bytes = shippedBytes(file.shipped);
  const auto lineEnds = static_cast<std::size_t>(
      std::count(bytes.begin(), bytes.end(), '\n'));
  EXPECT_EQ(lineEnds, sourceLines(file.source).size());
  for (std::size_t pos = bytes.find('\n'); pos != std::string::npos; pos = bytes.find('\n', pos + 1))
    ASSERT_TRUE(pos > 0 && bytes[pos - 1] == '\r') << "bare LF at byte " << pos;
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  // Every source character fits the single-byte code page.
  for (const auto& line : sourceLines(file.source))
    EXPECT_TRUE(fitsCp1252(line)) << firstCharacterOutsideCp1252(line) << " in " << line;
}

INSTANTIATE_TEST_SUITE_P(ReferenceFiles, ShippedFileTest,
                         ::testing::Values(ShippedFile{"listen.dat", "listen.txt", true},
                                           ShippedFile{"schichten.dat", "schichten.txt", true},
                                           ShippedFile{"bohrmeister.dat", "bohrmeister.txt", false}),
                         [](const auto& info) {
                           return std::string(info.param.source).substr(0, 6);
                         });

TEST(ShippedReferenceFiles, AreReadByTheProgramsReaders) {
  EXPECT_TRUE(shipped().codeListsRead);
  EXPECT_TRUE(shipped().layerConditionsRead);
  // One list header per "*" line of the source, plus the drill masters.
  const auto lines = sourceLines("listen.txt");
  const auto headers = std::count_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.rfind('*', 0) == 0; });
  EXPECT_EQ(shipped().tables.lists.pairCount(), headers + 1);
  EXPECT_EQ(shipped().tables.matrix.rowCount(), static_cast<int>(sourceLines("schichten.txt").size()));
}

TEST(ShippedReferenceFiles, DrillMastersBecomeList49WithTheOtherChoiceLast) {
  const auto names = sourceLines("bohrmeister.txt");
  const auto entries = testing::listEntries(kDrillMasterList);
  ASSERT_EQ(entries.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(entries[i].code, names[i]);
    EXPECT_EQ(entries[i].text, names[i]);
    EXPECT_EQ(std::count(names.begin(), names.end(), names[i]), 1) << "twice: " << names[i];
  }
  // Site rows "Bohrmeister" and "Geot. Bearbeiter" turn into text fields on
  // the text "Anderer"; without it no other name could be typed.
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), "Anderer");
  EXPECT_GE(names.size(), 4u) << "a handful of drill masters";
}

}  // namespace
}  // namespace velda
