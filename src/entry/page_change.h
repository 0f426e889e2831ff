#pragma once
// Changing tabs: the page being left is checked, the page being entered is
// prepared (records loaded, defaults, captions, the delete menu), and the
// tabs from the folder page to the partial pipe page write what is pending
// when they get the focus.
#include <filesystem>

#include "entry/entry_session.h"
#include "store/project_folder.h"

namespace velda {

inline constexpr const char* kDiameterMissingMessage = "Bohrlochdurchmesser fehlt";
inline constexpr const char* kNoExposureMessage = "kein aktueller Aufschluss ausgewählt";
inline constexpr const char* kNoSiteExposureMessage = "kein Aufschluss ausgewählt";

// The user chose another tab. The active page ends as the new page, or as
// the page the checks sent the user back to.
void changePage(EntrySession& session, Page newPage);

// The next shown tab after the active one (the arrow keys and the steps of
// the chain that move on by themselves).
void goToNextTab(EntrySession& session);
void goToPreviousTab(EntrySession& session);

// Writes the pending files when one of the pages from the folder page to the
// partial pipe page gets the focus.
void writePendingOnEnter(EntrySession& session);

// "Codespalte ein"/"Codespalte aus": shows or hides the code column.
void toggleCodeColumn(EntrySession& session);

// "Diesen ausgewählten Ordner übernehmen": takes the chosen directory as the
// data folder, empties the project page and moves on to it. Refused (with
// the status label's text) for a directory that itself holds a project file.
DataFolderChoice takeDataFolder(EntrySession& session, const std::filesystem::path& directory);

}  // namespace velda
