// "Wasserproben Ausbau": a water sample names its installation, then its
// depth below the installation's first measuring point opens the rest.
#include <string>
#include <string_view>

#include "dictionary/field_rows.h"
#include "entry/entry_session.h"
#include "entry/field_states_rules.h"
#include "store/installation_store.h"
#include "store/store_cell.h"

namespace velda::field_states {
namespace {

constexpr std::string_view kRestWaterPrefix = "RWSP ab ";

// The name of the first measuring point of the named installation ("ROK",
// "GOK", ...); empty when the installation or its point is unknown.
std::string firstMeasuringPoint(const EntrySession& session, const std::string& installation) {
  const RecordStore& installations = session.stores.installations;
  for (int column = 0; column < installations.columnCount(); ++column) {
    if (splitStoreCell(installations.cell(column, row::installation::Designation)).code !=
        installation)
      continue;
    const auto kind =
        splitStoreCell(installations.cell(column, row::installation::Point1Kind)).code;
    // The rest water level labels name the same points after "RWSP ab ".
    if (auto label = restWaterLevelLabel(kind))
      return std::string(label->substr(kRestWaterPrefix.size()));
    return {};
  }
  return {};
}

}  // namespace

void applyWaterSampleStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::WaterSample];
  const int selected = session.state.selectedRow[Page::WaterSample];
  const int installation = row::water_sample::Installation;
  const int depth = row::water_sample::DepthFrom;

  if (hasValue(page, installation)) {
    page.setType(depth, "N");
    const std::string point = firstMeasuringPoint(session, page.code(installation));
    if (!point.empty()) page.setCell(depth, Col::Label, "Teufe ab " + point);
  } else {
    page.setType(depth, "");
  }

  if (hasValue(page, depth)) {
    setTypes(page, "L",
             {row::water_sample::Method, row::water_sample::Purpose, row::water_sample::Lab});
    page.setType(row::water_sample::Date, "T");
    if (session.state.bgkMode)
      setTypes(page, "C", {row::water_sample::Result, row::water_sample::Designation});
  } else {
    hideRowRange(page, row::water_sample::Method, row::water_sample::Designation);
  }

  if (hasValue(page, depth)) {
    const int lab = row::water_sample::Lab;
    fillIfEmpty(session.pages[Page::Project], row::project::ChemistryLab, page, lab);
    applyOtherChoice(page, lab, selected == lab, "18", "100");
  }
}

}  // namespace velda::field_states
