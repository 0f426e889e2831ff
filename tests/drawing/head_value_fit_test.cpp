// Head values wider than their boxes are drawn narrower so they end inside
// the frame; values that fit are written exactly as before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "drawing/drawing_run.h"
#include "drawing/drawing_run_dxf_tools.h"
#include "drawing/dxf_writer.h"
#include "drawing/pdf/pdf_canvas.h"
#include "drawing/pdf/pdf_recording_device.h"
#include "drawing/profile/profile_head.h"
#include "drawing/recording_canvas.h"
#include "drawing/text_metrics.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// widthFactorToFit(text, height, left, right) gives 1 when the text ends at or before right.
// Otherwise it gives the largest factor with two decimals whose narrowed width still fits: factor
// × width ≤ room < (factor + 0.01) × width. The rooms tried reach down to 1 mm.
TEST(WidthFactorToFit, OneWhenTheTextFitsElseCutDownToTwoDecimals) {
  const std::string text = "Land Tarnau, Straßenbauamt Reinsfeld";
  const double width = textWidthAtHeightMm(text, 2.5);
  EXPECT_DOUBLE_EQ(width, textWidthMm(text, 25)) << "2.5 mm has its own height code";
  EXPECT_EQ(widthFactorToFit(text, 2.5, 61, 61 + width), 1.0) << "ends on the edge";
  EXPECT_EQ(widthFactorToFit(text, 2.5, 61, 200), 1.0);
  for (const double room : {width - 0.01, width * 0.9, width / 2, 1.0}) {
    SCOPED_TRACE(room);
    const double factor = widthFactorToFit(text, 2.5, 61, 61 + room);
    EXPECT_LT(factor, 1.0);
    EXPECT_LE(factor * width, room) << "ends inside";
    EXPECT_GT((factor + 0.01) * width, room) << "no narrower than it must be";
    EXPECT_DOUBLE_EQ(factor * 100, std::round(factor * 100)) << "two decimals";
  }
}

// Heights with a code, such as 3.5 with code 35, are measured directly. Others scale the 1.8 mm
// width by height / 1.8.
TEST(WidthFactorToFit, HeightsWithoutACodeMeasureInProportion) {
  // 1.5 mm has no height code; measured at the 1.8 mm font size it would
  // count as wide as 1.8 mm.
  EXPECT_NEAR(textWidthAtHeightMm("Kernbohrung KB 17/98", 1.5),
              textWidthMm("Kernbohrung KB 17/98", 18) * 1.5 / 1.8, 1e-9);
  EXPECT_DOUBLE_EQ(textWidthAtHeightMm("100", 3.5), textWidthMm("100", 35));
}

// A factor of 1.0 writes exactly the text with no factor, so no group 41 appears. A narrowed text
// writes group 41 with two decimals after the angle (group 50) and before the style (group 7).
TEST(DxfTextWidthFactor, WrittenOnlyForANarrowedText) {
  DxfWriter plain;
  plain.dxf_text("KOPF_TEXT", "Stadtwerke", 61, 38, 2.5, 0);
  DxfWriter explicitOne;
  explicitOne.dxf_text("KOPF_TEXT", "Stadtwerke", 61, 38, 2.5, 0, 1.0);
  EXPECT_EQ(plain.text(), explicitOne.text()) << "a factor of 1 is no factor";
  EXPECT_EQ(plain.text().find(" 41\r\n"), std::string::npos);

  DxfWriter narrowed;
  narrowed.dxf_text("KOPF_TEXT", "Stadtwerke", 61, 38, 2.5, 90, 0.87);
  EXPECT_NE(narrowed.text().find(" 40\r\n2.50\r\n  1\r\nStadtwerke\r\n 50\r\n90.00\r\n"
                                 " 41\r\n0.87\r\n  7\r\nARIAL\r\n"),
            std::string::npos)
      << narrowed.text();
}

// The client and geologist values are too long for their boxes. The contractor, drill master,
// inclination and site designation are short. The pages are given just enough rows for the fields
// set.
struct HeadFit : ::testing::Test {
  HeadFit() {
    pages[Page::Project].setRowCount(16);
    pages[Page::Site].setRowCount(31);
    pages[Page::Project].setText(row::project::Client, "Land Tarnau, Straßenbauamt Reinsfeld");
    pages[Page::Project].setText(row::project::Contractor, "Bohrfirma GmbH");
    pages[Page::Site].setText(row::site::Geologist, "Dipl.-Ing. Dr. Magdalena Aigner-Weiß");
    pages[Page::Site].setText(row::site::DrillMaster, "Huber");
    pages[Page::Site].setText(row::site::Inclination, "5");
    inputs.siteDesignation = "KB 3";
  }

  // Finds the first Text call with exactly this text. When there is none it records a failure and
  // returns a static default call, so the returned reference stays valid.
  const RecordedCall& drawn(const std::vector<RecordedCall>& calls, const std::string& text) {
    for (const auto& call : calls) {
      if (call.primitive == Primitive::Text && call.text == text) return call;
    }
    ADD_FAILURE() << "not drawn: " << text;
    static const RecordedCall kNone;
    return kNone;
  }

  // Each call draws on a fresh canvas with the fixture's current state, so settings changed in a
  // test take effect on the next draw.
  std::vector<RecordedCall> draw() {
    RecordingCanvas canvas;
    drawProfileHeadTexts(canvas, pages, state, working, inputs);
    return canvas.calls();
  }

  Pages pages;
  DrawingState state;
  WorkingState working;
  ProfileHeadInputs inputs;
};

// Right end of a recorded text as our metrics measure it.
double rightEnd(const RecordedCall& call) {
  // The right end is x plus the width at the recorded height (numbers[2]), scaled by the recorded
  // width factor.
  return call.numbers[0] + call.widthFactor * textWidthAtHeightMm(call.text, call.numbers[2]);
}

TEST_F(HeadFit, WideValuesEndInsideTheirBoxesInBothFamilies) {
  struct Case {
    char format;
    const char* value;
    double boxRight;
  };
  // Each narrowed value must end between 0.5 and 1.5 mm before its box's right edge: for 122,
  // within 120.5 to 121.5.
  const Case cases[] = {
      {'4', "Land Tarnau, Straßenbauamt Reinsfeld", 122},  // client, before the contractor
      {'4', "Dipl.-Ing. Dr. Magdalena Aigner-Weiß", 122},  // engineer, before "AZr. bis:"
      {'3', "Dipl.-Ing. Dr. Magdalena Aigner-Weiß", 170},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.format) + " " + c.value);
    state.set(CodePosition::Format, c.format);
    const auto calls = draw();
    const RecordedCall& call = drawn(calls, c.value);
    EXPECT_LT(call.widthFactor, 1.0);
    EXPECT_LE(rightEnd(call), c.boxRight - 0.5);
    EXPECT_GT(rightEnd(call), c.boxRight - 1.5) << "narrowed no more than needed";
  }
}

TEST_F(HeadFit, TheProbingHeadsMiddleColumnEndsOneMillimetreFurther) {
  // In a probing head with a scale the geologist's box edge moves from 122 to 123.
  inputs.probing = true;
  inputs.probingScale = "100";
  const auto calls = draw();
  const RecordedCall& call = drawn(calls, "Dipl.-Ing. Dr. Magdalena Aigner-Weiß");
  EXPECT_LE(rightEnd(call), 123 - 0.5);
  EXPECT_GT(rightEnd(call), 123 - 1.5);
}

TEST_F(HeadFit, ValuesThatFitKeepTheirWidth) {
  const auto calls = draw();
  // The inclination "5" is drawn as "5°". All of these keep a factor of exactly 1.0.
  for (const char* value : {"Bohrfirma GmbH", "Huber", "5°", "KB 3", "100"}) {
    EXPECT_EQ(drawn(calls, value).widthFactor, 1.0) << value;
  }
}

TEST_F(HeadFit, InstallationScaleStaysBelowTheFrameLineOverIt) {
  // With kind 'a' the upper scale value sits at y 54.2. Its top must stay below 56.81, so its size
  // must be under 2.61 rather than 3.5.
  state.set(CodePosition::Kind, 'a');
  const auto calls = draw();
  const RecordedCall& upper = drawn(calls, "100");
  // Head base 33: the row of the scale ends at the frame line y 57.
  EXPECT_DOUBLE_EQ(upper.numbers[1], 54.2);
  EXPECT_LT(upper.numbers[1] + upper.numbers[2], 57 - 0.19);
  EXPECT_EQ(drawn(calls, "25").numbers[2], 3.5) << "the lower value fits as it is";
  state.set(CodePosition::Kind, 'p');
  const auto profile = draw();
  EXPECT_EQ(drawn(profile, "100").numbers[2], 3.5) << "the profile head keeps its scale";
}

TEST_F(HeadFit, NarrowedValueOnThePdfPageEndsInsideItsBox) {
  // The device records each PDF operation as text. A position of x in 1/7200 inch becomes mm by ×
  // 25.4 / 7200, less kPdfLeftMargin. The measured width at size in points becomes mm by × 25.4 /
  // 72.
  PdfRecordingDevice device;
  PdfMirror mirror(device);
  PdfCanvas canvas(mirror);
  canvas.setPageWindow({57, -240});
  drawProfileHeadTexts(canvas, pages, state, working, inputs);
  const std::string client = "Land Tarnau, Straßenbauamt Reinsfeld";
  // Only the first operation that contains the client is checked. The return skips the FAIL below.
  for (const std::string& operation : device.operations()) {
    if (operation.find(client) == std::string::npos) continue;
    // "text X Y SIZE ANGLE \"TEXT\""
    int x = 0, y = 0, size = 0, angle = 0;
    ASSERT_EQ(std::sscanf(operation.c_str(), "text %d %d %d %d", &x, &y, &size, &angle), 4);
    // On the PDF page a too-wide value is written at a smaller size rather than with a width
    // factor.
    EXPECT_LT(size, 10) << "2.5 mm is size 10 when it fits";
    const double endMm = x * 25.4 / 7200 - kPdfLeftMargin + measuredTextWidth(client, size) *
                                                                 25.4 / 72;
    EXPECT_LE(endMm, 122.0) << operation;
    return;
  }
  FAIL() << "client not on the page";
}

TEST_F(HeadFit, DrawingWithNarrowedValuesPassesTheReaders) {
  testing::TempFolder folder;
  // The template drawings come from the program folder, and the output goes to a temporary folder.
  // The written file must contain a group 41 factor below 1, and the checkDxf reader must return
  // exit code 0 on it.
  const fs::path program = VELDA_PROGRAM_DIR;
  const DrawingFiles files{program / "4mp_kv.dxf", program / "es.dxf",
                           folder.path() / "kopf.dxf", folder.path() / "kopf.pdf"};
  const auto written = writeDxfDrawing(files, files.outputDxf, [&](DrawingCanvas& canvas) {
    drawProfileHeadTexts(canvas, pages, state, working, inputs);
  });
  ASSERT_TRUE(written.ok()) << written.message();
  const std::string bytes = readFileBytes(files.outputDxf).value_or("");
  EXPECT_NE(bytes.find(" 41\r\n0."), std::string::npos) << "a narrowed text is in the file";
  const auto checked = testing::checkDxf(files.outputDxf);
  EXPECT_EQ(checked.exitCode, 0) << checked.report;
}

}  // namespace
}  // namespace velda
