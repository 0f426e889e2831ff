#pragma once
// The application's core: owns the working state, the reference tables, the
// field dictionary and the page grids for one run, and carries out start-up
// and the end of the program. The window and batch mode drive it.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/user_dialogs.h"
#include "compile/compilation.h"
#include "compile/compilation_context.h"
#include "base/working_state.h"
#include "dictionary/field_dictionary.h"
#include "dictionary/reference_tables.h"
#include "dictionary/selection_lists.h"
#include "entry/entry_engine.h"
#include "entry/entry_session.h"
#include "entry/window_state.h"
#include "shell/drawing_page.h"
#include "shell/pending_save.h"
#include "store/pages.h"

namespace velda {

class Application {
 public:
  // logFolder is where batch mode appends "velda_error.log" (the current
  // working directory in the program).
  Application(UserDialogs& dialogs, std::filesystem::path logFolder);

  // Window created: reads the command line and the reference files and builds
  // the field dictionary. Returns false when a reference file is missing; the
  // program then ends with exit code 1 and no window is shown.
  bool readStartUpData(const std::vector<std::string>& args, const std::filesystem::path& programPath,
                  std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

  // Window first shown: composes the version line, installs the field
  // dictionary into the page grids and sets up the data-entry session and its
  // engine over them. The window plays the title sequence and hands over to
  // batch drawing around it.
  void setUpEntrySession();

  // The data-entry engine and its session; they exist once setUpEntrySession has
  // run (hasEngine), and live as long as the application.
  bool hasEngine() const { return engine_.has_value(); }
  // "anzeigen" on the page "Zusammenstellungen": compiles the open exposure
  // and shows the drawing tab when the kind leads to a drawing.
  void showCompilation(CompilationKind kind);
  // The compilation on show, or nothing once a page change cleared it.
  const CompilationView* shownCompilation() const;
  // "Schichtbeschreibung als Kurztext 1.,2.HA, 1.-3.NA": every change shows
  // the last chosen compilation again, in code form unless the code column
  // is on anyway.
  void setShortTextOption(bool checked);
  // The page "dxf File erstellen"; exists with the engine.
  DrawingPage& drawingPage() { return *drawing_; }
  const DrawingPage& drawingPage() const { return *drawing_; }
  const CompilationResult& compilation() const { return compilation_; }
  EntryEngine& engine() { return *engine_; }
  EntrySession& session() { return *session_; }
  const EntrySession& session() const { return *session_; }

  // Menu "&beenden": writes what is pending. Returns the platform's message of
  // a failed write (the window then stays open), else empty.
  std::string quit(ProjectFileWriter& writer);

  WorkingState& state() { return state_; }
  const WorkingState& state() const { return state_; }
  WindowState& window() { return window_; }
  const WindowState& window() const { return window_; }
  const ReferenceTables& references() const { return references_; }
  SelectionLists& lists() { return lists_; }
  const SelectionLists& lists() const { return lists_; }
  const FieldDictionary& dictionary() const { return dictionary_; }
  Pages& pages() { return pages_; }
  const Pages& pages() const { return pages_; }
  UserDialogs& dialogs() { return dialogs_; }

 private:
  // Compiles for the page "Zusammenstellungen" and shows or hides the drawing tab.
  void compileForView(CompilationKind kind, bool shortTextChanged);
  void reportMissingReferenceFile(const std::string& fileName,
                                  std::chrono::system_clock::time_point now);

  UserDialogs& dialogs_;
  std::filesystem::path logFolder_;
  WorkingState state_;
  WindowState window_;
  ReferenceTables references_;
  SelectionLists lists_;
  FieldDictionary dictionary_;
  Pages pages_;
  std::optional<EntrySession> session_;
  std::optional<EntryEngine> engine_;
  CompilationResult compilation_;
  CompilationKind lastCompilation_ = CompilationKind::WholeSite;
  std::optional<DrawingPage> drawing_;
};

// The folder of the program file; a path without any folder is taken whole.
std::filesystem::path programFolderOf(const std::filesystem::path& programPath);

}  // namespace velda
