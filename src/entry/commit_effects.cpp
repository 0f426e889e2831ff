#include "entry/commit_effects.h"

#include "dictionary/field_rows.h"
#include "entry/commit_effects_pages.h"

namespace velda {

using namespace commit_effects;

void applyEffectsBeforeWrite(EntrySession& session, int page, int row, const std::string& code,
                             const std::string& text) {
  session.commitStopped = false;
  const auto& grid = session.pages[page];
  session.effects.before = {page, row, grid.code(row), grid.text(row)};
  // The common commit turns the blank entry's code into an empty one.
  const std::string value = code == " " ? std::string() : code;
  switch (page) {
    case page_no::Project:
      projectBeforeWrite(session, row, value);
      break;
    case page_no::Site:
      siteBeforeWrite(session, row);
      break;
    case page_no::Layer:
      layerBeforeWrite(session, row, value);
      break;
    case page_no::Sample:
      sampleBeforeWrite(session, row);
      break;
    case page_no::Installation:
      installationBeforeWrite(session, row, value, text);
      break;
    default:
      break;
  }
}

void applyCommitEffects(EntrySession& session, int page, int row) {
  switch (page) {
    case page_no::Project:
      projectAfterWrite(session, row);
      break;
    case page_no::Site:
      siteAfterWrite(session, row);
      break;
    case page_no::Exposure:
      exposureAfterWrite(session, row);
      break;
    case page_no::Layer:
      layerAfterWrite(session, row);
      break;
    case page_no::Sample:
      sampleAfterWrite(session, row);
      break;
    case page_no::Installation:
      installationAfterWrite(session, row);
      break;
    case page_no::Groundwater:
    case page_no::Pipe:
    case page_no::Backfill:
    case page_no::Security:
    case page_no::WaterSample:
      recordPageAfterWrite(session, page, row);
      break;
    default:
      break;
  }
  session.effects.before = {};
}

}  // namespace velda
