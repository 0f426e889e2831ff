#pragma once
// Width of drawing texts in millimetres on the sheet. Texts are measured with
// Arial's advance widths (taken from Liberation Sans, which shares them) that
// are built into the program, so a drawing wraps its texts the same way on
// every machine, whatever fonts are installed.
//
// A text height is given as a height code: the height in tenths of a
// millimetre (18 = 1.8 mm). Each code is measured at the font size the
// screen font would have for it, and the result is calibrated so that ten
// capital A measure 16.5 mm at size 7 and 90 mm at size 38.
#include <array>
#include <string>
#include <string_view>

namespace velda {

// The font size a height code is measured at; unknown codes measure at 7.
int fontSizeForHeightCode(int heightCode);

// The width of a UTF-8 text at a font size, in font-size units (as a screen
// font of that size would measure it, without hinting).
double measuredTextWidth(std::string_view utf8, int fontSize);

// The calibrated width of a text in millimetres for a height code.
double textWidthMm(std::string_view utf8, int heightCode);

// The width of a text drawn at a height in millimetres: measured at the
// height's own code when the table has one (2.5 mm as code 25), otherwise
// in proportion to its width at 1.8 mm, since a code the table lacks would
// be measured at the font size of 1.8 mm whatever its height.
double textWidthAtHeightMm(std::string_view utf8, double heightMm);

// The width factor that lets a text of this height, starting at x, end at
// or before rightEdge: 1 when it fits as it is, otherwise the factor cut
// down to the two decimals a drawing file holds, so rounding never pushes
// the text past the edge.
double widthFactorToFit(std::string_view utf8, double heightMm, double x, double rightEdge);

// `textumbruch`: a drawing text wrapped into at most ten lines.
inline constexpr int kWrapLines = 10;
inline constexpr std::string_view kWrapFaultCaption = "!!! bei Textumbruch hat es Fehler gegeben";

struct WrappedText {
  std::array<std::string, kWrapLines> lines;  // lines[0] is line 1
  // Goes on counting past ten: a count above ten means lines were lost.
  int count = 0;
  // Width of the whole text in mm; 0 for texts split at "|", which are not measured.
  double measuredWidth = 0.0;
  // The lines did not give back the text: line 1 holds the whole text
  // instead, and the caption of the drawing button shows kWrapFaultCaption.
  bool wrapFault = false;

  // Line n counted from 1; empty beyond the stored lines.
  const std::string& line(int n) const;
};

// A text with "|" is split there (the "|" dropped) without measuring.
// Otherwise a text wider than maxWidthMm at the height code is broken after
// a blank, ".", "-", "," or ";" so each line stays within the width; a word
// wider than the width gets a line of its own.
WrappedText textumbruch(std::string_view text, int heightCode, double maxWidthMm);

}  // namespace velda
