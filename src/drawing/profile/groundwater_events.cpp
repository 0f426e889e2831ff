/*
 * Turns the laid-out event table into GroundwaterEvent values. Each row from row 1 on that has a
 * depth and a record digit becomes one event, in table order, and its label y is derived from the
 * event y and the layout's final shift.
 */
#include "drawing/profile/groundwater_events.h"

#include "drawing/profile/text_layout.h"

namespace velda {
namespace {

// Columns of the event table.
constexpr int kIdentifier = 0;
constexpr int kDepth = 1;
constexpr int kDate = 2;
constexpr int kTime = 3;
constexpr int kEventY = 6;
constexpr int kFinalShift = 9;

}  // namespace

std::vector<GroundwaterEvent> groundwaterEventsOf(const TextTable& eventTable) {
  std::vector<GroundwaterEvent> events;
  for (int row = 1; row < eventTable.rowCount(); ++row) {
    const std::string& identifier = eventTable.cell(kIdentifier, row);
    if (eventTable.cell(kDepth, row).empty()) continue;
    // Only a first character from 1 to 9 counts as a record number, so rows starting with 0 or a
    // non-digit are skipped.
    if (identifier.empty() || identifier[0] < '1' || identifier[0] > '9') continue;
    GroundwaterEvent event;
    event.record = identifier[0] - '0';
    // A one-character identifier leaves the event as '\0'.
    event.event = identifier.size() > 1 ? identifier[1] : '\0';
    event.identifier = identifier;
    event.depthText = eventTable.cell(kDepth, row);
    event.depth = tableNumber(event.depthText);
    event.date = eventTable.cell(kDate, row);
    event.time = eventTable.cell(kTime, row);
    event.eventY = tableNumber(eventTable.cell(kEventY, row));
    // Example: event y 40.0 and final shift -2.5 give label y 37.5.
    event.labelY = event.eventY + tableNumber(eventTable.cell(kFinalShift, row));
    events.push_back(std::move(event));
  }
  return events;
}

}  // namespace velda
