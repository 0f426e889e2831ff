#pragma once
// The effects a committed value has beyond its own row: derived fields,
// cleared dependent rows, tabs, records moved between page and store, the
// consistency checks and the files written, page by page.
//
// The common commit calls applyEffectsBeforeWrite before it writes the value
// (those rules must see the old value; they also write the layer depths,
// which the common commit leaves alone) and applyCommitEffects after it. A
// rule that refuses the value sets session.commitStopped; the common commit
// then ends without the field states.
#include <string>

#include "entry/entry_session.h"

namespace velda {

void applyEffectsBeforeWrite(EntrySession& session, Page page, int row, const std::string& code,
                             const std::string& text);

void applyCommitEffects(EntrySession& session, Page page, int row);

}  // namespace velda
