/*
 * Checks reading the reference files of a program folder. readCodeLists turns listen.dat into a
 * ListTable with one pair per header line. readLayerConditions turns schichten.dat into a
 * ComponentMatrix of semicolon-separated fields. readDrillMasters appends bohrmeister.dat as one
 * more list 49, which later lookups find. Files come from the fixture sources or are written byte
 * for byte. This covers unterminated last lines, missing and empty files and garbage input. A
 * failed read returns false and leaves the tables untouched.
 */
#include "dictionary/reference_files.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text_codec.h"
#include "dictionary/line_scrambling.h"
#include "reference_fixture.h"

namespace velda {
namespace {

using testing::ProgramFolder;

// Gathers the code column of one pair, the header's code included.
std::vector<std::string> codesOf(const ListTable::Pair& pair) {
  std::vector<std::string> codes;
  for (const auto& entry : pair) codes.push_back(entry.code);
  return codes;
}

TEST(ReferenceFiles, ReadsEveryListAsAColumnPairInFileOrder) {
  ProgramFolder folder;
  folder.writeFixtureFiles();
  ListTable lists;
  ASSERT_TRUE(readCodeLists(folder.path(), lists));
  // The line before the first header belongs to no list.
  ASSERT_EQ(lists.pairCount(), 8);
  EXPECT_EQ(lists.cell(0, 0), "L4");
  EXPECT_EQ(lists.cell(0, 1), "Aufschlussart");
  EXPECT_EQ(codesOf(lists.pair(0)), (std::vector<std::string>{"L4", "51", "52", "ar", "53"}));
  // The text keeps everything after the first ";", bars included.
  EXPECT_EQ(lists.pair(0)[4].text, "Kleinbohrung|KB|alt");  // all behind the first ";"
  EXPECT_EQ(lists.pair(1)[1].text, "weiß");
  // A line without ";" has an empty code and its whole line as text.
  EXPECT_EQ(lists.pair(2)[3].code, "");
  EXPECT_EQ(lists.pair(2)[3].text, "ohne Semikolon");
  EXPECT_EQ(lists.pair(2)[4].code, "3");
  // A header without a number still opens a pair, which no lookup finds.
  EXPECT_EQ(lists.pair(4)[0].code, "");
  EXPECT_EQ(lists.pair(4)[1].text, "neun");
  // The fixture has two lists 8, and the later one, "Farbe", is found.
  EXPECT_EQ(lists.findList(8)->at(0).text, "Farbe");
  EXPECT_EQ(lists.findList(5), nullptr);
}

TEST(ReferenceFiles, DrillMastersReplaceList49) {
  ProgramFolder folder;
  folder.writeFixtureFiles();
  ListTable lists;
  ASSERT_TRUE(readCodeLists(folder.path(), lists));
  // Before the drill masters are read, list 49 is the one from listen.dat.
  EXPECT_EQ(lists.findList(49)->at(1).code, "alt");
  readDrillMasters(folder.path(), lists);
  ASSERT_EQ(lists.pairCount(), 9);
  const auto& masters = *lists.findList(49);
  ASSERT_EQ(masters.size(), 3u);
  EXPECT_EQ(masters[0].text, "Bohrmeister");
  // Each master line becomes both code and text, with "Bohrmeister" as the header text.
  EXPECT_EQ(masters[1].code, "Müller");
  EXPECT_EQ(masters[1].text, "Müller");
  EXPECT_EQ(masters[2].code, "Schmidt");
}

TEST(ReferenceFiles, ReadsTheComponentMatrixToItsLastLineAndField) {
  ProgramFolder folder;
  folder.writeFixtureFiles();
  ComponentMatrix matrix;
  ASSERT_TRUE(readLayerConditions(folder.path(), matrix));
  EXPECT_EQ(matrix.rowCount(), 37);
  EXPECT_EQ(matrix.columnCount(), 12);
  EXPECT_EQ(matrix.cell(1, 4), "Sand");
  EXPECT_EQ(matrix.cell(35, 0), "Korngröße mm");
  EXPECT_EQ(matrix.cell(35, 4), "0.063/2");
  EXPECT_EQ(matrix.cell(36, 2), "klüftig");
  EXPECT_EQ(matrix.cell(36, 11), "X");
}

TEST(ReferenceFiles, LastLineWithoutLineEndAndTrailingSemicolon) {
  ProgramFolder folder;
  // The last line has no line end yet is still read. The grid is three columns wide, so the first
  // row's third cell is empty.
  folder.writeBytes("schichten.dat", scrambleLine("a;b;") + "\r\n" + scrambleLine("c;d;e"));
  ComponentMatrix matrix;
  ASSERT_TRUE(readLayerConditions(folder.path(), matrix));
  EXPECT_EQ(matrix.rowCount(), 2);
  EXPECT_EQ(matrix.columnCount(), 3);
  EXPECT_EQ(matrix.cell(0, 2), "");
  EXPECT_EQ(matrix.cell(1, 2), "e");
}

TEST(ReferenceFiles, MissingFilesAreReportedAndLeaveTheTablesAlone) {
  ProgramFolder folder;
  ListTable lists;
  // The tables are filled first, so the checks below can show that failed reads leave them
  // unchanged.
  lists.addPair({"L4", "schon da"});
  ComponentMatrix matrix;
  matrix.appendRow({"schon", "da"});
  EXPECT_FALSE(readCodeLists(folder.path(), lists));
  EXPECT_FALSE(readLayerConditions(folder.path(), matrix));
  // A missing bohrmeister.dat adds no pair; the count stays at one.
  readDrillMasters(folder.path(), lists);
  EXPECT_EQ(lists.pairCount(), 1);
  EXPECT_EQ(lists.cell(0, 1), "schon da");
  EXPECT_EQ(matrix.cell(0, 1), "da");
  // A folder in place of a file cannot be read either.
  std::filesystem::create_directory(folder.path() / "listen.dat");
  EXPECT_FALSE(readCodeLists(folder.path(), lists));
  // A folder that does not exist fails the same way as a missing file.
  EXPECT_FALSE(readCodeLists(folder.path() / "gibt-es-nicht", lists));
}

TEST(ReferenceFiles, EmptyFilesGiveEmptyTables) {
  ProgramFolder folder;
  // Empty files read as empty tables with success, yet readDrillMasters still adds list 49,
  // holding only its header.
  for (const char* name : {"listen.dat", "schichten.dat", "bohrmeister.dat"})
    folder.writeBytes(name, "");
  ListTable lists;
  ComponentMatrix matrix;
  EXPECT_TRUE(readCodeLists(folder.path(), lists));
  EXPECT_TRUE(readLayerConditions(folder.path(), matrix));
  EXPECT_EQ(lists.pairCount(), 0);
  EXPECT_EQ(matrix.rowCount(), 0);
  readDrillMasters(folder.path(), lists);
  ASSERT_EQ(lists.pairCount(), 1);
  EXPECT_EQ(lists.findList(49)->size(), 1u);
}

TEST(ReferenceFiles, GarbageLinesNeverBreakReading) {
  std::string allBytes;
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') allBytes += static_cast<char>(b);
  const std::string longLine(200000, 'y');
  ProgramFolder folder;
  // Stored bytes as they are: they restore to odd characters, not to lists.
  folder.writeBytes("listen.dat", allBytes + "\r\n" + longLine + "\r\n" +
                                      scrambleLine("*") + "\r\n" + scrambleLine("x") + "\r\n" +
                                      scrambleLine("*L7;Titel") + "\r\n" + allBytes + "\r\n" +
                                      scrambleLine("1;eins") + "\r\n");
  // The lines are garbage, the long line, ";;;;" and an empty line, and the empty line still
  // counts as a row.
  folder.writeBytes("schichten.dat", allBytes + "\r\n" + longLine + "\r\n;;;;\r\n\r\n");
  ListTable lists;
  ComponentMatrix matrix;
  ASSERT_TRUE(readCodeLists(folder.path(), lists));
  ASSERT_TRUE(readLayerConditions(folder.path(), matrix));
  ASSERT_EQ(lists.pairCount(), 2);
  EXPECT_EQ(lists.pair(0)[0].code, "");           // "*" alone: a header without key
  EXPECT_EQ(lists.pair(0)[1].text, "x");
  const auto* list7 = lists.findList(7);
  ASSERT_NE(list7, nullptr);
  ASSERT_EQ(list7->size(), 3u);
  EXPECT_EQ(list7->at(2).code, "1");
  EXPECT_EQ(matrix.rowCount(), 4);
  // The long line is one field of as many characters as it had bytes.
  EXPECT_EQ(utf8Length(matrix.cell(1, 0)), longLine.size());
  // ";;;;" splits into empty fields.
  EXPECT_EQ(matrix.cell(2, 3), "");
}

}  // namespace
}  // namespace velda
