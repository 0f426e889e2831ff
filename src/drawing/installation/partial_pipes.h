#pragma once
// The partial pipes of one installation as the pipe column draws them, read
// from the installation's block of the pipe store.
#include <optional>
#include <string>
#include <vector>

#include "drawing/installation/installation_values.h"
#include "store/record_store.h"

namespace velda {

struct PartialPipe {
  double from = 0.0;  // metres below ground
  double to = 0.0;
  int diameter = 0;              // millimetres
  std::string fromText, toText;  // the depths as stored
  std::string material;          // code of "Rohrmaterial"
  std::string kind;              // code of "Rohrart"; the text for inclinometer pipes
  std::string remark;
  std::string slotWidth;
  // The effective filter section; a slotted or wrapped filter pipe without
  // one filters over its whole length.
  std::optional<double> filterTop, filterBottom;
  std::string filterTopText, filterBottomText;

  bool isFilterPipe() const { return kind == "fu" || kind == "fs"; }
};

// The pipes of installation `number` (its block, 1..5) whose name is `name`,
// in store order. A pipe without a whole-number diameter, or with a depth
// that is no number, cannot be drawn: it is left out and noted.
std::vector<PartialPipe> readPartialPipes(const RecordStore& pipes, int number,
                                          const std::string& name, DrawingNotes& notes);

}  // namespace velda
