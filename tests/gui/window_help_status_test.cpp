// The manual opens at the section of the page in hand; a written drawing is
// reported with its full path and its folder can be opened; the fixed cells
// of the reference page are light red with dark text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <set>
#include <QUrl>

#include "gui/example_window_test.h"
#include "shell/gui/drawing_status.h"
#include "shell/gui/help_window.h"

namespace velda::gui {
namespace {

class WindowHelpTest : public testing::ExampleWindowTest {};

TEST_F(WindowHelpTest, HelpOpensTheManualAtTheSectionOfTheCurrentPage) {
  // Called before any exposure is opened, so the expected section "ordner" belongs to the page the
  // example window starts on.
  window->showManual();
  ASSERT_NE(window->helpWindow(), nullptr);
  EXPECT_TRUE(window->helpWindow()->isVisible());
  EXPECT_EQ(window->helpWindow()->section(), QString("ordner"));
  // An empty message list means opening the manual raised no message dialog.
  EXPECT_TRUE(dialogs.messageTexts().empty());

  openExampleExposure();
  ASSERT_EQ(core.state().activePage, Page::Site);
  // Activating the window first gives it a focus widget, so the F1 click goes through the window's
  // own key handling rather than a direct showManual call.
  window->activateWindow();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  EXPECT_EQ(window->helpWindow()->section(), QString("bohrstelle"));
  QTextBrowser* browser = window->helpWindow()->browser();
  // The browser's URL fragment is checked as well as section(), so the browser itself must have
  // moved to the anchor.
  EXPECT_EQ(browser->source().fragment(), QString("bohrstelle"));
  EXPECT_TRUE(browser->toPlainText().contains("Strasse+Onr."));
  EXPECT_TRUE(dialogs.messageTexts().empty());
}

// Inserting into a set fails on a repeated section name, and each name must appear as an exact <a
// name="..."> anchor in the manual under the source tree.
TEST(ManualSectionsTest, EveryPageHasItsOwnSectionInTheManual) {
  const std::filesystem::path manual =
      std::filesystem::path(VELDA_SOURCE_DIR) / "docs" / "handbuch" / "handbuch.html";
  // An unreadable manual becomes an empty string, which the next assertion stops at before the
  // loop runs.
  const std::string text = readFileBytes(manual).value_or("");
  ASSERT_FALSE(text.empty());
  std::set<QString> sections;
  for (Page page : kAllPages) {
    const QString section = manualSectionOf(page);
    EXPECT_TRUE(sections.insert(section).second) << section.toStdString();
    EXPECT_NE(text.find("<a name=\"" + section.toStdString() + "\">"), std::string::npos)
        << section.toStdString();
  }
}

TEST(DrawingStatusTest, ShowsTheFullPathAndOpensItsFolder) {
  std::vector<QUrl> opened;
  // The opener records each URL and reports success, so the folder button launches nothing outside
  // the test.
  DrawingStatus status([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_FALSE(status.isVisibleTo(nullptr));
  const std::filesystem::path file = "/daten/OU_Wendlach/KB_3/KB_3.dxf";
  status.showWritten(file);
  EXPECT_EQ(status.pathLabel()->text(), QString("Zeichnung geschrieben: /daten/OU_Wendlach/KB_3/KB_3.dxf"));
  QTest::mouseClick(status.folderButton(), Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  // The button opens the drawing's parent folder, not the file, as a local-file URL.
  EXPECT_EQ(opened[0], QUrl::fromLocalFile("/daten/OU_Wendlach/KB_3"));
}

TEST_F(WindowHelpTest, FixedReferenceCellsAreLightRedWithDarkText) {
  QAbstractItemModel* matrix = window->matrixView()->model();
  const QModelIndex fixed = matrix->index(0, 0);
  const QColor back = fixed.data(Qt::BackgroundRole).value<QBrush>().color();
  const QColor text = fixed.data(Qt::ForegroundRole).value<QBrush>().color();
  // QColor lightness runs from 0 to 255: a red part above 200 with lightness above 180 gives a
  // light red, and text below 60 stays dark on it.
  EXPECT_GT(back.red(), 200);
  EXPECT_GT(back.lightness(), 180) << "light enough for dark text";
  EXPECT_LT(text.lightness(), 60);
  const QModelIndex free = matrix->index(5, 5);
  // A free cell returns no background value at all, leaving the view's default colour.
  EXPECT_FALSE(free.data(Qt::BackgroundRole).isValid());
}

}  // namespace
}  // namespace velda::gui
