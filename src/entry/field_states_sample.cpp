// The sample page, "Boden/Wasserproben Aufschluss": the sample type decides
// which rows a sample has and which lists its target and laboratory use.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "base/plain_text.h"
#include "dictionary/field_rows.h"
#include "entry/entry_session.h"
#include "entry/field_states_rules.h"
#include "store/sample_store.h"

namespace velda::field_states {
namespace {

// Laboratories of the project page.

// Sample types by what they need.
constexpr std::array<int, 19> kTypesWithLowerDepth = {1,  2,  3,  4,  5,  11, 12, 13, 14, 15,
                                                      16, 20, 21, 22, 23, 24, 25, 26, 27};
// Only these types get an extraction method list (list 23); every other type hides the method row
// and sets its width to "0".
constexpr std::array<int, 2> kTypesWithExtraction = {17, 18};
constexpr int kWaterForConcrete = 18;
// These types get target list 26, the date type "D" and a result list.
constexpr std::array<int, 15> kSoilPhysicsTypes = {1,  2,  3,  4,  5,  11, 12, 13,
                                                   15, 16, 23, 24, 25, 26, 27};
// These two soil physics types do not take the project's soil lab.
constexpr std::array<int, 2> kSoilPhysicsWithoutLab = {15, 16};
// Type 17 gets target list 28, and types 14 and 19 get list 27.
constexpr std::array<int, 3> kChemistryTypes = {14, 17, 19};
// For this type, the lower depth row is labelled "n 30 Wert" instead of "Teufe bis [m]".
constexpr int kBlowCountType = 15;  // its "depth" row holds the n30 value

// The laboratory list that goes with the list of examination targets.
struct LabList {
  std::string_view targetList;
  std::string_view labList;
};
// The purpose row's width cell holds its target list number, and this table maps it to the lab
// list. For example, purpose list "26" gives lab list "16", and lists "27" and "28" both give
// "18".
constexpr std::array<LabList, 4> kLabLists = {
    {{"25", "17"}, {"26", "16"}, {"27", "18"}, {"28", "18"}}};

// The sample type as a number; 0 for none.
int sampleType(const std::string& code) {
  int type = 0;
  // An empty or non-numeric code leaves type at 0, which no table holds. Leading digits are read,
  // so "12a" gives 12.
  std::from_chars(code.data(), code.data() + code.size(), type);
  return type;
}

void setList(PageGrid& page, int row, std::string_view listNumber) {
  page.setType(row, "L");
  // The list number goes into the width cell, where applyOtherChoice and the kLabLists lookup also
  // read it.
  page.setCell(row, Col::Width, std::string(listNumber));
}

void offerResultList(PageGrid& page) {
  // Only a hidden result row becomes a list; an open result row keeps its type.
  if (page.type(row::sample::Result).empty()) setList(page, row::sample::Result, "13");
}

void applyTypeRules(EntrySession& session, PageGrid& page) {
  const PageGrid& project = session.pages[Page::Project];
  const int type = sampleType(page.code(row::sample::Kind));
  const bool bgk = session.state.bgkMode;

  page.setType(row::sample::Date, "T");
  if (!hasValue(page, row::sample::Date)) {
    // An empty date is filled from the sample store, as both code and text.
    const std::string date = defaultSamplingDate(session.stores.samples);
    setValue(page, row::sample::Date, date, date);
  }
  setTypes(page, ".", {12, 13});

  // The soil physics, chemistry and type 18 sets share no type, so at most one of the blocks below
  // sets the purpose list.
  page.setType(row::sample::DepthTo, isOneOf(type, kTypesWithLowerDepth) ? "N" : "");
  page.setCell(row::sample::DepthTo, Col::Label,
               type == kBlowCountType ? "n 30 Wert" : "Teufe bis [m]");

  if (isOneOf(type, kTypesWithExtraction)) {
    setList(page, row::sample::Method, "23");
  } else {
    page.setType(row::sample::Method, "");
    page.setCell(row::sample::Method, Col::Width, "0");
  }

  if (type == kWaterForConcrete) {
    setList(page, row::sample::Purpose, "25");
    fillIfEmpty(project, row::project::ConcreteLab, page, row::sample::Lab);
    if (bgk) {
      page.setType(row::sample::Designation, "C");
      page.setCell(row::sample::Designation, Col::Width, "100");
    }
  }
  if (isOneOf(type, kSoilPhysicsTypes)) {
    setList(page, row::sample::Purpose, "26");
    // This replaces the "T" date type set at the start of this function.
    page.setType(row::sample::Date, "D");
    if (!isOneOf(type, kSoilPhysicsWithoutLab))
      fillIfEmpty(project, row::project::SoilLab, page, row::sample::Lab);
    offerResultList(page);
  }
  if (isOneOf(type, kChemistryTypes)) {
    setList(page, row::sample::Purpose, type == 17 ? "28" : "27");
    fillIfEmpty(project, row::project::ChemistryLab, page, row::sample::Lab);
  }
}

}  // namespace

void applySampleStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Sample];
  const int selected = session.state.selectedRow[Page::Sample];
  const bool bgk = session.state.bgkMode;
  const int from = row::sample::DepthFrom;
  const int kind = row::sample::Kind;

  // Without an upper depth, rows 2 to 8 are hidden and the kind keeps its type.
  if (hasValue(page, from))
    page.setType(kind, "L");
  else
    hideRowRange(page, 2, 8);

  if (hasValue(page, kind)) applyTypeRules(session, page);

  // A lower depth sets the date type back to "T", even after a soil physics type chose "D".
  if (hasValue(page, row::sample::DepthTo)) page.setType(row::sample::Date, "T");

  // Purpose opens only once the date has a code; while it is hidden, its width still holds the
  // list number the type rules gave it.
  page.setType(row::sample::Purpose, hasValue(page, row::sample::Date) ? "L" : "");

  if (hasValue(page, from) && hasValue(page, row::sample::Purpose)) {
    page.setType(row::sample::Lab, "C");
    if (bgk) {
      page.setType(row::sample::Designation, "C");
      page.setCell(row::sample::Designation, Col::Width, "100");
    }
  } else {
    hideRows(page, {row::sample::Lab, row::sample::Designation});
  }

  if (hasValue(page, row::sample::Lab) && hasValue(page, kind)) {
    // The target list comes from the purpose row's width cell; with no match in kLabLists, the lab
    // row stays a "C" row.
    const std::string& targetList = page.width(row::sample::Purpose);
    for (const auto& [target, lab] : kLabLists)
      if (target == targetList)
        applyOtherChoice(page, row::sample::Lab, selected == row::sample::Lab, lab, "100");
  }

  // A designation offers the result list only while the result row is hidden and empty.
  if (hasValue(page, row::sample::Designation) && page.type(row::sample::Result).empty() &&
      !hasValue(page, row::sample::Result))
    setList(page, row::sample::Result, "13");

  if (hasValue(page, row::sample::Purpose)) offerResultList(page);

  // In bgk mode, rows 4 to 7 get fixed types last, replacing whatever the earlier steps gave them.
  if (bgk) {
    setTypes(page, "L", {4});
    setTypes(page, "T", {5});
    setTypes(page, "L", {6});
    setTypes(page, "C", {7});
  } else {
    // Outside bgk mode, designation and result end up hidden whatever the steps above opened.
    hideRows(page, {row::sample::Designation, row::sample::Result});
  }
}

}  // namespace velda::field_states
