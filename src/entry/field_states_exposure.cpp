// The exposure page, "Aufschluss": the depth sections open one after the other,
// and the diameter rows follow the exposure type of their section.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "dictionary/field_rows.h"
#include "entry/entry_session.h"
#include "entry/field_states_rules.h"
#include "store/store_cell.h"

namespace velda::field_states {
namespace {

namespace ex = row::exposure;
// Exposure types with a core (or pit or slot width) diameter and the labels
// of the two diameter rows they use.
struct DiameterLabels {
  std::string_view exposureType;
  std::string_view core;
  std::string_view borehole;
};
// clang-format off
constexpr std::array<DiameterLabels, 9> kDiameterLabels = {{
  {"1",  "Schachtbreite [mm]", "Schachtlänge [mm]"},
  {"24", "Schachtbreite [mm]", "Schachtlänge [mm]"},
  {"13", "Schlitzbreite [mm]", "Schlitzlänge [mm]"},
  {"3",  "Kerndurchm. [mm]",   "Bohrlochdurchm. [mm]"},
  {"4",  "Kerndurchm. [mm]",   "Bohrlochdurchm. [mm]"},
  {"5",  "Kerndurchm. [mm]",   "Bohrlochdurchm. [mm]"},
  {"6",  "Kerndurchm. [mm]",   "Bohrlochdurchm. [mm]"},
  {"19", "Kerndurchm. [mm]",   "Bohrlochdurchm. [mm]"},
  {"23", "Kerndurchm. [mm]",   "Bohrlochdurchm. [mm]"},
}};
// clang-format on
constexpr std::string_view kCoreLabel = "Kerndurchm. [mm]";
constexpr std::string_view kBoreholeLabel = "Bohrlochdurchm. [mm]";

const DiameterLabels* diameterLabels(std::string_view exposureType) {
  for (const auto& labels : kDiameterLabels)
    if (labels.exposureType == exposureType) return &labels;
  return nullptr;
}

void applyDiameterRules(EntrySession& session, PageGrid& page, int section) {
  const int core = ex::inSection(section, ex::CoreDiameter);
  const int borehole = ex::inSection(section, ex::BoreholeDiameter);
  const DiameterLabels* labels = diameterLabels(page.code(ex::inSection(section, ex::Kind)));
  page.setType(borehole, "N");
  if (!labels) {
    page.setType(core, "");
    // A section whose type was a pit before must not keep the pit's labels.
    page.setCell(core, Col::Label, std::string(kCoreLabel));
    page.setCell(borehole, Col::Label, std::string(kBoreholeLabel));
    return;
  }
  page.setType(core, session.state.bgkMode ? "" : "N");
  page.setCell(core, Col::Label, std::string(labels->core));
  page.setCell(borehole, Col::Label, std::string(labels->borehole));
}

void applySection(EntrySession& session, PageGrid& page, int section) {
  const int to = ex::inSection(section, ex::DepthTo);
  const int type = ex::inSection(section, ex::Kind);
  const int core = ex::inSection(section, ex::CoreDiameter);
  const int borehole = ex::inSection(section, ex::BoreholeDiameter);

  if (hasValue(page, to)) {
    page.setType(type, "L");
    copyValue(page, to, session.pages[Page::Site], row::site::ExposureEndDepth);
    session.state.deepestExposureDepth =
        std::max(session.state.deepestExposureDepth, leadingNumber(page.code(to)));
    // A dynamic probing records blow counts instead of layers.
    const bool probing = session.memory.dynamicProbing;
    session.window.tabVisible[Page::Layer] = !probing;
    session.window.tabVisible[Page::Probing] = probing;
  } else {
    page.setType(type, "");
    clearValue(page, type);
  }

  if (hasValue(page, type)) {
    applyDiameterRules(session, page, section);
  } else {
    page.setType(core, "");
    page.setType(borehole, "");
    clearValue(page, core);
    clearValue(page, borehole);
  }

  if (hasValue(page, core)) page.setType(borehole, "N");

  if (section == ex::Sections) return;
  const int nextFrom = ex::inSection(section + 1, ex::DepthFrom);
  const int nextTo = ex::inSection(section + 1, ex::DepthTo);
  if (hasValue(page, borehole)) {
    // A new section opens; its upper depth is the one above's lower depth.
    page.setType(nextFrom, ".");
    page.setType(nextTo, "N");
  } else {
    page.setType(nextFrom, "");
    page.setType(nextTo, "");
  }
}

}  // namespace

void applyExposureStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Exposure];
  for (int section = 1; section <= ex::Sections; ++section) applySection(session, page, section);
}

}  // namespace velda::field_states
