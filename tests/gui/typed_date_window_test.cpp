// Dates typed into the edit field beside the open picker: accepted in German
// form and stored as the picker writes them, refused with the expected form
// named; the picker opens at the field's value and Return confirms it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include "dictionary/field_rows.h"
#include "gui/example_window_test.h"
#include "shell/gui/date_picker_panel.h"

namespace velda::gui {
namespace {

class TypedDateWindowTest : public testing::ExampleWindowTest {
 protected:
  QWidget* focus() const { return QApplication::focusWidget(); }
  const PageGrid& site() const { return core.pages()[Page::Site]; }

  // Opens the survey date, then clicks into the edit field and types.
  void typeSurveyDate(const QString& typed) {
    clickRow(Page::Site, row::site::PositionSurveyDate);
    ASSERT_TRUE(window->picker()->isVisible());
    QTest::mouseClick(window->editField(), Qt::LeftButton);
    ASSERT_EQ(focus(), static_cast<QWidget*>(window->editField()));
    ASSERT_EQ(core.session().editor.open, OpenEditor::EditField);
    QTest::keyClick(window->editField(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window->editField(), typed);
    QTest::keyClick(window->editField(), Qt::Key_Return);
  }
};

TEST_F(TypedDateWindowTest, AGermanDateIsTakenAsThePickerWritesIt) {
  openExampleExposure();
  typeSurveyDate("5.3.2011");
  EXPECT_TRUE(dialogs.messageTexts().empty());
  EXPECT_EQ(site().code(row::site::PositionSurveyDate), "05.03.2011");
  EXPECT_EQ(site().text(row::site::PositionSurveyDate), "05.03.2011");
  EXPECT_FALSE(window->picker()->isVisible());
  EXPECT_EQ(focus(), window->pageView(Page::Site));
}

TEST_F(TypedDateWindowTest, AnImpossibleDateIsRefusedNamingTheForm) {
  openExampleExposure();
  const std::string before = site().code(row::site::PositionSurveyDate);
  typeSurveyDate("31.02.2026");
  ASSERT_EQ(dialogs.messageTexts().size(), 1u);
  EXPECT_NE(dialogs.messageTexts()[0].find("TT.MM.JJJJ"), std::string::npos);
  EXPECT_EQ(site().code(row::site::PositionSurveyDate), before);
  EXPECT_EQ(focus(), static_cast<QWidget*>(window->editField()));
  EXPECT_EQ(window->editField()->text(), QString("31.02.2026"));
}

TEST_F(TypedDateWindowTest, ThePickerOpensAtTheValueAndReturnConfirms) {
  openExampleExposure();
  typeSurveyDate("05.03.2011");
  clickRow(Page::Site, row::site::PositionSurveyDate);
  DatePickerPanel* picker = window->picker();
  ASSERT_TRUE(picker->isVisible());
  EXPECT_EQ(picker->dateLabel()->text(), QString("05.03.2011"));
  EXPECT_EQ(picker->yearField()->value(), 2011);
  EXPECT_EQ(focus(), static_cast<QWidget*>(picker->yearField()));
  // Another year typed into the year field, then Return.
  picker->yearField()->selectAll();
  QTest::keyClicks(picker->yearField(), "2012");
  QTest::keyClick(picker->yearField(), Qt::Key_Return);
  EXPECT_EQ(site().code(row::site::PositionSurveyDate), "05.03.2012");
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(focus(), window->pageView(Page::Site));
}

}  // namespace
}  // namespace velda::gui
