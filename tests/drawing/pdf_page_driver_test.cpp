// The page driver on a recording device: one routine run per page, each
// on its own page window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/pdf/pdf_document.h"
#include "drawing/pdf/pdf_recording_device.h"

namespace velda {
namespace {

using Operations = std::vector<std::string>;

// Portrait profile, 30 m deep at 1:100, PDF depth limit 50 m: two pages.
std::vector<PdfPage> twoProfilePages() {
  // With 30 m end depth, one backfill record and a limit of -500, the sequence yields pages 1 and
  // 2, with windows 57 to -240 and -230 to -527.
  PdfPageInputs inputs;
  inputs.endDepth = 30;
  inputs.backfillColumns = 1;
  inputs.depthLimit = -500;
  return pdfPageSequence(inputs);
}

// Page 1's window ends at y -240 and page 2's starts at -230. So y -250 appears only on page 2,
// while -235 lies in the overlap and is drawn on both pages, at the bottom of one and the top of
// the other.
TEST(PdfPageDriver, RunsTheRoutineOncePerPageOnThatPagesWindow) {
  PdfRecordingDevice device;
  std::vector<int> numbers;
  const auto fault = drawPdfPages(device, twoProfilePages(),
                                  [&](DrawingCanvas& canvas, const PdfPage& page) {
                                    numbers.push_back(page.number);
                                    if (page.drawsHead()) canvas.dxf_text("KOPF", "Kopf", 0, 10, 1.8, 0);
                                    // 25 m: below page 1, on page 2.
                                    canvas.dxf_text("SCHICHTBESCHR", "Tiefe 25 m", 70, -250, 1.8, 0);
                                    // 23.5 m: in the 10 mm both pages show.
                                    canvas.dxf_text("SCHICHTBESCHR", "Überlappung", 70, -235, 1.8, 0);
                                  });
  EXPECT_FALSE(fault);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(device.operations(), (Operations{
                                     "beginPage 59528 84189",
                                     "text 2835 12671 7 0 \"Kopf\"",
                                     "text 22677 82120 7 0 \"Überlappung\"",
                                     "endPage",
                                     "beginPage 59528 84189",
                                     "text 22677 5017 7 0 \"Tiefe 25 m\"",
                                     "text 22677 765 7 0 \"Überlappung\"",
                                     "endPage",
                                 }));
}

// The routine draws y -10 on page 1 and 2e7 on page 2. The driver returns the offending y value
// itself, here 2e7, instead of a bare failure flag.
TEST(PdfPageDriver, ReportsTheFirstNumberNoSheetCanHold) {
  PdfRecordingDevice device;
  const auto fault = drawPdfPages(device, twoProfilePages(),
                                  [](DrawingCanvas& canvas, const PdfPage& page) {
                                    const double depth = page.number == 2 ? 2e7 : -10;
                                    canvas.dxf_linie("KOPF", LineType::Continuous, 0, depth, 1, 0);
                                  });
  ASSERT_TRUE(fault);
  EXPECT_EQ(*fault, 2e7);
}

// A null routine still opens and closes every page; probingPdfPage yields a single portrait page.
TEST(PdfPageDriver, WithoutARoutineThePagesStayEmpty) {
  PdfRecordingDevice device;
  EXPECT_FALSE(drawPdfPages(device, {probingPdfPage()}, nullptr));
  EXPECT_EQ(device.operations(), (Operations{"beginPage 59528 84189", "endPage"}));
}

}  // namespace
}  // namespace velda
