// The drawing buttons of the page "Rammsondierung": what the page holds is
// written first, so the drawing shows the counts just entered, in the
// page's scale, datum and output; a probing file that cannot be written
// draws nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "drawing/drawing_run_dxf_tools.h"
#include "entry/probing_keys.h"
#include "entry/probing_fixture.h"
#include "shell/probing_page_drawing.h"
#include "support/dxf_texts.h"

namespace velda {
namespace {

namespace fs = std::filesystem;
using testing::ProbingFixture;

bool hasText(const fs::path& dxf, const std::string& text) {
  for (const auto& t : testing::readDxfTexts(dxf))
    if (t.text == text) return true;
  return false;
}

struct ButtonCase {
  ProbingDrawing drawing;
  int scale;
  bool adriatic;
  const char* file;
  const char* datumText;  // only the diagram shows the datum
};

TEST(ProbingPageDrawingTest, AButtonWritesThePageFirstAndDrawsWithItsSettings) {
  const ButtonCase cases[] = {
      {ProbingDrawing::Diagram, 100, false, "DPH_3_ramm_d.dxf", "[m TN]"},
      {ProbingDrawing::Diagram, 25, true, "DPH_3_ramm_d.dxf", "[m üA]"},
      {ProbingDrawing::Table, 50, false, "DPH_3_ramm_t.dxf", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + std::to_string(c.scale));
    ProbingFixture f;
    f.showProbing();
    auto& s = f.session();
    // A count above 100 is written beside its bar, and in the table.
    selectProbingRow(s, 3);
    typeProbingKeys(s, "150");
    setProbingScale(s, c.scale);
    setProbingAdriatic(s, c.adriatic);
    const ProbingRunContext context{s.pages, s, s.state, s.dialogs};

    const DxfRunResult result = drawFromProbingPage(context, c.drawing);

    ASSERT_TRUE(result.written) << ::testing::PrintToString(f.dialogs.messageTexts());
    EXPECT_EQ(s.state.pendingSave, PendingSave::None);
    EXPECT_EQ(testing::EntryFixture::fileLines(f.probingFile()).at(3), "0.30\xC2\xA7" "150");
    const fs::path dxf = f.probingFile().parent_path() / c.file;
    EXPECT_EQ(result.output, dxf);
    EXPECT_TRUE(hasText(dxf, "150"));
    EXPECT_TRUE(hasText(dxf, std::to_string(c.scale)));
    if (c.datumText) {
      EXPECT_TRUE(hasText(dxf, c.datumText));
    }
    const auto checked = testing::checkDxf(dxf);
    EXPECT_EQ(checked.exitCode, 0) << checked.report;
  }
}

TEST(ProbingPageDrawingTest, ThePdfBoxWritesAPdfInstead) {
  ProbingFixture f;
  f.showProbing();
  auto& s = f.session();
  setProbingPdf(s, true);
  const ProbingRunContext context{s.pages, s, s.state, s.dialogs};
  const DxfRunResult result = drawFromProbingPage(context, ProbingDrawing::Table);
  ASSERT_TRUE(result.written) << ::testing::PrintToString(f.dialogs.messageTexts());
  EXPECT_EQ(result.output, f.probingFile().parent_path() / "DPH_3_ramm_t.pdf");
  EXPECT_EQ(readFileBytes(result.output).value_or("").rfind("%PDF-", 0), 0u);
  EXPECT_FALSE(fs::exists(f.probingFile().parent_path() / "DPH_3_ramm_t.dxf"));
}

TEST(ProbingPageDrawingTest, APendingPageThatCannotBeWrittenDrawsNothing) {
  ProbingFixture f;
  f.showProbing();
  auto& s = f.session();
  typeProbingKeys(s, "5");
  // A folder where the probing file belongs cannot be replaced by the file.
  fs::remove(f.probingFile());
  fs::create_directory(f.probingFile());
  const ProbingRunContext context{s.pages, s, s.state, s.dialogs};

  const DxfRunResult result = drawFromProbingPage(context, ProbingDrawing::Diagram);

  EXPECT_FALSE(result.written);
  EXPECT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.state.pendingSave, PendingSave::Probing);
  EXPECT_FALSE(fs::exists(f.probingFile().parent_path() / "DPH_3_ramm_d.dxf"));
}

}  // namespace
}  // namespace velda
