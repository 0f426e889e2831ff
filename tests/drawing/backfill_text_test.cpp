// The text block below the profile: remark lines, backfill sections, the
// building file number and the batch notice, placed line by line from
// 10 mm below the end depth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/field_rows.h"
#include "drawing/drawing_sequence.h"
#include "drawing/profile/backfill_text.h"
#include "drawing/profile/remark_lines.h"
#include "drawing/recording_canvas.h"

namespace velda {
namespace {

// Concatenates the piece the given number of times; zero times gives an empty string.
std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(RemarkLines, SplitByBarsOrAfterTheSeventiethCharacter) {
  struct Case {
    const char* name;
    std::string remark;
    std::vector<std::string> lines;
  };
  // 79 characters without a bar stay one line even with blanks in them.
  const std::string short79 = repeated("abcdefgh ", 8) + "abcdefg";
  // 150 characters: words of nine letters and a blank.
  const std::string long150 = repeated("Tonschluf ", 15);
  // 80 characters without blank, comma or semicolon cannot be broken.
  const std::string unbreakable = repeated("x", 80);
  // The 79-character remark has a blank at character 72, past the 70th, yet it stays whole, so
  // shorter remarks are never broken. long150 breaks after its eighth blank, at character 80,
  // leaving 70. The comma case ends its first line at the comma, character 72. The 80 unbroken x's
  // stay one line.
  const Case cases[] = {
      {"empty", "", {}},
      {"short", "Pegel im Schacht", {"Pegel im Schacht"}},
      {"79 characters", short79, {short79}},
      {"bars", "Pegel|Schacht", {"Pegel", "Schacht"}},
      {"bars keep empty pieces", "a||b|", {"a", "", "b", ""}},
      // Each line takes the blank that arrives once it is longer than 70.
      {"150 characters", long150,
       {long150.substr(0, 80), long150.substr(80, 70)}},
      {"comma and semicolon break too",
       repeated("x", 71) + ",y" + repeated("z", 20) + ";w",
       {repeated("x", 71) + ",", "y" + repeated("z", 20) + ";w"}},
      {"no break character", unbreakable, {unbreakable}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty remark gives no line at all, while bars keep empty pieces, including the one after
    // a trailing bar.
    EXPECT_EQ(remarkLines(c.remark), c.lines);
  }
}

TEST(RemarkLines, UmlautsCountAsOneCharacter) {
  // 70 umlauts are 140 bytes but not yet longer than 70 characters: the
  // blank after them does not end the line, the one after the next does.
  const std::string remark = repeated("ä", 70) + " " + "b " + repeated("c", 20);
  // The first line is 73 characters: 70 umlauts, a blank, b and a blank. The 20 c's follow on the
  // second line.
  EXPECT_EQ(remarkLines(remark),
            (std::vector<std::string>{repeated("ä", 70) + " b ", repeated("c", 20)}));
}

TEST(RemarkLines, ALongRemarkKeepsEveryLine) {
  const std::vector<std::string> lines = remarkLines(repeated("Tonschluf ", 100));
  // Twelve full lines of 80 make 960 characters, so the last 40 form the thirteenth line.
  ASSERT_EQ(lines.size(), 13u);  // 1000 characters, 80 per line but the last
  std::string joined;
  for (const std::string& line : lines) joined += line;
  EXPECT_EQ(joined, repeated("Tonschluf ", 100)) << "nothing is dropped";
}

// Reduces a text call to what the block tests compare; the defaulted == compares every field
// exactly.
struct Line {
  std::string layer;
  std::string text;
  double x;
  double y;
  double height;
  friend bool operator==(const Line&, const Line&) = default;
};

// Lets googletest print a Line readably in failure messages.
void PrintTo(const Line& line, std::ostream* out) {
  *out << line.layer << " \"" << line.text << "\" " << line.x << " " << line.y << " "
       << line.height;
}

// Every call the block writes must be upright text. Its numbers are read as x, y, height and
// angle.
std::vector<Line> linesOf(const RecordingCanvas& canvas) {
  std::vector<Line> lines;
  for (const RecordedCall& call : canvas.calls()) {
    EXPECT_EQ(call.primitive, Primitive::Text);
    EXPECT_EQ(call.numbers[3], 0.0) << "angle";
    lines.push_back({call.layer, call.text, call.numbers[0], call.numbers[1], call.numbers[2]});
  }
  return lines;
}

const std::vector<BackfillSectionText> kTwoSections{
    {"0.00", "0.60", "Beton", "Schachtfundament"},
    {"0.60", "4.30", "Tonkugeln", ""},
};

TEST(BackfillText, BlockLayoutLineByLine) {
  // End depth 12 m at 1:50: the block starts at y -240 - 10.
  constexpr double y0 = -250;
  const std::string v = "VERFUELLUNG_TEXT";
  const std::string a = "AUFSCHLUSS";
  struct Case {
    const char* name;
    BackfillTextInputs inputs;
    std::vector<Line> lines;
    double nextLine;
  };
  const Case cases[] = {
      {"two sections, interactive",
       {"", kTwoSections, "", false, 12, 50},
       {{v, "VERFÜLLUNG:", 0, y0, 2.5},
        {v, "0.00m - 0.60m :", 0, y0 - 3, 1.8},
        {v, "Beton, Schachtfundament", 23, y0 - 3, 1.8},
        {v, "0.60m - 4.30m :", 0, y0 - 6, 1.8},
        {v, "Tonkugeln", 23, y0 - 6, 1.8}},
       y0 - 6},
      {"no sections: no heading over nothing",
       {"", {}, "", false, 12, 50},
       {},
       y0},
      {"remark of two words joined by a bar",
       {"Pegel|Schacht", {}, "", false, 12, 50},
       {{v, "ANMERKUNG:Pegel", 0, y0, 2.5}, {v, "Schacht", 23, y0 - 3, 2.5}},
       y0 - 9},
      {"empty remark lines take no room",
       {"Pegel||Schacht", {}, "", false, 12, 50},
       {{v, "ANMERKUNG:Pegel", 0, y0, 2.5}, {v, "Schacht", 23, y0 - 3, 2.5}},
       y0 - 9},
      {"building file number",
       {"", {}, "BA-17", false, 12, 50},
       {{a, "BAUAKTNUMMER: BA-17", 0, y0 - 5, 2.5}},
       y0 - 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingCanvas canvas;
    // Both the returned position and the written lines must match.
    EXPECT_DOUBLE_EQ(drawBackfillText(canvas, c.inputs), c.nextLine);
    EXPECT_EQ(linesOf(canvas), c.lines);
  }
}

TEST(BackfillText, BatchModeAddsTheNoticeNineteenMillimetresDeep) {
  RecordingCanvas canvas;
  // End depth 10 m at 1:100 puts the block start at -110. The notice heading stands 5 lower at
  // -115, and its text lines run from -119 down to -129, 2.5 apart.
  const double next = drawBackfillText(canvas, {"", {}, "", true, 10, 100});
  const std::vector<Line> lines = linesOf(canvas);
  ASSERT_EQ(lines.size(), 6u);  // no backfill: no heading "VERFÜLLUNG:"
  EXPECT_EQ(lines[0], (Line{"AUFSCHLUSS", "HINWEIS:", 0, -115, 2.5}));
  EXPECT_EQ(lines[1].text, "Die von der ZK 41 gemäß Beschluss des Gemeinderates vom 14.12.2005,");
  EXPECT_DOUBLE_EQ(lines[1].y, -119);
  EXPECT_EQ(lines[5], (Line{"AUFSCHLUSS", "DVR 0008352 - V746", 0, -129, 1.8}));
  EXPECT_DOUBLE_EQ(next, -110 - 19);
}

TEST(BackfillText, SectionsComeFromTheStoreInStoreOrder) {
  // Each outer entry of columns fills one store column from row 1: top depth, bottom depth,
  // material and details. The text after § in the material cell is taken as the material.
  RecordStore store(7);
  store.setColumnCount(4);
  const std::vector<std::vector<std::string>> columns{
      {"4.30§", "8.50§", "7§Filterkies 2-3,15 mm", "§"},
      {"§", "1.00§", "66§Beton", "§"},  // no top depth: left out
      {"0.00§", "0.60§", "66§Beton", "Schachtfundament§"},
      {"", "", "", ""},
  };
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      store.setCell(column, row + 1, columns[static_cast<std::size_t>(column)]
                                            [static_cast<std::size_t>(row)]);
    }
  }
  // Sections keep column order, not depth order, so the 4.30 section comes first. The section
  // without a top depth and the empty column are dropped.
  const std::vector<BackfillSectionText> sections = backfillSectionTexts(store);
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].depthFrom, "4.30");
  EXPECT_EQ(sections[0].depthTo, "8.50");
  EXPECT_EQ(sections[0].material, "Filterkies 2-3,15 mm");
  EXPECT_EQ(sections[0].details, "");
  EXPECT_EQ(sections[1].material, "Beton");
  EXPECT_EQ(sections[1].details, "Schachtfundament");
}

TEST(BackfillText, InputsFromThePages) {
  Pages pages;
  // Row counts are set so that the rows written and read below exist on the pages.
  pages[Page::Project].setRowCount(16);
  pages[Page::Site].setRowCount(32);
  pages[Page::Site].setText(row::site::Remark, "Pegel im Schacht");
  DrawingState state;
  state.endDepth = 8.5;
  state.scaleDenominator = 25;
  pages[Page::Project].setText(row::project::BuildingFileNumber, "BA-1");
  // No record stores are given, so no sections can be read. The text of the building file number
  // alone is ignored.
  BackfillTextInputs inputs = backfillTextInputs(pages, nullptr, true, state);
  EXPECT_EQ(inputs.remark, "Pegel im Schacht");
  EXPECT_EQ(inputs.buildingFileNumber, "") << "only a filled code counts";
  EXPECT_TRUE(inputs.sections.empty());
  EXPECT_TRUE(inputs.batchMode);
  EXPECT_EQ(inputs.endDepth, 8.5);
  EXPECT_EQ(inputs.scaleDenominator, 25);
  // Once the same row's code is set, the number is taken.
  pages[Page::Project].setCode(row::project::BuildingFileNumber, "BA-1");
  inputs = backfillTextInputs(pages, nullptr, false, state);
  EXPECT_EQ(inputs.buildingFileNumber, "BA-1");
}

// The block is a step of the profile and of both side-head sequences; it
// stands at the sheet's x 0 whatever offset the profile beside the head has,
// and leaves its next-line position for the sheet frame.
TEST(BackfillText, EveryDrawingKindWritesItBelowTheProfileAtXZero) {
  Pages pages;
  pages[Page::Project].setRowCount(16);
  pages[Page::Site].setRowCount(32);
  RecordStores stores;
  // The backfill store holds one section in column 0; the text after § is read as its material.
  stores.backfill.setCell(0, row::backfill::DepthFrom, "0.00§");
  stores.backfill.setCell(0, row::backfill::DepthTo, "0.60§");
  stores.backfill.setCell(0, row::backfill::Material, "66§Beton");
  const WorkingState working;
  const std::vector<std::string> exposureTypes;
  const DrawingTables tables;
  for (const char* code : {"4mpo100wf", "4opo100wf", "3oao100wf"}) {
    SCOPED_TRACE(code);
    DrawingState state;
    state.optionCode = code;
    state.endDepth = 5;
    const DrawingSequenceInputs inputs{pages, working, exposureTypes, tables, {}, false, &stores};
    RecordingCanvas canvas;
    (void)drawDrawingSequence(canvas, state, inputs);  // no samples to count
    std::vector<const RecordedCall*> block;
    for (const RecordedCall& call : canvas.calls()) {
      if (call.layer == kBackfillTextLayer) block.push_back(&call);
    }
    // The block is heading, depth range and material; the section has no details, so there are no
    // further lines.
    ASSERT_EQ(block.size(), 3u);
    EXPECT_EQ(block[0]->text, "VERFÜLLUNG:");
    EXPECT_EQ(block[0]->numbers[0], 0.0);
    EXPECT_EQ(block[0]->numbers[1], -60.0);
    EXPECT_EQ(block[2]->text, "Beton");
    EXPECT_EQ(block[2]->numbers[0], 23.0);
    // The state records the section line's y, 3 below the heading, as the next free line for the
    // sheet frame.
    EXPECT_EQ(state.nextLineBelowProfile, -63.0);
  }
}

}  // namespace
}  // namespace velda
