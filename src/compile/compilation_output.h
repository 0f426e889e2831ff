#pragma once
// Saving and printing a shown compilation: the plain lines go to a file the
// user chooses, or to the printer as a text document the window prints.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/user_dialogs.h"
#include "compile/compilation_view.h"

namespace velda {

inline constexpr std::string_view kCompilationFileFilter = "rtf-Datei (*.rtf) | *.rtf";
inline constexpr std::string_view kCompilationDefaultExtension = ".rtf";
inline constexpr std::string_view kPrintJobTitle = "VELDA";

// Asks for a file name; when one is given, writes the lines, each followed by
// CR LF, in Windows-1252, replacing the file. No markup. The file written,
// or nothing when the user cancelled or writing failed (then the platform's
// message has been shown).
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
