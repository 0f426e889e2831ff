#pragma once
// Everything the data-entry engine works on for one run: the shared state
// owned by the application (working state, window state, page grids,
// reference tables, the prepared lists, the dialogs) plus the engine's own
// state (record stores, the open project and exposure, the editors, the
// status lines and the remembered values of the commit rules).
//
// Selection, validation, commit, field states, commit effects and the page
// workflow are free functions over this one struct, each family in its own
// file, so that every rule reads the same state.
#include <array>
#include <filesystem>
#include <string>

#include "base/user_dialogs.h"
#include "base/working_state.h"
#include "entry/commit_effect_seams.h"
#include "dictionary/reference_tables.h"
#include "dictionary/selection_lists.h"
#include "entry/date_time_picker.h"
#include "entry/probing_page_state.h"
#include "entry/window_state.h"
#include "layer/building_block_table.h"
#include "store/pages.h"
#include "store/probing_file.h"
#include "store/project_reference.h"
#include "store/record_store_set.h"

namespace velda {

// The data folder, project and exposure the user has chosen.
struct OpenData {
  std::filesystem::path dataFolder;  // empty until a folder is taken on the folder page
  std::string projectName;           // the project's short name (its code)
  std::string exposureName;          // the current exposure (the site's exposure name)
  int exposureCounter = 0;           // the project's exposure count
  std::string edvNumber;             // hidden site value the profile head shows
  bool projectChanged = false;
  bool exposureChanged = false;
  // The open project's coordinate system and height datum (P.bzg).
  ProjectReference reference;
};

// Copies of the selected row's definition, taken when the row is selected.
struct SelectedField {
  std::string type;   // at most 3 characters
  std::string width;  // at most 10 characters
  std::string range;
};

enum class OpenEditor { None, EditField, List, DatePicker };

struct EditorState {
  SelectedField field;
  bool freshSelection = false;
  std::string fieldLabel;      // label of the selected field
  std::string fieldTypeLabel;  // type letter, a blank and the width
  std::string editText;        // the single edit field
  bool editEnabled = false;
  bool listEnabled = false;
  bool codeListInUse = false;  // else the text list is the list in use
  int highlightedEntry = -1;   // in the list in use
  OpenEditor open = OpenEditor::None;
  bool inspectionVisible = false;  // F2: the record stores shown as grids
  // Fixed rows per page (header row included); the layer page changes it.
  PerPage<int, kPagesWithGrid> fixedRows{{1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1}};
};

// The red one-line texts under the grids of the layer, pipe and backfill pages.
struct StatusLines {
  std::string layers;
  std::string pipes;
  std::string backfill;
};

// Values the commit rules remember between commits.
struct CommitMemory {
  std::string exposureNameBeforeEdit;
  bool exposureRenameMarked = false;
  double groundLevelTn = 0.0;            // the site's ground level in the local datum
  bool dynamicProbing = false;           // the exposure is a dynamic probing
  double probePointArea = 0.0;           // cm²
  double probeDropHeight = 0.0;          // cm
  double probeHammerMass = 0.0;          // kg
  bool addressBlockChosen = false;
  Answer secondPipeTopAnswer = Answer::No;
};

struct MenuState {
  std::string deleteCaption;       // "Akt. ......löschen" as the page names it
  std::string deleteEntryCaption;  // its one entry, "akt. ... wirklich löschen"
  bool deleteEnabled = false;
  bool layerBlocksEnabled = false;   // "&Schichtbausteine"
  bool addressBlocksEnabled = false; // "Adressbausteine"
  bool addressBlockSaveEnabled = false;
};

struct EntrySession {
  EntrySession(WorkingState& state, WindowState& window, Pages& pages,
               const ReferenceTables& references, SelectionLists& lists, UserDialogs& dialogs)
      : state(state), window(window), pages(pages), references(references), lists(lists),
        dialogs(dialogs) {}

  WorkingState& state;
  WindowState& window;
  Pages& pages;
  const ReferenceTables& references;
  SelectionLists& lists;
  UserDialogs& dialogs;

  RecordStores stores;
  OpenData open;
  EditorState editor;
  StatusLines status;
  CommitMemory memory;
  MenuState menu;
  std::string saveIndicatorCode;  // "PR", "BO", ... of the page last committed
  std::string compilationText;    // cleared by the page preparations
  CommitEffectState effects;      // commit effects: remembered values and seams
  DateTimePicker picker;
  // The sheet of the page "Rammsondierung", written for its pending save.
  ProbingSheet probing;
  ProbingPageState probingPage;  // cursor, carry and drawing settings of that page
  // Set by a rule that refuses the value being committed (a duplicate): the
  // common commit then ends before the field states run.
  bool commitStopped = false;
  // The composed description of the shown layer (the box under the layer grid).
  std::string layerDescription;
  // The layer building blocks and whether their box is shown.
  BuildingBlockTable buildingBlocks;
  bool buildingBlockBoxOpen = false;
  // The first row shown at the top of the active grid (the commands scroll).
  int topRow = 1;
};

}  // namespace velda
