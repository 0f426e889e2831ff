/*
 * Tests the text file helpers: splitting text at CR LF or at a lone CR or LF, writing lines as
 * Windows-1252 with CR LF and reading them back unchanged, and writing a whole file from pieces in
 * place of the old one. Failures come back as a non-empty error string, not an exception, and
 * leave the old file and no temporary file behind.
 */
#include "base/text_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace velda {
namespace {

TEST(TextFile, SplitsAtCrLfAndToleratesLoneLineEnds) {
  EXPECT_EQ(splitLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(splitLines("a\nb\rc"), (std::vector<std::string>{"a", "b", "c"}));
  // Two CR LF give two empty lines, not three, because a final line end adds no empty line.
  EXPECT_EQ(splitLines("\r\n\r\n"), (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(splitLines("").empty());
}

TEST(TextFile, WritesWindows1252WithCrLfAndReadsItBack) {
  testing::TempFolder folder;
  const auto file = folder / "t.txt";
  ASSERT_EQ(writeTextLines(file, {"Größe§Kies", "§"}), "");
  // ö, ß and § each become one byte, and every line, the last included, ends with CR LF.
  EXPECT_EQ(*readFileBytes(file), "Gr\xF6\xDF" "e\xA7Kies\r\n\xA7\r\n");
  EXPECT_EQ(*readTextLines(file), (std::vector<std::string>{"Größe§Kies", "§"}));
}

TEST(TextFile, PiecesAreWrittenInOrderAndReplaceTheOldFile) {
  testing::TempFolder folder;
  const auto file = folder / "z.dxf";
  ASSERT_EQ(writeFileAtomic(file, "alt und lang"), "");
  for (const Durability durability : {Durability::Flushed, Durability::Replaceable}) {
    // An empty piece adds nothing, and both durability modes must give the same bytes.
    ASSERT_EQ(writeFileAtomic(file, {"Kopf\r\n", "", "Mitte\r\n", "Ende"}, durability), "");
    EXPECT_EQ(*readFileBytes(file), "Kopf\r\nMitte\r\nEnde");
  }
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(TextFile, RefusedTextLeavesTheOldFileAlone) {
  testing::TempFolder folder;
  const auto file = folder / "t.txt";
  ASSERT_EQ(writeTextLines(file, {"alt"}), "");
  // Ω has no Windows-1252 byte, so the write is refused before the old file is replaced.
  EXPECT_NE(writeTextLines(file, {"Ω"}), "");
  EXPECT_EQ(*readFileBytes(file), "alt\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1) << "no temporary file is left behind";
}

TEST(TextFile, AFolderInPlaceOfAFileIsReportedNotThrown) {
  testing::TempFolder folder;
  std::filesystem::create_directory(folder / "x.dat");
  std::string error;
  EXPECT_FALSE(readFileBytes(folder / "x.dat", &error).has_value());
  EXPECT_FALSE(error.empty());
  // A write onto a folder fails and leaves the folder as it was.
  EXPECT_NE(writeFileAtomic(folder / "x.dat", "neu"), "");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "x.dat"));
  EXPECT_FALSE(readFileBytes(folder / "fehlt.dat", &error).has_value());
}

}  // namespace
}  // namespace velda
