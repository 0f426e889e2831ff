#pragma once
// The commit effects of each page, one file per page or page group; the
// dispatcher in commit_effects.cpp picks the page.
#include <string>

#include "entry/entry_session.h"

namespace velda::commit_effects {

void projectBeforeWrite(EntrySession& session, int row, const std::string& code);
void projectAfterWrite(EntrySession& session, int row);

void siteBeforeWrite(EntrySession& session, int row);
void siteAfterWrite(EntrySession& session, int row);

void exposureAfterWrite(EntrySession& session, int row);

void layerBeforeWrite(EntrySession& session, int row, const std::string& code);
void layerAfterWrite(EntrySession& session, int row);

void sampleBeforeWrite(EntrySession& session, int row);
void sampleAfterWrite(EntrySession& session, int row);

void installationBeforeWrite(EntrySession& session, int row, const std::string& code,
                             const std::string& text);
void installationAfterWrite(EntrySession& session, int row);

// Groundwater, partial pipes, backfill, security and water samples: store the
// record and write the file.
void recordPageAfterWrite(EntrySession& session, Page page, int row);

}  // namespace velda::commit_effects
