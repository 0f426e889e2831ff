#pragma once
// Leaving the open project or exposure. What the old one still has pending
// is written to its own files first; then nothing of it stays in the session
// (names, record stores, pages, remembered values, the pending save), so no
// later write can put its values into the files of the next one.
#include "entry/entry_session.h"

namespace velda {

// Another exposure is about to be chosen.
void leaveOpenExposure(EntrySession& session);

// Another project (or a new one) is about to be chosen, or another data
// folder taken. The project page keeps only its chooser row.
void leaveOpenProject(EntrySession& session);

// Forgets the open exposure without writing anything: its name, the pages
// from the site to the water sample page, the record stores and the values
// remembered from it.
void forgetOpenExposure(EntrySession& session);

}  // namespace velda
