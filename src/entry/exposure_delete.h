#pragma once
// "Aufschluss löschen": the open exposure goes, after a question that names
// its folder and what it holds, into the Papierkorb of the data folder;
// "Aufschluss aus dem Papierkorb zurückholen" brings a deleted one back.
#include <filesystem>

#include "entry/entry_session.h"

namespace velda {

// Writes what is pending of the exposure (so the kept copy is whole), asks,
// and after Yes moves the exposure folder into the Papierkorb; the session
// then holds no exposure and shows the project page. True when the exposure
// was deleted.
bool deleteOpenExposure(EntrySession& session);

// Asks for a folder in the Papierkorb of the open project and moves it back
// into the project folder. True when an exposure came back.
bool restoreDeletedExposure(EntrySession& session);

}  // namespace velda
