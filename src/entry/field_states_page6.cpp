// Page 6, "Boden/Wasserproben Aufschluss": the sample type decides which
// rows a sample has and which lists its target and laboratory use.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "dictionary/field_rows.h"
#include "entry/entry_session.h"
#include "entry/field_states_rules.h"
#include "store/sample_store.h"

namespace velda::field_states {
namespace {

constexpr int kExtractionRow = 4;  // "Entnahmeart"
constexpr int kDateRow = 5;        // "Entnahmedatum"
constexpr int kTargetRow = 6;      // "Untersuchungsziel"
constexpr int kLabRow = 7;         // "Untersuchungslabor"
constexpr int kNameRow = 8;        // "Bezeichnung der Probe"
constexpr int kResultRow = 9;      // "Untersuchungsergebnis"
// Laboratories of the project page.
constexpr int kSoilLabRow = 9;
// These index the project page, so the soil laboratory's 9 is not the result row's 9.
constexpr int kConcreteLabRow = 10;
constexpr int kChemistryLabRow = 11;

// Sample types by what they need.
constexpr std::array<int, 19> kTypesWithLowerDepth = {1,  2,  3,  4,  5,  11, 12, 13, 14, 15,
                                                      16, 20, 21, 22, 23, 24, 25, 26, 27};
constexpr std::array<int, 2> kTypesWithExtraction = {17, 18};
constexpr int kWaterForConcrete = 18;
constexpr std::array<int, 15> kSoilPhysicsTypes = {1,  2,  3,  4,  5,  11, 12, 13,
                                                   15, 16, 23, 24, 25, 26, 27};
// Types 15 and 16 get the soil-physics target list but no laboratory from the project page.
constexpr std::array<int, 2> kSoilPhysicsWithoutLab = {15, 16};
constexpr std::array<int, 3> kChemistryTypes = {14, 17, 19};
constexpr int kBlowCountType = 15;  // its "depth" row holds the n30 value

// The laboratory list that goes with the list of examination targets.
struct LabList {
  std::string_view targetList;
  std::string_view labList;
};
// Keyed by the target list number that setList leaves in the target row's width cell; lists "27"
// and "28" share laboratory list "18".
constexpr std::array<LabList, 4> kLabLists = {
    {{"25", "17"}, {"26", "16"}, {"27", "18"}, {"28", "18"}}};

template <std::size_t N>
bool isOneOf(int type, const std::array<int, N>& types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// The sample type as a number; 0 for none.
int sampleType(const std::string& code) {
  // std::from_chars leaves type at 0 when the code does not start with a digit, and reads "12a" as
  // 12.
  int type = 0;
  std::from_chars(code.data(), code.data() + code.size(), type);
  return type;
}

// For list rows the width column carries the list number rather than a width.
void setList(PageGrid& page, int row, std::string_view listNumber) {
  page.setType(row, "L");
  page.setCell(row, Col::Width, std::string(listNumber));
}

void offerResultList(PageGrid& page) {
  if (page.type(kResultRow).empty()) setList(page, kResultRow, "13");
}

// Type groups may overlap: type 18 gets both the extraction list and the concrete settings, and
// type 17 gets the extraction list and the chemistry target "28".
void applyTypeRules(EntrySession& session, PageGrid& page) {
  const PageGrid& project = session.pages[Page::Project];
  const int type = sampleType(page.code(row::sample::Probenart));
  const bool bgk = session.state.bgkMode;

  page.setType(kDateRow, "T");
  if (!hasValue(page, kDateRow)) {
    // The same default string becomes both the code and the text of the date row.
    const std::string date = defaultSamplingDate(session.stores.samples);
    setValue(page, kDateRow, date, date);
  }
  setTypes(page, ".", {12, 13});

  // Type 0 is in no group, so an unreadable type closes the lower depth and sets no target list.
  page.setType(row::sample::TeufeBis, isOneOf(type, kTypesWithLowerDepth) ? "N" : "");
  page.setCell(row::sample::TeufeBis, Col::Label,
               type == kBlowCountType ? "n 30 Wert" : "Teufe bis [m]");

  if (isOneOf(type, kTypesWithExtraction)) {
    setList(page, kExtractionRow, "23");
  } else {
    page.setType(kExtractionRow, "");
    page.setCell(kExtractionRow, Col::Width, "0");
  }

  if (type == kWaterForConcrete) {
    setList(page, kTargetRow, "25");
    fillIfEmpty(project, kConcreteLabRow, page, kLabRow);
    if (bgk) {
      page.setType(kNameRow, "C");
      page.setCell(kNameRow, Col::Width, "100");
    }
  }
  if (isOneOf(type, kSoilPhysicsTypes)) {
    setList(page, kTargetRow, "26");
    page.setType(kDateRow, "D");
    if (!isOneOf(type, kSoilPhysicsWithoutLab)) fillIfEmpty(project, kSoilLabRow, page, kLabRow);
    offerResultList(page);
  }
  if (isOneOf(type, kChemistryTypes)) {
    setList(page, kTargetRow, type == 17 ? "28" : "27");
    fillIfEmpty(project, kChemistryLabRow, page, kLabRow);
  }
}

}  // namespace

void applySampleStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Sample];
  const int selected = session.state.selectedRow[Page::Sample];
  const bool bgk = session.state.bgkMode;
  const int from = row::sample::TeufeVon;
  const int kind = row::sample::Probenart;

  // The remaining steps run even without an upper depth, so they may still set types on rows of
  // this hidden range.
  if (hasValue(page, from))
    page.setType(kind, "L");
  else
    hideRowRange(page, 2, 8);

  if (hasValue(page, kind)) applyTypeRules(session, page);

  // Set after applyTypeRules, this turns the soil-physics date type "D" back to "T" whenever a
  // lower depth is present.
  if (hasValue(page, row::sample::TeufeBis)) page.setType(kDateRow, "T");

  page.setType(kTargetRow, hasValue(page, kDateRow) ? "L" : "");

  if (hasValue(page, from) && hasValue(page, kTargetRow)) {
    page.setType(kLabRow, "C");
    if (bgk) {
      page.setType(kNameRow, "C");
      page.setCell(kNameRow, Col::Width, "100");
    }
  } else {
    hideRows(page, {kLabRow, kNameRow});
  }

  // A target list not found in kLabLists offers no laboratory other-choice.
  if (hasValue(page, kLabRow) && hasValue(page, kind)) {
    const std::string& targetList = page.width(kTargetRow);
    for (const auto& [target, lab] : kLabLists)
      if (target == targetList) applyOtherChoice(page, kLabRow, selected == kLabRow, lab, "100");
  }

  // A named sample gets the result list only while that row has neither a type nor a value.
  if (hasValue(page, kNameRow) && page.type(kResultRow).empty() && !hasValue(page, kResultRow))
    setList(page, kResultRow, "13");

  if (hasValue(page, kTargetRow)) offerResultList(page);

  // In bgk mode rows 4 to 7 get fixed types, overriding earlier choices such as the empty
  // extraction type and the "D" date.
  if (bgk) {
    setTypes(page, "L", {4});
    setTypes(page, "T", {5});
    setTypes(page, "L", {6});
    setTypes(page, "C", {7});
  } else {
    // Outside bgk mode this hides the name and result rows, even after the result list was offered
    // above.
    hideRows(page, {kNameRow, kResultRow});
  }
}

}  // namespace velda::field_states
