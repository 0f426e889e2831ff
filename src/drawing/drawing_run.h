#pragma once
// One DXF drawing run: the file names of the drawing, the checks before
// anything is written (templates present, handle seed, templates whole),
// the drawing routines writing into an entity buffer, and the assembly of
// head template, entities and end template into the output. Whether an old
// drawing may be overwritten is the caller's question to ask.
//
// The entities are kept in memory and the output is written through a
// temporary file beside it and renamed at the end, so two runs never share a
// temporary file, a read-only program folder does no harm, and a failed run
// leaves any old drawing as it was.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "base/height_datum.h"
#include "base/outcome.h"
#include "drawing/drawing_canvas.h"

namespace velda {

struct DrawingFiles {
  std::filesystem::path headTemplate;
  std::filesystem::path endTemplate;
  std::filesystem::path outputDxf;
  std::filesystem::path outputPdf;  // written instead of the DXF in PDF mode
  // The head template's label of the absolute datum ("GOK [müA]:") is
  // written with the project's datum.
  HeightDatum heightDatum = HeightDatum::Adriatic;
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

// Draws the drawing's content; it receives the DXF canvas whose handles
// continue from the head template's seed.
using DrawingRoutine = std::function<void(DrawingCanvas&)>;

// The templates a run needs exist: the head template, then the end
// template; else the message that names the one missing.
Status checkDrawingTemplatesExist(const DrawingFiles& files);

// The templates can be read, are whole and give a handle seed: what a run
// checks before it draws, in PDF mode too, although the PDF takes nothing
// from them.
Status checkDrawingTemplatesUsable(const DrawingFiles& files);

// The output a name from the save dialog stands for: ".dxf" is appended
// unless the name already ends in exactly that, and a bare name lands
// beside the proposed output, never in the working folder.
std::filesystem::path chosenDrawingName(const std::string& chosen,
                                        const std::filesystem::path& proposed);

struct WrittenDrawing {
  std::filesystem::path output;
  std::uint32_t nextHandle = 0;  // the $HANDSEED of the written file
};

// Reads and checks the templates, draws the content and writes head,
// entities and end into `output`. A failure carries its German message and
// leaves any old drawing at `output` as it was.
Result<WrittenDrawing> writeDxfDrawing(const DrawingFiles& files,
                                       const std::filesystem::path& output,
                                       const DrawingRoutine& drawContent);

}  // namespace velda
