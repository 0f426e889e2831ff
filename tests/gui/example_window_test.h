#pragma once
// A main window, shown and active, over a fresh copy of the example data,
// with the clicks on a page row and on a list entry as the user makes them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "base/text_file.h"
#include "entry/window_state.h"
#include "gui/qt_app.h"
#include "shell/application.h"
#include "dictionary/field_rows.h"
#include "shell/gui/folder_page.h"
#include "shell/gui/main_window.h"
#include "shell/gui/page_grid_view.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace velda::gui::testing {

// The lines of a file of the data folder, as UTF-8.
inline std::vector<std::string> fileLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  for (const auto& line : splitLines(readFileBytes(file).value_or(std::string())))
    lines.push_back(cp1252ToUtf8(line));
  return lines;
}

class ExampleWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qtApp();
    std::filesystem::copy(std::filesystem::path(VELDA_SOURCE_DIR) / "examples" / "daten",
                          dataFolder(), std::filesystem::copy_options::recursive);
    // The program folder is the build's bin folder with the reference files
    // and the drawing templates.
    ASSERT_TRUE(core.readStartUpData({}, std::filesystem::path(VELDA_PROGRAM_DIR) / "velda"));
    window = std::make_unique<MainWindow>(core, MainWindow::Options{false, {}});
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  std::filesystem::path dataFolder() const { return temp.path() / "daten"; }

  void clickRow(Page page, int row) {
    PageGridView* view = window->pageView(page);
    ASSERT_EQ(window->tabs()->currentIndex(), pageIndex(page));
    const QModelIndex index = view->model()->index(row, static_cast<int>(Col::Label));
    view->scrollTo(index);
    ASSERT_FALSE(view->isRowHidden(row)) << "row " << row << " of page " << pageIndex(page);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
  }

  void clickListEntry(const std::string& text) {
    QListWidget* list = window->textList();
    const auto found = list->findItems(QString::fromStdString(text), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << "no entry " << text;
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.front()).center());
  }

  // Folder, project "OU_Wendlach" and exposure "KB_3" as the user picks them.
  void openExampleExposure() {
    window->folderPage()->selectFolder(dataFolder());
    QTest::mouseClick(window->folderPage()->takeButton(), Qt::LeftButton);
    clickRow(Page::Project, row::project::SelectProject);
    clickListEntry("OU_Wendlach");
    clickRow(Page::Project, row::project::SelectExposure);
    clickListEntry("KB_3");
    ASSERT_EQ(core.session().open.exposureName, "KB_3");
  }

  velda::testing::ScriptedDialogs dialogs;
  velda::testing::TempFolder temp;
  Application core{dialogs, temp.path()};
  std::unique_ptr<MainWindow> window;
};

}  // namespace velda::gui::testing
