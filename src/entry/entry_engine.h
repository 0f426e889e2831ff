#pragma once
// The data-entry engine: one operation per user event of the data pages.
// The window, batch mode and the tests drive it alike; after every call the
// state the window shows is in the session (editor, lists, picker, status
// lines, menu, save indicator), its window state (tabs, caption) and the
// page grids.
#include <filesystem>
#include <string>

#include "entry/edit_text_filter.h"
#include "entry/entry_session.h"
#include "entry/project_backup_run.h"
#include "layer/colour_picker.h"
#include "store/project_folder.h"

namespace velda {

enum class GridKey { Left, Right, Up, Down, Enter, F2 };
enum class EditKey { Enter, Escape, F2 };
enum class ListKey { Enter, Escape, F2 };

class EntryEngine {
 public:
  // Plugs the engine's own routines into the seams of the commit rules.
  explicit EntryEngine(EntrySession& session);

  EntrySession& session() { return session_; }

  // ---- the page grid ----
  // A row of the active page becomes the current row.
  void selectRow(int row);
  // A click or double click on the grid starts editing the selected row.
  void mouseReleaseOnGrid() { startEditing(); }
  void doubleClickGrid() { startEditing(); }
  // A key pressed on the grid of the active page.
  void pressGridKey(GridKey key);

  // ---- the edit field ----
  // Keys typed into the edit field, one character after the other; "\b" is
  // backspace. Keys the field does not accept are dropped.
  void typeKeys(const std::string& keys);
  // Selects the whole text and types over it.
  void replaceEditText(const std::string& keys);
  // The field's text after a free edit (cursor keys, selection, paste): the
  // inserted characters pass the key filters and the width, as typed keys do.
  FilteredEdit changeEditText(const std::string& edited);
  // Enter and Esc return to the grid, which leaves the field; F2 toggles the
  // inspection of the record stores. True unless the value was refused.
  bool pressEditKey(EditKey key);
  // The edit field loses the focus: its value is checked and committed.
  bool leaveEditField();

  // ---- the list in use ----
  void highlightEntry(int index);
  // Mouse released on an entry (or right button on the text list): a switch
  // entry switches the component lists; any other entry leaves the list.
  bool clickListEntry(int index);
  bool doubleClickTextList(int index);
  // Enter with nothing highlighted takes the first entry.
  bool pressListKey(ListKey key);
  // Up (-1) or Down (+1) in the list: the first step highlights the first entry.
  void stepListHighlight(int step);
  // The list loses the focus: the highlighted entry is committed.
  bool leaveList();

  // ---- record buttons ----
  void previousLayer();          // "vorherige Schicht"
  void nextLayer();              // "nächste Schicht"
  void previousInstallation();   // "voriger  Ausbau"
  void nextInstallation();       // "nächster Ausbau"
  // A click on the text box under the layer grid: shows the other form of
  // the layer description and lays the page out again.
  void toggleLayerTextForm();

  // ---- the date and time picker ----
  void pickerSetDate(int year, int month, int day);
  void pickerSetTime(int hours, int minutes, int seconds, int days = 0);
  void pickerTakeDate();          // "nur Datum übernehmen"
  void pickerTakeDateAndTime();   // "Datum und Zeit übernehmen"
  void pickerTakeTime();          // "nur Zeit übernehmen"
  void pickerClear();             // "Datum/Zeit in Liste löschen"
  void pickerLeave();             // the panel loses the focus
  // The focus goes from the edit field of a date field into its picker:
  // nothing is committed yet, the picker's buttons take over.
  void editFieldToPicker();
  // The user clicks from the picker into the edit field to type the value.
  void pickerToEditField();
  // Return in the picker: takes the value as the field's type wants it.
  void pickerConfirm();

  // ---- the colour picker of the colour rows ----
  ColourPicker& colourPicker() { return colourPicker_; }
  // "Farbe(n) übernehmen"; false when the value was refused.
  bool takeColours();
  // "speichern" / "laden" of the preset list.
  void saveColourPresets();
  void loadColourPresets();

  // ---- building blocks (box "Schichtbausteine:", menus "&Schichtbausteine"
  // and "Adressbausteine") ----
  void insertLayerAsBuildingBlock();   // "akt. Schichtbeschr. einfügen"
  void showBuildingBlock(int index);   // a click on the block list
  void applyBuildingBlock();           // "diesen ausgewählten Baustein übernehmen"
  void deleteBuildingBlock();          // "ausgew. Baustein löschen"
  void saveBuildingBlocks();
  void loadBuildingBlocks();
  void saveAddressBlock();
  void loadAddressBlocks();

  // ---- tabs, menu and window ----
  // What every action elsewhere does first (a click on the grid, a key, a
  // tab, a record button, "&beenden"): the open edit field or list is left,
  // which commits its value, and the date picker closes without a commit.
  // False when the value was refused: the user stays in the editor and the
  // action must not go on.
  bool leaveOpenEditor();
  void changePage(Page page);
  void toggleCodeColumn();
  // "akt. ... wirklich löschen": the record shown, after the user's Yes.
  void deleteCurrentRecord();
  // "Daten sichern": writes what is pending, then copies the project into a
  // folder the user chooses.
  BackupRunResult backUpProject();
  // "Aufschluss löschen …": the open exposure into the Papierkorb, after the
  // user's Yes. "Aufschluss aus dem Papierkorb zurückholen …": one back.
  bool deleteOpenExposure();
  bool restoreDeletedExposure();
  // "Koordinatensystem (EPSG) …" and "Höhenbezug …" of the open project.
  bool chooseCoordinateSystem();
  bool chooseHeightDatum();
  // "Diesen ausgewählten Ordner übernehmen".
  DataFolderChoice takeDataFolder(const std::filesystem::path& directory);
  // "&beenden": writes what is pending; the platform's message when a file
  // could not be written (the window then stays open), else empty.
  std::string quit();
  // The window's close button: writes what is pending just as "&beenden"
  // does, so that no change is lost.
  std::string closeWindow();

 private:
  void startEditing();
  void openList(Page page, int row);
  void openEditField(Page page, int row);
  void commitPickerText(const std::string& text);

  EntrySession& session_;
  ColourPicker colourPicker_;
};

}  // namespace velda
