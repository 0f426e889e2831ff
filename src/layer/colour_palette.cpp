/*
 * Keeps one chosen entry index per box of the twelve and derives the slot's text and code from
 * them. Boxes are counted row by row, three per row, and each box draws from the list its column
 * selects. compose and restore are inverses over the code string: codes joined by "|" in box
 * order.
 */
#include "layer/colour_palette.h"

namespace velda {

void ColourPalette::choose(int box, int entry) {
  if (box < 0 || box >= kColourPaletteBoxes) return;
  const auto words = colourWords(listOfBox(box));
  // The entry is checked against the size of the list this box draws from, so chosen_ always
  // indexes inside that list.
  if (entry < 0 || entry >= static_cast<int>(words.size())) return;
  chosen_[box] = entry;
}

bool ColourPalette::enabled(int box) const {
  if (box < 0 || box >= kColourPaletteBoxes) return false;
  // Boxes count row by row: box 5 is row 1's attribute after and depends on chosen_[4], its own
  // base colour; box 3 depends on chosen_[1], row 0's base colour.
  const int row = box / 3;
  const bool after = box % 3 == 2;
  if (after) return chosen_[row * 3 + 1] != 0;
  if (row == 0) return true;
  return chosen_[(row - 1) * 3 + 1] != 0;
}

ColourSlot ColourPalette::compose() const {
  ColourSlot slot;
  // Starts empty rather than with the default code so the twelve codes joined below form the whole
  // string.
  slot.code.clear();
  for (int box = 0; box < kColourPaletteBoxes; ++box) {
    const ColourWord& word = colourWords(listOfBox(box))[chosen_[box]];
    slot.text += word.word;
    // Eleven bars between twelve codes, matching the layout of kEmptyColourCode.
    if (box > 0) slot.code += '|';
    slot.code += word.code;
  }
  return slot;
}

void ColourPalette::restore(std::string_view code) {
  reset();
  int box = 0;
  std::size_t start = 0;
  while (box < kColourPaletteBoxes) {
    const std::size_t bar = code.find('|', start);
    const std::string_view part =
        code.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    chosen_[box] = colourWordIndexOfCode(listOfBox(box), part);
    ++box;
    // A string with fewer than twelve parts leaves the remaining boxes blank after the reset;
    // parts after the twelfth are ignored.
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
}

}  // namespace velda
