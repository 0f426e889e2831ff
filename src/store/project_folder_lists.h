#pragma once
// The two lists built from the folder tree: list 998 offers the projects of
// the data folder, list 999 the exposures of the current project. Each ends
// with the entry that starts a new one; neither has a blank entry.
#include <filesystem>

#include "dictionary/selection_lists.h"

namespace velda {

inline constexpr int kExposureListNumber = 999;
inline constexpr int kProjectListNumber = 998;
inline constexpr const char* kNewProjectEntry = "neues Projekt";
inline constexpr const char* kNewExposureEntry = "neuer Aufschluss";

// Listing order; sorted alphabetically in BGK mode.
SelectionLists fillProjectList(const std::filesystem::path& dataFolder, bool bgkMode);

// Always sorted alphabetically. Filling this list also ends the dynamic
// probing marker of the previous exposure; the caller clears it.
SelectionLists fillExposureList(const std::filesystem::path& projectFolder);

}  // namespace velda
