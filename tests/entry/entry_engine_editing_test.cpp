// Selection, keys, editors and list leaving on single pages.
#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "entry/list_exit.h"
#include "support/entry_fixture.h"

namespace velda {
namespace {

using testing::EntryFixture;

// Makes a page the active one with the given type letters on rows 1.., so
// that a test controls which rows are shown.
void activate(EntryFixture& f, Page page, const std::vector<std::string>& types) {
  // selectRow and the key handlers in these tests act on the active page set here.
  f.session().state.activePage = page;
  for (std::size_t i = 0; i < types.size(); ++i) {
    // Rows count from 1, so types[0] goes to row 1.
    f.page(page).setType(static_cast<int>(i) + 1, types[i]);
    // Every row gets a label, since a row without one selects nothing (see
    // RowWithoutLabelSelectsNothing).
    f.page(page).setCell(static_cast<int>(i) + 1, Col::Label, "Feld " + std::to_string(i + 1));
  }
  // With 1 as the fixed-row value, every row from 1 can be selected. FixedRowsCannotBeSelected
  // shows that rows below this value refuse selection.
  f.session().editor.fixedRows[page] = 1;
}

// Selecting a row whose label was cleared empties the editor's field type, labels and text, and
// disables both editing and the list. Releasing the mouse then opens no editor.
TEST(EntrySelectionTest, RowWithoutLabelSelectsNothing) {
  EntryFixture f;
  activate(f, Page::Backfill, {"N", "N", "L", "C"});
  f.engine().selectRow(2);
  f.page(Page::Backfill).setCell(3, Col::Label, "");
  f.engine().selectRow(3);
  const auto& editor = f.session().editor;
  EXPECT_EQ(editor.field.type, "");
  EXPECT_EQ(editor.fieldLabel, "");
  EXPECT_EQ(editor.fieldTypeLabel, "");
  EXPECT_EQ(editor.editText, "");
  EXPECT_FALSE(editor.editEnabled);
  EXPECT_FALSE(editor.listEnabled);
  f.engine().mouseReleaseOnGrid();
  EXPECT_EQ(editor.open, OpenEditor::None);
}

// Selection moves the ">" marker from the old row to the new one and shows the row's label, its
// type with its width, and its text. An N row enables the edit box and an L row enables the list
// instead.
TEST(EntrySelectionTest, SelectingShowsLabelsAndMovesTheMarker) {
  EntryFixture f;
  activate(f, Page::Backfill, {"N", "N", "L", "C"});
  f.page(Page::Backfill).setText(2, "4.00");
  f.engine().selectRow(1);
  f.engine().selectRow(2);
  const auto& grid = f.page(Page::Backfill);
  EXPECT_EQ(grid.cell(1, Col::Marker), "");
  EXPECT_EQ(grid.cell(2, Col::Marker), ">");
  EXPECT_EQ(f.session().state.selectedRow[Page::Backfill], 2);
  const auto& editor = f.session().editor;
  EXPECT_EQ(editor.fieldLabel, grid.label(2));
  EXPECT_EQ(editor.fieldTypeLabel, "N " + grid.width(2));
  EXPECT_EQ(editor.editText, "4.00");
  EXPECT_TRUE(editor.editEnabled);
  EXPECT_FALSE(editor.listEnabled);
  f.engine().selectRow(3);
  EXPECT_FALSE(editor.editEnabled);
  EXPECT_TRUE(editor.listEnabled);
}

TEST(EntrySelectionTest, ArrowKeysSkipHiddenRows) {
  EntryFixture f;
  // Empty type letters hide rows 3, 4, 6 and 7.
  activate(f, Page::Backfill, {"N", "N", "", "", "L", "", ""});
  f.engine().selectRow(2);
  // The row count is streamed to help diagnose a failed selection.
  ASSERT_EQ(f.session().state.selectedRow[Page::Backfill], 2) << f.page(Page::Backfill).rowCount();
  f.engine().pressGridKey(GridKey::Down);
  // Down skips the hidden rows 3 and 4 and lands on row 5.
  EXPECT_EQ(f.session().state.selectedRow[Page::Backfill], 5) << f.page(Page::Backfill).label(5);
  // The last shown row: nothing below it is shown, the selection stays.
  f.engine().pressGridKey(GridKey::Down);
  EXPECT_EQ(f.session().state.selectedRow[Page::Backfill], 5);
  f.engine().pressGridKey(GridKey::Up);
  EXPECT_EQ(f.session().state.selectedRow[Page::Backfill], 2);
  // Two presses of Up from row 2: the first reaches row 1, and the second finds no shown row above
  // it, so the selection stays.
  f.engine().pressGridKey(GridKey::Up);
  f.engine().pressGridKey(GridKey::Up);
  EXPECT_EQ(f.session().state.selectedRow[Page::Backfill], 1);
}

TEST(EntrySelectionTest, FixedRowsCannotBeSelected) {
  EntryFixture f;
  activate(f, Page::Layer, {"N", "N", "L", "L"});
  // With the fixed-row value at 3, rows 1 and 2 ignore selectRow and the selection stays on row 3.
  f.session().editor.fixedRows[Page::Layer] = 3;
  f.engine().selectRow(3);
  f.engine().selectRow(1);
  f.engine().selectRow(2);
  EXPECT_EQ(f.session().state.selectedRow[Page::Layer], 3);
}

TEST(EntrySelectionTest, F2TogglesTheInspectionOfTheStores) {
  EntryFixture f;
  activate(f, Page::Backfill, {"N"});
  f.engine().pressGridKey(GridKey::F2);
  EXPECT_TRUE(f.session().editor.inspectionVisible);
  f.engine().pressGridKey(GridKey::F2);
  EXPECT_FALSE(f.session().editor.inspectionVisible);
}

// One key case: the field's page, row, type and width, the text given to the edit box and what the
// box must show after filtering.
struct KeyCase {
  Page page;
  int row;
  const char* type;
  const char* width;
  const char* keys;
  const char* shown;
};

class EditKeyTest : public ::testing::TestWithParam<KeyCase> {};

// In number fields commas become points, letters and spaces are dropped, and "\b" deletes the
// previous character, so "12\b3" shows "13". The one-character C row 11 on Security turns "xa"
// into "A". The width-5 text row cuts "Kiesel und Sand" to "Kiese", while "Größe" fits.
TEST_P(EditKeyTest, FieldAcceptsOnlyItsKeys) {
  const KeyCase& c = GetParam();
  EntryFixture f;
  f.session().state.activePage = c.page;
  auto& grid = f.page(c.page);
  grid.setType(c.row, c.type);
  grid.setCell(c.row, Col::Width, c.width);
  grid.setCell(c.row, Col::Label, "Feld");
  f.session().editor.fixedRows[c.page] = 1;
  f.engine().selectRow(c.row);
  // Selecting the row and then releasing the mouse opens the edit box before the text is replaced.
  f.engine().mouseReleaseOnGrid();
  f.engine().replaceEditText(c.keys);
  EXPECT_EQ(f.session().editor.editText, c.shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, EditKeyTest, ::testing::Values(
  KeyCase{Page::Backfill, 1, "N", "3,2", "1,5", "1.5"},
  KeyCase{Page::Backfill, 1, "N", "3,2", "-1a2 b.3", "-12.3"},
  KeyCase{Page::Backfill, 1, "N", "3,2", "12\b3", "13"},
  KeyCase{Page::Security, 11, "C", "1", "xa", "A"},
  KeyCase{Page::Security, 11, "C", "1", "j", "J"},
  KeyCase{Page::Backfill, 4, "C", "5", "Kiesel und Sand", "Kiese"},
  KeyCase{Page::Backfill, 4, "C", "5", "Größe", "Größe"}
));
// clang-format on

TEST(EntryEditingTest, ListOpensOnlyOnAFreshSelection) {
  // The data folder must be accepted before the project row's list is opened.
  EntryFixture f;
  ASSERT_TRUE(f.engine().takeDataFolder(f.dataFolder()).accepted);
  f.engine().selectRow(row::project::SelectProject);
  // Enter on a freshly selected row opens that row's list.
  f.engine().pressGridKey(GridKey::Enter);
  EXPECT_EQ(f.session().editor.open, OpenEditor::List);
  ASSERT_GE(f.entryWithCode("neues Projekt"), 0);
  EXPECT_FALSE(f.session().editor.codeListInUse);
  // Clicking an entry commits it, closes the list and empties the list's codes.
  EXPECT_TRUE(f.engine().clickListEntry(f.entryWithCode("neues Projekt")));
  EXPECT_EQ(f.page(Page::Project).code(row::project::SelectProject), "neues Projekt");
  EXPECT_EQ(f.session().editor.open, OpenEditor::None);
  EXPECT_TRUE(f.session().lists.codes.empty());
  // Pressing Enter again without a new selection does not reopen the list, but selecting the row
  // again does.
  f.engine().pressGridKey(GridKey::Enter);
  EXPECT_NE(f.session().editor.open, OpenEditor::List);
  f.engine().selectRow(row::project::SelectProject);
  f.engine().pressGridKey(GridKey::Enter);
  EXPECT_EQ(f.session().editor.open, OpenEditor::List);
}

TEST(EntryEditingTest, CodeColumnToggleChangesTheListInUse) {
  EntryFixture f;
  // Each toggle flips the code column, the menu caption and whether the code list is in use.
  f.engine().toggleCodeColumn();
  EXPECT_TRUE(f.session().state.codeColumnOn);
  EXPECT_EQ(f.session().window.codeColumnMenuCaption, "Codespalte aus");
  EXPECT_TRUE(f.session().editor.codeListInUse);
  f.engine().toggleCodeColumn();
  EXPECT_EQ(f.session().window.codeColumnMenuCaption, "Codespalte ein");
  EXPECT_FALSE(f.session().editor.codeListInUse);
}

TEST(EntryEditingTest, PickerCommitsDateTimeAndDuration) {
  EntryFixture f;
  f.session().state.activePage = Page::Security;
  auto& grid = f.page(Page::Security);
  // Rows 1, 5 and 10 get labels so they can be selected. Their types D, T and H decide which
  // picker form each one opens.
  for (int row : {1, 5, 10}) grid.setCell(row, Col::Label, "Feld");
  grid.setType(1, "D");
  grid.setType(5, "T");
  grid.setType(10, "H");
  auto& e = f.engine();
  e.selectRow(1);
  e.mouseReleaseOnGrid();
  EXPECT_EQ(f.session().editor.open, OpenEditor::DatePicker);
  EXPECT_TRUE(f.session().picker.visible);
  e.pickerSetDate(2011, 3, 5);
  // Taking the date writes "05.03.2011" to row 1 and hides the picker.
  e.pickerTakeDate();
  EXPECT_EQ(grid.code(1), "05.03.2011");
  EXPECT_FALSE(f.session().picker.visible);
  e.selectRow(5);
  e.mouseReleaseOnGrid();
  e.pickerSetTime(14, 5, 9);
  // The picker still holds the date set for row 1, so taking date and time on row 5 gives
  // "05.03.2011 14:05:09".
  e.pickerTakeDateAndTime();
  EXPECT_EQ(grid.code(5), "05.03.2011 14:05:09");
  e.selectRow(10);
  e.mouseReleaseOnGrid();
  e.pickerSetTime(2, 30, 0, 1);
  // The duration lands in the text column of row 10.
  e.pickerTakeTime();
  EXPECT_EQ(grid.text(10), "1d02h30m00s");
  e.selectRow(1);
  e.mouseReleaseOnGrid();
  // Clearing empties row 1's code and sets saveIndicatorCode to "AS".
  e.pickerClear();
  EXPECT_EQ(grid.code(1), "");
  EXPECT_EQ(f.session().saveIndicatorCode, "AS");
}

TEST(EntryEditingTest, LeavingTheOpenEditorClosesThePickerWithoutACommit) {
  EntryFixture f;
  // With no editor open, leaving reports true and changes nothing.
  EXPECT_TRUE(f.engine().leaveOpenEditor());  // nothing open: nothing to do
  EXPECT_EQ(f.session().editor.open, OpenEditor::None);
  f.session().state.activePage = Page::Security;
  auto& grid = f.page(Page::Security);
  grid.setCell(1, Col::Label, "Feld");
  grid.setType(1, "D");
  f.engine().selectRow(1);
  f.engine().mouseReleaseOnGrid();
  ASSERT_EQ(f.session().editor.open, OpenEditor::DatePicker);
  f.engine().pickerSetDate(2011, 3, 5);

  // Leaving the date picker closes it without writing the date set before, and shows no message.
  EXPECT_TRUE(f.engine().leaveOpenEditor());

  EXPECT_EQ(f.session().editor.open, OpenEditor::None);
  EXPECT_FALSE(f.session().picker.visible);
  EXPECT_EQ(grid.code(1), "");
  EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(EntryEditingTest, LeavingTheOpenEditorTakesTheHighlightedListEntry) {
  EntryFixture f;
  ASSERT_TRUE(f.engine().takeDataFolder(f.dataFolder()).accepted);
  f.engine().selectRow(row::project::SelectProject);
  f.engine().mouseReleaseOnGrid();
  ASSERT_EQ(f.session().editor.open, OpenEditor::List);
  f.engine().highlightEntry(f.entryWithCode("neues Projekt"));

  // Leaving an open list takes the highlighted entry, as a click would, and closes the list.
  EXPECT_TRUE(f.engine().leaveOpenEditor());

  EXPECT_EQ(f.session().editor.open, OpenEditor::None);
  EXPECT_EQ(f.page(Page::Project).code(row::project::SelectProject), "neues Projekt");
}

// Each of these 15 layer rows has a cascade table. Row 7 has none, and the table for row 11 spans
// rows 10 to 21.
TEST(EntryEditingTest, LayerCascadeTablesName15Rows) {
  for (int row : {4, 44, 45, 81, 82, 11, 15, 25, 26, 28, 29, 31, 32, 33, 34})
    EXPECT_NE(layerCascadeOf(row), nullptr) << row;
  EXPECT_EQ(layerCascadeOf(7), nullptr);
  EXPECT_EQ(layerCascadeOf(11)->firstRow, 10);
  EXPECT_EQ(layerCascadeOf(11)->lastRow, 21);
}

}  // namespace
}  // namespace velda
