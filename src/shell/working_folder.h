#pragma once
// The working folder the program was started in. A shell can stay in a
// folder that has since been deleted; the program then has no working
// folder, and must say so rather than abort.
#include <filesystem>
#include <optional>
#include <string_view>

namespace velda {

// The working folder; nullopt when it no longer exists or cannot be named.
std::optional<std::filesystem::path> currentWorkingFolder();

// Where the window starts: the working folder, or when that is gone the
// home folder ($HOME, else "/"), which then becomes the working folder so
// that the folder page and the file dialogs open there.
std::filesystem::path interactiveStartFolder();

// Batch mode without a working folder: its error log cannot be written, so
// this goes to standard error and the run ends without drawing.
inline constexpr std::string_view kWorkingFolderGoneMessage =
    "VELDA: Der Arbeitsordner ist nicht mehr vorhanden. Das Fehlerprotokoll velda_error.log "
    "kann nicht geschrieben werden; es wird nichts gezeichnet.";

}  // namespace velda
