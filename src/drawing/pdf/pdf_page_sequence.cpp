#include "drawing/pdf/pdf_page_sequence.h"

#include <limits>

namespace velda {
namespace {

constexpr int kOverlapMm = 10;

// Window of page 1, paper and step by kind and format.
constexpr PdfPageLayout kInstallationPortrait{97, -200, 210, 297, 287,
                                              HeadFrameKind::InstallationPortrait};
constexpr PdfPageLayout kInstallationLandscape{97, -113, 297, 210, 200,
                                               HeadFrameKind::InstallationLandscape};
constexpr PdfPageLayout kProfilePortrait{57, -240, 210, 297, 287,
                                         HeadFrameKind::ProfilePortrait};
constexpr PdfPageLayout kProfileLandscape{57, -153, 297, 210, 200,
                                          HeadFrameKind::ProfileLandscape};

}  // namespace

PdfPageLayout pdfPageLayout(char kind, char format) {
  const bool landscape = format == '3';
  if (kind == 'a') return landscape ? kInstallationLandscape : kInstallationPortrait;
  return landscape ? kProfileLandscape : kProfilePortrait;
}

double lowestPdfDepth(double endDepth, bool batchMode, int backfillColumns) {
  return endDepth + (batchMode ? 5.0 : 1.0) + 0.3 * backfillColumns;
}

std::vector<PdfPage> pdfPageSequence(const PdfPageInputs& inputs) {
  const PdfPageLayout layout = pdfPageLayout(inputs.kind, inputs.format);
  const int scale = inputs.scaleDenominator >= 1 ? inputs.scaleDenominator : 100;
  // Both limits in tenths of metres, negative, then as drawing y: a tenth
  // of a metre is 100 / scale millimetres on the sheet.
  const double lowestTenths =
      -10.0 * lowestPdfDepth(inputs.endDepth, inputs.batchMode, inputs.backfillColumns);
  const double millimetresPerTenth = 100.0 / scale;
  const double limitY = millimetresPerTenth * inputs.depthLimit;
  const double lowestY = millimetresPerTenth * lowestTenths;

  std::vector<PdfPage> pages;
  PdfPage page{1, layout.firstTop, layout.firstBottom, layout.widthMm, layout.heightMm};
  while (page.windowTop > limitY && page.windowTop > lowestY) {
    pages.push_back(page);
    // No depth comes near this; the guard only keeps the arithmetic whole.
    if (page.windowBottom < std::numeric_limits<int>::min() + layout.step) break;
    ++page.number;
    page.windowTop = page.windowBottom + kOverlapMm;
    page.windowBottom -= layout.step;
  }
  return pages;
}

PdfPage probingPdfPage() { return {1, 61, -236, 210, 297}; }

}  // namespace velda
