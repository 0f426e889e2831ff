#pragma once
// "akt. ... wirklich löschen": the current record of the page shown is
// removed from its store after the user has confirmed it.
#include "entry/entry_session.h"

namespace velda {

// What a delete entry acts on: the page, the key row that must have a code
// for the entry to do anything, and the question put to the user.
struct DeleteEntry {
  Page page;
  StoreKind kind;
  int keyRow;
  const char* question;
};

// The entry of the page, or nullptr on a page without records.
const DeleteEntry* deleteEntryOf(Page page);

enum class DeleteOutcome {
  NothingToDelete,  // no records on this page, or the key row is empty
  Declined,         // the user answered No
  Failed,           // a file could not be written; nothing was removed
  Deleted,
};

// Asks the page's question; on Yes the new files are written first (each
// through a temporary file) and only then do the stores and pages change.
// A file that cannot be written is reported, the files already written are
// put back, and the stores and pages stay as they were.
DeleteOutcome deleteCurrentRecord(EntrySession& session);

}  // namespace velda
