/*
 * Runs a DXF drawing with the user in the loop. runDxfDrawing first checks that the templates
 * exist, then asks outputToWrite for a target path, and only then calls writeDxfDrawing with the
 * drawing routine. outputToWrite asks before replacing an existing file, except in batch mode.
 * Each failure is shown as an error message and returns a result whose written flag stays false.
 */
#include "shell/drawing_run_dialogs.h"

#include <optional>
#include <string>

#include "store/project_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// Where the drawing goes: the proposed output, unless it exists and the user
// refuses to overwrite it; then another name from the save dialog, or none.
std::optional<fs::path> outputToWrite(const fs::path& proposed, const DxfRunOptions& options,
                                      UserDialogs& dialogs) {
  std::error_code ec;
  // A failed existence check sets ec and makes exists return false, so the proposed path is then
  // used as if it were new.
  if (options.batchMode || !fs::exists(proposed, ec)) return proposed;
  const Answer answer =
      dialogs.ask(MessageIcon::Warning,
                  "zu schreibendes dxf-File bereits vorhanden!!! überschreiben?", Answer::No);
  if (answer == Answer::Yes) return proposed;
  // With Stop, a No ends the run; with AskForName, the save dialog opens with the proposed path
  // filled in.
  if (options.overwriteRefused == OverwriteRefused::Stop) return std::nullopt;
  const auto chosen = dialogs.chooseSaveFile(
      {"dxf-File speichern unter", "dxf-Dateien (*.dxf)", utf8FromPath(proposed)});
  // A cancelled dialog or an empty name writes nothing.
  if (!chosen || chosen->empty()) return std::nullopt;
  return chosenDrawingName(*chosen, proposed);
}

}  // namespace

DxfRunResult runDxfDrawing(const DrawingFiles& files, const DxfRunOptions& options,
                           UserDialogs& dialogs, const DrawingRoutine& drawContent) {
  DxfRunResult result;
  if (const Status present = checkDrawingTemplatesExist(files); !present) {
    dialogs.showMessage(MessageIcon::Error, present.message());
    return result;
  }
  const auto output = outputToWrite(files.outputDxf, options, dialogs);
  if (!output) return result;
  const auto written = writeDxfDrawing(files, *output, drawContent);
  if (!written) {
    dialogs.showMessage(MessageIcon::Error, written.message());
    return result;
  }
  // Only a successful write fills the result; every earlier return leaves it at its defaults.
  result.written = true;
  result.output = written->output;
  result.nextHandle = written->nextHandle;
  return result;
}

}  // namespace velda
