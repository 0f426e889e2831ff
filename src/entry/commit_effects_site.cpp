// The site page, "Bohrstelle": a new exposure's name, the address building
// block, the ground level in both datums and the site file.
#include "dictionary/field_rows.h"
#include "entry/commit_effects_files.h"
#include "entry/commit_effects_pages.h"
#include "entry/commit_effects_rows.h"
#include "store/project_file.h"
#include "store/project_folder_lists.h"

namespace velda::commit_effects {
namespace {

namespace site = row::site;

// The first exposure of a site takes the project's surveying office and
// counts itself into the project.
void startSite(EntrySession& session) {
  // Both surveyor rows take the project's surveying office. The exposure count is read as a
  // number, raised by one, and written back as text. The method rows are set to "1"/"Vermessung"
  // only when the office gave the position surveyor a code.
  auto& page1 = session.pages[Page::Project];
  auto& page2 = session.pages[Page::Site];
  for (int row : {site::PositionSurveyor, site::HeightSurveyor})
    setValue(page2, row, page1.code(row::project::SurveyingOffice),
             page1.text(row::project::SurveyingOffice));
  const int counter = static_cast<int>(numberIn(page1, row::project::ExposureCount)) + 1;
  session.open.exposureCounter = counter;
  setValue(page1, row::project::ExposureCount, std::to_string(counter));
  if (hasCode(page2, site::PositionSurveyor))
    for (int row : {site::PositionMethod, site::HeightMethod})
      setValue(page2, row, "1", "Vermessung");
}

// An address building block arrives as "postcode|place|street".
void spreadAddress(EntrySession& session) {
  // "12345|Town|Street 1" splits into three rows. A value with fewer bars leaves the later parts
  // empty: "A|B" gives a street of "". The third part keeps the rest, so "a|b|c|d" gives a street
  // of "c|d". Clearing the flags keeps a later street entry from being split again.
  auto& page2 = session.pages[Page::Site];
  const std::string value = page2.code(site::Street);
  std::string parts[3];
  std::size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const auto bar = i < 2 ? value.find('|', start) : std::string::npos;
    parts[i] = value.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    if (bar == std::string::npos) {
      start = value.size();
    } else {
      start = bar + 1;
    }
  }
  setValue(page2, site::Postcode, parts[0]);
  setValue(page2, site::Town, parts[1]);
  setValue(page2, site::Street, parts[2]);
  session.memory.addressBlockChosen = false;
  session.menu.addressBlocksEnabled = false;
}

// Runs on every commit to the site page. An empty exposure name hides the exposure to external
// backup tabs. A name shows the exposure tab and makes the inclination row a "." row, with "0"
// when it is empty.
void followExposureName(EntrySession& session) {
  auto& page2 = session.pages[Page::Site];
  if (!hasCode(page2, site::ExposureName)) {
    hideTabs(session, Page::Exposure, Page::ExternalBackup);
    return;
  }
  showTab(session, Page::Exposure);
  session.open.exposureName = page2.code(site::ExposureName);
  page2.setType(site::Inclination, ".");
  if (!hasCode(page2, site::Inclination)) setValue(page2, site::Inclination, "0");
}

// Tarner is Adriatic minus kAdriaticOffset, and Adriatic is Tarner plus it. The twin row is
// rounded to two decimals, while memory.groundLevelTn keeps the unrounded Tarner value whichever
// row was typed.
void deriveGroundLevel(EntrySession& session, int row) {
  auto& page2 = session.pages[Page::Site];
  const int other =
      row == site::GroundLevelAdriatic ? site::GroundLevelTarner : site::GroundLevelAdriatic;
  // An emptied height empties its twin rather than giving it -156.68.
  if (!hasCode(page2, row)) {
    clearRow(page2, other);
    return;
  }
  const double value = numberIn(page2, row);
  if (row == site::GroundLevelAdriatic) {
    setValue(page2, site::GroundLevelTarner, twoDecimals(value - kAdriaticOffset));
    session.memory.groundLevelTn = value - kAdriaticOffset;
  } else if (row == site::GroundLevelTarner) {
    setValue(page2, site::GroundLevelAdriatic, twoDecimals(value + kAdriaticOffset));
    session.memory.groundLevelTn = value;
  }
}

}  // namespace

// Runs before the write, so the row still holds the old name. An empty old name means the site's
// first exposure is being named.
void siteBeforeWrite(EntrySession& session, int row) {
  if (row != site::ExposureName) return;
  const auto& page2 = session.pages[Page::Site];
  session.effects.previousExposureName = page2.code(site::ExposureName);
  if (page2.code(site::ExposureName).empty()) startSite(session);
}

// An address is split only when it came from a building block. The site file is written on every
// commit unless the project page still shows the new-exposure entry.
void siteAfterWrite(EntrySession& session, int row) {
  if (row == site::Street && session.memory.addressBlockChosen) spreadAddress(session);
  followExposureName(session);
  if (row == site::GroundLevelAdriatic || row == site::GroundLevelTarner)
    deriveGroundLevel(session, row);
  if (session.pages[Page::Project].code(row::project::SelectExposure) != kNewExposureEntry)
    writeSite(session);
}

}  // namespace velda::commit_effects
