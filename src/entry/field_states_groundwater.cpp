// The groundwater page, "Grundwasser": each observation opens the next one.
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/field_rows.h"
#include "entry/entry_session.h"
#include "entry/field_states_rules.h"
#include "store/record_store_transfer.h"

namespace velda::field_states {
namespace {

constexpr std::string_view kSurfaceWater = "10";
constexpr const char* kSurfaceWaterMessage =
    "Bei Oberflächengewässer muss \"GW angtroffen\" negativ sein!";

// Kinds of groundwater without rise, fall or rest water level.
bool withoutLevels(std::string_view kind) { return kind == "10" || kind == "11" || kind == "15"; }

// The rise or fall and the rest water level in the installation: each value
// opens the next row; a missing value closes the rows after it.
struct LevelStep {
  int row;
  int opens;  // 0: none
  std::string_view type;
  std::vector<int> hidesWith;
  std::vector<int> hidesWithout;
};
// clang-format off
const std::vector<LevelStep> kLevelChain = {
  // row  opens  type  with value  without value
  {4,     5,     "T",  {},         {5, 7, 8}},
  {5,     6,     "N",  {},         {7, 8}},
  {6,     7,     "T",  {},         {7, 8}},
  {7,     0,     "",   {8},        {8}},
};
// clang-format on

}  // namespace

void applyGroundwaterStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Groundwater];
  const int found = row::groundwater::EncounteredDepth;
  const int kind = row::groundwater::Kind;

  if (hasValue(page, found)) {
    page.setType(kind, "L");
  } else {
    hideRowRange(page, 2, 8);
  }

  if (hasValue(page, kind)) {
    page.setType(row::groundwater::EncounteredAt, "T");
    if (page.code(kind) == kSurfaceWater && !page.code(found).starts_with("-")) {
      // Surface water lies above ground: its depth must be negative.
      session.dialogs.showMessage(MessageIcon::Error, kSurfaceWaterMessage);
      clearValue(page, kind);
      hideRowRange(page, 3, 8);
      // The commit has already stored the record; the store must not keep
      // the refused kind, or the next write of the file would bring it back.
      storeRecord(StoreKind::Groundwater, session.stores, session.pages);
      return;
    }
  } else {
    hideRowRange(page, 3, 8);
  }

  if (hasValue(page, row::groundwater::EncounteredAt)) {
    if (withoutLevels(page.code(kind))) {
      hideRows(page, {4, 5, 7, 8});
    } else {
      setTypes(page, "N", {4, 6});
    }
  } else {
    hideRows(page, {4, 5, 7, 8});
  }

  for (const auto& step : kLevelChain) {
    if (hasValue(page, step.row)) {
      if (step.opens) page.setType(step.opens, std::string(step.type));
      for (int row : step.hidesWith) hideRows(page, {row});
    } else {
      for (int row : step.hidesWithout) hideRows(page, {row});
    }
  }

  // "Sandauftrieb" is never asked.
  hideRows(page, {row::groundwater::SandRise});
}

}  // namespace velda::field_states
