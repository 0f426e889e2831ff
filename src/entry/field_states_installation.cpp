// The installation page, "Ausbau-Detail": an installation opens with its name;
// its pipe top opens the rest and the security tab, its use and bottom the pipe
// tab.
#include <string>

#include "dictionary/field_rows.h"
#include "entry/entry_session.h"
#include "entry/field_states_rules.h"
#include "store/installation_store.h"

namespace velda::field_states {
namespace {

namespace in = row::installation;

// A surveyor row and the method row above it.
struct SurveyRows {
  int method;
  int surveyor;
};
// Position and height surveys follow the same rule: while both rows of a pair are empty, the
// project's surveying office and method "1" are filled in.
constexpr SurveyRows kSurveys[] = {{in::PositionMethod, in::PositionSurveyor},
                                   {in::HeightMethod, in::HeightSurveyor}};

void showTab(EntrySession& session, Page page, bool shown) {
  session.window.tabVisible[page] = shown;
}

}  // namespace

void applyInstallationStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Installation];
  const PageGrid& site = session.pages[Page::Site];
  const PageGrid& project = session.pages[Page::Project];
  const int selected = session.state.selectedRow[Page::Installation];
  const bool named = hasValue(page, in::Designation);

  if (named) {
    for (Page tab : {Page::Installation, Page::Backfill, Page::Security})
      showTab(session, tab, true);
    setTypes(page, "L", {3, 6, 7, 8, 12, 13, 17});
    setTypes(page, "N", {4, 10, 11, 15, 16, 18, 19});
    setTypes(page, "D", {9, 14});
    // An empty easting marks a new installation; the four site values are copied only then, so
    // they are not copied again once an easting exists.
    if (!hasValue(page, in::Easting)) {
      // A new installation starts at the site's position and ground level.
      copyValue(site, row::site::Easting, page, in::Easting);
      copyValue(site, row::site::Northing, page, in::Northing);
      copyValue(site, row::site::GroundLevelAdriatic, page, in::Point1Adriatic);
      copyValue(site, row::site::GroundLevelTarner, page, in::Point1Tarner);
    }
  } else {
    // Rows 1, 2, 5, 27 and 28 are not hidden here and keep their earlier types.
    hideRows(page, {3, 4});
    hideRowRange(page, 6, 26);
    hideRowRange(page, 29, 31);
  }

  // When restWaterLevelLabel gives no label, the rest water level row keeps its current label.
  if (auto label = restWaterLevelLabel(page.code(in::Point1Kind)))
    page.setCell(in::RestWaterLevel, Col::Label, std::string(*label));

  for (const auto& [method, surveyor] : kSurveys) {
    if (!hasValue(page, surveyor) && !hasValue(page, method)) {
      copyValue(project, row::project::SurveyingOffice, page, surveyor);
      setValue(page, method, "1", "Vermessung");
    }
    applyOtherChoice(page, surveyor, selected == surveyor, "9", "100");
  }

  // A Tarner height just copied from the site above already counts here, so a new installation
  // opens its second point at once.
  if (named && hasValue(page, in::Point1Tarner)) {
    page.setType(in::Point2Kind, "L");
    setTypeRange(page, "N", 18, 22);
  }

  // For an unnamed page the pipe top is not looked at, and its rows stay as they were hidden
  // above.
  if (named) {
    if (hasValue(page, in::PipeTop)) {
      setTypes(page, "N", {21, 22, 25, 26, 31});
      setTypes(page, "L", {23, 24, 29});
      page.setType(in::RestWaterLevelAt, "T");
      page.setType(in::TestDuration, "H");
      showTab(session, Page::Security, true);
    } else {
      hideRowRange(page, 21, 27);
      hideRowRange(page, 29, 31);
    }
  }

  // With no use, the pipe tab's visibility is left as it was; with a use, it follows whether a
  // pipe bottom is filled.
  if (hasValue(page, in::Use)) showTab(session, Page::Pipe, hasValue(page, in::PipeBottom));
}

}  // namespace velda::field_states
