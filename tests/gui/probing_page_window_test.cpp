// The page "Rammsondierung" in the window: its tab is there for the probing
// "DPH 3" and not for the core boring "KB 3"; keys typed into its grid reach
// the core, and its buttons write the drawing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "drawing/drawing_run_dxf_tools.h"
#include "gui/example_window_test.h"
#include "shell/gui/probing_page_widget.h"

namespace velda::gui {
namespace {

namespace fs = std::filesystem;
using testing::fileLines;

class ProbingPageWindowTest : public testing::ExampleWindowTest {
 protected:
  // Goes through the folder page, project OU_Wendlach and the exposure list as a user would; it
  // asserts inside a void helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void openExposure(const std::string& exposure) {
    window->folderPage()->selectFolder(dataFolder());
    QTest::mouseClick(window->folderPage()->takeButton(), Qt::LeftButton);
    clickRow(Page::Project, row::project::SelectProject);
    clickListEntry("OU_Wendlach");
    clickRow(Page::Project, row::project::SelectExposure);
    clickListEntry(exposure);
    ASSERT_EQ(core.session().open.exposureName, exposure);
  }
  // The probing tab is hidden rather than removed, so pageIndex stays valid either way.
  bool probingTabShown() const { return window->tabs()->isTabVisible(pageIndex(Page::Probing)); }
  ProbingPageWidget* page() const {
    return qobject_cast<ProbingPageWidget*>(window->tabs()->widget(pageIndex(Page::Probing)));
  }
  fs::path exposureFolder() const { return dataFolder() / "OU_Wendlach" / "DPH_3"; }
  // Grid rows are numbered from 1 and table rows from 0, and column 1 holds the count:
  // countShown(2) reads table row 1. A missing item gives an empty string.
  QString countShown(int gridRow) const {
    const QTableWidgetItem* item = page()->grid()->item(gridRow - 1, 1);
    return item ? item->text() : QString();
  }
};

TEST_F(ProbingPageWindowTest, TheCoreBoringHasNoProbingTab) {
  ASSERT_NO_FATAL_FAILURE(openExposure("KB_3"));
  EXPECT_FALSE(probingTabShown());
}

TEST_F(ProbingPageWindowTest, TheProbingTabShowsTheCountsTakesKeysAndDraws) {
  ASSERT_NO_FATAL_FAILURE(openExposure("DPH_3"));
  ASSERT_TRUE(probingTabShown());
  ASSERT_NE(page(), nullptr);
  window->tabs()->setCurrentIndex(pageIndex(Page::Probing));
  ASSERT_EQ(core.state().activePage, Page::Probing);
  QTableWidget* grid = page()->grid();
  // Eighty depth rows; the first at 0.10 places row k at depth k × 0.10.
  EXPECT_EQ(grid->rowCount(), 80);
  EXPECT_EQ(grid->item(0, 0)->text(), "0.10");
  EXPECT_EQ(countShown(1), "6");
  EXPECT_EQ(page()->tipAreaField()->text().trimmed(), "15");
  EXPECT_EQ(page()->freeTextField()->text(),
            QString::fromUtf8("DPH 3, Gestänge trocken, ab 7,30 m Mantelreibung"));
  EXPECT_TRUE(page()->scaleButton(100)->isChecked());

  // Keys typed into the grid: a count, Enter, and a column pasted below.
  grid->setFocus();
  // Down moves to grid row 2, where "150" and Return store the count and advance the core's
  // current row to 3.
  QTest::keyClick(grid, Qt::Key_Down);
  QTest::keyClicks(grid, "150");
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(countShown(2), "150");
  EXPECT_EQ(core.session().probingPage.currentRow, 3u);
  EXPECT_EQ(window->saveIndicator()->text(), "RS");
  // The two clipboard lines are pasted from current row 3, filling rows 3 and 4 and leaving table
  // row 4 current.
  QApplication::clipboard()->setText("21\n22\n");
  QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(countShown(3), "21");
  EXPECT_EQ(countShown(4), "22");
  EXPECT_EQ(grid->currentRow(), 4);  // grid row 5

  QTest::mouseClick(page()->scaleButton(50), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(core.session().probingPage.settings.scaleDenominator, 50);
  QTest::mouseClick(page()->diagramButton(), Qt::LeftButton);

  EXPECT_TRUE(dialogs.messages.empty()) << ::testing::PrintToString(dialogs.messageTexts());
  EXPECT_EQ(core.state().pendingSave, PendingSave::None);
  // With 81 lines, lines[k] holds grid row k, so lines[2] is depth 0.20 with 150 and lines[4]
  // depth 0.40 with 22.
  const auto lines = fileLines(exposureFolder() / "DPH_3.rso");
  ASSERT_EQ(lines.size(), 81u);
  EXPECT_EQ(lines[2], "0.20\xC2\xA7" "150");
  EXPECT_EQ(lines[4], "0.40\xC2\xA7" "22");
  const fs::path dxf = exposureFolder() / "DPH_3_ramm_d.dxf";
  ASSERT_TRUE(fs::exists(dxf));
  // The drawn DXF must pass checkDxf with exit code 0; the report is printed on failure.
  const auto checked = velda::testing::checkDxf(dxf);
  EXPECT_EQ(checked.exitCode, 0) << checked.report;

  // A picture of the page for whoever asks for one.
  if (const char* picture = std::getenv("VELDA_PROBING_PICTURE")) {
    window->resize(1280, 1024);
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(QString::fromLocal8Bit(picture)));
  }
}

}  // namespace
}  // namespace velda::gui
