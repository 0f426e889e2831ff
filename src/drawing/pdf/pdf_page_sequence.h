#pragma once
// The pages of a PDF drawing. A profile or installation drawing is cut into
// A4 pages from the top down: the first page shows the head and the top of
// the profile, every further page the next stretch of depth, overlapping
// the page before by 10 mm of drawing. Pages are made until the drawing has
// passed the lowest PDF depth or the PDF depth limit, whichever comes
// first. Pure arithmetic: the pages are computed here and drawn elsewhere.
#include <vector>

#include "drawing/profile/head_frame.h"

namespace velda {

// One page: its number (from 1), the page window (drawing millimetres, the
// page shows bottom < y < top, the top at the page's upper edge) and the
// paper size in millimetres.
struct PdfPage {
  int number = 1;
  int windowTop = 0;
  int windowBottom = 0;
  int widthMm = 210;
  int heightMm = 297;
  // The head frame and head texts are drawn on the first page only.
  bool drawsHead() const { return number == 1; }
  friend bool operator==(const PdfPage&, const PdfPage&) = default;
};

// Everything the page count depends on.
struct PdfPageInputs {
  char kind = 'p';          // drawing option code position 3: "p" profile, "a" installation
  char format = '4';        // position 1: "4" A4 portrait, "3" A4 landscape
  int scaleDenominator = 100;
  double endDepth = 0.0;    // metres, the site's "ENDTIEFE AUFSCHL."
  bool batchMode = false;
  int backfillColumns = 0;  // records of the backfill store
  int depthLimit = 0;       // the PDF depth limit: tenths of metres, negative
};

// How a kind and format lay out their pages.
struct PdfPageLayout {
  int firstTop = 0;     // page window of page 1
  int firstBottom = 0;
  int widthMm = 0;
  int heightMm = 0;
  int step = 0;         // how far each further page's bottom lies below the last one's
  HeadFrameKind headFrame = HeadFrameKind::ProfilePortrait;
};

// By kind ("a" installation, anything else profile) and format ("3"
// landscape, anything else portrait).
PdfPageLayout pdfPageLayout(char kind, char format);

// The lowest PDF depth in metres: the end depth, 1 m below it (5 m in
// batch mode) and 0.3 m for every backfill record.
double lowestPdfDepth(double endDepth, bool batchMode, int backfillColumns);

// The pages in order. A page is made while its window top lies above both
// the depth limit and the lowest PDF depth (as drawing y), so a limit of 0
// still gives the first page. A scale denominator below 1 counts as 1:100.
std::vector<PdfPage> pdfPageSequence(const PdfPageInputs& inputs);

// The single page of the probing diagram and table: A4 portrait showing
// the drawing from 61 down to -236.
PdfPage probingPdfPage();

}  // namespace velda
