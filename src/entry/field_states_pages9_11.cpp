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

constexpr int kSecondPointKindRow = 17;    // installation "2.Messpunkt Art"
constexpr int kSecondPointHeightRow = 18;  // installation "2.Höhe [müA]"
constexpr std::string_view kShaftCover = "5";
constexpr std::string_view kRestWaterPrefix = "RWSP ab ";

// The ground level minus the shaft cover's height of the first installation
// measured at a shaft cover: the shaft's height above ground.
std::string shaftHeight(const EntrySession& session) {
  const RecordStore& installations = session.stores.installations;
  for (int column = 0; column < installations.columnCount(); ++column) {
    if (splitStoreCell(installations.cell(column, kSecondPointKindRow)).code != kShaftCover)
      continue;
    const double ground = leadingNumber(session.pages[Page::Site].text(row::site::GokMueA));
    return formatTwoDecimals(ground -
                             numberInCell(installations.cell(column, kSecondPointHeightRow)));
  }
  return "0.00";
}

// The name of the first measuring point of the named installation ("ROK",
// "GOK", ...); empty when the installation or its point is unknown.
std::string firstMeasuringPoint(const EntrySession& session, const std::string& installation) {
  const RecordStore& installations = session.stores.installations;
  for (int column = 0; column < installations.columnCount(); ++column) {
    if (splitStoreCell(installations.cell(column, kInstallationNameRow)).code != installation)
      continue;
    const auto kind = splitStoreCell(installations.cell(column, kMeasuringPointKindRow)).code;
    // The rest water level labels name the same points after "RWSP ab ".
    if (auto label = restWaterLevelLabel(kind))
      return std::string(label->substr(kRestWaterPrefix.size()));
    return {};
  }
  return {};
}

}  // namespace

void applyBackfillStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Backfill];
  if (hasValue(page, row::backfill::TeufeBis) && hasValue(page, row::backfill::TeufeVon)) {
    page.setType(row::backfill::Material, "L");
    page.setType(4, "C");
  } else {
    hideRows(page, {row::backfill::Material, 4});
  }
}

void applySecurityStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Security];
  if (hasValue(page, row::security::SchachtDurchmesser)) {
    setTypes(page, "N", {3, 4});
    if (!hasValue(page, 3)) {
      const std::string height = shaftHeight(session);
      setValue(page, 3, height, height);
    }
  } else {
    hideRows(page, {3, 4});
    clearValueRange(page, 3, 4);
  }

  // The cover: its width and load; "Bauhöhe [mm]" is never asked.
  if (hasValue(page, 6)) {
    setTypes(page, "N", {7, 9});
    hideRows(page, {8});
  } else {
    hideRowRange(page, 7, 9);
    clearValue(page, 9);
  }
}

void applyWaterSampleStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::WaterSample];
  const int selected = session.state.selectedRow[Page::WaterSample];
  const int installation = row::water_sample::Ausbau;
  const int depth = row::water_sample::TeufeVon;

  if (hasValue(page, installation)) {
    page.setType(depth, "N");
    const std::string point = firstMeasuringPoint(session, page.code(installation));
    if (!point.empty()) page.setCell(depth, Col::Label, "Teufe ab " + point);
  } else {
    page.setType(depth, "");
  }

  if (hasValue(page, depth)) {
    setTypes(page, "L", {3, 5, 6});
    page.setType(4, "T");
    if (session.state.bgkMode) setTypes(page, "C", {7, 8});
  } else {
    hideRowRange(page, 3, 8);
  }

  if (hasValue(page, depth)) {
    fillIfEmpty(session.pages[Page::Project], 11, page, 6);
    applyOtherChoice(page, 6, selected == 6, "18", "100");
  }
}

}  // namespace velda::field_states
