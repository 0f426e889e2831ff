/*
 * Sends a compilation's lines to a file or to a print job. saveCompilation asks for a path, adds
 * the default extension when none is given, writes through writeCompilationFile and reports a
 * failure by message.
 */
#include "compile/compilation_output.h"

#include "base/text_file.h"

namespace velda {

Status writeCompilationFile(const CompilationView& view, const std::filesystem::path& file) {
  std::string error = writeTextLines(file, view.texts());
  if (!error.empty()) return Status::failure(std::move(error));
  return Status::success();
}

std::optional<std::filesystem::path> saveCompilation(const CompilationView& view,
                                                     UserDialogs& dialogs,
                                                     const std::filesystem::path& suggestedFolder) {
  const auto chosen = dialogs.chooseSaveFile({"", std::string(kCompilationFileFilter),
                                              suggestedFolder.string()});
  // A cancelled dialog and an empty name both end here, with no write and no message.
  if (!chosen || chosen->empty()) return std::nullopt;
  std::filesystem::path file(*chosen);
  // The save dialog's default extension, for a name typed without one.
  if (!file.has_extension()) file += std::string(kCompilationDefaultExtension);
  if (const auto written = writeCompilationFile(view, file); !written) {
    dialogs.showMessage(MessageIcon::Error, written.message());
    return std::nullopt;
  }
  return file;
}

// The job only points at the view, so the view must outlive the job.
PrintJob printJobFor(const CompilationView& view) { return {std::string(kPrintJobTitle), &view}; }

}  // namespace velda
