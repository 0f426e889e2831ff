#pragma once
// A DXF drawing run with the user in front of it: a missing template and
// every failure of the run are shown as error messages, and an old drawing
// is overwritten only when the user says so (batch mode does not ask).
#include <cstdint>
#include <filesystem>

#include "base/user_dialogs.h"
#include "drawing/drawing_run.h"

namespace velda {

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

// The run; every refusal and failure is told through dialogs and leaves the
// old output untouched.
DxfRunResult runDxfDrawing(const DrawingFiles& files, const DxfRunOptions& options,
                           UserDialogs& dialogs, const DrawingRoutine& drawContent);

}  // namespace velda
