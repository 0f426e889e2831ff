// Pages 9 to 11, "Verfüllung", "Ausbau-Sicherung" and "Wasserproben Ausbau".
#include <string>
#include <string_view>

#include "dictionary/field_rows.h"
#include "entry/entry_session.h"
#include "entry/field_states_rules.h"
#include "store/installation_store.h"
#include "store/store_cell.h"

namespace velda::field_states {
namespace {

// A point kind code: shaftHeight uses the first installation whose second point kind has this
// code.
constexpr std::string_view kShaftCover = "5";
// Only the length of this prefix is used, to cut it off a rest water level label and leave the
// point name; for example "RWSP ab ROK" leaves "ROK".
constexpr std::string_view kRestWaterPrefix = "RWSP ab ";

// The ground level minus the shaft cover's height of the first installation
// measured at a shaft cover: the shaft's height above ground.
std::string shaftHeight(const EntrySession& session) {
  const RecordStore& installations = session.stores.installations;
  // Each store column is one installation, and the first match wins; later installations with the
  // same point kind are not looked at.
  for (int column = 0; column < installations.columnCount(); ++column) {
    if (splitStoreCell(installations.cell(column, row::installation::Point2Kind)).code !=
        kShaftCover)
      continue;
    // The ground level is read from the site page's display text, not its code. For example,
    // ground 120.50 and point 2 at 119.75 give "0.75".
    const double ground =
        leadingNumber(session.pages[Page::Site].text(row::site::GroundLevelAdriatic));
    return formatTwoDecimals(
        ground - numberInCell(installations.cell(column, row::installation::Point2Adriatic)));
  }
  // Without any installation of that point kind, the height row is still filled, with "0.00".
  return "0.00";
}

// The name of the first measuring point of the named installation ("ROK",
// "GOK", ...); empty when the installation or its point is unknown.
std::string firstMeasuringPoint(const EntrySession& session, const std::string& installation) {
  const RecordStore& installations = session.stores.installations;
  for (int column = 0; column < installations.columnCount(); ++column) {
    // The designation code must equal the code chosen on the water sample page exactly.
    if (splitStoreCell(installations.cell(column, row::installation::Designation)).code !=
        installation)
      continue;
    const auto kind =
        splitStoreCell(installations.cell(column, row::installation::Point1Kind)).code;
    // The rest water level labels name the same points after "RWSP ab ".
    if (auto label = restWaterLevelLabel(kind))
      return std::string(label->substr(kRestWaterPrefix.size()));
    // The first installation with the designation ends the search even when its point kind has no
    // label; later columns are not tried.
    return {};
  }
  return {};
}

}  // namespace

void applyBackfillStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Backfill];
  // Material and details open only when both depths have a code; otherwise they are hidden but
  // keep their values.
  if (hasValue(page, row::backfill::DepthTo) && hasValue(page, row::backfill::DepthFrom)) {
    page.setType(row::backfill::Material, "L");
    page.setType(row::backfill::Details, "C");
  } else {
    hideRows(page, {row::backfill::Material, row::backfill::Details});
  }
}

void applySecurityStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Security];
  // A height that is already entered is kept, and only an empty one is taken from the
  // installations.
  if (hasValue(page, row::security::ShaftDiameter)) {
    setTypes(page, "N", {row::security::ShaftHeight, row::security::ShaftDepth});
    if (!hasValue(page, row::security::ShaftHeight)) {
      const std::string height = shaftHeight(session);
      setValue(page, row::security::ShaftHeight, height, height);
    }
  } else {
    // Without a shaft diameter, rows 3 and 4 are hidden and their values emptied.
    hideRows(page, {3, 4});
    clearValueRange(page, 3, 4);
  }

  // The cover: its width and load; "Bauhöhe [mm]" is never asked.
  if (hasValue(page, row::security::CoverDiameter)) {
    setTypes(page, "N", {row::security::CoverWidth, row::security::CoverLoad});
    hideRows(page, {row::security::CoverHeight});
  } else {
    // Without a cover diameter, the rows from width to load are hidden, but only the load value is
    // emptied.
    hideRowRange(page, row::security::CoverWidth, row::security::CoverLoad);
    clearValue(page, row::security::CoverLoad);
  }
}

void applyWaterSampleStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::WaterSample];
  // The lab's "other" choice becomes a text row only while the lab row is the selected one.
  const int selected = session.state.selectedRow[Page::WaterSample];
  const int installation = row::water_sample::Installation;
  const int depth = row::water_sample::DepthFrom;

  if (hasValue(page, installation)) {
    page.setType(depth, "N");
    // For example, a point "ROK" labels the depth row "Teufe ab ROK". For an unknown installation
    // or point, the label keeps what it had.
    const std::string point = firstMeasuringPoint(session, page.code(installation));
    if (!point.empty()) page.setCell(depth, Col::Label, "Teufe ab " + point);
  } else {
    // Hiding the depth row leaves its code in place, and the rows below depend on that code, not
    // on the row's type.
    page.setType(depth, "");
  }

  if (hasValue(page, depth)) {
    setTypes(page, "L",
             {row::water_sample::Method, row::water_sample::Purpose, row::water_sample::Lab});
    page.setType(row::water_sample::Date, "T");
    // Result and designation open only in bgk mode.
    if (session.state.bgkMode)
      setTypes(page, "C", {row::water_sample::Result, row::water_sample::Designation});
  } else {
    // Rows 3 to 8 are hidden but keep their values.
    hideRowRange(page, 3, 8);
  }

  if (hasValue(page, depth)) {
    const int lab = row::water_sample::Lab;
    // The project's chemistry lab only fills an empty lab row; a lab already chosen on this page
    // is kept.
    fillIfEmpty(session.pages[Page::Project], row::project::ChemistryLab, page, lab);
    applyOtherChoice(page, lab, selected == lab, "18", "100");
  }
}

}  // namespace velda::field_states
