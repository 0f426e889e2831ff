#pragma once
// Changing tabs: the page being left is checked, the page being entered is
// prepared (records loaded, defaults, captions, the delete menu), and the
// tabs of pages 0 to 8 write what is pending when they get the focus.
#include <filesystem>

#include "entry/entry_session.h"
#include "store/project_folder.h"

namespace velda {

inline constexpr const char* kDiameterMissingMessage = "Bohrlochdurchmesser fehlt";
inline constexpr const char* kNoExposureMessage = "kein aktueller Aufschluss ausgewählt";
inline constexpr const char* kNoSiteExposureMessage = "kein Aufschluss ausgewählt";

// `PageControl1Change`: the user chose another tab. The active page ends as
// the new page, or as the page the checks sent the user back to.
void changePage(EntrySession& session, Page newPage);

// The next shown tab after the active one (the arrow keys and the steps of
// the chain that move on by themselves).
void goToNextTab(EntrySession& session);
void goToPreviousTab(EntrySession& session);

// `TabSheetEnter`: writes the pending files when pages 0 to 8 get the focus.
void writePendingOnEnter(EntrySession& session);

// `Codespalteeinaus1Click`.
void toggleCodeColumn(EntrySession& session);

// `Button8Click`: takes the chosen directory as the data folder, empties the
// project page and moves on to it. Refused (with the status label's text)
// for a directory that itself holds a project file.
DataFolderChoice takeDataFolder(EntrySession& session, const std::filesystem::path& directory);

}  // namespace velda
