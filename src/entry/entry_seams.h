#pragma once
// Operations that later parts of the program plug into the data-entry
// engine. An empty function means "not available yet": the engine then does
// everything of its own part and leaves the rest untouched.
#include <functional>
#include <string>

namespace velda {

struct EntrySession;

struct EntrySeams {
  // Moves the folder and files of a renamed exposure. Called after the new
  // name is in the site page and the site file is written; oldSafeName is
  // the old name with blanks, "/", "\" and "." made "_".
  std::function<void(EntrySession&, const std::string& oldName, const std::string& oldSafeName,
                     const std::string& newName)>
      renameExposure;
  // Shows the colour picker for the selected row (type "F").
  std::function<void(EntrySession&)> openColourPicker;
  // Shows the building-block panel of the layer page.
  std::function<void(EntrySession&)> openBuildingBlocks;
  // Composes the description of the shown layer for the box under the grid.
  std::function<std::string(EntrySession&)> composeLayerDescription;
  // Writes the dynamic probing file of the probing page; the reason of a
  // failure, else empty.
  std::function<std::string(EntrySession&)> writeProbing;
};

}  // namespace velda
