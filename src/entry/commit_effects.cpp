/*
 * Runs the page-specific rules on both sides of a commit's write. applyEffectsBeforeWrite clears
 * the stop flag, keeps the row's old code and text in session.effects.before, then calls the
 * page's before-write rule; applyCommitEffects calls the page's after-write rule and then drops
 * the kept row.
 */
#include "entry/commit_effects.h"

#include "dictionary/field_rows.h"
#include "entry/commit_effects_pages.h"

namespace velda {

using namespace commit_effects;

void applyEffectsBeforeWrite(EntrySession& session, Page page, int row, const std::string& code,
                             const std::string& text) {
  // Reset first, so a refusal left from an earlier commit cannot stop this one.
  session.commitStopped = false;
  const auto& grid = session.pages[page];
  // Captured before the page rule runs, because some rules clear or rewrite this row.
  session.effects.before = {page, row, grid.code(row), grid.text(row)};
  // The common commit turns the blank entry's code into an empty one.
  const std::string value = code == " " ? std::string() : code;
  switch (page) {
    case Page::Project:
      projectBeforeWrite(session, row, value);
      break;
    case Page::Site:
      siteBeforeWrite(session, row);
      break;
    case Page::Layer:
      layerBeforeWrite(session, row, value);
      break;
    case Page::Sample:
      sampleBeforeWrite(session, row);
      break;
    case Page::Installation:
      installationBeforeWrite(session, row, value, text);
      break;
    // Other pages, the exposure page among them, have no before-write rule.
    default:
      break;
  }
}

void applyCommitEffects(EntrySession& session, Page page, int row) {
  switch (page) {
    case Page::Project:
      projectAfterWrite(session, row);
      break;
    case Page::Site:
      siteAfterWrite(session, row);
      break;
    case Page::Exposure:
      exposureAfterWrite(session, row);
      break;
    case Page::Layer:
      layerAfterWrite(session, row);
      break;
    case Page::Sample:
      sampleAfterWrite(session, row);
      break;
    case Page::Installation:
      installationAfterWrite(session, row);
      break;
    // These five record pages share one after-write rule that takes the page as an argument.
    case Page::Groundwater:
    case Page::Pipe:
    case Page::Backfill:
    case Page::Security:
    case Page::WaterSample:
      recordPageAfterWrite(session, page, row);
      break;
    default:
      break;
  }
  // Back to row -1, so no later rule reads this commit's old value.
  session.effects.before = {};
}

}  // namespace velda
