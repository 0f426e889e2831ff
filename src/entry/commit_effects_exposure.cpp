// The exposure page, "Aufschluss": depth sections follow each other, the
// exposure type of a dynamic probing fixes its probe, and diameters may only
// get smaller from section to section.
#include <array>
#include <string_view>

#include "entry/commit_effects_files.h"
#include "entry/commit_effects_pages.h"
#include "entry/commit_effects_rows.h"

namespace velda::commit_effects {
namespace {

namespace exposure = row::exposure;

// The dynamic probings among the exposure types and the probe each stands for.
struct ProbeType {
  std::string_view type;
  std::string_view boreholeDiameter;  // mm
  double pointArea;                   // cm²
  double dropHeight;                  // cm
  double hammerMass;                  // kg
};
// clang-format off
inline constexpr std::array<ProbeType, 7> kProbeTypes{{
  // type  diameter  point area  drop height  hammer mass
  {"51",   "25",      5,         50,          10},
  {"52",   "36",     10,         50,          10},
  {"53",   "36",     10,         50,          20},
  {"54",   "36",     10,         50,          50},
  {"55",   "44",     15,         50,          50},
  {"56",   "44",     15,         50,         200},
  {"57",   "44",     20,         50,         200},
}};
// clang-format on

inline constexpr const char* kDiameterMustShrink = "Durchmesser muss kleiner werden!";
inline constexpr const char* kBoreholeBelowCore =
    "Bohrlochdurchm. (Schacht-Schlitzlänge) muss größer als Kerndurchm. "
    "(Schacht-Schlitzbreite) sein!";
inline constexpr const char* kCoreCopiedType = "1";

int fieldOf(int row) { return (row - 1) % exposure::RowsPerSection + 1; }
int sectionOf(int row) { return (row - 1) / exposure::RowsPerSection + 1; }

void chooseExposureType(EntrySession& session, int row) {
  auto& page3 = session.pages[Page::Exposure];
  clearRow(page3, row + 1);
  clearRow(page3, row + 2);
  for (const auto& probe : kProbeTypes) {
    if (page3.code(row) != probe.type) continue;
    setValue(page3, row + 2, std::string(probe.boreholeDiameter));
    session.memory.probePointArea = probe.pointArea;
    session.memory.probeDropHeight = probe.dropHeight;
    session.memory.probeHammerMass = probe.hammerMass;
    session.memory.dynamicProbing = true;
  }
}

// A diameter may not exceed the borehole diameter of the section above; an
// empty one above sets no limit.
bool exceedsSectionAbove(const PageGrid& page3, int row, int rowAbove) {
  if (sectionOf(row) < 2 || !hasCode(page3, rowAbove)) return false;
  return numberIn(page3, row) > numberIn(page3, rowAbove);
}

void refuse(EntrySession& session, int row, const char* message) {
  session.dialogs.showMessage(MessageIcon::Error, message);
  clearRow(session.pages[Page::Exposure], row);
}

void enterCoreDiameter(EntrySession& session, int row) {
  auto& page3 = session.pages[Page::Exposure];
  if (!hasCode(page3, row)) return;
  // The refusal comes first, so a refused core diameter is not copied on.
  if (exceedsSectionAbove(page3, row, row - exposure::RowsPerSection + 1)) {
    refuse(session, row, kDiameterMustShrink);
    return;
  }
  if (page3.code(row - 1) == kCoreCopiedType)
    setValue(page3, row + 1, page3.code(row), page3.text(row));
}

void enterBoreholeDiameter(EntrySession& session, int row) {
  auto& page3 = session.pages[Page::Exposure];
  if (hasCode(page3, row)) {
    if (exceedsSectionAbove(page3, row, row - exposure::RowsPerSection))
      refuse(session, row, kDiameterMustShrink);
    else if (hasCode(page3, row - 1) && numberIn(page3, row - 1) > numberIn(page3, row))
      refuse(session, row, kBoreholeBelowCore);
  }
  // The layers need the first section's borehole diameter as it stands now.
  if (hasCode(page3, exposure::inSection(1, exposure::BoreholeDiameter)))
    showTab(session, Page::Layer);
  else
    hideTabs(session, Page::Layer, Page::ExternalBackup);
}

}  // namespace

void exposureAfterWrite(EntrySession& session, int row) {
  auto& page3 = session.pages[Page::Exposure];
  switch (fieldOf(row)) {
    case exposure::DepthTo:
      if (sectionOf(row) < exposure::Sections)
        setValue(page3, row + exposure::RowsPerSection - 1, page3.code(row), page3.text(row));
      break;
    case exposure::Kind: chooseExposureType(session, row); break;
    case exposure::CoreDiameter: enterCoreDiameter(session, row); break;
    case exposure::BoreholeDiameter: enterBoreholeDiameter(session, row); break;
    default:
      break;
  }
  // The site keeps the end depth the field states take from this page, so
  // the site file stays pending until the page is left.
  const auto pending = session.state.pendingSave;
  if (writeExposure(session)) session.state.pendingSave = pending;
}

}  // namespace velda::commit_effects
