#pragma once
// The window lives in a module of its own beside the executable, loaded only
// when the program starts interactively: a batch run then maps no GUI
// library at all, which is most of a short run's start-up time.
#include <string_view>

namespace velda {

// File name of the window module in the program folder.
inline constexpr const char* kWindowModuleName = "libvelda_window.so";

// The module's one exported function: runs the window until it is closed
// and returns the process's exit status. `program` is the executable's
// path, `startFolder` the folder the window starts in.
inline constexpr const char* kWindowEntryName = "velda_run_window";
using WindowEntry = int (*)(int argc, char** argv, const char* program, const char* startFolder);

// Said on standard error when the module cannot be loaded.
inline constexpr std::string_view kWindowModuleMissingMessage =
    "VELDA: Das Programmfenster (libvelda_window.so neben dem Programm) kann nicht geladen "
    "werden: ";

}  // namespace velda
