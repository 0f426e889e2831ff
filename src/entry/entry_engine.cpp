/*
 * EntryEngine turns window events into changes of one shared EntrySession: grid keys, the edit
 * field, lists, the date picker, record and building-block buttons, and menu actions. Which editor
 * is open is held in session.editor.open, and every leave or commit path checks it first, so a
 * stray event for a closed editor does nothing. Menu actions call leaveOpenEditor first and stop
 * when the open value is refused. The colour picker's state is the one thing kept in the engine
 * itself.
 */
#include "entry/entry_engine.h"

#include <algorithm>
#include <cctype>

#include "base/text_codec.h"
#include "dictionary/field_rows.h"
#include "dictionary/list_preparation.h"
#include "entry/colour_picker_entry.h"
#include "entry/building_block_actions.h"
#include "entry/command_rows.h"
#include "entry/commit_field.h"
#include "entry/date_time_picker.h"
#include "entry/edit_field_exit.h"
#include "entry/exposure_delete.h"
#include "entry/project_reference_choice.h"
#include "entry/field_states.h"
#include "entry/list_exit.h"
#include "entry/list_keys.h"
#include "entry/open_data_reader.h"
#include "entry/open_data_writer.h"
#include "entry/page_change.h"
#include "entry/record_delete.h"
#include "entry/row_selection.h"
#include "entry/typed_date.h"
#include "store/installation_store.h"
#include "store/project_folder_lists.h"

namespace velda {

// The picker starts from the date label the window kept. The seams let code elsewhere reach
// openProject, openExposure, the field states and the tab change through the session.
EntryEngine::EntryEngine(EntrySession& session) : session_(session) {
  takeDateLabel(session_.picker, session_.window.pickerDateLabel);
  auto& seams = session_.effects.seams;
  seams.openProject = [](EntrySession& s) { openProject(s); };
  seams.openExposure = [](EntrySession& s) { openExposure(s); };
  seams.applyFieldStates = [](EntrySession& s, Page page) { applyFieldStates(s, page); };
  seams.goToNextTab = [](EntrySession& s) { goToNextTab(s); };
}

// ---- the page grid ----

void EntryEngine::selectRow(int row) { velda::selectRow(session_, row); }

void EntryEngine::pressGridKey(GridKey key) {
  EntrySession& s = session_;
  const Page page = s.state.activePage;
  switch (key) {
    case GridKey::Left:
    case GridKey::Right:
      // Clearing the field type makes the next Enter read the field description from the grid
      // again.
      s.editor.field.type.clear();
      key == GridKey::Left ? goToPreviousTab(s) : goToNextTab(s);
      return;
    case GridKey::Up:
    case GridKey::Down: {
      // Pages before kFirstDataPage and pages not present ignore row keys.
      if (page < kFirstDataPage || !Pages::has(page)) return;
      const int from = selectedRowOf(s, page);
      const int to = nextShownRow(s, page, from, key == GridKey::Down ? 1 : -1);
      if (to != from) {
        // The key moves the marker; the selection then takes the row (or
        // refuses it when the row has no label).
        moveMarker(s, page, to);
        velda::selectRow(s, to);
      }
      // The edit text follows the selected row even when the selection refused the new row.
      s.editor.editText = s.pages[page].text(selectedRowOf(s, page));
      return;
    }
    case GridKey::Enter: {
      if (page < kFirstDataPage || !Pages::has(page)) return;
      const int row = selectedRowOf(s, page);
      // Rows without a label and fixed rows cannot be edited.
      if (s.pages[page].label(row).empty() || isFixedRow(s, page, row)) return;
      // A commit forgets the selected field; Enter on the same row edits it
      // again (a list still waits for the row to be selected anew).
      if (s.editor.field.type.empty()) {
        const PageGrid& grid = s.pages[page];
        // The type is cut to at most 3 characters and the width to at most 10.
        s.editor.field = {grid.type(row).substr(0, 3), grid.width(row).substr(0, 10),
                          grid.range(row)};
      }
      startEditing();
      return;
    }
    case GridKey::F2:
      s.editor.inspectionVisible = !s.editor.inspectionVisible;
      return;
  }
}

void EntryEngine::startEditing() {
  EntrySession& s = session_;
  const Page page = s.state.activePage;
  if (!isDataPage(page)) return;
  const int row = selectedRowOf(s, page);
  // The name before editing is saved so that leaving the field can tell a rename from a re-entry.
  if (page == Page::Site && row == row::site::ExposureName)
    s.memory.exposureNameBeforeEdit = s.pages[page].code(row);

  const std::string& type = s.editor.field.type;
  // A list opens only on a fresh selection. Otherwise an "L" field opens no editor here.
  if (type == "L" && s.editor.freshSelection) {
    openList(page, row);
  } else if (isPickerType(type)) {
    // The picker opens at the field's value; the edit field holds the value
    // as well, to be typed over after a click into it.
    openPicker(s.picker, type);
    setPickerToValue(s.picker, s.pages[page].text(row), type);
    // The window keeps the picker's date so that the next start-up begins at it.
    s.window.pickerDateLabel = s.picker.dateLabel;
    openEditField(page, row);
    s.editor.open = OpenEditor::DatePicker;
  } else if (type == "F" && page == Page::Layer) {
    // Colour fields open the picker only on the layer page.
    openColourPicker(s, colourPicker_);
  } else if (type == "C" || type == "N") {
    openEditField(page, row);
  }
  // The row's command, if any, runs after the editor is opened, whatever the field type.
  runCommandRow(s, page, s.pages[page].label(row));
}

void EntryEngine::openList(Page page, int row) {
  EntrySession& s = session_;
  s.editor.editEnabled = false;
  const std::string& width = s.pages[page].width(row);
  // Width 997 lists installations, 998 lists projects in the data folder, and 999 lists exposures
  // of the open project; 999 also clears dynamicProbing. Any other width is prepared from the
  // reference lists.
  if (width == "997") {
    fillInstallationList(s.stores.installations, s.lists);
  } else if (width == "998" || width == "999") {
    const SelectionLists filled =
        width == "998" ? fillProjectList(s.open.dataFolder, s.state.bgkMode)
                       : fillExposureList(openProjectFolderOf(s));
    if (width == "999") s.memory.dynamicProbing = false;
    s.lists.texts = filled.texts;
    s.lists.codes = filled.codes;
  } else {
    const ListContext context{s.state.bgkMode, s.state.soilLists,
                              selectedRowOf(s, Page::Layer), s.stores.current.pipe};
    prepareList(width, s.references, context, s.pages[Page::Layer], s.lists);
  }
  if (page != Page::Layer) s.editor.codeListInUse = false;
  s.editor.listEnabled = true;
  // -1 means no entry is highlighted until the user picks one.
  s.editor.highlightedEntry = -1;
  s.editor.open = OpenEditor::List;
  s.state.editingPage = page;
}

void EntryEngine::openEditField(Page page, int row) {
  EntrySession& s = session_;
  s.editor.editEnabled = true;
  s.editor.listEnabled = false;
  s.editor.open = OpenEditor::EditField;
  s.state.editingPage = page;
  const PageGrid& grid = s.pages[page];
  s.editor.editText = grid.text(row);
  // A new installation is usually named after its exposure.
  if (page == Page::Installation && row == row::installation::Designation && grid.text(row).empty())
    s.editor.editText = s.pages[Page::Site].code(row::site::ExposureName) + " - ";
}

// ---- the edit field ----

void EntryEngine::typeKeys(const std::string& keys) {
  EntrySession& s = session_;
  // Keys count only while the edit field is open and enabled.
  if (s.editor.open != OpenEditor::EditField || !s.editor.editEnabled) return;
  const Page page = s.state.editingPage;
  const int row = selectedRowOf(s, page);
  const std::string& type = s.editor.field.type;
  for (const std::string& key : utf8Characters(keys)) {
    if (key == "\b") {
      // Backspace removes one whole UTF-8 character, not one byte.
      s.editor.editText = utf8WithoutLastCharacter(s.editor.editText);
      continue;
    }
    const std::string typed = filterEditKey(key, type, page, row);
    if (typed.empty()) continue;
    // A "C" field takes no further key once its text has as many characters as textFieldLimit
    // gives for the width.
    if (type == "C" && utf8Length(s.editor.editText) >=
                           static_cast<std::size_t>(textFieldLimit(type, s.editor.field.width)))
      continue;
    s.editor.editText += typed;
  }
}

void EntryEngine::replaceEditText(const std::string& keys) {
  if (session_.editor.open != OpenEditor::EditField || !session_.editor.editEnabled) return;
  // The new text passes the same filter as typed keys.
  session_.editor.editText.clear();
  typeKeys(keys);
}

FilteredEdit EntryEngine::changeEditText(const std::string& edited) {
  EntrySession& s = session_;
  if (s.editor.open != OpenEditor::EditField || !s.editor.editEnabled)
    return {s.editor.editText, static_cast<int>(utf8Length(s.editor.editText)), true};
  const Page page = s.state.editingPage;
  FilteredEdit result = filterEditedText(s.editor.editText, edited, s.editor.field.type,
                                         s.editor.field.width, page, selectedRowOf(s, page));
  s.editor.editText = result.text;
  return result;
}

bool EntryEngine::pressEditKey(EditKey key) {
  if (key == EditKey::F2) {
    session_.editor.inspectionVisible = !session_.editor.inspectionVisible;
    return true;
  }
  // Every key except F2 leaves the field, which either commits or refuses.
  return leaveEditField();
}

bool EntryEngine::leaveEditField() { return velda::leaveEditField(session_); }

// ---- the list in use ----

void EntryEngine::highlightEntry(int index) {
  if (session_.editor.open != OpenEditor::List) return;
  const int count = static_cast<int>(session_.lists.codes.size());
  // Any index outside the current list clears the highlight.
  session_.editor.highlightedEntry = index >= 0 && index < count ? index : -1;
}

bool EntryEngine::clickListEntry(int index) {
  EntrySession& s = session_;
  highlightEntry(index);
  // A click beside the entries does nothing and reports success.
  if (s.editor.highlightedEntry < 0) return true;
  const std::string text = s.lists.texts[static_cast<std::size_t>(index)];
  const ListContext context{s.state.bgkMode, s.state.soilLists, selectedRowOf(s, Page::Layer),
                            s.stores.current.pipe};
  // An entry that switches the soil lists refills the list instead of committing, so the list
  // stays open with nothing highlighted.
  if (switchSoilLists(text, s.state.soilLists, s.references, context, s.pages[Page::Layer],
                      s.lists)) {
    s.editor.highlightedEntry = -1;
    return true;
  }
  return leaveList();
}

bool EntryEngine::doubleClickTextList(int index) {
  highlightEntry(index);
  return leaveList();
}

bool EntryEngine::pressListKey(ListKey key) {
  if (key == ListKey::F2) {
    session_.editor.inspectionVisible = !session_.editor.inspectionVisible;
    return true;
  }
  if (key == ListKey::Enter && session_.editor.open == OpenEditor::List)
    highlightEntry(entryTakenByEnter(session_.editor.highlightedEntry,
                                     static_cast<int>(session_.lists.codes.size())));
  return leaveList();
}

void EntryEngine::stepListHighlight(int step) {
  if (session_.editor.open != OpenEditor::List) return;
  highlightEntry(highlightAfterStep(session_.editor.highlightedEntry,
                                    static_cast<int>(session_.lists.codes.size()), step));
}

bool EntryEngine::leaveList() {
  // With no list open, there is nothing to leave.
  if (session_.editor.open != OpenEditor::List) return true;
  return velda::leaveList(session_);
}

// ---- record buttons ----

void EntryEngine::previousLayer() { previousLayerButton(session_); }
void EntryEngine::nextLayer() { nextLayerButton(session_); }
void EntryEngine::previousInstallation() { previousInstallationButton(session_); }
void EntryEngine::nextInstallation() { nextInstallationButton(session_); }

void EntryEngine::insertLayerAsBuildingBlock() { velda::insertLayerAsBuildingBlock(session_); }
void EntryEngine::showBuildingBlock(int index) { velda::showBuildingBlock(session_, index); }
void EntryEngine::applyBuildingBlock() { velda::applyBuildingBlock(session_); }
void EntryEngine::deleteBuildingBlock() { velda::deleteBuildingBlock(session_); }
void EntryEngine::saveBuildingBlocks() { saveBuildingBlockFile(session_); }
void EntryEngine::loadBuildingBlocks() { loadBuildingBlockFile(session_); }
void EntryEngine::saveAddressBlock() { velda::saveAddressBlock(session_); }
void EntryEngine::loadAddressBlocks() { velda::loadAddressBlocks(session_); }

void EntryEngine::toggleLayerTextForm() {
  session_.state.layerTextForm = !session_.state.layerTextForm;
  // The page is laid out again only when the layer page is showing; otherwise the flag just waits
  // for later.
  if (session_.state.activePage == Page::Layer) layOutPage(session_, Page::Layer);
}

// ---- the date and time picker ----

void EntryEngine::pickerSetDate(int year, int month, int day) {
  setPickerDate(session_.picker, year, month, day);
  // Each date change is mirrored into the window so that it survives to the next start-up.
  session_.window.pickerDateLabel = session_.picker.dateLabel;
}

void EntryEngine::pickerSetTime(int hours, int minutes, int seconds, int days) {
  setPickerTime(session_.picker, hours, minutes, seconds, days);
}

void EntryEngine::commitPickerText(const std::string& text) {
  // Commits only when the picker is the open editor; the picker and the edit field are closed
  // before the value is written.
  if (session_.editor.open != OpenEditor::DatePicker) return;
  session_.picker.visible = false;
  session_.editor.open = OpenEditor::None;
  session_.editor.editEnabled = false;
  commitField(session_, text, text);
}

void EntryEngine::editFieldToPicker() {
  // Focus moves to the picker only while the picker is showing.
  if (session_.editor.open != OpenEditor::EditField || !session_.picker.visible) return;
  session_.editor.open = OpenEditor::DatePicker;
}

void EntryEngine::pickerToEditField() {
  // Focus moves back only when the edit field beside the picker is enabled.
  if (session_.editor.open != OpenEditor::DatePicker || !session_.editor.editEnabled) return;
  session_.editor.open = OpenEditor::EditField;
}

void EntryEngine::pickerConfirm() {
  switch (session_.picker.mode) {
    case PickerMode::Date: pickerTakeDate(); return;
    case PickerMode::DateTime: pickerTakeDateAndTime(); return;
    case PickerMode::Duration: pickerTakeTime(); return;
  }
}

void EntryEngine::pickerTakeDate() {
  const std::string& label = session_.picker.dateLabel;
  // A date label of "-" commits an empty value.
  commitPickerText(label == "-" ? std::string() : label);
}

void EntryEngine::pickerTakeDateAndTime() { commitPickerText(dateAndTimeText(session_.picker)); }

void EntryEngine::pickerTakeTime() { commitPickerText(session_.picker.timeLabel); }

void EntryEngine::pickerClear() {
  // Both labels are cleared so that the next picker does not open at the cleared date.
  session_.picker.dateLabel.clear();
  session_.window.pickerDateLabel.clear();
  commitPickerText({});
}

void EntryEngine::pickerLeave() {
  // The picker is hidden without committing, and the field keeps its value.
  session_.picker.visible = false;
  if (session_.editor.open == OpenEditor::DatePicker) session_.editor.open = OpenEditor::None;
}

// ---- tabs, menu and window ----

bool EntryEngine::takeColours() { return velda::takeColours(session_, colourPicker_); }
void EntryEngine::saveColourPresets() { saveColourPresetFile(session_, colourPicker_); }
void EntryEngine::loadColourPresets() { loadColourPresetFile(session_, colourPicker_); }

bool EntryEngine::leaveOpenEditor() {
  // Anything done elsewhere hides the block box.
  leaveBuildingBlockBox(session_);
  // Leaving the colour picker commits its colours.
  if (colourPicker_.visible()) return leaveColourPicker(session_, colourPicker_);
  switch (session_.editor.open) {
    case OpenEditor::EditField: return leaveEditField();
    case OpenEditor::List: return leaveList();
    case OpenEditor::DatePicker: pickerLeave(); return true;
    case OpenEditor::None: return true;
  }
  return true;
}

void EntryEngine::changePage(Page page) { velda::changePage(session_, page); }

void EntryEngine::toggleCodeColumn() { velda::toggleCodeColumn(session_); }

DataFolderChoice EntryEngine::takeDataFolder(const std::filesystem::path& directory) {
  return velda::takeDataFolder(session_, directory);
}

void EntryEngine::deleteCurrentRecord() {
  // The record is deleted only after the open editor has been left successfully.
  if (!leaveOpenEditor()) return;
  velda::deleteCurrentRecord(session_);
}

BackupRunResult EntryEngine::backUpProject() {
  if (!leaveOpenEditor()) return {};
  // Pending data is written before the backup; if writing fails, its message is shown and no
  // backup runs.
  if (const std::string failure = quit(); !failure.empty()) {
    session_.dialogs.showMessage(MessageIcon::Error, failure);
    return {};
  }
  return runProjectBackup(session_);
}

bool EntryEngine::deleteOpenExposure() {
  if (!leaveOpenEditor()) return false;
  return velda::deleteOpenExposure(session_);
}

bool EntryEngine::restoreDeletedExposure() {
  if (!leaveOpenEditor()) return false;
  return velda::restoreDeletedExposure(session_);
}

bool EntryEngine::chooseCoordinateSystem() {
  if (!leaveOpenEditor()) return false;
  return velda::chooseCoordinateSystem(session_);
}

bool EntryEngine::chooseHeightDatum() {
  if (!leaveOpenEditor()) return false;
  return velda::chooseHeightDatum(session_);
}

std::string EntryEngine::quit() {
  // Writes any pending save; a non-empty result is the failure message.
  OpenDataWriter writer(session_);
  return writePendingSave(session_.state.pendingSave, writer);
}

// Closing the window writes the same way as quitting, without leaving the open editor first.
std::string EntryEngine::closeWindow() { return quit(); }

}  // namespace velda
