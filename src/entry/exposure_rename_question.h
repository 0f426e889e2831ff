#pragma once
// A new designation typed for an existing exposure: after the user's Yes the
// exposure's folder and files move to the new name before the name is
// committed, so the pages never name a folder that does not exist.
#include <string>

#include "entry/entry_session.h"

namespace velda {

enum class ExposureRenameStep {
  Renamed,   // folder and files moved; the caller commits the new name
  Declined,  // the user answered No: the old name stays
  Refused,   // the name cannot be a folder name: the user stays in the field
  Failed,    // the move failed and was undone: the old name stays
};

// Says why (a message) for Refused and Failed.
ExposureRenameStep renameExposureTo(EntrySession& session, const std::string& oldName,
                                    const std::string& newName);

}  // namespace velda
