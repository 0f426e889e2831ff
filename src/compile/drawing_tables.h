#pragma once
// The tables the profile drawing is made from. The compilation fills their
// input columns; the text layout adds its results to the same tables before
// the drawing routines read them. Cells are texts, numbers with two decimals
// and a point; row 0 is the header, data rows start at 1.
#include <string>
#include <vector>

namespace velda {

class TextTable {
 public:
  TextTable(int columnCount, int rowCount) : columns_(columnCount) { setRowCount(rowCount); }

  int columnCount() const { return columns_; }
  int rowCount() const { return static_cast<int>(cells_.size()); }
  // Growing keeps rows; new rows are empty.
  void setRowCount(int rowCount);

  // Out-of-range reads give an empty text.
  const std::string& cell(int column, int row) const;
  // Writing below the last row adds rows; other out-of-range writes are ignored.
  void setCell(int column, int row, std::string value);

 private:
  int columns_;
  std::vector<std::vector<std::string>> cells_;
};

// Columns of the layer table ("Schicht").
namespace layer_col {
inline constexpr int Number = 0;
inline constexpr int DepthFrom = 1;
inline constexpr int DepthTo = 2;
inline constexpr int ShiftAtBottom = 3;      // layout result
inline constexpr int ShiftCopy = 4;          // layout result
inline constexpr int LineCount = 5;          // layout result
inline constexpr int Text = 6;               // the description; after the layout line 1
inline constexpr int MainComponent1 = 16;    // material group of "1.Hauptanteil"
inline constexpr int MainComponent2 = 17;
inline constexpr int SecondaryComponent1 = 18;
inline constexpr int SecondaryComponent2 = 19;
inline constexpr int Consistency = 20;       // "ld..." or "vw..."
inline constexpr int State = 21;             // "br", "wh", "stf", "sth", "fe" or "zl..."
inline constexpr int Count = 22;
}  // namespace layer_col

// Columns of the sample table ("Proben").
namespace sample_col {
inline constexpr int Number = 0;
inline constexpr int DepthFrom = 1;
inline constexpr int DepthTo = 2;            // the blow count for kind "15"
inline constexpr int Kind = 3;
inline constexpr int InvestigationMark = 11;
inline constexpr int Count = 12;
}  // namespace sample_col

// Groundwater table 1 ("GW 1"): record k (from 0) uses columns 2k + 1 for
// values and 2k + 2 for identifiers; each of the three events has a group
// of six rows.
namespace groundwater_table {
inline constexpr int MaxRecords = 8;
inline constexpr int Columns = 2 * MaxRecords + 1;
inline constexpr int Rows = 19;
inline constexpr int EventRows = 6;
inline constexpr int DepthOffset = 0;   // depth; identifier in the next column
inline constexpr int DateOffset = 1;
inline constexpr int TimeOffset = 2;
constexpr int valueColumn(int record) { return 2 * record + 1; }
constexpr int identifierColumn(int record) { return 2 * record + 2; }
// First row of event 1 (encountered), 2 (rise or fall), 3 (rest level).
constexpr int eventRow(int event) { return 1 + EventRows * (event - 1); }
}  // namespace groundwater_table

// Columns of groundwater table 2 ("GW 2"), filled by the layout.
namespace groundwater_events {
inline constexpr int Count = 10;
inline constexpr int MaxRows = 24;
}  // namespace groundwater_events

struct DrawingTables {
  TextTable layers{layer_col::Count, 1};
  TextTable samples{sample_col::Count, 1};
  TextTable groundwater1{groundwater_table::Columns, groundwater_table::Rows};
  TextTable groundwater2{groundwater_events::Count, 1};
};

// One header row each, nothing else.
void emptyDrawingTables(DrawingTables& tables);

}  // namespace velda
