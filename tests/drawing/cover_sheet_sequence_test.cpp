// The cover sheet drawn alone and the side-head sheets in one drawing
// state: each run places its own sheet, so the cover sheet never stands
// where an earlier side-head drawing left its frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/cover/sheet_frame.h"
#include "drawing/cover/title_block.h"
#include "drawing/drawing_sequence.h"
#include "drawing/recording_canvas.h"

namespace velda {
namespace {

struct SequenceData {
  SequenceData() {
    pages[Page::Project].setRowCount(16);
    pages[Page::Site].setRowCount(32);
    pages[Page::Exposure].setRowCount(120);
  }
  Pages pages;
  RecordStores stores;
  const WorkingState working;
  const std::vector<std::string> exposureTypes;
  const DrawingTables tables;
};

// Draws one run in the given state and returns its calls.
std::vector<std::string> drawRun(SequenceData& data, DrawingState& state, bool coverSheet) {
  DrawingSequenceInputs inputs{data.pages, data.working, data.exposureTypes, data.tables, {},
                               coverSheet, &data.stores};
  inputs.today = "13.12.2026";
  RecordingCanvas canvas;
  (void)drawDrawingSequence(canvas, state, inputs);  // no samples to count
  return canvas.describe();
}

bool holds(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

std::size_t countOn(const std::vector<std::string>& calls, const std::string& layer) {
  return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [&](const auto& c) {
    return c.find(" " + layer + " ") != std::string::npos;
  }));
}

// The block at the start values: right edge 0 and lowest text 0.
constexpr const char* kCoverOutlineAtStart = "dxf_rechteck DECKBLATT -187.50 279.50 -7.50 -2.50";

TEST(CoverSheetSequence, TheCoverSheetAloneIsTheTitleBlockAtTheStartValues) {
  SequenceData data;
  DrawingState state;
  state.optionCode = "4opo100wf";
  state.endDepth = 5;
  const auto calls = drawRun(data, state, true);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), kCoverOutlineAtStart);
  EXPECT_EQ(countOn(calls, std::string(kFrameLayer)), 0u);
  EXPECT_EQ(countOn(calls, "KOPF_TEXT"), 0u);
  EXPECT_EQ(countOn(calls, "SIG_SCHICHT"), 0u);
  EXPECT_EQ(state.xOffset, 0);
}

// An 18 cm sheet with the installation beside the profile, then the 27 cm
// profile sheet, each followed by the cover sheet alone: the cover sheet
// stays where it stands after program start.
TEST(CoverSheetSequence, TheCoverSheetAloneDoesNotDependOnTheDrawingBefore) {
  const struct {
    const char* code;
    double rightEdge;
    const char* outline;  // the title block of the side-head sheet itself
  } sheets[] = {
      {"4oao100wf", 570, "dxf_rechteck DECKBLATT 382.50 "},
      {"3opo100wf", 470, "dxf_rechteck DECKBLATT 282.50 "},
  };
  for (const auto& sheet : sheets) {
    SCOPED_TRACE(sheet.code);
    SequenceData data;
    DrawingState state;
    state.optionCode = sheet.code;
    state.endDepth = 30;
    const auto sideHead = drawRun(data, state, false);
    EXPECT_EQ(state.sheetRightEdge, sheet.rightEdge);
    EXPECT_LT(state.lowestContent, -300);
    EXPECT_GT(countOn(sideHead, std::string(kFrameLayer)), 2u);
    EXPECT_TRUE(std::any_of(sideHead.begin(), sideHead.end(), [&](const std::string& c) {
      return c.starts_with(sheet.outline);
    }));
    EXPECT_FALSE(holds(sideHead, kCoverOutlineAtStart));

    const auto cover = drawRun(data, state, true);
    ASSERT_FALSE(cover.empty());
    EXPECT_EQ(cover.front(), kCoverOutlineAtStart);
    EXPECT_EQ(state.sheetRightEdge, 0);
    EXPECT_EQ(state.lowestContent, 0);
  }
}

}  // namespace
}  // namespace velda
