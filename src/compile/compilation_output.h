#pragma once
// Saving and printing a shown compilation: the plain lines go to a file (one
// the user chooses, or one a caller names), or to the printer as a text
// document the window prints.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/outcome.h"
#include "base/user_dialogs.h"
#include "compile/compilation_view.h"

namespace velda {

inline constexpr std::string_view kCompilationFileFilter = "rtf-Datei (*.rtf) | *.rtf";
inline constexpr std::string_view kCompilationDefaultExtension = ".rtf";
inline constexpr std::string_view kPrintJobTitle = "VELDA";

// Writes the lines to the file, each followed by CR LF, in Windows-1252,
// replacing the file. No markup, no dialog; a failure carries the
// platform's message and leaves an old file as it was.
Status writeCompilationFile(const CompilationView& view, const std::filesystem::path& file);

// Asks for a file name; when one is given (a name without an ending gets
// ".rtf"), writes the file as above. The file written, or nothing when the
// user cancelled or writing failed (then the platform's message has been
// shown).
std::optional<std::filesystem::path> saveCompilation(const CompilationView& view,
                                                     UserDialogs& dialogs,
                                                     const std::filesystem::path& suggestedFolder = {});

// What the window hands to the printer: the title of the print job and the
// paragraphs with their first-line indents.
struct PrintJob {
  std::string title;
  const CompilationView* view = nullptr;
};
PrintJob printJobFor(const CompilationView& view);

}  // namespace velda
