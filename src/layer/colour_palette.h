#pragma once
// The palette of the colour picker: twelve boxes in four rows of three
// (attribute before, base colour, attribute after). A slot's colour text and
// code string are composed from the boxes and restored into them.
#include <array>
#include <string>
#include <string_view>

#include "layer/colour_words.h"

namespace velda {

inline constexpr int kColourPaletteRows = 4;
inline constexpr int kColourPaletteBoxes = 3 * kColourPaletteRows;
// The code string of a slot with no colour: twelve empty codes.
inline constexpr std::string_view kEmptyColourCode = "|||||||||||";

// One colour: its German text and its twelve codes joined by "|".
struct ColourSlot {
  std::string text;
  std::string code{kEmptyColourCode};
  bool operator==(const ColourSlot&) const = default;
};

class ColourPalette {
 public:
  // The list a box chooses from: before, base, after, row after row.
  static ColourWordList listOfBox(int box) { return static_cast<ColourWordList>(box % 3); }

  // All boxes on the blank entry.
  void reset() { chosen_.fill(0); }
  // Sets a box to an entry of its list; an index outside the list is ignored.
  void choose(int box, int entry);
  int chosen(int box) const { return chosen_.at(box); }
  // Row 1's attribute before and base colour are always open; a row's
  // attribute after and the next row open once the row has a base colour.
  bool enabled(int box) const;
  // Whether row 1 has a base colour (which opens the next slot).
  bool hasBaseColour() const { return chosen_[1] != 0; }

  // The words of the boxes concatenated and their codes joined by "|".
  ColourSlot compose() const;
  // Resets the palette and sets each box to the first entry with the code at
  // its position; a code no entry has leaves the box blank.
  void restore(std::string_view code);

 private:
  std::array<int, kColourPaletteBoxes> chosen_{};
};

}  // namespace velda
