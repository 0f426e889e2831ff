#include "drawing/pdf/pdf_page_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velda {
namespace {

// A portrait profile at 1:100 with one backfill record, outside batch mode.
PdfPageInputs profile(double endDepth, int depthLimit, int scale = 100) {
  PdfPageInputs inputs;
  inputs.kind = 'p';
  inputs.format = '4';
  inputs.scaleDenominator = scale;
  inputs.endDepth = endDepth;
  inputs.backfillColumns = 1;
  inputs.depthLimit = depthLimit;
  return inputs;
}

std::vector<int> windowTops(const std::vector<PdfPage>& pages) {
  std::vector<int> tops;
  for (const auto& page : pages) tops.push_back(page.windowTop);
  return tops;
}

TEST(PdfLowestDepth, AddsOneMetreFiveInBatchModeAndThirtyCentimetresPerBackfillRecord) {
  EXPECT_DOUBLE_EQ(lowestPdfDepth(30, false, 1), 31.3);
  EXPECT_DOUBLE_EQ(lowestPdfDepth(30, true, 0), 35.0);
  EXPECT_DOUBLE_EQ(lowestPdfDepth(10, false, 3), 11.9);
  EXPECT_DOUBLE_EQ(lowestPdfDepth(0, false, 0), 1.0);
}

TEST(PdfPageSequence, ThirtyMetresAtOneToHundredWithFiftyMetreLimitGiveTwoPages) {
  // Lowest PDF depth 31.3 m, y -313: page 2 starts at -230 above it, a
  // third page would start at -517 below it.
  const auto pages = pdfPageSequence(profile(30, -500));
  const std::vector<PdfPage> expected{{1, 57, -240, 210, 297}, {2, -230, -527, 210, 297}};
  EXPECT_EQ(pages, expected);
}

TEST(PdfPageSequence, PageCountsByEndDepthLimitAndScale) {
  struct Case {
    std::string name;
    PdfPageInputs inputs;
    std::vector<int> tops;
  };
  const auto batch = [](PdfPageInputs inputs) {
    inputs.batchMode = true;
    return inputs;
  };
  const auto noBackfill = [](PdfPageInputs inputs) {
    inputs.backfillColumns = 0;
    return inputs;
  };
  const Case cases[] = {
      {"limit 10 m at 1:100 (y -100)", profile(30, -100), {57}},
      // At 1:50 the same limit lies at y -200, above page 2's top of -230.
      {"limit 10 m at 1:50", profile(30, -100, 50), {57}},
      {"limit 0", profile(30, 0), {57}},
      {"limit 0 at 1:25", profile(80, 0, 25), {57}},
      // Lowest depth 23 m, y -230: page 2's top is not above it.
      {"lowest depth on page 2's top", noBackfill(profile(22, -500)), {57}},
      {"a backfill record moves it below", profile(22, -500), {57, -230}},
      {"batch mode adds 5 m", batch(noBackfill(profile(22, -500))), {57, -230}},
      // 101 m at 1:100 is y -1010; a limit of 200 m does not stop earlier.
      {"deep profile", noBackfill(profile(100, -2000)), {57, -230, -517, -804}},
      // The limit of 60 m (y -600) stops before the lowest depth does.
      {"limit above the lowest depth", noBackfill(profile(100, -600)), {57, -230, -517}},
      // At 1:25 a metre is 40 mm: the lowest depth of 11.3 m lies at y -452.
      {"one to twenty-five", profile(10, -500, 25), {57, -230}},
      {"scale 0 counts as 1:100", profile(30, -500, 0), {57, -230}},
  };
  for (const auto& c : cases) EXPECT_EQ(windowTops(pdfPageSequence(c.inputs)), c.tops) << c.name;
}

TEST(PdfPageSequence, AtOneToFiftyPageOneShowsDepthsDownToTwelveMetres) {
  const auto pages = pdfPageSequence(profile(30, -100, 50));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].windowBottom, -240);  // 12 m at 20 mm a metre
}

TEST(PdfPageSequence, LayoutsByKindAndFormat) {
  struct Case {
    char kind, format;
    PdfPage second;
    HeadFrameKind headFrame;
  };
  const Case cases[] = {
      {'p', '4', {2, -230, -527, 210, 297}, HeadFrameKind::ProfilePortrait},
      {'p', '3', {2, -143, -353, 297, 210}, HeadFrameKind::ProfileLandscape},
      {'a', '4', {2, -190, -487, 210, 297}, HeadFrameKind::InstallationPortrait},
      {'a', '3', {2, -103, -313, 297, 210}, HeadFrameKind::InstallationLandscape},
  };
  for (const auto& c : cases) {
    PdfPageInputs inputs = profile(60, -1000);
    inputs.kind = c.kind;
    inputs.format = c.format;
    const auto pages = pdfPageSequence(inputs);
    ASSERT_GE(pages.size(), 2u) << c.kind << c.format;
    const PdfPageLayout layout = pdfPageLayout(c.kind, c.format);
    EXPECT_EQ(pages[0].windowTop, layout.firstTop) << c.kind << c.format;
    EXPECT_EQ(pages[0].windowBottom, layout.firstBottom) << c.kind << c.format;
    EXPECT_EQ(pages[1], c.second) << c.kind << c.format;
    EXPECT_EQ(layout.headFrame, c.headFrame) << c.kind << c.format;
  }
  EXPECT_EQ(pdfPageLayout('a', '4').firstTop, 97);
  EXPECT_EQ(pdfPageLayout('p', '3').firstBottom, -153);
}

TEST(PdfPageSequence, PagesOverlapByTenMillimetresAndOnlyTheFirstDrawsTheHead) {
  const auto pages = pdfPageSequence(profile(100, -2000));
  ASSERT_GE(pages.size(), 3u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(pages[i].drawsHead(), i == 0);
    if (i > 0) {
      EXPECT_EQ(pages[i].windowTop, pages[i - 1].windowBottom + 10);
      EXPECT_EQ(pages[i].windowBottom, pages[i - 1].windowBottom - 287);
    }
  }
}

TEST(PdfPageSequence, ProbingDrawingsHaveOnePortraitPage) {
  const PdfPage page = probingPdfPage();
  EXPECT_EQ(page, (PdfPage{1, 61, -236, 210, 297}));
  EXPECT_TRUE(page.drawsHead());
}

}  // namespace
}  // namespace velda
