// The six compilations: their order in the choice box, the section headings
// each lists, and when the drawing tab is offered.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/compilation.h"
#include "compile_fixture.h"

namespace velda {
namespace {

// The six captions must appear in exactly this order.
TEST(CompilationKindsTest, ChoiceBoxEntriesInOrder) {
  std::vector<std::string> captions;
  for (const auto& choice : compilationChoices()) captions.emplace_back(choice.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Gesamte Bohrstelle", "Bohrstelle+Verrohrung",
                                                "Schichten+GW", "Proben(Aufschluss+Ausbau)",
                                                "Ausbauten+Ausbau-Sicherung", "Verfüllung"}));
  // For the whole site, the tab shows when the second argument is false and hides when it is true;
  // layers and groundwater do not show it.
  EXPECT_TRUE(showsDrawingTab(CompilationKind::WholeSite, false));
  EXPECT_FALSE(showsDrawingTab(CompilationKind::WholeSite, true));
  EXPECT_FALSE(showsDrawingTab(CompilationKind::LayersAndGroundwater, false));
}

// bgkMode is taken from the working state. Without the toggle and without the code column, neither
// batch mode nor code form is set.
TEST(CompilationKindsTest, SettingsFromWorkingState) {
  WorkingState state;
  state.bgkMode = true;
  auto settings = compilationSettings(state, false);
  EXPECT_TRUE(settings.bgkMode);
  EXPECT_FALSE(settings.batchMode);
  EXPECT_FALSE(settings.codeForm);
  // Toggling the short-text option shows that one compilation in codes.
  settings = compilationSettings(state, true, true);
  EXPECT_TRUE(settings.codeForm);
  EXPECT_TRUE(settings.shortTextOption);
  // The toggle does not write back into the working state's code column.
  EXPECT_FALSE(state.codeColumnOn);
  state.codeColumnOn = true;
  // The state's code column by itself also gives code form.
  EXPECT_TRUE(compilationSettings(state, false).codeForm);
}

// Level-1 headings a compilation lists, in order.
std::vector<std::string> headings(const CompilationResult& result) {
  // Keeps lines that have exactly five leading blanks, a non-blank sixth character and a final
  // colon, and strips the blanks. "     A U S B A U T E N:" gives "A U S B A U T E N:", while a
  // line indented by ten blanks is left out.
  std::vector<std::string> found;
  for (const auto& text : result.view.texts())
    if (text.size() > 5 && text.starts_with("     ") && text[5] != ' ' && text.ends_with(":"))
      found.push_back(text.substr(5));
  return found;
}

struct KindCase {
  CompilationKind kind;
  std::vector<std::string> headings;
};

TEST(CompilationKindsTest, SectionsOfEveryKind) {
  const std::string site = "B O H R S T E L L E:", casing = "V E R R O H R U N G:",
                    layers = "S C H I C H T B E S C H R E I B U N G:", gw = "G R U N D W A S S E R:",
                    samples = "B O D E N -u. W A S S E R P R O B E N (Aufschluss):",
                    water = "W A S S E R P R O B E N (Ausbau):", inst = "A U S B A U T E N:",
                    security = "A U S B A U - S I C H E R U N G:", backfill = "V E R F Ü L L U N G:";
  // The whole site lists all nine sections; each other kind lists its own subset in the same
  // order.
  const std::vector<KindCase> cases = {
      {CompilationKind::WholeSite, {site, casing, layers, gw, samples, water, inst, security, backfill}},
      {CompilationKind::SiteAndCasing, {site, casing}},
      {CompilationKind::LayersAndGroundwater, {layers, gw}},
      {CompilationKind::Samples, {samples, water}},
      {CompilationKind::Installations, {inst, security}},
      {CompilationKind::Backfill, {backfill}},
  };
  testing::OpenedExposure kb3;
  testing::openExample(kb3);
  for (const auto& c : cases) {
    CompilationResult result;
    result.view.append("from before");
    showCompilation(c.kind, kb3.pages, kb3.stores, {}, result);
    EXPECT_EQ(headings(result), c.headings);
    EXPECT_EQ(result.view.texts()[2], "     PROJEKT TITEL");  // the view starts empty
  }
}

// Paragraph indents: 30 points for the layer lines, 10 for groundwater, 0 elsewhere.
TEST(CompilationKindsTest, ParagraphIndents) {
  testing::OpenedExposure kb3;
  testing::openExample(kb3);
  CompilationResult result;
  showCompilation(CompilationKind::LayersAndGroundwater, kb3.pages, kb3.stores, {}, result);
  // Counts the matched lines, so the test fails if any of the three is missing.
  int checked = 0;
  for (const auto& line : result.view.lines()) {
    int expected = -1;
    if (line.text.starts_with("0.30-1.80/")) expected = 30;
    if (line.text.starts_with("          6.10 ")) expected = 10;
    if (line.text == "     PROJEKT TITEL") expected = 0;
    if (expected < 0) continue;
    EXPECT_EQ(line.indentPoints, expected) << line.text;
    ++checked;
  }
  EXPECT_EQ(checked, 3);
  // The last line of the view keeps the groundwater indent.
  EXPECT_EQ(result.view.lines().back().indentPoints, 10);
}

}  // namespace
}  // namespace velda
