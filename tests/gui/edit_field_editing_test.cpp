// The edit field edits like any text field, and the engine's filters apply
// to whatever the edit produced: a word changed in the middle of a value, a
// pasted text the filter refuses, a field full to its width, the count of
// characters still free.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "dictionary/field_rows.h"
#include "gui/example_window_test.h"
#include "shell/gui/entry_edit_field.h"

namespace velda::gui {
namespace {

class EditFieldEditingTest : public testing::ExampleWindowTest {
 protected:
  EntryEditField* field() const { return static_cast<EntryEditField*>(window->editField()); }

  // Opens a row of the site page in the edit field with the given text.
  void editSiteRow(int row, const QString& text) {
    openExampleExposure();
    clickRow(Page::Site, row);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(field()));
    QTest::keyClick(field(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field(), Qt::Key_Delete);
    QTest::keyClicks(field(), text);
    ASSERT_EQ(field()->text(), text);
  }
  const PageGrid& site() const { return core.pages()[Page::Site]; }
};

TEST_F(EditFieldEditingTest, AWordIsChangedInTheMiddleOfTheValue) {
  editSiteRow(row::site::Town, "Ober Wendlach");
  QTest::keyClick(field(), Qt::Key_Home);
  for (int i = 0; i < 4; ++i) QTest::keyClick(field(), Qt::Key_Right);
  // Shift+Home selects "Ober", the typed word replaces it.
  QTest::keyClick(field(), Qt::Key_Home, Qt::ShiftModifier);
  QTest::keyClicks(field(), "Unter");
  EXPECT_EQ(field()->text(), QString("Unter Wendlach"));
  EXPECT_EQ(field()->cursorPosition(), 5);
  QTest::keyClick(field(), Qt::Key_End);
  QTest::keyClick(field(), Qt::Key_Backspace);
  QTest::keyClick(field(), Qt::Key_Return);
  EXPECT_EQ(site().code(row::site::Town), "Unter Wendlac");
  EXPECT_FALSE(field()->flashing());
}

TEST_F(EditFieldEditingTest, APastedTextPassesTheNumberFilter) {
  openExampleExposure();
  clickRow(Page::Site, row::site::Inclination);
  ASSERT_EQ(core.session().editor.field.type, "N");
  QTest::keyClick(field(), Qt::Key_A, Qt::ControlModifier);
  QApplication::clipboard()->setText("2,5 Grad");
  QTest::keyClick(field(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field()->text(), QString("2.5"));
  EXPECT_EQ(core.session().editor.editText, "2.5");
  EXPECT_TRUE(field()->flashing());
}

TEST_F(EditFieldEditingTest, AFullFieldRefusesMoreAndSaysHowMuchIsFree) {
  openExampleExposure();
  clickRow(Page::Site, row::site::Town);
  const int limit = textFieldLimit("C", core.session().editor.field.width);
  ASSERT_GT(limit, 3);
  QTest::keyClick(field(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field(), "abc");
  EXPECT_EQ(field()->countSign()->text().toStdString(),
            std::to_string(limit - 3) + "/" + std::to_string(limit));
  EXPECT_TRUE(field()->countSign()->isVisible());
  QApplication::clipboard()->setText(QString(limit, 'x'));
  QTest::keyClick(field(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field()->text().size(), limit);
  EXPECT_TRUE(field()->text().startsWith("abc"));
  EXPECT_TRUE(field()->flashing());
  EXPECT_EQ(field()->countSign()->text().toStdString(), "0/" + std::to_string(limit));
  // One more key in the middle changes nothing.
  QTest::keyClick(field(), Qt::Key_Home);
  QTest::keyClick(field(), Qt::Key_Right);
  QTest::keyClick(field(), Qt::Key_Z);
  EXPECT_TRUE(field()->text().startsWith("abc"));
  EXPECT_EQ(field()->cursorPosition(), 1);
}

TEST_F(EditFieldEditingTest, EscapeStillReturnsToTheGridAndCommits) {
  editSiteRow(row::site::Town, "Wendlach");
  QTest::keyClick(field(), Qt::Key_Left);
  QTest::keyClick(field(), Qt::Key_Backspace);
  QTest::keyClick(field(), Qt::Key_Escape);
  EXPECT_EQ(site().code(row::site::Town), "Wendlah");
  EXPECT_EQ(QApplication::focusWidget(), window->pageView(Page::Site));
  EXPECT_FALSE(field()->countSign()->isVisible());
}

}  // namespace
}  // namespace velda::gui
