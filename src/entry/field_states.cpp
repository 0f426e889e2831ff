#include "entry/field_states.h"

#include <array>

#include "entry/entry_session.h"
#include "entry/field_states_rules.h"

namespace velda {

void applyFieldStates(EntrySession& session, Page page) {
  using Rules = void (*)(EntrySession&);
  // clang-format off
  static constexpr PerPage<Rules, 12> kRulesByPage = {{
      nullptr,
      field_states::applyProjectStates,       // 1 "Projekt"
      field_states::applySiteStates,          // 2 "Bohrstelle"
      field_states::applyExposureStates,      // 3 "Aufschluss"
      field_states::applyLayerStates,         // 4 "Schichten"
      field_states::applyGroundwaterStates,   // 5 "Grundwasser"
      field_states::applySampleStates,        // 6 "Boden/Wasserproben Aufschluss"
      field_states::applyInstallationStates,  // 7 "Ausbau-Detail"
      field_states::applyPipeStates,          // 8 "Pegel/Brunnen"
      field_states::applyBackfillStates,      // 9 "Verfüllung"
      field_states::applySecurityStates,      // 10 "Ausbau-Sicherung"
      field_states::applyWaterSampleStates,   // 11 "Wasserproben Ausbau"
  }};
  // clang-format on
  if (!kRulesByPage.has(page)) return;
  if (Rules rules = kRulesByPage[page]) rules(session);
  // Row heights follow the type letters (PageGrid::rowHeight): a row without
  // type is 0 high, every other row 24, so nothing is left to do here.
}

}  // namespace velda
