/*
 * Keeps each data page's selected row, its ">" marker and the edit field's labels and copies in
 * step. selectRow and layOutPage both move the marker and then call showSelectedField, which reads
 * the row back through selectedRowOf, so the marker has to move first. Pages without a grid, and
 * pages before kFirstDataPage, are left alone. Rows below editor.fixedRows cannot be picked by the
 * user.
 */
#include "entry/row_selection.h"

#include <algorithm>

#include "dictionary/field_rows.h"
#include "layer/layer_text.h"

namespace velda {
namespace {

bool hasSelectedRowSlot(Page page) { return PerPage<int, kSelectedRowSlots>::has(page); }
bool hasGrid(Page page) { return Pages::has(page); }

void refuseSelection(EditorState& editor) {
  // A row without a label empties the edit field and disables both editors, but the marker and the
  // selected row stay where they were.
  editor.field = {};
  editor.editText.clear();
  editor.fieldLabel.clear();
  editor.fieldTypeLabel.clear();
  editor.editEnabled = false;
  editor.listEnabled = false;
}

// The editors a type offers before editing starts.
void enableEditorsFor(EditorState& editor) {
  const std::string& type = editor.field.type;
  // Any type other than L, C or N leaves both editor flags as they were.
  if (type == "L") {
    editor.editEnabled = false;
    editor.listEnabled = true;
  } else if (type == "C" || type == "N") {
    editor.editEnabled = true;
    editor.listEnabled = false;
  }
}

}  // namespace

int selectedRowOf(const EntrySession& session, Page page) {
  return hasSelectedRowSlot(page) ? session.state.selectedRow[page] : 1;
}

bool isFixedRow(const EntrySession& session, Page page, int row) {
  return hasGrid(page) && row < session.editor.fixedRows[page];
}

void moveMarker(EntrySession& session, Page page, int row) {
  if (!hasGrid(page) || !hasSelectedRowSlot(page)) return;
  PageGrid& grid = session.pages[page];
  const int previous = session.state.selectedRow[page];
  // The old cell is cleared only if it still holds ">", so other content in the marker column is
  // kept.
  if (grid.cell(previous, Col::Marker) == kMarker) grid.setCell(previous, Col::Marker, {});
  session.state.selectedRow[page] = row;
  grid.setCell(row, Col::Marker, kMarker);
}

void showSelectedField(EntrySession& session, Page page) {
  if (!hasGrid(page)) return;
  const PageGrid& grid = session.pages[page];
  const int row = selectedRowOf(session, page);
  EditorState& editor = session.editor;
  editor.fieldLabel = grid.label(row);
  editor.fieldTypeLabel = grid.type(row) + " " + grid.width(row);
  // The copies are as long as the window's fields allow.
  editor.field.type = grid.type(row).substr(0, 3);
  editor.field.width = grid.width(row).substr(0, 10);
  editor.field.range = grid.range(row);
  editor.editText = grid.text(row);
}

void selectRow(EntrySession& session, int row) {
  const Page page = session.state.activePage;
  if (!hasGrid(page) || page < kFirstDataPage) return;
  const PageGrid& grid = session.pages[page];
  // Row 0 and rows past the end of the grid are ignored, as well as fixed and hidden rows.
  if (row < 1 || row >= grid.rowCount() || isFixedRow(session, page, row) || !grid.isShown(row))
    return;
  EditorState& editor = session.editor;
  // This is set even when the row turns out to have no label.
  editor.freshSelection = true;
  if (grid.label(row).empty()) {
    refuseSelection(editor);
    return;
  }
  moveMarker(session, page, row);
  showSelectedField(session, page);
  if (page == Page::Site && row == row::site::Street) {
    // Address blocks are offered on the street row; saving one needs all three parts.
    session.menu.addressBlocksEnabled = true;
    session.menu.addressBlockSaveEnabled = !grid.text(row::site::Postcode).empty() &&
                                           !grid.text(row::site::Town).empty() &&
                                           !grid.text(row::site::Street).empty();
  }
  enableEditorsFor(editor);
}

int nextShownRow(const EntrySession& session, Page page, int row, int step) {
  const PageGrid& grid = session.pages[page];
  const int firstRow = std::max(1, session.editor.fixedRows[page]);
  // Walks in steps of step and stops at the fixed rows or the end of the grid. For example, with
  // fixedRows 3 and row 3 hidden, stepping -1 from row 4 tests only row 3 and returns 4.
  for (int r = row + step; r >= firstRow && r < grid.rowCount(); r += step)
    if (grid.isShown(r)) return r;
  return row;
}

int firstShownRow(const EntrySession& session, Page page) {
  const PageGrid& grid = session.pages[page];
  // Row 0 is skipped even when a page has no fixed rows.
  for (int r = std::max(1, session.editor.fixedRows[page]); r < grid.rowCount(); ++r)
    if (grid.isShown(r)) return r;
  return 1;
}

void layOutPage(EntrySession& session, Page page) {
  if (!hasGrid(page) || page < kFirstDataPage) return;
  PageGrid& grid = session.pages[page];
  if (page == Page::Layer) {
    int& fixedRows = session.editor.fixedRows[page];
    if (!grid.code(row::layer::DepthTo).empty()) {
      // The depths of an existing layer stay locked until the user frees them.
      if (fixedRows == 2) {
        fixedRows = 3;
        moveMarker(session, page, row::layer::Stratigraphy);
      }
    } else {
      // A new layer: the marker goes to the end-depth row and the two form rows lose theirs. While
      // filling a hole, only row 0 is fixed instead of rows 0 and 1.
      moveMarker(session, page, row::layer::DepthTo);
      grid.setCell(row::layer::Form1, Col::Marker, {});
      grid.setCell(row::layer::Form2, Col::Marker, {});
      fixedRows = session.stores.holeFilling ? 1 : 2;
    }
    // The box under the layer grid shows the form the user clicked it to.
    session.layerDescription = composeLayerText(
        grid, session.state.layerTextForm ? LayerTextForm::Long : LayerTextForm::Short);
  }
  // Every page ends with the marker on its remembered row, so a row chosen in the layer branch
  // above is marked here again.
  moveMarker(session, page, selectedRowOf(session, page));
  showSelectedField(session, page);
}

}  // namespace velda
