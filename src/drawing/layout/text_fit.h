#pragma once
// The rules that make a text fit its room, shared by every drawing routine
// (so the DXF, the PDF and the preview fit it the same way). In order of
// preference: a text that fits stays as it is; otherwise it is narrowed
// with a width factor, down to 0.7; wrapped onto further lines where its box
// has room for them; and only then written smaller. A text is never cut and
// never dropped. Widths are Arial's, with the capitals as high as the text.
#include <string>
#include <string_view>
#include <vector>

namespace velda {

inline constexpr double kNarrowestWidthFactor = 0.7;

struct FittedText {
  std::string text;
  double x = 0, y = 0, height = 0, widthFactor = 1.0;
  friend bool operator==(const FittedText&, const FittedText&) = default;
};

// The width factor, cut to the two decimals a drawing file holds, that lets
// a text of this height end at or before `room` mm; 1 when it fits as it is.
double narrowingFactor(std::string_view text, double height, double room);

// One line from x to `right`: as it is, narrowed, or at the narrowest width
// and smaller (on the same base line) until it ends before `right`.
FittedText fitLine(std::string_view text, double x, double y, double height, double right);

// A text in a box of up to `maxLines` lines, the first on base line y and
// each further one `lineStep` mm lower: one line when it fits narrowed;
// otherwise broken after a blank, ".", "-", "," or ";" into as few lines
// as fit, each line fitted by fitLine.
std::vector<FittedText> fitLines(std::string_view text, double x, double y, double height,
                                 double right, int maxLines, double lineStep);

// A text already narrowed by the program's own measure (the calibrated
// widths of text_metrics.h) to end before `right`: kept as it is when it
// ends there in Arial's widths too, otherwise fitted by fitLine.
FittedText keptOrFitted(std::string_view text, double x, double y, double height,
                        double widthFactor, double right);

}  // namespace velda
