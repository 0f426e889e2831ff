#pragma once
// Opens a copy of the example data through the entry engine, as a user
// would: take the data folder, choose the project, choose the exposure.
#include <filesystem>
#include <string>

#include "entry/entry_engine.h"

namespace velda::tools {

// Chooses the entry with the code in the list the selected row opens.
inline bool chooseListCode(EntryEngine& engine, int row, const std::string& code) {
  engine.selectRow(row);
  engine.mouseReleaseOnGrid();
  const auto& codes = engine.session().lists.codes;
  for (std::size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == code) return engine.clickListEntry(static_cast<int>(i));
  return false;
}

// Copies the example folder into work (which must not exist yet) and opens
// the project and exposure in it. False with a reason when a step fails.
inline bool openExampleExposure(EntryEngine& engine, const std::filesystem::path& examples,
                                const std::filesystem::path& work, const std::string& project,
                                const std::string& exposureCode, std::string& reason) {
  std::error_code error;
  std::filesystem::copy(examples, work, std::filesystem::copy_options::recursive, error);
  if (error) {
    reason = "cannot copy " + examples.string() + ": " + error.message();
    return false;
  }
  if (!engine.takeDataFolder(work).accepted) {
    reason = "data folder refused";
    return false;
  }
  if (!chooseListCode(engine, 1, project)) {
    reason = "project " + project + " not offered";
    return false;
  }
  if (!chooseListCode(engine, 15, exposureCode)) {
    reason = "exposure " + exposureCode + " not offered";
    return false;
  }
  return true;
}

}  // namespace velda::tools
