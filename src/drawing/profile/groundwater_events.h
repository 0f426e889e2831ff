#pragma once
// The groundwater events as the groundwater column draws them, read from
// the laid-out event table: which record and event each row is, its texts,
// the y of its depth and the y of its label after the layout moved the
// labels apart.
#include <string>
#include <vector>

#include "compile/drawing_tables.h"

namespace velda {

struct GroundwaterEvent {
  int record = 0;          // 1..9, the first character of the identifier
  char event = 0;          // '1' encountered, '2' rise or fall, '3' rest level in the installation
  std::string identifier;  // record, event and, for event 1, the kind of water
  std::string depthText;
  double depth = 0.0;   // metres
  std::string date;     // "dd.mm.yyyy"
  std::string time;     // "hh:mmh", or "h" without a time
  double eventY = 0.0;  // y of the depth, mm
  double labelY = 0.0;  // y of the label: the event y moved by the layout
};

// The rows of the event table that have a depth, in table order (by depth).
// A row whose identifier does not start with a record number is left out.
std::vector<GroundwaterEvent> groundwaterEventsOf(const TextTable& eventTable);

}  // namespace velda
