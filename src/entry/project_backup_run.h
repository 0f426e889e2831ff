#pragma once
// "Daten sichern": the user chooses a folder, the open project is copied
// there and checked. The copy list and "Projekt gesichert" show the last run.
#include <string>
#include <vector>

#include "entry/entry_session.h"

namespace velda {

struct BackupRunResult {
  std::vector<std::string> steps;  // the copy list
  bool secured = false;            // "Projekt gesichert"
};

// Asks for the target folder and, when it already holds a folder of the
// project's name, whether to replace it. The caller has written what was
// pending, so the copy holds the pages as shown.
BackupRunResult runProjectBackup(EntrySession& session);

}  // namespace velda
