// Every compilation starts with the project: title, client, orderer, the
// executing firm and the exposure's name.
#include "compile/compilation_sections.h"
#include "dictionary/field_rows.h"

namespace velda::sections {
namespace {

// "Auftraggeber: " and "Besteller: " carry their marker on the same line.
void labelledLine(CompilationContext& c, std::string_view label, int row) {
  // Outside BGK mode an empty field gets the marker after its label. It is reported under the
  // label with its trailing blanks and colons stripped, so "Auftraggeber: " becomes "Projekt:
  // Auftraggeber".
  const auto& text = c.pages[Page::Project].text(row);
  if (text.empty() && !c.settings.bgkMode) {
    c.level2(std::string(label) + std::string(kMissingInput));
    std::string name(label);
    while (!name.empty() && (name.back() == ' ' || name.back() == ':')) name.pop_back();
    c.missingInput("Projekt: " + name);
    return;
  }
  c.level2(std::string(label) + text);
}

}  // namespace

void projectHead(CompilationContext& c) {
  const auto& project = c.pages[Page::Project];
  c.blankLines(2);
  c.level1("PROJEKT TITEL");
  const auto& title = project.text(row::project::Title);
  // A missing title is written as a plain line and reported without a field name, unlike the
  // labelled lines.
  if (title.empty() && !c.settings.bgkMode) {
    c.line(std::string(kMissingInput));
    c.missingInput();
  } else {
    c.level2(title);
  }
  c.blankLines(1);
  labelledLine(c, "Auftraggeber: ", row::project::Client);
  labelledLine(c, "Besteller: ", row::project::Orderer);
  c.blankLines(1);
  c.level2("Ausführende Firma:");
  const auto& firm = project.text(row::project::Contractor);
  if (firm.empty() && !c.settings.bgkMode) {
    c.level2(kMissingInput);
    c.missingInput();
  } else {
    c.level2(firm);
  }
  c.blankLines(1);
  // The exposure name is printed as it is, with no missing-input check even when empty.
  c.level2("Aufschluss: " + c.pages[Page::Site].text(row::site::ExposureName));
  // A rule of 42 dashes closes the project head.
  c.level2(std::string(42, '-'));
  c.blankLines(2);
}

}  // namespace velda::sections
