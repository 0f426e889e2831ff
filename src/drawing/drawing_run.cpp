/*
 * Writes DXF drawings from templates and a drawing routine. drawingFileNames and probingFileNames
 * choose the head and end templates and output paths from the option code or the probing kind.
 * readTemplates reads both templates, takes the head's handle seed and checks both for
 * completeness. writeDxfDrawing relabels the height datum, seeds a DxfWriter with the template's
 * handle and runs the routine. It refuses values that do not fit and characters outside
 * Windows-1252, then writes head, entities and end atomically with the writer's final handle as
 * the new seed.
 */
#include "drawing/drawing_run.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "base/text_codec.h"
#include "base/text_file.h"
#include "drawing/drawing_assembly.h"
#include "drawing/drawing_number_text.h"
#include "drawing/drawing_template_check.h"
#include "drawing/dxf_number_format.h"
#include "drawing/dxf_writer.h"
#include "store/project_folder.h"

namespace velda {
namespace fs = std::filesystem;

namespace {

// Output suffixes by head position ("m" on top, "o" at the side) and drawing
// kind ("p" profile, "a" installation).
struct OutputSuffixes {
  char head;
  char kind;
  std::string_view dxf, dxfShortText, pdf, pdfShortText;
};

constexpr std::array<OutputSuffixes, 4> kOutputSuffixes{{
    {'m', 'p', "_schicht.dxf", "_schichtk.dxf", "_schicht.pdf", "_schichtk.pdf"},
    {'m', 'a', "_ausbau.dxf", "_ausbauk.dxf", "_ausbau.pdf", "_ausbauk.pdf"},
    {'o', 'p', "_schicht.dxf", "_schichtk.dxf", "_schicht.pdf", "_schichtk.pdf"},
    {'o', 'a', "_prof_aus.dxf", "_prof_ausk.dxf", "_ausbau.pdf", "_ausbauk.pdf"},
}};

// Character `position` (from 1) of the option code; a blank where the code is short.
char codeCharacter(std::string_view code, std::size_t position) {
  return position <= code.size() ? code[position - 1] : ' ';
}

const OutputSuffixes& suffixesFor(std::string_view code) {
  // Only 'm' at position 2 counts as head on top and only 'a' at position 3 as installation; any
  // other character, blanks included, means side head and profile.
  const char head = codeCharacter(code, 2) == 'm' ? 'm' : 'o';
  const char kind = codeCharacter(code, 3) == 'a' ? 'a' : 'p';
  for (const auto& suffixes : kOutputSuffixes) {
    if (suffixes.head == head && suffixes.kind == kind) return suffixes;
  }
  return kOutputSuffixes.front();
}

std::string pathText(const fs::path& path) { return utf8FromPath(path); }

Result<std::vector<std::string>> readTemplateLines(const fs::path& path) {
  std::string reason;
  auto bytes = readFileBytes(path, &reason);
  if (!bytes) {
    return Result<std::vector<std::string>>::failure(
        "Die Datei " + pathText(path) + " kann nicht gelesen werden: " + reason);
  }
  return splitLines(*bytes);
}

std::string numberFaultMessage(const DxfWriter::NumberFault& fault, const fs::path& output) {
  return "Die Zeichnung enthält den unbrauchbaren Wert " + drawingNumberText(fault.value) +
         " (Gruppencode " + std::to_string(fault.groupCode) +
         "; eine Zeichnung fasst nur endliche Zahlen bis " +
         std::to_string(static_cast<long>(kLargestDrawingNumber)) +
         " mm). Vermutlich ist eine Tiefe oder Höhe in den Daten falsch. Die Datei " +
         pathText(output) + " wurde nicht geschrieben.";
}

// A template cut short would give a drawing no reader opens: the check's
// reason in the message that names the template.
Status templateWhole(std::string_view kind, const fs::path& path, const Status& check) {
  // A passing check is returned unchanged; only a failure gets the template's name and path.
  if (check) return check;
  return Status::failure(std::string(kind) + pathText(path) + " ist beschädigt: " +
                         check.message() + ". Es wurde keine Zeichnung geschrieben.");
}

// The templates as lines, read and checked; the head's handle seed read.
struct TemplateLines {
  std::vector<std::string> head;
  std::vector<std::string> end;
  std::uint32_t seed = 0;
};

Result<TemplateLines> readTemplates(const DrawingFiles& files) {
  auto head = readTemplateLines(files.headTemplate);
  if (!head) return head.status();
  const std::uint32_t seed = readHandleSeed(*head);
  // The seed is checked before the end template is read, so a damaged seed is reported even when
  // the end template is missing.
  if (seed == 0) {
    return Result<TemplateLines>::failure("Referenznummernfehler!! " +
                                          pathText(files.headTemplate) + " beschädigt!!");
  }
  auto end = readTemplateLines(files.endTemplate);
  if (!end) return end.status();
  const Status headWhole =
      templateWhole("Die Kopf- und Vorlagedatei ", files.headTemplate, checkHeadTemplate(*head));
  if (!headWhole) return headWhole;
  const Status endWhole =
      templateWhole("Die End - Datei ", files.endTemplate, checkEndTemplate(*end));
  if (!endWhole) return endWhole;
  return TemplateLines{std::move(*head), std::move(*end), seed};
}

// The head template's lines that name the Adriatic datum, with the
// project's datum; the template bytes are Windows-1252.
void relabelHeightDatum(std::vector<std::string>& head, HeightDatum datum) {
  // Drawings in the Adriatic datum keep the template lines as they are.
  if (datum == HeightDatum::Adriatic) return;
  for (std::string& line : head) {
    if (line.find("m\xFC" "A") == std::string::npos) continue;
    std::string relabelled = withHeightDatum(cp1252ToUtf8(line), datum);
    // A line whose relabelled text cannot be turned back into Windows-1252 keeps its old label.
    if (utf8ToCp1252InPlace(relabelled)) line = std::move(relabelled);
  }
}

}  // namespace

DrawingFiles drawingFileNames(const DrawingTarget& target, const DrawingFolders& folders) {
  const std::string_view code = target.optionCode;
  const std::string first(1, codeCharacter(code, 1));
  DrawingFiles files;
  // On-top head templates are named from code positions 1 to 3, e.g. "xma" gives "xma_kv.dxf";
  // side-head ones use position 1 only, e.g. "xo__kv.dxf".
  files.headTemplate =
      codeCharacter(code, 2) == 'm'
          ? folders.programFolder / (first + codeCharacter(code, 2) + codeCharacter(code, 3) +
                                     "_kv.dxf")
          : folders.programFolder / (first + "o__kv.dxf");
  files.endTemplate = folders.programFolder / "es.dxf";
  const auto& suffixes = suffixesFor(code);
  const fs::path site = folders.siteFolder;
  files.outputDxf = site / pathFromUtf8(folders.siteFileName + std::string(
                        target.shortText ? suffixes.dxfShortText : suffixes.dxf));
  files.outputPdf = site / pathFromUtf8(folders.siteFileName + std::string(
                        target.shortText ? suffixes.pdfShortText : suffixes.pdf));
  // The cover sheet keeps the end template but takes its own head template and writes both outputs
  // into the project folder instead of the site folder.
  if (target.coverSheet) {
    files.headTemplate = folders.programFolder / "db_kv.dxf";
    files.outputDxf = folders.projectFolder / "deckblatt.dxf";
    // Never the exposure's profile PDF, a delivered file.
    files.outputPdf = folders.projectFolder / "deckblatt.pdf";
  }
  return files;
}

DrawingFiles probingFileNames(ProbingDrawing drawing, const fs::path& programFolder,
                              const fs::path& exposureFolder,
                              const std::string& exposureFileName) {
  const bool table = drawing == ProbingDrawing::Table;
  DrawingFiles files;
  files.headTemplate = programFolder / (table ? "4rt_kv.dxf" : "4rd_kv.dxf");
  files.endTemplate = programFolder / "es.dxf";
  const std::string stem = exposureFileName + (table ? "_ramm_t" : "_ramm_d");
  files.outputDxf = exposureFolder / pathFromUtf8(stem + ".dxf");
  files.outputPdf = exposureFolder / pathFromUtf8(stem + ".pdf");
  return files;
}

Status checkDrawingTemplatesExist(const DrawingFiles& files) {
  std::error_code ec;
  // The error_code overload keeps a failing query from throwing; a missing path and one that is
  // not a regular file both count as not found. The head template is checked first.
  if (!fs::is_regular_file(files.headTemplate, ec)) {
    return Status::failure("Kopf- und Vorlagedatei " + pathText(files.headTemplate) +
                           " nicht gefunden!!");
  }
  if (!fs::is_regular_file(files.endTemplate, ec)) {
    return Status::failure("End - Datei " + pathText(files.endTemplate) + " nicht gefunden!!");
  }
  return {};
}

Status checkDrawingTemplatesUsable(const DrawingFiles& files) {
  return readTemplates(files).status();
}

fs::path chosenDrawingName(const std::string& chosen, const fs::path& proposed) {
  std::string name = chosen;
  // The ".dxf" test is exact and case-sensitive; "plan" becomes "plan.dxf" and goes into the
  // proposed file's folder, while an absolute path is kept as it is.
  if (name.size() < 4 || name.compare(name.size() - 4, 4, ".dxf") != 0) name += ".dxf";
  fs::path path = pathFromUtf8(name);
  if (path.is_relative()) path = proposed.parent_path() / path;
  return path;
}

Result<WrittenDrawing> writeDxfDrawing(const DrawingFiles& files, const fs::path& output,
                                       const DrawingRoutine& drawContent) {
  auto templates = readTemplates(files);
  if (!templates) return templates.status();
  relabelHeightDatum(templates->head, files.heightDatum);

  // The writer numbers its handles on from the template's seed, so entity handles do not clash
  // with the head template's own.
  DxfWriter writer(templates->seed);
  if (drawContent) drawContent(writer);
  // A number the drawing cannot hold stops the run before anything is converted or written.
  if (const auto& fault = writer.numberFault()) {
    return Result<WrittenDrawing>::failure(numberFaultMessage(*fault, output));
  }
  // Megabytes of entities: converted where they lie and written between head
  // and end without being copied into one file image first.
  std::string entities = writer.takeText();
  if (!utf8ToCp1252InPlace(entities)) {
    return Result<WrittenDrawing>::failure(
        "Das Zeichen \"" + firstCharacterOutsideCp1252(entities) +
        "\" kann nicht in die Zeichnung geschrieben werden, weil der Windows-Zeichensatz es "
        "nicht enthält. Die Datei " +
        pathText(output) + " wurde nicht geschrieben.");
  }

  const DrawingFrame frame =
      assembleDrawingFrame(templates->head, templates->end, writer.handleCounter());
  // A drawing is made again from the data at any time: it need not wait
  // for the disk, only appear whole or not at all.
  if (const auto error = writeFileAtomic(output, {frame.head, entities, frame.end},
                                         Durability::Replaceable);
      !error.empty()) {
    return Result<WrittenDrawing>::failure("Die Datei " + pathText(output) +
                                           " kann nicht geschrieben werden: " + error);
  }
  return WrittenDrawing{output, writer.handleCounter()};
}

}  // namespace velda
