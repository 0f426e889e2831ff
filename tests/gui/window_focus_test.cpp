// The keyboard focus is where the next key is expected: after a click on a
// tab, after a list choice that switches tabs and after a commit, Enter acts
// without a click into the grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTest>

#include "dictionary/field_rows.h"
#include "gui/example_window_test.h"

namespace velda::gui {
namespace {

class WindowFocusTest : public testing::ExampleWindowTest {
 protected:
  // Null when the application has no focus widget; pressOnFocus asserts against that before
  // sending a key.
  QWidget* focus() const { return QApplication::focusWidget(); }
  QWidget* grid(Page page) const { return window->pageView(page); }

  // Clicks the centre of the tab's rectangle so the switch goes through the tab bar like a user's
  // click; a hidden tab is asserted against first.
  void clickTab(Page page) {
    QTabBar* bar = window->tabs()->tabBar();
    const int index = pageIndex(page);
    ASSERT_TRUE(bar->isTabVisible(index));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    ASSERT_EQ(window->tabs()->currentIndex(), index);
  }

  void pressOnFocus(Qt::Key key) {
    ASSERT_NE(focus(), nullptr);
    QTest::keyClick(focus(), key);
  }
};

// Opening the example exposure ends with a list choice that switches to the Site tab, so the focus
// must already be on that grid.
TEST_F(WindowFocusTest, AListChoiceThatSwitchesTabsLeavesTheFocusOnTheNewGrid) {
  openExampleExposure();
  ASSERT_EQ(window->tabs()->currentIndex(), pageIndex(Page::Site));
  EXPECT_EQ(focus(), grid(Page::Site));
}

TEST_F(WindowFocusTest, EnterActsRightAfterAClickOnATab) {
  openExampleExposure();
  clickTab(Page::Exposure);
  EXPECT_EQ(focus(), grid(Page::Exposure));
  clickTab(Page::Site);
  EXPECT_EQ(focus(), grid(Page::Site));
  // Enter opens the editor of the selected row without a click into the grid.
  clickRow(Page::Site, row::site::Town);
  // Return in the edit field commits the town unchanged and must hand the focus back to the grid.
  pressOnFocus(Qt::Key_Return);  // commits the town unchanged
  ASSERT_EQ(focus(), grid(Page::Site));
  clickTab(Page::Exposure);
  clickTab(Page::Site);
  // The row is selected through the engine and pushed to the window by refreshFromCore, so Return
  // on the grid, not a click, must open the editor.
  core.engine().selectRow(row::site::Town);
  window->refreshFromCore();
  pressOnFocus(Qt::Key_Return);
  EXPECT_EQ(focus(), static_cast<QWidget*>(window->editField()));
  EXPECT_EQ(core.session().editor.open, OpenEditor::EditField);
}

TEST_F(WindowFocusTest, EnterCommitsOneValueAndTheNextWithoutAClick) {
  openExampleExposure();
  clickRow(Page::Site, row::site::Town);
  ASSERT_EQ(focus(), static_cast<QWidget*>(window->editField()));
  const std::string town = core.pages()[Page::Site].code(row::site::Town);
  QTest::keyClicks(window->editField(), "X");
  pressOnFocus(Qt::Key_Return);
  EXPECT_EQ(core.pages()[Page::Site].code(row::site::Town), town + "X");
  EXPECT_EQ(focus(), grid(Page::Site));

  // Down, Enter, type, Enter: the street is committed by keys alone.
  pressOnFocus(Qt::Key_Down);
  // Down from Town must select Street, the next row of the site page.
  ASSERT_EQ(core.state().selectedRow[Page::Site], row::site::Street);
  const std::string street = core.pages()[Page::Site].code(row::site::Street);
  pressOnFocus(Qt::Key_Return);
  ASSERT_EQ(focus(), static_cast<QWidget*>(window->editField()));
  QTest::keyClicks(focus(), "Y");
  pressOnFocus(Qt::Key_Return);
  EXPECT_EQ(core.pages()[Page::Site].code(row::site::Street), street + "Y");
  EXPECT_EQ(focus(), grid(Page::Site));

  // Enter on the same row opens it again.
  pressOnFocus(Qt::Key_Return);
  EXPECT_EQ(focus(), static_cast<QWidget*>(window->editField()));
}

class WindowListKeysTest : public testing::ExampleWindowTest {
 protected:
  // Opens the list of the site's position method with the keyboard.
  void openPositionMethodList() {
    openExampleExposure();
    clickRow(Page::Site, row::site::PositionMethod);
    // The position method row opens a list, not the edit field, and the list takes the focus.
    ASSERT_EQ(core.session().editor.open, OpenEditor::List);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(window->textList()));
    // At least three entries are needed because the tests highlight index 2.
    ASSERT_GE(core.session().lists.texts.size(), 3u);
  }
  std::string entry(int index) const {
    return core.session().lists.texts[static_cast<std::size_t>(index)];
  }
};

TEST_F(WindowListKeysTest, TheFirstDownHighlightsTheFirstEntry) {
  openPositionMethodList();
  // -1 means nothing is highlighted; the first Down goes to 0, two more to 2 and Up back to 1.
  EXPECT_EQ(core.session().editor.highlightedEntry, -1);
  QTest::keyClick(window->textList(), Qt::Key_Down);
  EXPECT_EQ(core.session().editor.highlightedEntry, 0);
  EXPECT_EQ(window->textList()->currentRow(), 0);
  QTest::keyClick(window->textList(), Qt::Key_Down);
  QTest::keyClick(window->textList(), Qt::Key_Down);
  EXPECT_EQ(core.session().editor.highlightedEntry, 2);
  QTest::keyClick(window->textList(), Qt::Key_Up);
  EXPECT_EQ(window->textList()->currentRow(), 1);
  const std::string chosen = entry(1);
  // Return takes the highlighted entry 1, closes the list and returns the focus to the grid.
  QTest::keyClick(window->textList(), Qt::Key_Return);
  EXPECT_EQ(core.session().editor.open, OpenEditor::None);
  EXPECT_EQ(core.pages()[Page::Site].text(row::site::PositionMethod), chosen);
  EXPECT_EQ(QApplication::focusWidget(), window->pageView(Page::Site));
}

TEST_F(WindowListKeysTest, EnterWithNothingHighlightedTakesTheFirstEntry) {
  openPositionMethodList();
  // Entry 2 first, so that taking the first entry (the blank one, which
  // clears the field) is seen.
  QTest::keyClick(window->textList(), Qt::Key_Down);
  QTest::keyClick(window->textList(), Qt::Key_Down);
  QTest::keyClick(window->textList(), Qt::Key_Return);
  // Two Downs highlight -1 → 0 → 1, so entry 1 is taken.
  ASSERT_EQ(core.pages()[Page::Site].text(row::site::PositionMethod), entry(1));
  clickRow(Page::Site, row::site::PositionMethod);
  ASSERT_EQ(core.session().editor.open, OpenEditor::List);
  ASSERT_EQ(core.session().editor.highlightedEntry, -1);
  // The first code is a single space; taking it with nothing highlighted must leave text and code
  // empty.
  ASSERT_EQ(core.session().lists.codes[0], " ");
  QTest::keyClick(window->textList(), Qt::Key_Return);
  EXPECT_EQ(core.session().editor.open, OpenEditor::None);
  EXPECT_EQ(core.pages()[Page::Site].text(row::site::PositionMethod), "");
  EXPECT_EQ(core.pages()[Page::Site].code(row::site::PositionMethod), "");
}

TEST_F(WindowListKeysTest, EntriesWiderThanTheListShowTheirTextAsToolTip) {
  openPositionMethodList();
  QListWidget* list = window->textList();
  const QFontMetrics metrics(list->font());
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    // A text wider than the viewport width less 4 pixels must carry its full text as tooltip;
    // others carry none.
    const bool wide = metrics.horizontalAdvance(item->text()) > list->viewport()->width() - 4;
    EXPECT_EQ(item->toolTip(), wide ? item->text() : QString()) << item->text().toStdString();
  }
  // Narrowed, the longer entries are cut and say so.
  list->resize(60, list->height());
  int cut = 0;
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    const bool wide = metrics.horizontalAdvance(item->text()) > list->viewport()->width() - 4;
    EXPECT_EQ(item->toolTip(), wide ? item->text() : QString()) << item->text().toStdString();
    cut += wide ? 1 : 0;
  }
  EXPECT_GT(cut, 0);
}

}  // namespace
}  // namespace velda::gui
