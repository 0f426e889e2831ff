// A "§" typed into the window's edit field, by the keyboard or by an input
// method that hands over several characters at once, is refused when the
// field is left: the message names the character, the user stays in the
// field with the text as typed, the grid and the files keep their values.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "dictionary/field_rows.h"
#include "gui/example_window_test.h"

namespace velda::gui {
namespace {

namespace fs = std::filesystem;

const std::string kSectionSignMessage =
    "Das Zeichen \"§\" kann nicht gespeichert werden, weil es in den Projektdateien Code und "
    "Text trennt. Der bisherige Wert bleibt erhalten.";

class ValueRefusalWindowTest : public testing::ExampleWindowTest {
 protected:
  fs::path siteFile() const { return dataFolder() / "OU_Wendlach" / "KB_3" / "KB_3.bst"; }
  const PageGrid& sitePage() const { return core.pages()[Page::Site]; }

  // Opens the street row of KB 3 and empties the edit field.
  void editStreet() {
    openExampleExposure();
    ASSERT_EQ(window->tabs()->currentIndex(), pageIndex(Page::Site));
    clickRow(Page::Site, row::site::Street);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(window->editField()));
    for (int i = 0; i < 200 && !window->editField()->text().isEmpty(); ++i)
      QTest::keyClick(window->editField(), Qt::Key_Backspace);
    ASSERT_TRUE(window->editField()->text().isEmpty());
  }

  void expectRefusedAndKept(const std::string& street, const std::string& siteBytes,
                            const QString& typed) {
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{kSectionSignMessage});
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(window->editField()));
    EXPECT_TRUE(window->editField()->isEnabled());
    EXPECT_EQ(window->editField()->text(), typed);
    EXPECT_EQ(sitePage().code(row::site::Street), street);
    EXPECT_EQ(readFileBytes(siteFile()).value_or(""), siteBytes);
    EXPECT_EQ(core.state().pendingSave, PendingSave::None);
  }
};

TEST_F(ValueRefusalWindowTest, TypedSectionSignIsRefusedOnEnter) {
  editStreet();
  const std::string street = sitePage().code(row::site::Street);
  const std::string siteBytes = readFileBytes(siteFile()).value_or("");
  ASSERT_FALSE(street.empty());

  const QString typed = QString::fromUtf8("Zufahrt gem. § 7 BauO");
  QTest::keyClicks(window->editField(), typed);
  ASSERT_EQ(window->editField()->text(), typed);
  QTest::keyClick(window->editField(), Qt::Key_Return);
  expectRefusedAndKept(street, siteBytes, typed);
}

TEST_F(ValueRefusalWindowTest, SectionSignFromAnInputMethodIsRefusedWhenTheFieldIsLeft) {
  editStreet();
  const std::string street = sitePage().code(row::site::Street);
  const std::string siteBytes = readFileBytes(siteFile()).value_or("");

  const QString typed = QString::fromUtf8("gem. § 7");
  QInputMethodEvent event;
  event.setCommitString(typed);
  QApplication::sendEvent(window->editField(), &event);
  ASSERT_EQ(window->editField()->text(), typed);
  // A click on another row leaves the field.
  clickRow(Page::Site, row::site::Remark);
  expectRefusedAndKept(street, siteBytes, typed);
  EXPECT_EQ(core.state().selectedRow[Page::Site], row::site::Street);
}

}  // namespace
}  // namespace velda::gui
