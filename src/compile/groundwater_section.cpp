// The groundwater observations, one line each, and groundwater table 1 of
// the profile drawing.
#include <algorithm>
#include <array>
#include <vector>

#include "compile/compilation_sections.h"
#include "dictionary/field_rows.h"
#include "store/store_cell.h"

namespace velda::sections {
namespace {

constexpr int kLastRow = 13;

// The three events of an observation: the row of its depth and of its date.
struct GroundwaterEvent {
  int depthRow;
  int dateRow;
  std::string_view before;  // put in front of the depth in the line
};
// clang-format off
constexpr std::array<GroundwaterEvent, 3> kEvents = {{
  {1, 3, ""},                    // encountered
  {4, 5, " / Auf-Ab auf "},      // rise or fall
  {6, 7, " / zuletzt gem. "},    // last measured (rest level)
}};
// clang-format on

const GroundwaterEvent* eventWithDepthRow(int row) {
  for (const auto& event : kEvents)
    if (event.depthRow == row) return &event;
  return nullptr;
}
const GroundwaterEvent* eventWithDateRow(int row) {
  for (const auto& event : kEvents)
    if (event.dateRow == row) return &event;
  return nullptr;
}

std::string observationLine(CompilationContext& c, int column) {
  const auto& store = c.stores.groundwater;
  const bool codeForm = c.settings.codeForm;
  std::vector<CellValue> cells(kLastRow + 1);
  for (int row = 1; row <= kLastRow; ++row) cells[row] = cellValue(store.cell(column, row));
  // Without its depth the observation still needs its date: the marker
  // stands in the code too.
  cells[row::groundwater::EncounteredDepth] =
      c.keyValue(store.cell(column, row::groundwater::EncounteredDepth));
  std::string line;
  for (int row = 1; row <= kLastRow; ++row) {
    CellValue value = cells[row];
    if (line.empty()) {
      line = value.in(codeForm);
      continue;
    }
    const auto* depthEvent = eventWithDepthRow(row);
    if (depthEvent != nullptr && !value.code.empty()) line += depthEvent->before;
    if (const auto* dateEvent = eventWithDateRow(row)) {
      if (!value.code.empty()) {
        line += " am:";
      } else if (!cells[dateEvent->depthRow].code.empty() && !c.settings.bgkMode) {
        // An event with depth needs its date.
        line += " am:";
        value.text = kMissingInput;
        c.missingInput();
      }
    }
    line += " " + value.in(codeForm);
  }
  return line;
}

// Date and time are kept as "dd.mm.yyyy hh:mm:ss"; the drawing shows the
// time of day without seconds. Without a time the cell is "h" alone, which
// the drawing takes for "no time".
std::string timeOfDay(const std::string& dateTime) {
  if (dateTime.size() <= 11) return "h";
  std::string time = dateTime.substr(11);
  if (std::count(time.begin(), time.end(), ':') == 2) time.resize(time.size() - 3);
  return time + "h";
}

std::string kindForSymbol(const std::string& kind) {
  return kind == "3" || kind == "4" ? std::string("6") : kind;
}

void fillTable(CompilationContext& c, int record) {
  using namespace groundwater_table;
  if (record >= MaxRecords) return;
  const auto& store = c.stores.groundwater;
  auto& table = c.result.tables.groundwater1;
  const auto code = [&](int row) { return cellValue(store.cell(record, row)).code; };
  const int valueCol = valueColumn(record);
  const std::string number = std::to_string(record + 1);
  for (int e = 1; e <= 3; ++e) {
    const auto& event = kEvents[static_cast<std::size_t>(e - 1)];
    const int r = eventRow(e);
    table.setCell(valueCol, r + DepthOffset, code(event.depthRow));
    std::string identifier = number + std::to_string(e);
    if (e == 1) identifier += kindForSymbol(code(row::groundwater::Kind));
    table.setCell(identifierColumn(record), r + DepthOffset, identifier);
    const std::string dateTime = code(event.dateRow);
    table.setCell(valueCol, r + DateOffset, dateTime.substr(0, 10));
    table.setCell(valueCol, r + TimeOffset, timeOfDay(dateTime));
  }
}

}  // namespace

void groundwater(CompilationContext& c) {
  const auto& store = c.stores.groundwater;
  c.level1("G R U N D W A S S E R:");
  c.result.view.setIndent(kGroundwaterIndent);
  c.blankLines(1);
  for (int column = 0; column < store.columnCount(); ++column) {
    // Every stored record is listed, also one whose depth is still empty.
    if (!store.filled(column, 1)) continue;
    c.level2(observationLine(c, column));
    fillTable(c, column);
  }
  c.result.view.setIndent(0);
}

}  // namespace velda::sections
