// The site page, "Bohrstelle": the site rows open once the exposure has a name.
#include <string>

#include "dictionary/field_rows.h"
#include "entry/entry_session.h"
#include "entry/field_states_rules.h"

namespace velda::field_states {
namespace {

// "Vermesser (X,Y)" and "Vermesser (GOK)".
constexpr int kSurveyorRows[] = {row::site::PositionSurveyor, row::site::HeightSurveyor};

// Eight digits before the point on either side of zero.
constexpr const char* kAnyCoordinate = "-99999999.99/99999999.99";

}  // namespace

void applySiteStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Site];
  PageGrid& project = session.pages[Page::Project];
  const int selected = session.state.selectedRow[Page::Site];
  const int name = row::site::ExposureName;

  if (hasValue(page, name)) {
    copyValue(page, name, project, row::project::SelectExposure);
    page.setType(row::site::BgkNumber, session.state.bgkMode ? "." : "");
    setTypes(page, "N", {3, 6, 7, 11, 12, 18});
    setTypes(page, "C", {4, 5, 30});
    setTypes(page, "L", {8, 9, 13, 14, 16, 17, 19, 22});
    setTypes(page, "D", {10, 15, 20, 21, 23});
    setTypeRange(page, ".", 24, 28);
    // The driller and geologist lists come from bohrmeister.dat, where the
    // "other" entry is known by its text.
    for (int row : {row::site::DrillMaster, row::site::Geologist})
      applyOtherChoice(page, row, selected == row, "49", "50", OtherMarker::Text);
  } else {
    hideRowRange(page, 3, 28);
  }

  if (hasValue(page, row::site::Postcode)) {
    // Gauss-Krueger ranges are checked only for the program's home region,
    // the four-digit postcodes starting with "1"; elsewhere a coordinate of
    // any metric system passes (German Gauss-Krueger, UTM with or without
    // its zone, full northings), up to eight digits before the point.
    const std::string& postcode = page.code(row::site::Postcode);
    const bool homeRegion = postcode.size() == 4 && postcode.front() == '1' && !session.state.bgkMode;
    page.setCell(row::site::Easting, Col::Range, homeRegion ? "-25000/25000" : kAnyCoordinate);
    page.setCell(row::site::Northing, Col::Range, homeRegion ? "320000/365000" : kAnyCoordinate);
  }

  for (int row : kSurveyorRows) {
    fillIfEmpty(project, row::project::SurveyingOffice, page, row);
    applyOtherChoice(page, row, selected == row, "9", "100");
  }
}

}  // namespace velda::field_states
