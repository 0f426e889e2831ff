// Every shown tab can be reached at the usual window sizes: every shown tab
// lies in the strip (its caption shortened if need be), the current tab is
// in view, the tab list offers every shown tab, and after "anzeigen" the
// drawing tab is in view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "gui/example_window_test.h"
#include "shell/gui/balanced_tab_bar.h"
#include "shell/gui/compilation_page.h"
#include "shell/gui/tab_list_button.h"
#include "shell/gui/tab_strip_scroll.h"
#include "shell/gui/window_placement.h"

namespace velda::gui {
namespace {

class WindowTabsTest : public testing::ExampleWindowTest,
                       public ::testing::WithParamInterface<QSize> {
 protected:
  // The example exposure with every tab shown (the probing tab takes the
  // place of the layer tab, so never both), the window at the size given.
  void showEveryTab() {
    openExampleExposure();
    for (Page page : kAllPages) core.window().tabVisible[page] = page != Page::Probing;
    window->setWindowState(Qt::WindowNoState);
    window->resize(GetParam());
    window->refreshFromCore();
    QApplication::processEvents();
  }
  QTabBar* bar() const { return window->tabs()->tabBar(); }
};

TEST_P(WindowTabsTest, EveryTabComesIntoViewWhenItIsCurrent) {
  showEveryTab();
  for (Page page : pagesFromTo(Page::Project, Page::Drawing)) {
    if (page == Page::Probing) continue;
    core.engine().changePage(page);
    window->refreshFromCore();
    QApplication::processEvents();
    // A page that refused to be entered, or whose tab the page change hid.
    if (core.state().activePage != page || !bar()->isTabVisible(pageIndex(page))) continue;
    EXPECT_EQ(window->tabs()->currentIndex(), pageIndex(page));
    EXPECT_TRUE(tabInView(*bar(), pageIndex(page))) << pageIndex(page);
  }
}

TEST_P(WindowTabsTest, EveryShownTabLiesInTheStripWithItsCaptionAsToolTip) {
  showEveryTab();
  for (int index = 0; index < bar()->count(); ++index) {
    if (!bar()->isTabVisible(index)) continue;
    EXPECT_TRUE(tabInView(*bar(), index)) << index << " ends at " << bar()->tabRect(index).right()
                                          << " of " << bar()->width();
    EXPECT_EQ(bar()->tabToolTip(index), bar()->tabText(index));
  }
}

TEST_P(WindowTabsTest, TheTabListOffersEveryShownTabAndEntersIt) {
  openExampleExposure();
  window->resize(GetParam());
  QApplication::processEvents();
  TabListButton* list = window->tabListButton();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  QStringList shown;
  for (int index = 0; index < window->tabs()->count(); ++index)
    if (window->tabs()->isTabVisible(index)) shown << window->tabs()->tabText(index);
  EXPECT_EQ(list->entries(), shown);
  list->choose(window->tabs()->tabText(pageIndex(Page::Exposure)));
  EXPECT_EQ(core.state().activePage, Page::Exposure);
  EXPECT_TRUE(tabInView(*bar(), pageIndex(Page::Exposure)));
}

TEST_P(WindowTabsTest, AfterShowingACompilationTheDrawingTabIsInView) {
  openExampleExposure();
  window->resize(GetParam());
  QApplication::processEvents();
  core.engine().changePage(Page::Compilations);
  window->refreshFromCore();
  ASSERT_EQ(core.state().activePage, Page::Compilations);
  QTest::mouseClick(window->compilationPage()->showButton(), Qt::LeftButton);
  ASSERT_TRUE(window->tabs()->isTabVisible(pageIndex(Page::Drawing)));
  EXPECT_TRUE(tabInView(*bar(), pageIndex(Page::Drawing)));
  EXPECT_TRUE(tabInView(*bar(), pageIndex(Page::Compilations)));
}

// Shortening takes from the longest captions only: at 1280 pixels the
// short captions stand whole, and no caption is cut to a stub.
TEST_P(WindowTabsTest, OnlyTheLongestCaptionsAreShortened) {
  if (GetParam().width() < 1280) GTEST_SKIP() << "at 800 pixels every caption is shortened";
  showEveryTab();
  const QFontMetrics metrics = bar()->fontMetrics();
  int shortestShown = 1 << 20;
  for (int index = 0; index < bar()->count(); ++index)
    if (bar()->isTabVisible(index))
      shortestShown = std::min(shortestShown, bar()->tabRect(index).width());
  // Every tab is at least as wide as a stub of three letters ...
  EXPECT_GE(shortestShown, metrics.horizontalAdvance(QStringLiteral("Abc…")));
  // ... and short captions stand whole.
  for (Page page : {Page::Project, Page::Site}) {
    const int index = pageIndex(page);
    const int text = metrics.horizontalAdvance(bar()->tabText(index));
    EXPECT_GE(bar()->tabRect(index).width(), text) << bar()->tabText(index).toStdString();
  }
}

TEST(CaptionRoomTest, GivesTheLongestCaptionsTheSameRoomAndNoMore) {
  struct Case {
    std::vector<int> texts;
    std::vector<int> overheads;
    int available;
    int smallest;
    int room;
  };
  const std::vector<Case> cases = {
      {{50, 100, 200}, {10, 10, 10}, 400, 20, 200},  // everything fits: the widest
      {{50, 100, 200}, {10, 10, 10}, 300, 20, 120},  // 30 + 50 + 100 + 120 = 300
      {{50, 100, 200}, {10, 10, 10}, 200, 20, 60},   // 50 + 60 + 60 + 30 = 200
      {{50, 100, 200}, {10, 10, 10}, 80, 20, 16},    // too narrow even for stubs: 30 + 3 * 16
      {{}, {}, 100, 20, 0},
  };
  for (const auto& c : cases) {
    const int room = captionRoom(c.texts, c.overheads, c.available, c.smallest);
    int needed = 0;
    for (std::size_t i = 0; i < c.texts.size(); ++i)
      needed += c.overheads[i] + std::min(c.texts[i], room);
    if (room > 0) {
      EXPECT_LE(needed, c.available) << c.available;
    }
    EXPECT_EQ(room, c.room) << c.available;
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, WindowTabsTest,
                         ::testing::Values(QSize(800, 600), QSize(1280, 1024)));

// Size and place are kept for the next start.
TEST(WindowPlacementTest, TheWindowOpensWhereItWasClosed) {
  QSettings().remove(kWindowGeometryKey);
  QMainWindow first;
  placeWindow(first, QSize(500, 400));
  EXPECT_EQ(first.size(), QSize(500, 400));
  first.setGeometry(40, 60, 640, 480);
  rememberWindowPlace(first);
  QMainWindow second;
  placeWindow(second, QSize(500, 400));
  EXPECT_EQ(second.geometry().size(), QSize(640, 480));
  QSettings().remove(kWindowGeometryKey);
}

TEST(WindowPlacementTest, ASizeLargerThanTheScreenOpensMaximised) {
  QSettings().remove(kWindowGeometryKey);
  QMainWindow window;
  placeWindow(window, QSize(5000, 4000));
  EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
}

}  // namespace
}  // namespace velda::gui
