#include "entry/commit_field.h"

#include <array>

#include "dictionary/field_rows.h"
#include "entry/commit_effects.h"
#include "entry/field_states.h"
#include "entry/row_selection.h"
#include "entry/value_refusal.h"

namespace velda {
namespace {

// clang-format off
constexpr PerPage<std::string_view, 12> kSaveIndicatorCodes = {{
  "",    // 0 folder
  "PR",  // 1 project
  "BO",  // 2 site
  "AU",  // 3 exposure
  "SC",  // 4 layers
  "GW",  // 5 groundwater
  "BW",  // 6 samples
  "AD",  // 7 installation
  "PB",  // 8 partial pipes
  "VF",  // 9 backfill
  "AS",  // 10 installation security
  "WA",  // 11 water samples
}};
// clang-format on

// Choosing a project or an exposure, or jumping to a layer, changes nothing
// that would have to be written.
bool marksPending(Page page, int row) {
  if (page == Page::Project)
    return row != row::project::SelectProject && row != row::project::SelectExposure;
  if (page == Page::Layer) return row != row::layer::GoToLayer;
  return true;
}

// The layer depths are written by the layer rules themselves, which first
// test them for a duplicate layer.
bool isLayerDepth(Page page, int row) {
  return page == Page::Layer && (row == row::layer::DepthFrom || row == row::layer::DepthTo);
}

}  // namespace

std::string_view saveIndicatorCodeOf(Page page) {
  if (!kSaveIndicatorCodes.has(page)) return {};
  return kSaveIndicatorCodes[page];
}

bool commitField(EntrySession& session, const std::string& code, const std::string& text) {
  const Page page = session.state.editingPage;
  if (!isDataPage(page)) return false;
  // Whatever brings the value (edit field, list, picker, building block),
  // one that cannot be stored intact never reaches the row or a file.
  if (refuseUnstorableValue(session, code, text)) return false;
  const int row = selectedRowOf(session, page);
  if (marksPending(page, row)) session.state.pendingSave = pendingSaveOf(page);

  const std::string storedCode = code == " " ? std::string() : code;
  session.editor.freshSelection = false;
  session.commitStopped = false;

  applyEffectsBeforeWrite(session, page, row, storedCode, text);
  if (session.commitStopped) return false;
  if (!isLayerDepth(page, row)) {
    PageGrid& grid = session.pages[page];
    grid.setCode(row, storedCode);
    grid.setText(row, text);
  }
  session.saveIndicatorCode = std::string(saveIndicatorCodeOf(page));
  applyCommitEffects(session, page, row);
  if (session.commitStopped) return false;
  applyFieldStates(session, page);
  session.editor.field.type.clear();
  return true;
}

}  // namespace velda
