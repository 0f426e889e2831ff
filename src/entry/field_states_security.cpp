// "Ausbau-Sicherung": the shaft opens with its diameter and takes its
// height from the installations; the cover opens with its size.
#include <string>
#include <string_view>

#include "dictionary/field_rows.h"
#include "entry/entry_session.h"
#include "entry/field_states_rules.h"
#include "store/store_cell.h"

namespace velda::field_states {
namespace {

constexpr std::string_view kShaftCover = "5";

// The ground level minus the shaft cover's height of the first installation
// measured at a shaft cover: the shaft's height above ground.
std::string shaftHeight(const EntrySession& session) {
  const RecordStore& installations = session.stores.installations;
  for (int column = 0; column < installations.columnCount(); ++column) {
    if (splitStoreCell(installations.cell(column, row::installation::Point2Kind)).code !=
        kShaftCover)
      continue;
    const double ground =
        leadingNumber(session.pages[Page::Site].text(row::site::GroundLevelAdriatic));
    return formatTwoDecimals(
        ground - numberInCell(installations.cell(column, row::installation::Point2Adriatic)));
  }
  return "0.00";
}

}  // namespace

void applySecurityStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Security];
  if (hasValue(page, row::security::ShaftDiameter)) {
    setTypes(page, "N", {row::security::ShaftHeight, row::security::ShaftDepth});
    if (!hasValue(page, row::security::ShaftHeight)) {
      const std::string height = shaftHeight(session);
      setValue(page, row::security::ShaftHeight, height, height);
    }
  } else {
    hideRows(page, {row::security::ShaftHeight, row::security::ShaftDepth});
    clearValueRange(page, row::security::ShaftHeight, row::security::ShaftDepth);
  }

  // The cover: its width and load; "Bauhöhe [mm]" is never asked.
  if (hasValue(page, row::security::CoverDiameter)) {
    setTypes(page, "N", {row::security::CoverWidth, row::security::CoverLoad});
    hideRows(page, {row::security::CoverHeight});
  } else {
    hideRowRange(page, row::security::CoverWidth, row::security::CoverLoad);
    clearValue(page, row::security::CoverLoad);
  }
}

}  // namespace velda::field_states
