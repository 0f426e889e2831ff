/*
 * Opening marks the layer page's selected row as the one being edited and disables the editor;
 * taking the colours commits the picker's code and text through commitField. The preset actions
 * wrap the preset file routines with dialog-chosen paths and error messages.
 */
#include "entry/colour_picker_entry.h"

#include "entry/commit_field.h"
#include "entry/row_selection.h"
#include "layer/colour_preset_file.h"

namespace velda {

void openColourPicker(EntrySession& session, ColourPicker& picker) {
  const Page page = Page::Layer;
  const PageGrid& grid = session.pages[page];
  const int row = selectedRowOf(session, page);
  session.state.editingPage = page;
  session.editor.editEnabled = false;
  session.editor.listEnabled = false;
  picker.open(grid.code(row), grid.text(row));
}

bool takeColours(EntrySession& session, ColourPicker& picker) {
  // A hidden picker has nothing to commit and counts as success, so leaving it after "Farbe(n)
  // übernehmen" commits nothing twice.
  if (!picker.visible()) return true;
  const ColourFieldValue value = picker.fieldValue();
  // Closed before committing, so the picker is hidden even when commitField refuses the value.
  picker.close();
  return commitField(session, value.code, value.text);
}

bool leaveColourPicker(EntrySession& session, ColourPicker& picker) {
  return takeColours(session, picker);
}

Status saveColourPresetsOf(const ColourPicker& picker, const std::filesystem::path& chosen) {
  return saveColourPresets(colourPresetFileName(chosen), picker.presets());
}

Status loadColourPresetsInto(ColourPicker& picker, const std::filesystem::path& path) {
  auto loaded = loadColourPresets(path);
  // A failed load returns before replacePresets, so the old presets stay.
  if (!loaded) return loaded.status();
  picker.replacePresets(std::move(loaded).value());
  return Status::success();
}

// The dialogs take the filter as the user sees it, "description (pattern)".
void saveColourPresetFile(EntrySession& session, const ColourPicker& picker) {
  const auto chosen = session.dialogs.chooseSaveFile({"speichern", "Farbe (*.farbe)", {}});
  if (!chosen) return;
  const Status saved = saveColourPresetsOf(picker, *chosen);
  if (!saved) session.dialogs.showMessage(MessageIcon::Error, saved.message());
}

void loadColourPresetFile(EntrySession& session, ColourPicker& picker) {
  const auto chosen = session.dialogs.chooseOpenFile({"laden", "Farbe (*.farbe)", {}});
  if (!chosen) return;
  const Status loaded = loadColourPresetsInto(picker, *chosen);
  if (!loaded) session.dialogs.showMessage(MessageIcon::Error, loaded.message());
}

}  // namespace velda
