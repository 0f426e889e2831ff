// The checks before a drawing and saving a compilation.
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "compile/compilation.h"
#include "compile/compilation_output.h"
#include "compile/drawing_checks.h"
#include "compile_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

// One row of the check table: the input flags, the plan fields, and the expected outcome and
// message.
struct CheckCase {
  const char* name;
  bool complete;
  bool preliminary;
  bool batchMode;
  PlanFields plan;
  DrawingCheckOutcome outcome;
  std::string message;  // empty: no message
};

class DrawingCheckTest : public ::testing::TestWithParam<CheckCase> {};

// All three plan fields are filled; the refusing cases leave one of them empty.
const PlanFields kPlan{"BA-2026-0412", "M. Lindner", "Dr. S. Aigner"};

TEST_P(DrawingCheckTest, RefusesOrDraws) {
  const auto& c = GetParam();
  testing::OpenedExposure kb3;
  testing::openExample(kb3);
  CompilationSettings settings;
  settings.batchMode = c.batchMode;
  CompilationResult result;
  showCompilation(CompilationKind::WholeSite, kb3.pages, kb3.stores, settings, result);
  // Set after compiling, so each case controls completeness whatever the example's data.
  result.dataComplete = c.complete;
  const auto linesBefore = result.view.lines().size();
  // The fields are preliminary, despiteMissing and pipeDiameterFactor, as the checks at the end
  // read them; 1.4 makes a reset to 1.0 visible.
  DrawingRequest request{c.preliminary, true, 1.4};
  testing::ScriptedDialogs dialogs;
  std::vector<std::string> drawnWith;
  // The callback records the depth it receives, so a refusal shows up as no call at all.
  const auto outcome = checkAndDraw(kb3.pages, kb3.stores, settings, result, c.plan, request, dialogs,
                                    [&](const std::string& depth) { drawnWith.push_back(depth); });
  EXPECT_EQ(outcome, c.outcome);
  // The layer, groundwater and sample sections are appended again.
  EXPECT_GT(result.view.lines().size(), linesBefore);
  // Cell (1, 8) of the layer table is filled whatever the outcome.
  EXPECT_EQ(result.tables.layers.cell(1, 8), "12.40");
  if (c.message.empty()) {
    EXPECT_TRUE(dialogs.messages.empty());
  } else {
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(dialogs.messages[0].text, c.message);
  }
  // A drawing happens exactly once, with depth "15.00".
  if (outcome == DrawingCheckOutcome::Drawn) {
    EXPECT_EQ(drawnWith, std::vector<std::string>{"15.00"});
  } else {
    EXPECT_TRUE(drawnWith.empty());
  }
  // After an interactive drawing the check boxes are cleared and the factor reset.
  const bool reset = outcome == DrawingCheckOutcome::Drawn && !c.batchMode;
  EXPECT_EQ(request.preliminary, reset ? false : c.preliminary);
  EXPECT_EQ(request.despiteMissing, !reset);
  EXPECT_DOUBLE_EQ(request.pipeDiameterFactor, reset ? 1.0 : 1.4);
}

// Incomplete data are refused unless the drawing is preliminary. A missing plan number or checker
// is refused even with complete or preliminary data. Batch mode draws despite incomplete data and
// empty plan fields.
INSTANTIATE_TEST_SUITE_P(
    Checks, DrawingCheckTest,
    ::testing::Values(
        CheckCase{"complete", true, false, false, kPlan, DrawingCheckOutcome::Drawn, ""},
        CheckCase{"incomplete", false, false, false, kPlan, DrawingCheckOutcome::RefusedIncomplete,
                  std::string(kIncompleteDataMessage)},
        CheckCase{"incompletePreliminary", false, true, false, kPlan, DrawingCheckOutcome::Drawn, ""},
        CheckCase{"noPlanNumber", true, false, false, {"", "a", "b"},
                  DrawingCheckOutcome::RefusedPlanFields, std::string(kPlanFieldsMessage)},
        CheckCase{"noCheckedBy", true, true, false, {"1", "a", ""},
                  DrawingCheckOutcome::RefusedPlanFields, std::string(kPlanFieldsMessage)},
        CheckCase{"batchSkipsBoth", false, false, true, {}, DrawingCheckOutcome::Drawn, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawingCheckMessagesTest, Texts) {
  EXPECT_EQ(kIncompleteDataMessage,
            "Wichtige Datenfelder wurden nicht ausgefüllt. Es kann derzeit nur ein dxf-File mit "
            "\"VORABZUG\" erstellt werden! Bitte überprüfen Sie die Auflistung der Daten in der "
            "Registerkarte \"Zusammenstellungen\"");
}

// An empty list gives the fixed text; otherwise the names go in parentheses after "ausgefüllt",
// separated by ", ".
TEST(DrawingCheckMessagesTest, TheRefusalNamesTheMissingFields) {
  EXPECT_EQ(incompleteDataMessage({}), kIncompleteDataMessage);
  EXPECT_EQ(incompleteDataMessage({"Bohrstelle: PLZ", "Projekt: Auftraggeber"}),
            "Wichtige Datenfelder wurden nicht ausgefüllt (Bohrstelle: PLZ, Projekt: "
            "Auftraggeber). Es kann derzeit nur ein dxf-File mit \"VORABZUG\" erstellt werden! "
            "Bitte überprüfen Sie die Auflistung der Daten in der Registerkarte "
            "\"Zusammenstellungen\"");
}

// The second line carries the layer indent and two umlauts, so the saved and printed forms show
// both indent and encoding.
CompilationView twoLines() {
  CompilationView view;
  view.append("     PROJEKT TITEL");
  view.setIndent(kLayerIndent);
  view.append("Überlagerung ä");
  return view;
}

// An existing file is chosen, so the save must replace it. Ü and ä become the single bytes 0xDC
// and 0xE4, every line ends in CR LF including the last, and no indent is written.
TEST(SaveCompilationTest, WritesPlainLinesInWindows1252WithCrLf) {
  testing::TempFolder temp;
  testing::ScriptedDialogs dialogs;
  std::ignore = writeFileAtomic(temp.path() / "alt.rtf", "{\\rtf1 old}");
  dialogs.expectFile((temp.path() / "alt.rtf").string());
  const auto saved = saveCompilation(twoLines(), dialogs);
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(dialogs.fileRequests[0].filter, "rtf-Datei (*.rtf) | *.rtf");
  EXPECT_EQ(readFileBytes(*saved).value_or(""), "     PROJEKT TITEL\r\n\xDC" "berlagerung \xE4\r\n");
}

TEST(SaveCompilationTest, AGivenPathIsWrittenWithoutADialog) {
  testing::TempFolder temp;
  const auto file = temp.path() / "kb3.txt";
  std::ignore = writeFileAtomic(file, "alt");
  const auto written = writeCompilationFile(twoLines(), file);
  ASSERT_TRUE(written.ok()) << written.message();
  // The path is taken as given: no ending is added, the old file is replaced.
  EXPECT_EQ(readFileBytes(file).value_or(""), "     PROJEKT TITEL\r\n\xDC" "berlagerung \xE4\r\n");
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "kb3.txt.rtf"));

  // A folder that does not exist: the platform's message, nothing written.
  const auto failed = writeCompilationFile(twoLines(), temp.path() / "fehlt" / "kb3.rtf");
  ASSERT_FALSE(failed.ok());
  EXPECT_FALSE(failed.message().empty());
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "fehlt"));
}

TEST(SaveCompilationTest, DefaultExtensionCancelAndFailure) {
  testing::TempFolder temp;
  testing::ScriptedDialogs dialogs;
  dialogs.expectFile((temp.path() / "kb3").string());
  // A name without an extension gets ".rtf" appended.
  EXPECT_EQ(saveCompilation(twoLines(), dialogs), temp.path() / "kb3.rtf");
  EXPECT_TRUE(std::filesystem::exists(temp.path() / "kb3.rtf"));

  // Cancelling the dialog saves nothing and shows no message.
  dialogs.expectFile(std::nullopt);
  EXPECT_FALSE(saveCompilation(twoLines(), dialogs).has_value());
  EXPECT_TRUE(dialogs.messages.empty());

  // A folder that does not exist: the platform's message, nothing written.
  dialogs.expectFile((temp.path() / "fehlt" / "kb3.rtf").string());
  EXPECT_FALSE(saveCompilation(twoLines(), dialogs).has_value());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
  EXPECT_FALSE(dialogs.messages[0].text.empty());
}

TEST(PrintJobTest, TitleAndIndents) {
  const auto view = twoLines();
  // The job points at the view itself, not at a copy.
  const auto job = printJobFor(view);
  EXPECT_EQ(job.title, "VELDA");
  ASSERT_EQ(job.view, &view);
  EXPECT_EQ(view.lines()[0].indentPoints, 0);
  EXPECT_EQ(view.lines()[1].indentPoints, 30);
}

}  // namespace
}  // namespace velda
