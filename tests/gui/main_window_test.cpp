/*
 * Checks the main window on the installed start-up data alone, without a data folder: the tab set
 * with its captions and start visibility, the grid views against the core's page grids, the
 * read-only reference tables and the layout of the strips around the tabs. The fixture shows the
 * window and processes events once, so the first show has run before each test.
 */
#include "shell/gui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>

#include "dictionary/page_captions.h"
#include "shell/gui/page_grid_view.h"
#include "support/scripted_dialogs.h"
#include "gui/qt_app.h"

namespace velda::gui {
namespace {

using testing::qtApp;

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qtApp();
    ASSERT_TRUE(core.readStartUpData({}, std::filesystem::path(VELDA_PROGRAM_DIR) / "velda"));
    window = std::make_unique<MainWindow>(core, MainWindow::Options{false, {}});
    window->show();
    QApplication::processEvents();
  }

  velda::testing::ScriptedDialogs dialogs;
  // Unlike the example fixture, the work folder is the system temp folder and no example data is
  // copied.
  Application core{dialogs, std::filesystem::temp_directory_path()};
  std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, ComesUpWithSeventeenCaptionedTabsAndOnlyTheStartTabsShown) {
  ASSERT_TRUE(window->firstShowDone());
  QTabWidget* tabs = window->tabs();
  // pageAt maps each of the 17 tab indexes to its page; at start only the folder and reference
  // pages are visible.
  ASSERT_EQ(tabs->count(), 17);
  for (int index = 0; index < 17; ++index) {
    const Page page = pageAt(index);
    EXPECT_EQ(tabs->tabText(index).toStdString(), std::string(pageCaption(page))) << index;
    EXPECT_EQ(tabs->isTabVisible(index), page == Page::Folder || page == Page::ReferenceTables)
        << index;
  }
  EXPECT_EQ(tabs->currentIndex(), pageIndex(Page::Folder));
  EXPECT_EQ(window->windowTitle().toStdString(),
            "Geologisch/geotechnische Datenerfassung  \"V E L D A\"");
  // The settings folder set up in main starts empty, so no remembered position moves the window
  // from the origin.
  EXPECT_EQ(window->pos(), QPoint(0, 0));
  EXPECT_EQ(core.state().versionLine, "VELDA V " VELDA_VERSION);
}

TEST_F(MainWindowTest, DataPagesShowTheInstalledDictionaryWithEmptyTypesHidden) {
  // For each data page the view mirrors the grid: a row is hidden when its type is empty, column 4
  // shows the label, row 0 holds "Auswahl" in column 6.
  for (Page page : pagesFromTo(Page::Project, Page::WaterSample)) {
    PageGridView* view = window->pageView(page);
    ASSERT_NE(view, nullptr) << pageIndex(page);
    const PageGrid& grid = core.pages()[page];
    ASSERT_EQ(view->model()->rowCount(), grid.rowCount()) << pageIndex(page);
    ASSERT_GT(grid.rowCount(), 1) << pageIndex(page);
    for (int row = 1; row < grid.rowCount(); ++row) {
      EXPECT_EQ(view->isRowHidden(row), grid.type(row).empty()) << pageIndex(page) << "/" << row;
      EXPECT_EQ(view->model()->index(row, 4).data().toString().toStdString(), grid.label(row));
    }
    EXPECT_EQ(view->model()->index(0, 6).data().toString(), QString("Auswahl"));
    EXPECT_TRUE(view->isColumnHidden(1) && view->isColumnHidden(2) && view->isColumnHidden(3));
    // Columns 1 to 3 and the code column 5 are hidden; the label column is 300 wide on the
    // groundwater page and 200 elsewhere.
    EXPECT_TRUE(view->isColumnHidden(5)) << "code column starts switched off";
    EXPECT_EQ(view->columnWidth(4), page == Page::Groundwater ? 300 : 200);
  }
  // The project's short name has no type at start: hidden; "Projekt auswählen" shown.
  EXPECT_TRUE(window->pageView(Page::Project)->isRowHidden(2));
  EXPECT_FALSE(window->pageView(Page::Project)->isRowHidden(1));
}

TEST_F(MainWindowTest, ReferencePageShowsBothTablesReadOnly) {
  const ReferenceTables& refs = core.references();
  QTableView* matrix = window->matrixView();
  QTableView* lists = window->listTableView();
  ASSERT_EQ(matrix->model()->rowCount(), refs.matrix.rowCount());
  ASSERT_EQ(lists->model()->columnCount(), refs.lists.columnCount());
  ASSERT_GT(refs.lists.columnCount(), 0);
  EXPECT_EQ(lists->model()->index(0, 0).data().toString().toStdString(), refs.lists.cell(0, 0));
  EXPECT_EQ(matrix->model()->index(1, 3).data().toString().toStdString(), refs.matrix.cell(1, 3));
  // Neither reference view starts an edit on any trigger.
  EXPECT_EQ(matrix->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(lists->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(MainWindowTest, LaysTheStripsOutAroundTheTabControl) {
  // With client width w, the tabs take w - 240 and the text list starts at w - 240, so the tabs
  // and the right strip meet exactly; the tabs leave 40 of the height.
  window->resize(1000, 700);
  QApplication::processEvents();
  QWidget* client = window->centralWidget();
  EXPECT_EQ(window->tabs()->width(), client->width() - 240);
  EXPECT_EQ(window->tabs()->height(), client->height() - 40);
  EXPECT_EQ(window->textList()->x(), client->width() - 240);
  EXPECT_EQ(window->editField()->x(), 170);
  EXPECT_TRUE(window->textList()->isVisible());
  // At start the text list is showing and the code list is not.
  EXPECT_FALSE(window->codeList()->isVisible());
}

}  // namespace
}  // namespace velda::gui
