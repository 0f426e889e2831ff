#pragma once
// The files a commit writes, at the paths of the open project and exposure.
// Each writer reports a failure of the file system with the platform's
// message through the dialogs and leaves the pages and stores as they are;
// on success it sets the pending save back to nothing pending.
#include "entry/entry_session.h"
#include "store/record_store_layout.h"

namespace velda::commit_effects {

std::filesystem::path openProjectFolder(const EntrySession& session);
std::filesystem::path openExposureFolder(const EntrySession& session);

bool writeProject(EntrySession& session);
bool writeSite(EntrySession& session);
bool writeExposure(EntrySession& session);
bool writeSecurity(EntrySession& session);
bool writeStore(EntrySession& session, StoreKind kind);
bool writePipes(EntrySession& session);

}  // namespace velda::commit_effects
