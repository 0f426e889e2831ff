#pragma once
// One DXF drawing run: the file names of the drawing, the checks before
// anything is written (templates present, overwrite question, handle seed),
// the drawing routines writing into an entity buffer, and the assembly of
// head template, entities and end template into the output.
//
// The entities are kept in memory and the output is written through a
// temporary file beside it and renamed at the end, so two runs never share a
// temporary file, a read-only program folder does no harm, and a failed run
// leaves any old drawing as it was.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "base/user_dialogs.h"
#include "drawing/drawing_canvas.h"

namespace velda {

struct DrawingFiles {
  std::filesystem::path headTemplate;
  std::filesystem::path endTemplate;
  std::filesystem::path outputDxf;
  std::filesystem::path outputPdf;  // written instead of the DXF in PDF mode
};

// What a profile, installation or cover-sheet run draws.
struct DrawingTarget {
  std::string optionCode;   // the nine characters of the drawing option code
  bool shortText = false;   // "Schichtbeschreibung als Kurztext 1.,2.HA, 1.-3.NA"
  bool coverSheet = false;  // "dxf File des Deckblattes"
};

struct DrawingFolders {
  std::filesystem::path programFolder;
  std::filesystem::path projectFolder;
  std::filesystem::path siteFolder;
  std::string siteFileName;  // the folder-safe exposure name, without extension
};

// Head template by the head position (character 2 of the code): "m" gives
// the first three characters + "_kv.dxf", any other the first character +
// "o__kv.dxf"; the cover sheet uses "db_kv.dxf" and writes "deckblatt.dxf"
// into the project folder. Output names by head position, drawing kind
// (character 3) and the short-text option.
DrawingFiles drawingFileNames(const DrawingTarget& target, const DrawingFolders& folders);

enum class ProbingDrawing { Diagram, Table };

// "4rd_kv.dxf" / "4rt_kv.dxf" and N + "_ramm_d" / "_ramm_t" in the exposure
// folder, N the folder-safe exposure name.
DrawingFiles probingFileNames(ProbingDrawing drawing,
                              const std::filesystem::path& programFolder,
                              const std::filesystem::path& exposureFolder,
                              const std::string& exposureFileName);

// What answering No to the overwrite question does.
enum class OverwriteRefused {
  AskForName,  // the save dialog offers another name (profile, installation, cover)
  Stop,        // the run ends without writing (probing)
};

struct DxfRunOptions {
  bool batchMode = false;  // batch mode overwrites without asking
  OverwriteRefused overwriteRefused = OverwriteRefused::AskForName;
};

struct DxfRunResult {
  bool written = false;
  std::filesystem::path output;  // the file written (after a rename in the save dialog)
  std::uint32_t nextHandle = 0;  // the $HANDSEED of the written file
};

// Draws the drawing's content; it receives the DXF canvas whose handles
// continue from the head template's seed.
using DrawingRoutine = std::function<void(DrawingCanvas&)>;

// The run; every refusal and failure is told through dialogs and leaves the
// old output untouched.
DxfRunResult runDxfDrawing(const DrawingFiles& files, const DxfRunOptions& options,
                           UserDialogs& dialogs, const DrawingRoutine& drawContent);

}  // namespace velda
