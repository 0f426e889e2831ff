// The drawing run as the user meets it: the overwrite question and the save
// dialog before anything is written, and every failure of the run shown as
// one error message.
#include "shell/drawing_run_dialogs.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "drawing/drawing_assembly.h"
#include "drawing/drawing_run_fixture.h"
#include "support/scripted_dialogs.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

class DrawingRunDialogs : public testing::DrawingRunFixture {};

TEST_F(DrawingRunDialogs, WritesWithoutAQuestionWhereNoDrawingIsYet) {
  const auto files = profileFiles();
  testing::ScriptedDialogs dialogs;
  const auto result = runDxfDrawing(files, {}, dialogs, drawSome);
  ASSERT_TRUE(result.written) << ::testing::PrintToString(dialogs.messageTexts());
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_EQ(result.output, files.outputDxf);
  // The next handle is the template's seed plus kDrawn. The check below reads the seed back from
  // the written file, so the returned value and the stored value must agree.
  EXPECT_EQ(result.nextHandle, templateSeed("4mp_kv.dxf") + kDrawn);
  EXPECT_EQ(readHandleSeed(splitLines(readFileBytes(files.outputDxf).value_or(""))),
            result.nextHandle);
}

TEST_F(DrawingRunDialogs, OverwriteQuestionAndSaveDialog) {
  const auto files = profileFiles();
  const std::string old = "alte Zeichnung";
  struct Case {
    const char* name;
    bool batch;
    OverwriteRefused refused;
    std::vector<Answer> answers;
    std::vector<std::optional<std::string>> chosen;
    // An empty path means the case expects that nothing is written.
    fs::path expectedOutput;  // empty: nothing written
  };
  // A bare name lands in the site folder. Only a lowercase .dxf ending is kept as it is:
  // "plan.DXF" gains a second ending. Cancelling the save dialog, or answering No in Stop mode,
  // writes nothing.
  const Case cases[] = {
      {"yes overwrites", false, OverwriteRefused::AskForName, {Answer::Yes}, {}, files.outputDxf},
      {"batch mode does not ask", true, OverwriteRefused::AskForName, {}, {}, files.outputDxf},
      {"no, then a bare name", false, OverwriteRefused::AskForName, {Answer::No}, {"plan"},
       site() / "plan.dxf"},
      {"no, then a name ending in .DXF", false, OverwriteRefused::AskForName, {Answer::No},
       {(site() / "plan.DXF").string()}, site() / "plan.DXF.dxf"},
      {"no, then a name ending in .dxf", false, OverwriteRefused::AskForName, {Answer::No},
       {(project() / "anders.dxf").string()}, project() / "anders.dxf"},
      {"no, then cancel", false, OverwriteRefused::AskForName, {Answer::No}, {std::nullopt}, {}},
      {"no ends a probing run", false, OverwriteRefused::Stop, {Answer::No}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Outputs of earlier cases are removed, so the folder count and the file checks see only what
    // this case wrote.
    for (const auto& stale : {site() / "plan.dxf", site() / "plan.DXF.dxf", project() / "anders.dxf"}) {
      fs::remove(stale);
    }
    // An existing drawing at the default output is what makes the run ask whether to overwrite.
    ASSERT_EQ(writeFileAtomic(files.outputDxf, old), "");
    testing::ScriptedDialogs dialogs;
    for (const auto answer : c.answers) dialogs.expectQuestion(answer);
    for (const auto& chosen : c.chosen) dialogs.expectFile(chosen);
    const auto result = runDxfDrawing(files, {c.batch, c.refused}, dialogs, drawSome);

    if (c.batch) {
      EXPECT_TRUE(dialogs.questions.empty());
    } else {
      ASSERT_EQ(dialogs.questions.size(), 1u);
      EXPECT_EQ(dialogs.questions[0].icon, MessageIcon::Warning);
      EXPECT_EQ(dialogs.questions[0].text,
                "zu schreibendes dxf-File bereits vorhanden!!! überschreiben?");
    }
    EXPECT_EQ(dialogs.fileRequests.size(), c.chosen.size());
    if (!dialogs.fileRequests.empty()) {
      EXPECT_EQ(dialogs.fileRequests[0].initialPath, files.outputDxf.string());
    }
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(result.written, !c.expectedOutput.empty());
    if (c.expectedOutput.empty()) {
      // Only the old drawing is left in the site folder, so a refused run created no file there.
      EXPECT_EQ(std::distance(fs::directory_iterator(site()), fs::directory_iterator()), 1);
    } else {
      EXPECT_EQ(result.output, c.expectedOutput);
      EXPECT_EQ(readHandleSeed(splitLines(readFileBytes(c.expectedOutput).value_or(""))),
                templateSeed("4mp_kv.dxf") + kDrawn);
    }
    const bool oldReplaced = c.expectedOutput == files.outputDxf;
    // The old content survives unless this case wrote over the default output itself.
    EXPECT_EQ(readFileBytes(files.outputDxf) == old, !oldReplaced);
  }
}

// A missing template is told before the user is asked anything.
TEST_F(DrawingRunDialogs, MissingTemplatesAreShownBeforeTheQuestion) {
  const auto files = profileFiles();
  ASSERT_EQ(writeFileAtomic(files.outputDxf, "alte Zeichnung"), "");
  for (const auto& c : testing::missingTemplateCases(files)) {
    SCOPED_TRACE(c.removed.string());
    const std::string kept = readFileBytes(c.removed).value_or("");
    fs::remove(c.removed);
    // Because no answer is scripted, a question would fail. An empty question list therefore
    // proves that the missing template was reported before any question was asked.
    testing::ScriptedDialogs dialogs;  // no answer scripted: a question fails
    const auto result = runDxfDrawing(files, {}, dialogs, drawSome);
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(dialogs.questions.empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(dialogs.messages[0].text, c.message);
    EXPECT_EQ(readFileBytes(files.outputDxf), "alte Zeichnung");
    // The removed template is put back, so the next case is missing only its own file.
    ASSERT_EQ(writeFileAtomic(c.removed, kept), "");
  }
}

// A run that fails after the user said Yes shows its one error and keeps
// the old drawing.
TEST_F(DrawingRunDialogs, FailureAfterTheQuestionIsShownAsOneError) {
  const auto files = profileFiles();
  ASSERT_EQ(writeFileAtomic(files.outputDxf, "alte Zeichnung"), "");
  testing::ScriptedDialogs dialogs;
  dialogs.expectQuestion(Answer::Yes);
  const auto result = runDxfDrawing(files, {}, dialogs, [](DrawingCanvas& canvas) {
    // An infinite radius passes the question and fails only while the drawing is written. The
    // expected message names the value and its group code.
    canvas.dxf_kreis("PROBEN", 0, 0, std::numeric_limits<double>::infinity());
  });
  EXPECT_FALSE(result.written);
  EXPECT_EQ(dialogs.questions.size(), 1u);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
  EXPECT_TRUE(testing::startsWith(dialogs.messages[0].text,
                                  "Die Zeichnung enthält den unbrauchbaren Wert unendlich "
                                  "(Gruppencode 40;"));
  // A failed write leaves the existing drawing untouched.
  EXPECT_EQ(readFileBytes(files.outputDxf), "alte Zeichnung");
}

}  // namespace
}  // namespace velda
