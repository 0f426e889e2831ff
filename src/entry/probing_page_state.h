#pragma once
// What the page "Rammsondierung" keeps besides its sheet (the blow counts
// and header, which the session holds for the probing file): where the
// cursor stands, which rows can be edited, the count Enter carries on, and
// the page's own drawing settings.
#include <cstddef>
#include <string>

namespace velda {

// The drawing settings of the probing page; the two drawing buttons use them.
struct ProbingDrawingSettings {
  int scaleDenominator = 100;  // "M 1:100" (default), "M 1:50", "M 1:25"
  bool adriatic = false;       // "müA" instead of "m TN"
  bool pdf = false;            // check box "pdf"
};

struct ProbingPageState {
  // The grid row of the cursor; 0 when the page has no row to edit.
  std::size_t currentRow = 0;
  // Rows above this one lie in a drilled section and are not shown.
  std::size_t firstRow = 1;
  // The count Enter writes into the next step; emptied when the page is shown.
  std::string carry;
  // True once a digit was typed into the current row: further digits are
  // appended, while the first one replaces what the row held.
  bool typing = false;
  ProbingDrawingSettings settings;
};

}  // namespace velda
