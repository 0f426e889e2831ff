// The project page, "Projekt": the project rows open once the project has a
// short name.
#include <array>
#include <charconv>
#include <string_view>

#include "dictionary/field_rows.h"
#include "entry/entry_session.h"
#include "entry/field_states_rules.h"
#include "store/project_file.h"

namespace velda::field_states {
namespace {

constexpr std::string_view kNewProject = "neues Projekt";

// The list rows with an "other" choice and their list numbers.
struct OtherChoiceRow {
  int row;
  std::string_view listNumber;
};
// clang-format off
constexpr std::array<OtherChoiceRow, 5> kOtherChoiceRows = {{
  {row::project::Contractor,      "6"},
  {row::project::SurveyingOffice, "9"},
  {row::project::SoilLab,         "16"},
  {row::project::ConcreteLab,     "17"},
  {row::project::ChemistryLab,    "18"},
}};
// clang-format on

}  // namespace

void applyProjectStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Project];
  const int selected = session.state.selectedRow[Page::Project];
  const int shortName = row::project::ShortName;

  page.setType(shortName, "C");
  if (page.code(row::project::SelectProject) == kNewProject &&
      selected == row::project::SelectProject) {
    // A new project starts empty, with the usual client filled in.
    clearValueRange(page, 2, 12);
    clearValue(page, row::project::ExposureCount);
    setValue(page, row::project::Client, kDefaultClient, kDefaultClient);
  } else {
    // The chooser row shows the project's short name.
    copyValue(page, shortName, page, row::project::SelectProject);
  }

  if (hasValue(page, shortName)) {
    // Whenever the short name has a code it names the current project, so a
    // new project's files go into the folder of the name just typed.
    session.open.projectName = page.code(shortName);
    setTypes(page, "C", {3, 6, 7, 12});
    setTypes(page, "L", {4, 8, 9, 10, 11, 15});
    setTypes(page, ".", {14});
    hideRows(page, {5});
  } else {
    hideRowRange(page, 3, 12);
    hideRows(page, {14, 15});
  }

  for (const auto& [row, listNumber] : kOtherChoiceRows) {
    if (hasValue(page, row)) {
      applyOtherChoice(page, row, selected == row, listNumber, "100");
    } else {
      // An emptied "other" row is a list of its own again, never the text
      // width left over from the typed name.
      page.setCell(row, Col::Width, std::string(listNumber));
    }
  }

  if (hasValue(page, row::project::ExposureCount)) {
    const std::string& code = page.code(row::project::ExposureCount);
    int counter = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), counter);
    if (error == std::errc() && end != code.data()) session.open.exposureCounter = counter;
  }
}

}  // namespace velda::field_states
