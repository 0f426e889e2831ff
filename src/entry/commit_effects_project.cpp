// The project page, "Projekt": choosing a project or an exposure, the lists
// with an "other" choice, the surveying office handed on to the site page.
#include <array>

#include "dictionary/field_rows.h"
#include "entry/commit_effects_files.h"
#include "entry/commit_effects_pages.h"
#include "entry/commit_effects_rows.h"
#include "entry/project_switch.h"
#include "store/layer_check.h"
#include "store/page_reset.h"
#include "store/project_folder_lists.h"
#include "store/record_store_transfer.h"

namespace velda::commit_effects {
namespace {

namespace project = row::project;
namespace site = row::site;

// The list rows whose code "99" lets the user type a name instead.
struct OtherChoiceRow {
  // The project page row that this rule watches.
  int row;
  // Written into the width cell when the row returns to list type "L". In free-text type "C", the
  // same cell takes kOtherTextWidth instead.
  const char* listNumber;
};
// Contractor, surveying office and the three labs are the rows that can switch between a list and
// free text.
inline constexpr std::array<OtherChoiceRow, 5> kOtherChoiceRows{{
    {project::Contractor, "6"},
    {project::SurveyingOffice, "9"},
    {project::SoilLab, "16"},
    {project::ConcreteLab, "17"},
    {project::ChemistryLab, "18"},
}};
inline constexpr const char* kOtherCode = "99";
inline constexpr const char* kOtherTextWidth = "100";

// Site rows that take the surveying office: method row, surveyor row.
struct SurveyRows {
  int method;
  int surveyor;
};
// One pair for the position and one for the height. handOnSurveyingOffice fills each pair on its
// own.
inline constexpr std::array<SurveyRows, 2> kSurveyRows{
    {{site::PositionMethod, site::PositionSurveyor}, {site::HeightMethod, site::HeightSurveyor}}};

// Resets every page. When the applyFieldStates seam is set, it runs again for each page so that
// the field states match the emptied rows.
void resetOpenPages(EntrySession& session) {
  resetPages(session.pages, [&session](Page page) {
    if (session.effects.seams.applyFieldStates) session.effects.seams.applyFieldStates(session, page);
  });
}

// Runs on every commit but acts only on a row listed in kOtherChoiceRows. With code "99", the
// Contractor row becomes type "C" with width "100". Any later code returns it to "L" with width
// "6".
void applyOtherChoice(PageGrid& page1, int row) {
  for (const auto& rule : kOtherChoiceRows) {
    if (rule.row != row) continue;
    const bool other = page1.code(row) == kOtherCode;
    page1.setType(row, other ? "C" : "L");
    page1.setCell(row, Col::Width, other ? kOtherTextWidth : rule.listNumber);
  }
}

// A pair is skipped if either its method or its surveyor already has a code, so an entry on the
// site page is never overwritten. Otherwise the surveyor takes the office's code and text, and the
// method gets "1"/"Vermessung".
void handOnSurveyingOffice(EntrySession& session) {
  const auto& page1 = session.pages[Page::Project];
  auto& page2 = session.pages[Page::Site];
  for (const auto& rows : kSurveyRows) {
    if (hasCode(page2, rows.method) || hasCode(page2, rows.surveyor)) continue;
    setValue(page2, rows.surveyor, page1.code(project::SurveyingOffice),
             page1.text(project::SurveyingOffice));
    if (page2.code(rows.method).empty()) setValue(page2, rows.method, "1", "Vermessung");
  }
}

// Record 1 of every store except the pipes is shown, and the layer description is kept. The
// current records are reset, and only then is pipe 1 shown. The site's BGK number row gets the
// project name.
void openChosenExposure(EntrySession& session, const std::string& name) {
  session.open.exposureName = name;
  if (session.effects.seams.openExposure) session.effects.seams.openExposure(session);
  session.status.layers = checkLayerTable(session.stores, session.pages).statusLine;
  for (const auto& layout : kStoreLayouts) {
    if (layout.kind == StoreKind::Pipe) continue;  // pipe 1 of installation 1, below
    const auto description = showRecord(layout.kind, 1, session.stores, session.pages);
    if (layout.kind == StoreKind::Layer) session.layerDescription = description;
  }
  session.stores.current = CurrentRecords{};
  showRecord(StoreKind::Pipe, 1, session.stores, session.pages);
  setValue(session.pages[Page::Site], site::BgkNumber, session.open.projectName);
}

// Only the layer record is shown, and nothing pends. Every row after the exposure name is cleared
// fully, so those rows stay hidden until the field states open them.
void startNewExposure(EntrySession& session) {
  auto& page2 = session.pages[Page::Site];
  session.layerDescription = showRecord(StoreKind::Layer, 1, session.stores, session.pages);
  setValue(page2, site::BgkNumber, session.open.projectName);
  clearRow(page2, site::ExposureName);
  session.state.pendingSave = PendingSave::None;
  clearRowsFully(page2, site::ExposureName + 1, page2.rowCount() - 1);
}

// The drawing tab is hidden and the open exposure forgotten before either branch runs. The site
// tab is shown afterwards, and the goToNextTab seam moves on from there.
void chooseExposure(EntrySession& session) {
  hideTab(session, Page::Drawing);
  forgetOpenExposure(session);
  const auto& chosen = session.pages[Page::Project].code(project::SelectExposure);
  if (chosen == kNewExposureEntry)
    startNewExposure(session);
  else
    openChosenExposure(session, chosen);
  showTab(session, Page::Site);
  if (session.effects.seams.goToNextTab) session.effects.seams.goToNextTab(session);
}

}  // namespace

// Runs before the new code is written, so page1 still holds the old choice. It does nothing on a
// first choice (old code empty) or when the same entry is chosen again. A project change hides the
// site to external backup tabs, plus the compilations, drawing and probing tabs. An exposure
// change only leaves the exposure and resets the pages.
void projectBeforeWrite(EntrySession& session, int row, const std::string& code) {
  const auto& page1 = session.pages[Page::Project];
  if (row != project::SelectProject && row != project::SelectExposure) return;
  const auto& old = page1.code(row);
  if (old.empty() || old == code) return;
  if (row == project::SelectProject) {
    // Written and forgotten before the next project's name is in the row.
    leaveOpenProject(session);
    session.open.projectChanged = true;
    resetOpenPages(session);
    hideTabs(session, Page::Site, Page::ExternalBackup);
    hideTab(session, Page::Compilations);
    hideTab(session, Page::Drawing);
    hideTab(session, Page::Probing);
  } else {
    leaveOpenExposure(session);
    session.open.exposureChanged = true;
    resetOpenPages(session);
  }
}

// The order matters. The project file is written before an exposure is chosen, because starting a
// new exposure sets pendingSave to None. Choosing the new-project entry opens nothing.
void projectAfterWrite(EntrySession& session, int row) {
  auto& page1 = session.pages[Page::Project];
  applyOtherChoice(page1, row);
  if (row == project::SelectProject && hasCode(page1, row) &&
      page1.code(row) != kNewProjectEntry) {
    session.open.projectName = page1.code(row);
    if (session.effects.seams.openProject) session.effects.seams.openProject(session);
  }
  if (row == project::SurveyingOffice) handOnSurveyingOffice(session);
  if (hasCode(page1, project::SelectExposure) &&
      session.state.pendingSave == PendingSave::Project)
    writeProject(session);
  if (row == project::SelectExposure && hasCode(page1, row)) chooseExposure(session);
}

}  // namespace velda::commit_effects
