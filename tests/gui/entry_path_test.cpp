// A user's path through the window with real mouse clicks and key presses:
// folder, project, a new exposure with its site, a date from the picker, a
// depth section, and two layers by keyboard alone; the grids and the files
// are checked, and the widgets are checked to follow the engine's state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QTextBlock>
#include <QTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <filesystem>

#include "base/text_codec.h"
#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "layer/layer_text.h"
#include "gui/qt_app.h"
#include "shell/gui/compilation_page.h"
#include "shell/gui/data_page_widget.h"
#include "shell/gui/date_picker_panel.h"
#include "shell/gui/folder_page.h"
#include "shell/gui/main_window.h"
#include "shell/gui/page_grid_view.h"
#include "shell/gui/record_stores_view.h"
#include "gui/example_window_test.h"
#include "shell/gui/help_window.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace velda::gui {
namespace {

namespace fs = std::filesystem;
using testing::fileLines;
using testing::qtApp;

// Each helper acts on the widget that holds the keyboard focus or on the window's own widgets,
// then checks the engine through core, so a test reads as a sequence of user steps. The helpers
// stop with ASSERT when a step leaves the focus or the state elsewhere, and the tests wrap the
// longer ones in ASSERT_NO_FATAL_FAILURE so that a failed step also ends the test.
class EntryPathTest : public testing::ExampleWindowTest {
 protected:
  // The exposure named "B 1" in openNewExposure is looked for in the folder B_1 under the project
  // folder, where the checks below read B_1.sht, B_1.bst and B_1.auf.
  fs::path exposureFolder() const { return dataFolder() / "OU_Wendlach" / "B_1"; }
  const PageGrid& page(Page page) const { return core.pages()[page]; }
  EntrySession& session() { return core.session(); }
  QWidget* focus() const { return QApplication::focusWidget(); }

  // Presses a key on whatever has the focus, as the keyboard does.
  void press(Qt::Key key) {
    // The focus widget can be null, for example while no window of the application is active. The
    // assert stops before keyClick gets a null target, but an ASSERT only returns from this
    // helper, and the test goes on unless the caller checks for a fatal failure.
    QWidget* target = focus();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key);
  }
  // keyClicks sends one key event per character, so the edit field's filters see each character on
  // its own, as with "1x0" becoming "10" further down.
  void type(const QString& text) {
    QWidget* target = focus();
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, text);
  }

  // Moves the marker with the arrow keys until it stands on the row.
  void arrowTo(Page page, int row) {
    // The direction is chosen again before every press, and the loop is capped at 200 presses, so
    // a row the marker can never stand on ends the loop instead of hanging it; the assert after
    // the loop then reports it. With the marker on row 3 and a target of 7, this gives four Down
    // presses.
    for (int i = 0; i < 200 && session().state.selectedRow[page] != row; ++i)
      press(session().state.selectedRow[page] < row ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(session().state.selectedRow[page], row);
  }

  // Highlights the entry in the open list with Home and Down, then Enter.
  void chooseByKeys(const std::string& text) {
    // The list must already hold the focus, as it does after Enter or a click on a row that offers
    // a list.
    QListWidget* list = window->textList();
    ASSERT_EQ(focus(), list);
    const auto found = list->findItems(QString::fromStdString(text), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << "no entry " << text;
    // The index is the entry's position in the list widget, and it is found by exact text match.
    const int index = list->row(found.front());
    // Home puts the highlight on entry 0, and each Down moves it one entry further. For an entry
    // at index 2 this is Home, Down, Down, and the session's highlightedEntry must then read 2
    // before Return chooses it.
    press(Qt::Key_Home);
    for (int i = 0; i < index; ++i) press(Qt::Key_Down);
    ASSERT_EQ(session().editor.highlightedEntry, index);
    press(Qt::Key_Return);
  }

  // The search starts at row 1, so row 0 never matches. It returns -1 when no row carries the
  // label, and the caller rules that out with ASSERT_GT(row, 0).
  int rowLabelled(Page page, const std::string& label) const {
    const PageGrid& grid = core.pages()[page];
    for (int row = 1; row < grid.rowCount(); ++row)
      if (grid.label(row) == label) return row;
    return -1;
  }

  // Folder, project and a new exposure "B 1": ends on the site page.
  void openNewExposure() {
    // The folder is set directly rather than picked in the tree, and the status label must then
    // show its full path before the take button moves on to the project tab.
    window->folderPage()->selectFolder(dataFolder());
    EXPECT_EQ(window->folderPage()->statusLabel()->text().toStdString(), dataFolder().string());
    QTest::mouseClick(window->folderPage()->takeButton(), Qt::LeftButton);
    ASSERT_EQ(window->tabs()->currentIndex(), pageIndex(Page::Project));
    ASSERT_TRUE(window->tabs()->isTabVisible(pageIndex(Page::Project)));
    // Choosing the project opens the text list with the focus, and the entry is then picked with
    // the mouse. "neuer Aufschluss" starts a new exposure and must switch to the site page.
    clickRow(Page::Project, row::project::SelectProject);
    ASSERT_EQ(focus(), static_cast<QWidget*>(window->textList()));
    clickListEntry("OU_Wendlach");
    ASSERT_EQ(page(Page::Project).code(row::project::ShortName), "OU_Wendlach");
    clickRow(Page::Project, row::project::SelectExposure);
    clickListEntry("neuer Aufschluss");
    ASSERT_EQ(window->tabs()->currentIndex(), pageIndex(Page::Site));
    // The name is typed into the edit field and committed with Return, and the commit is checked
    // in the code column of the site grid.
    clickRow(Page::Site, row::site::ExposureName);
    ASSERT_EQ(focus(), static_cast<QWidget*>(window->editField()));
    type("B 1");
    press(Qt::Key_Return);
    ASSERT_EQ(page(Page::Site).code(row::site::ExposureName), "B 1");
  }

  // The first depth section, 10 m deep, a core boring of 146 mm: ends on the
  // exposure page with the layer tab shown.
  void enterSection() {
    // Right is sent to the site grid, which holds the focus after the commit, and it must bring up
    // the exposure tab.
    press(Qt::Key_Right);
    ASSERT_EQ(window->tabs()->currentIndex(), pageIndex(Page::Exposure));
    // The depth of 10 entered here shows up later as "ET:10.00m" in the window title.
    clickRow(Page::Exposure, row::exposure::DepthTo);
    type("10");
    press(Qt::Key_Return);
    clickRow(Page::Exposure, row::exposure::Kind);
    clickListEntry("Kernbohrung");
    clickRow(Page::Exposure, row::exposure::BoreholeDiameter);
    type("146");
    press(Qt::Key_Return);
    // With depth, kind and diameter set, the test that follows expects the layer tab to be shown.
    ASSERT_EQ(page(Page::Exposure).code(row::exposure::BoreholeDiameter), "146");
  }

};

TEST_F(EntryPathTest, FolderProjectExposureSectionAndTwoLayersByKeyboard) {
  ASSERT_NO_FATAL_FAILURE(openNewExposure());
  ASSERT_NO_FATAL_FAILURE(enterSection());
  EXPECT_TRUE(window->tabs()->isTabVisible(pageIndex(Page::Layer)));
  press(Qt::Key_Right);
  ASSERT_EQ(window->tabs()->currentIndex(), pageIndex(Page::Layer));
  ASSERT_EQ(focus(), static_cast<QWidget*>(window->pageView(Page::Layer)));
  // On entering the layer page, the marker must stand on the DepthTo row.
  EXPECT_EQ(session().state.selectedRow[Page::Layer], row::layer::DepthTo);

  // Layer 1: Enter opens the depth, "2,5" shows as 2.5, Enter commits.
  press(Qt::Key_Return);
  // Enter on the grid opens the marked row in the edit field and moves the focus there.
  ASSERT_EQ(focus(), static_cast<QWidget*>(window->editField()));
  type("2,5");
  // The comma is turned into a point while typing, so "2,5" reads "2.5" before any commit.
  EXPECT_EQ(window->editField()->text(), "2.5");
  press(Qt::Key_Return);
  // The commit writes the depth with two decimals, so 2.5 becomes "2.50".
  EXPECT_EQ(page(Page::Layer).code(row::layer::DepthTo), "2.50");
  ASSERT_EQ(focus(), static_cast<QWidget*>(window->pageView(Page::Layer)));
  arrowTo(Page::Layer, row::layer::MainComponent1);
  press(Qt::Key_Return);
  ASSERT_NO_FATAL_FAILURE(chooseByKeys("Kies"));
  EXPECT_EQ(page(Page::Layer).text(row::layer::MainComponent1), "Kies");
  ASSERT_EQ(focus(), static_cast<QWidget*>(window->pageView(Page::Layer)));

  // "NÄCHSTE SCHICHT" by the arrows and Enter.
  const int nextLayerRow = rowLabelled(Page::Layer, "NÄCHSTE SCHICHT");
  // ASSERT_GT rules out both -1, when no row has the label, and row 0.
  ASSERT_GT(nextLayerRow, 0);
  arrowTo(Page::Layer, nextLayerRow);
  // Enter on this row starts layer 2. The layer's DepthFrom takes the previous DepthTo of 2.50,
  // DepthTo is emptied, the marker goes back to DepthTo, and column 0 of that row shows ">".
  press(Qt::Key_Return);
  EXPECT_EQ(session().stores.current.layer, 2);
  EXPECT_EQ(page(Page::Layer).code(row::layer::DepthFrom), "2.50");
  EXPECT_EQ(page(Page::Layer).code(row::layer::DepthTo), "");
  EXPECT_EQ(session().state.selectedRow[Page::Layer], row::layer::DepthTo);
  EXPECT_EQ(window->pageView(Page::Layer)->model()->index(row::layer::DepthTo, 0).data().toString(),
            ">");

  // Layer 2.
  press(Qt::Key_Return);
  // The typed "4" is committed as "4.00" by the same two-decimal rule as layer 1.
  type("4");
  press(Qt::Key_Return);
  arrowTo(Page::Layer, row::layer::MainComponent1);
  press(Qt::Key_Return);
  ASSERT_NO_FATAL_FAILURE(chooseByKeys("Sand"));
  EXPECT_EQ(page(Page::Layer).code(row::layer::DepthTo), "4.00");
  EXPECT_EQ(page(Page::Layer).text(row::layer::MainComponent1), "Sand");
  // The streamed message is only built when the assertion fails, that is when the list is not
  // empty, so front() always has an element to read.
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text;

  // The layer file holds both layers, the grid shows the second.
  const auto lines = fileLines(exposureFolder() / "B_1.sht");
  ASSERT_GE(lines.size(), 244u);
  EXPECT_EQ(lines[0], "SCHICHT0");
  EXPECT_EQ(lines[2], "2.50\xC2\xA7");
  EXPECT_NE(lines[4].find("Kies"), std::string::npos) << lines[4];
  EXPECT_EQ(lines[122], "SCHICHT1");
  EXPECT_EQ(lines[123], "2.50\xC2\xA7");
  EXPECT_EQ(lines[124], "4.00\xC2\xA7");
  EXPECT_NE(lines[126].find("Sand"), std::string::npos) << lines[126];
  PageGridView* view = window->pageView(Page::Layer);
  // Column 6 of the view shows the row's text, and here it must show the second layer's component.
  EXPECT_EQ(view->model()->index(row::layer::MainComponent1, 6).data().toString(), "Sand");
  // The title must mirror the session's caption and name both the exposure and the section depth
  // of 10 as "10.00m".
  EXPECT_EQ(window->windowTitle().toStdString(), session().window.caption);
  EXPECT_NE(window->windowTitle().toStdString().find("Aufschluss: B 1 / ET:10.00m"), std::string::npos);
}

TEST_F(EntryPathTest, DateFromThePickerGoesIntoTheSiteFile) {
  ASSERT_NO_FATAL_FAILURE(openNewExposure());
  // A date row opens the picker instead of the edit field. The focus goes to the year field, and
  // of the three commit buttons only the date button is shown.
  clickRow(Page::Site, row::site::PositionSurveyDate);  // "Datum der Vermessung", a date
  DatePickerPanel* picker = window->picker();
  ASSERT_TRUE(picker->isVisible());
  EXPECT_EQ(focus(), static_cast<QWidget*>(picker->yearField()));
  EXPECT_FALSE(picker->timeButton()->isVisible());
  EXPECT_FALSE(picker->dateTimeButton()->isVisible());
  EXPECT_TRUE(picker->dateButton()->isVisible());

  // Setting the year and month spin boxes must turn the calendar to that page. Picking day 5 then
  // shows the label as "05.03.2011", day and month with two digits each.
  picker->yearField()->setValue(2011);
  picker->monthField()->setValue(3);
  EXPECT_EQ(picker->calendar()->yearShown(), 2011);
  EXPECT_EQ(picker->calendar()->monthShown(), 3);
  picker->calendar()->setSelectedDate(QDate(2011, 3, 5));
  EXPECT_EQ(picker->dateLabel()->text(), "05.03.2011");
  // The date button commits the date, hides the picker and returns the focus to the grid.
  QTest::mouseClick(picker->dateButton(), Qt::LeftButton);

  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(page(Page::Site).code(row::site::PositionSurveyDate), "05.03.2011");
  EXPECT_EQ(page(Page::Site).text(row::site::PositionSurveyDate), "05.03.2011");
  EXPECT_EQ(window->pageView(Page::Site)->model()->index(10, 6).data().toString(), "05.03.2011");
  EXPECT_EQ(focus(), static_cast<QWidget*>(window->pageView(Page::Site)));
  const auto site = fileLines(exposureFolder() / "B_1.bst");
  ASSERT_GE(site.size(), 10u);
  // The site file line holds the code, the separator and the shown text, which here are the same
  // date.
  EXPECT_EQ(site[9], "05.03.2011\xC2\xA7" "05.03.2011");

  // "Datum/Zeit in Liste löschen" empties the field again.
  clickRow(Page::Site, row::site::PositionSurveyDate);
  ASSERT_TRUE(picker->isVisible());
  // The clear button empties the field's code and also hides the picker.
  QTest::mouseClick(picker->clearButton(), Qt::LeftButton);
  EXPECT_EQ(page(Page::Site).code(row::site::PositionSurveyDate), "");
  EXPECT_FALSE(picker->isVisible());
}

TEST_F(EntryPathTest, WidgetsFollowTheEngine) {
  ASSERT_NO_FATAL_FAILURE(openNewExposure());
  // Tabs: the chain has reached the site and the exposure page.
  for (Page p : {Page::Folder, Page::Project, Page::Site, Page::Exposure})
    EXPECT_TRUE(window->tabs()->isTabVisible(pageIndex(p))) << pageIndex(p);
  // The layer tab stays hidden as long as no depth section has been entered.
  EXPECT_FALSE(window->tabs()->isTabVisible(pageIndex(Page::Layer)));
  press(Qt::Key_Right);
  ASSERT_EQ(window->tabs()->currentIndex(), pageIndex(Page::Exposure));

  // Hidden rows follow the field states, before and after a commit opens rows.
  PageGridView* view = window->pageView(Page::Exposure);
  // Returns the first row whose hidden state in the view differs from the grid's isShown, or 0
  // when all of them agree. Row 0 is never checked, so 0 can serve as "all follow".
  const auto rowsFollow = [&] {
    for (int row = 1; row < page(Page::Exposure).rowCount(); ++row)
      if (view->isRowHidden(row) != !page(Page::Exposure).isShown(row)) return row;
    return 0;
  };
  EXPECT_EQ(rowsFollow(), 0);
  // The lambda is called at once and counts the rows from 1 on that the view shows before the
  // commit.
  const int shownBefore = [&] {
    int n = 0;
    for (int row = 1; row < page(Page::Exposure).rowCount(); ++row) n += !view->isRowHidden(row);
    return n;
  }();
  clickRow(Page::Exposure, row::exposure::DepthTo);
  type("1x0");  // the letter is dropped by the number field
  EXPECT_EQ(window->editField()->text(), "10");
  press(Qt::Key_Escape);  // Esc commits as well
  EXPECT_EQ(page(Page::Exposure).code(row::exposure::DepthTo), "10.00");
  EXPECT_EQ(rowsFollow(), 0);
  int shownAfter = 0;
  for (int row = 1; row < page(Page::Exposure).rowCount(); ++row)
    shownAfter += !view->isRowHidden(row);
  // GE because a commit may open further rows but must not hide any that were shown.
  EXPECT_GE(shownAfter, shownBefore);

  // Save indicator: red with the page's code while pending, green after the
  // tab change wrote the files.
  EXPECT_EQ(window->saveIndicator()->text(), "AU");
  EXPECT_EQ(window->saveIndicator()->palette().color(QPalette::Window), QColor(Qt::red));
  // Kind and diameter are filled in as well, and then the tab change must write the pending
  // exposure data.
  clickRow(Page::Exposure, row::exposure::Kind);
  clickListEntry("Kernbohrung");
  clickRow(Page::Exposure, row::exposure::BoreholeDiameter);
  type("146");
  press(Qt::Key_Return);
  // setCurrentIndex takes the same path as a click on the tab, and the engine's active page and
  // save state must follow it.
  window->tabs()->setCurrentIndex(pageIndex(Page::Site));  // a click on the tab
  EXPECT_EQ(session().state.activePage, Page::Site);
  EXPECT_EQ(core.state().pendingSave, PendingSave::None);
  EXPECT_EQ(window->saveIndicator()->palette().color(QPalette::Window), QColor(Qt::green));
  EXPECT_EQ(window->windowTitle().toStdString(), session().window.caption);
  EXPECT_NE(window->windowTitle().toStdString().find("Aufschluss: B 1"), std::string::npos);

  // The code column: menu caption, column and the list in use.
  window->codeColumnAction()->trigger();
  EXPECT_EQ(window->codeColumnAction()->text(), "Codespalte aus");
  EXPECT_FALSE(window->pageView(Page::Site)->isColumnHidden(5));
  EXPECT_EQ(window->pageView(Page::Site)->columnWidth(5), 50);
  window->codeColumnAction()->trigger();
  EXPECT_EQ(window->codeColumnAction()->text(), "Codespalte ein");
  EXPECT_TRUE(window->pageView(Page::Site)->isColumnHidden(5));
}

TEST_F(EntryPathTest, RefusedValueKeepsTheUserInTheEditField) {
  ASSERT_NO_FATAL_FAILURE(openNewExposure());
  press(Qt::Key_Right);
  clickRow(Page::Exposure, row::exposure::DepthTo);
  // "12.345" has three decimals where the field allows two, so Return is refused with the message
  // and its (3,2), the focus stays in the edit field, and nothing is committed.
  type("12.345");
  press(Qt::Key_Return);
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back().text, "falsche Vor- bzw. Nachkommaanzahl! (3,2)");
  EXPECT_EQ(focus(), static_cast<QWidget*>(window->editField()));
  EXPECT_EQ(window->editField()->text(), "12.345");
  EXPECT_EQ(page(Page::Exposure).code(row::exposure::DepthTo), "");
  // A click on another row does not get past the refused value either.
  clickRow(Page::Exposure, row::exposure::DepthFrom);
  EXPECT_EQ(session().state.selectedRow[Page::Exposure], 2);
  EXPECT_EQ(focus(), static_cast<QWidget*>(window->editField()));
  press(Qt::Key_Backspace);
  press(Qt::Key_Return);
  // The commit lands on DepthTo and not on the newly marked row, since the open edit still belongs
  // to DepthTo. The Backspace left "12.34", which fits the two-decimal rule.
  EXPECT_EQ(page(Page::Exposure).code(row::exposure::DepthTo), "12.34");
}

TEST_F(EntryPathTest, ClickingIntoTheEditFieldEditsTheRowTheArrowsChose) {
  ASSERT_NO_FATAL_FAILURE(openNewExposure());
  ASSERT_EQ(focus(), static_cast<QWidget*>(window->pageView(Page::Site)));
  // The arrows only move the marker, while the labels above the field show the marked row's name
  // and its type "N 5".
  arrowTo(Page::Site, row::site::Postcode);  // "PLZ", a number
  EXPECT_EQ(window->fieldLabel()->text(), "PLZ");
  EXPECT_EQ(window->fieldTypeLabel()->text(), "N 5");
  ASSERT_TRUE(window->editField()->isEnabled());
  QTest::mouseClick(window->editField(), Qt::LeftButton);
  ASSERT_EQ(focus(), static_cast<QWidget*>(window->editField()));
  // The comma becomes a point here as well. Two Backspaces then leave "79", the typed "12" gives
  // "7912", and the commit keeps it without decimals.
  type("79,1");
  EXPECT_EQ(window->editField()->text(), "79.1");
  press(Qt::Key_Backspace);
  press(Qt::Key_Backspace);
  type("12");
  press(Qt::Key_Return);
  EXPECT_EQ(page(Page::Site).code(row::site::Postcode), "7912");
}

// The example exposure "KB 3" with its eight layers and two installations.
TEST_F(EntryPathTest, RecordButtonsTextBoxAndInspectionOnTheExampleExposure) {
  ASSERT_NO_FATAL_FAILURE(openExampleExposure());
  ASSERT_TRUE(window->tabs()->isTabVisible(pageIndex(Page::Layer)));
  window->tabs()->setCurrentIndex(pageIndex(Page::Layer));
  ASSERT_EQ(session().state.activePage, Page::Layer);
  DataPageWidget* layers = window->dataPage(Page::Layer);
  // Layer 1 of the example ends at 0.30. The next button moves to layer 2, which ends at 1.80.
  ASSERT_EQ(layers->grid()->model()->index(row::layer::DepthTo, 6).data().toString(), "0.30");

  QTest::mouseClick(layers->nextButton(), Qt::LeftButton);
  EXPECT_EQ(session().stores.current.layer, 2);
  EXPECT_EQ(layers->grid()->model()->index(row::layer::DepthTo, 6).data().toString(), "1.80");
  EXPECT_EQ(layers->layerTextBox()->text().toStdString(), session().layerDescription);
  // The text box starts with the layer's depth range, 9 characters for "0.30-1.80".
  EXPECT_EQ(layers->layerTextBox()->text().left(9), "0.30-1.80");
  QTest::mouseClick(layers->previousButton(), Qt::LeftButton);
  EXPECT_EQ(session().stores.current.layer, 1);
  EXPECT_EQ(layers->grid()->model()->index(row::layer::DepthTo, 6).data().toString(), "0.30");

  // The text box switches between the long and the short description.
  const QString longText = layers->layerTextBox()->text();
  // A click on the box clears layerTextForm and shows the short text composed from the layer grid,
  // and the session's layerDescription follows the box.
  QTest::mouseClick(layers->layerTextBox(), Qt::LeftButton);
  EXPECT_FALSE(core.state().layerTextForm);
  EXPECT_NE(layers->layerTextBox()->text(), longText);
  EXPECT_EQ(layers->layerTextBox()->text().toStdString(),
            composeLayerText(page(Page::Layer), LayerTextForm::Short));
  EXPECT_EQ(layers->layerTextBox()->text().toStdString(), session().layerDescription);
  // What the layer store keeps stays the long text.
  EXPECT_EQ(session().stores.layers.cell(0, kLayerDescriptionRow), longText.toStdString());
  QTest::mouseClick(layers->layerTextBox(), Qt::LeftButton);
  EXPECT_EQ(layers->layerTextBox()->text(), longText);

  // F2 shows the record stores and hides them again.
  press(Qt::Key_F2);
  // ASSERT_NE guards the isVisible calls, since the view is only checked for null after the first
  // F2.
  ASSERT_NE(window->inspectionView(), nullptr);
  EXPECT_TRUE(window->inspectionView()->isVisible());
  press(Qt::Key_F2);
  EXPECT_FALSE(window->inspectionView()->isVisible());

  // The installation page's buttons move between the two installations.
  window->tabs()->setCurrentIndex(pageIndex(Page::Installation));
  ASSERT_EQ(session().state.activePage, Page::Installation);
  DataPageWidget* installations = window->dataPage(Page::Installation);
  // Row 2 of the installation grid must differ between the two installations, so the button change
  // can be seen in it.
  const QString first = installations->grid()->model()->index(2, 6).data().toString();
  QTest::mouseClick(installations->nextButton(), Qt::LeftButton);
  EXPECT_EQ(session().stores.current.installation, 2);
  EXPECT_NE(installations->grid()->model()->index(2, 6).data().toString(), first);
  QTest::mouseClick(installations->previousButton(), Qt::LeftButton);
  EXPECT_EQ(installations->grid()->model()->index(2, 6).data().toString(), first);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text;
}

TEST_F(EntryPathTest, QuitByTheMenuWritesThePendingChangeAndCloses) {
  ASSERT_NO_FATAL_FAILURE(openNewExposure());
  press(Qt::Key_Right);
  clickRow(Page::Exposure, row::exposure::DepthTo);
  type("5");
  press(Qt::Key_Return);
  ASSERT_EQ(core.state().pendingSave, PendingSave::Exposure);
  const fs::path exposureFile = exposureFolder() / "B_1.auf";
  // The file is removed first, so whatever is read after the quit can only have been written by
  // the quit itself.
  fs::remove(exposureFile);
  QAction* quit = nullptr;
  // Only the menu bar's own actions are searched, and the last one captioned "&beenden" is taken.
  for (QAction* action : window->menuBar()->actions())
    if (action->text() == "&beenden") quit = action;
  ASSERT_NE(quit, nullptr);
  quit->trigger();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(core.state().pendingSave, PendingSave::None);
  const auto lines = fileLines(exposureFile);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "5.00\xC2\xA7" "5.00");
}

TEST_F(EntryPathTest, TheCloseButtonCommitsTheOpenFieldAndWritesIt) {
  ASSERT_NO_FATAL_FAILURE(openNewExposure());
  press(Qt::Key_Right);
  clickRow(Page::Exposure, row::exposure::DepthTo);
  // The value is left uncommitted in the edit field.
  type("7");  // still in the edit field when the window is closed
  const fs::path exposureFile = exposureFolder() / "B_1.auf";
  // close() must return true, and on closing it commits "7" as "7.00" and writes the exposure
  // file.
  EXPECT_TRUE(window->close());
  EXPECT_EQ(page(Page::Exposure).code(row::exposure::DepthTo), "7.00");
  EXPECT_EQ(core.state().pendingSave, PendingSave::None);
  const auto lines = fileLines(exposureFile);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "7.00\xC2\xA7" "7.00");
}

TEST_F(EntryPathTest, LeftAndRightOnTheFolderTreeMoveBetweenTabsAndF1ShowsHelp) {
  window->folderPage()->selectFolder(dataFolder());
  QTest::mouseClick(window->folderPage()->takeButton(), Qt::LeftButton);
  ASSERT_EQ(window->tabs()->currentIndex(), pageIndex(Page::Project));
  // Left and Right go to the focused widget and switch tabs from it. After Left the folder tree
  // must hold the focus.
  press(Qt::Key_Left);
  EXPECT_EQ(window->tabs()->currentIndex(), pageIndex(Page::Folder));
  EXPECT_EQ(focus(), static_cast<QWidget*>(window->folderPage()->tree()));
  press(Qt::Key_Right);
  EXPECT_EQ(window->tabs()->currentIndex(), pageIndex(Page::Project));
  // F1 opens the manual at the project page's section.
  press(Qt::Key_F1);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_NE(window->helpWindow(), nullptr);
  EXPECT_TRUE(window->helpWindow()->isVisible());
  EXPECT_EQ(window->helpWindow()->section(), manualSectionOf(Page::Project));
  // The help window may have taken the focus, so the main window is activated again before the
  // next key is pressed.
  window->activateWindow();
  // A folder that holds a project file is no data folder.
  press(Qt::Key_Left);
  // Selecting the project folder itself must be refused with the status text about the .prj file.
  window->folderPage()->selectFolder(dataFolder() / "OU_Wendlach");
  EXPECT_NE(window->folderPage()->statusLabel()->text().toStdString().find(" enthält eine *.prj Datei!"),
            std::string::npos);
}

TEST_F(EntryPathTest, CompilationPageShowsSavesAndOpensTheDrawingTab) {
  ASSERT_NO_FATAL_FAILURE(openExampleExposure());
  ASSERT_TRUE(window->tabs()->isTabVisible(pageIndex(Page::Compilations)));
  window->tabs()->setCurrentIndex(pageIndex(Page::Compilations));
  ASSERT_EQ(session().state.activePage, Page::Compilations);
  CompilationPage* page = window->compilationPage();
  // The choice offers six compilations, and the drawing tab stays hidden until one of them is
  // shown.
  ASSERT_EQ(page->choice()->count(), 6);
  EXPECT_FALSE(window->tabs()->isTabVisible(pageIndex(Page::Drawing)));

  page->choice()->setCurrentIndex(0);  // "Gesamte Bohrstelle"
  QTest::mouseClick(page->showButton(), Qt::LeftButton);
  const QString shown = page->text()->toPlainText();
  EXPECT_TRUE(shown.contains("KB 3")) << shown.left(200).toStdString();
  EXPECT_TRUE(window->tabs()->isTabVisible(pageIndex(Page::Drawing)));
  // Layer paragraphs start 30 points in.
  bool indented = false;
  // At least one block of the shown text must have a positive first-line indent.
  for (QTextBlock b = page->text()->document()->begin(); b.isValid(); b = b.next())
    indented = indented || b.blockFormat().textIndent() > 0;
  EXPECT_TRUE(indented);

  const auto saved = temp.path() / "zusammenstellung.rtf";
  // The scripted dialogs answer the save dialog with this path.
  dialogs.expectFile(saved.string());
  QTest::mouseClick(page->saveButton(), Qt::LeftButton);
  const auto bytes = readFileBytes(saved);
  ASSERT_TRUE(bytes.has_value());
  // The file is read back as cp1252 and must equal the shown compilation's plain text followed by
  // one CRLF.
  EXPECT_EQ(cp1252ToUtf8(*bytes), core.shownCompilation()->plainText() + "\r\n");

  // Another page clears the compilation.
  window->tabs()->setCurrentIndex(pageIndex(Page::Site));
  EXPECT_TRUE(page->text()->toPlainText().isEmpty());
}

}  // namespace
}  // namespace velda::gui
