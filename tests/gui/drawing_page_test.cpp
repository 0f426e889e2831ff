// The page "dxf File erstellen" driven through its widgets on the example
// exposure "KB 3": every click, key and focus move must reach the core's
// drawing page, and the controls must show what the core then holds.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "base/text_codec.h"
#include "base/text_file.h"
#include "compile/drawing_tables.h"
#include "dictionary/field_rows.h"
#include "gui/qt_app.h"
#include "shell/gui/compilation_page.h"
#include "shell/gui/drawing_page_widget.h"
#include "shell/gui/folder_page.h"
#include "shell/gui/main_window.h"
#include "shell/gui/page_grid_view.h"
#include "gui/example_window_test.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace velda::gui {
namespace {

namespace fs = std::filesystem;
using testing::fileLines;
using testing::qtApp;

// The field's text as UTF-8, so umlauts compare equal to the test's own string literals.
std::string shown(const QLineEdit* field) { return field->text().toUtf8().toStdString(); }

// Builds on a window fixture that provides the window, the core, the scripted dialogs and the data
// folder; each test starts on the drawing page of "KB 3" with the first sub-page shown.
class DrawingPageTest : public testing::ExampleWindowTest {
 protected:
  // The order matters: the exposure must be open before the compilation page can show it, and the
  // drawing page widget is taken only after its tab has been entered.
  void SetUp() override {
    ExampleWindowTest::SetUp();
    // A failed base set-up leaves no window to drive, so the rest is skipped.
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(openExampleExposure());
    ASSERT_NO_FATAL_FAILURE(openDrawingPage());
    page = window->drawingPage();
  }

  fs::path exposureFolder() const { return dataFolder() / "OU_Wendlach" / "KB_3"; }
  // These read the core, not the widgets, so each test can compare what a control shows with what
  // the core holds after the same event.
  const DrawingState& state() const { return core.drawingPage().state(); }
  const DrawingSettingsPage& settings() const { return core.drawingPage().settings(); }
  char codeAt(CodePosition position) const { return state().at(position); }

  // "anzeigen" of the whole site shows the drawing tab; then it is entered.
  void openDrawingPage() {
    // The compilation tab must already be visible after the exposure opens; the drawing tab
    // becomes visible only after "anzeigen" is clicked with the first choice.
    ASSERT_TRUE(window->tabs()->isTabVisible(pageIndex(Page::Compilations)));
    window->tabs()->setCurrentIndex(pageIndex(Page::Compilations));
    window->compilationPage()->choice()->setCurrentIndex(0);
    QTest::mouseClick(window->compilationPage()->showButton(), Qt::LeftButton);
    ASSERT_TRUE(window->tabs()->isTabVisible(pageIndex(Page::Drawing)));
    window->tabs()->setCurrentIndex(pageIndex(Page::Drawing));
    // Changing the tab must also switch the core's active page.
    ASSERT_EQ(core.state().activePage, Page::Drawing);
  }

  // Pending events are processed so the new sub-page's visibility and layout are settled before
  // the test looks at its controls.
  void showSubPage(DrawingPageWidget::SubPage sub) {
    page->subPages()->setCurrentIndex(sub);
    QApplication::processEvents();
  }
  // Radio buttons and check boxes are hit on their indicator at the left.
  void click(QAbstractButton* button) {
    // Both asserts stop the test on a missing or hidden button instead of letting the click land
    // nowhere.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << button->text().toStdString();
    const bool indicator = qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button);
    // Six pixels from the left edge at half height lies on the indicator; other buttons are
    // clicked at the centre of their rect.
    QTest::mouseClick(button, Qt::LeftButton, {},
                      indicator ? QPoint(6, button->height() / 2) : button->rect().center());
  }
  // Key presses carrying the characters, umlauts included.
  void typeText(QWidget* target, const QString& text) {
    // Each character is sent as a press and a release with Key_unknown and the character as the
    // event text, so the widget inserts it from the text alone, including characters that have no
    // key of their own.
    for (const QChar character : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
      QApplication::sendEvent(target, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
      QApplication::sendEvent(target, &release);
    }
  }
  // Types into the field as the user does and leaves it for another control.
  void typeAndLeave(QLineEdit* field, const QString& text, QWidget* next) {
    // The focus asserts make sure the field really gained and then lost the focus, because values
    // are taken when the field is left; selectAll makes the typed text replace what was shown.
    field->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), field);
    field->selectAll();
    typeText(field, text);
    next->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), next);
  }

  DrawingPageWidget* page = nullptr;
};

TEST_F(DrawingPageTest, EnteringThePageShowsTheTitleAndTheSixSubPagesFromTheFirst) {
  EXPECT_EQ(page->titleLabel()->text().toStdString(), "Einstellungen für das dxf - File:");
  const char* captions[] = {"Profil/Ausbau", "Absoluthöhen", "Schichtsignatur", "Tabellen"};
  const int indices[] = {0, 2, 3, 4};
  ASSERT_EQ(page->subPages()->count(), 6);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(page->subPages()->tabText(indices[i]).toStdString(), captions[i]);
  EXPECT_EQ(page->subPages()->tabText(1).toStdString(), "Zeichnungsformat + Maßstab");
  EXPECT_EQ(page->subPages()->tabText(5).toStdString(),
            "Plannummer ,Änderungsindex und dxf File erstellen");
  EXPECT_EQ(page->subPages()->currentIndex(), 0);

  // Leaving the page on another sub-page and coming back starts at the first.
  showSubPage(DrawingPageWidget::Tables);
  // Going back through the compilation page and its button leaves the drawing page and re-enters
  // it, which resets it to sub-page 0 even though Tables was shown.
  window->tabs()->setCurrentIndex(pageIndex(Page::Compilations));
  QTest::mouseClick(window->compilationPage()->showButton(), Qt::LeftButton);
  window->tabs()->setCurrentIndex(pageIndex(Page::Drawing));
  EXPECT_EQ(page->subPages()->currentIndex(), 0);
}

TEST_F(DrawingPageTest, KindButtonsSetTheCodeAndShowTheInstallationGroup) {
  // The default option code. Switching the kind changes its third and fourth characters: the
  // backfill turns "4mpw100wf" into "4mao100wf", and going back to the profile gives "4mpo100wf",
  // so the fourth character stays 'o'.
  EXPECT_EQ(state().optionCode, "4mpw100wf");
  EXPECT_TRUE(page->kindButton(static_cast<int>(DrawingKindChoice::ProfileOnly))->isChecked());
  EXPECT_FALSE(
      page->kindButton(static_cast<int>(DrawingKindChoice::ProfileWithStratigraphy))->isEnabled());
  // The installation group shows only for the backfill kind.
  EXPECT_FALSE(page->installationGroup()->isVisible());

  click(page->kindButton(static_cast<int>(DrawingKindChoice::BackfillWithInstallation)));
  EXPECT_EQ(state().optionCode, "4mao100wf");
  ASSERT_TRUE(page->installationGroup()->isVisible());
  // Variant 0 is checked when the group first shows.
  EXPECT_TRUE(page->variantButton(0)->isChecked());

  click(page->variantButton(1));
  EXPECT_EQ(state().installationVariant, 1);
  EXPECT_TRUE(page->variantButton(1)->isChecked());

  // Five steps down from 100 in steps of 10.
  QSpinBox* spin = page->diameterSpin();
  // The range is 10 to 100 and starts at 100. Five Down keys reaching 50 show a step of 10, and
  // the core then holds both the factor 0.5 and the percent 50.
  EXPECT_EQ(spin->minimum(), 10);
  EXPECT_EQ(spin->maximum(), 100);
  EXPECT_EQ(spin->value(), 100);
  spin->setFocus(Qt::MouseFocusReason);
  for (int i = 0; i < 5; ++i) QTest::keyClick(spin, Qt::Key_Down);
  EXPECT_EQ(spin->value(), 50);
  EXPECT_DOUBLE_EQ(state().diameterFactor, 0.5);
  EXPECT_EQ(settings().diameterPercent(), 50);

  click(page->kindButton(static_cast<int>(DrawingKindChoice::CoverSheet)));
  // The cover sheet leaves the variant the radio buttons show.
  EXPECT_EQ(state().installationVariant, 1);
  EXPECT_TRUE(page->variantButton(1)->isChecked());
  EXPECT_TRUE(page->kindButton(static_cast<int>(DrawingKindChoice::CoverSheet))->isChecked());

  // Going back to the profile alone hides the group again and unchecks the backfill button, since
  // the radio buttons exclude each other.
  click(page->kindButton(static_cast<int>(DrawingKindChoice::ProfileOnly)));
  EXPECT_EQ(state().optionCode, "4mpo100wf");
  EXPECT_FALSE(page->installationGroup()->isVisible());
  EXPECT_FALSE(
      page->kindButton(static_cast<int>(DrawingKindChoice::BackfillWithInstallation))->isChecked());
}

TEST_F(DrawingPageTest, FormatButtonsSetCodeLineLengthAndSheetBorder) {
  showSubPage(DrawingPageWidget::FormatAndScale);
  QSpinBox* spin = page->lineLengthSpin();
  // The spin box starts at 83 within 30 to 175, and the border box is checked but disabled under
  // the default A4 portrait format.
  EXPECT_EQ(spin->minimum(), 30);
  EXPECT_EQ(spin->maximum(), 175);
  EXPECT_EQ(spin->value(), 83);
  EXPECT_TRUE(page->sheetBorderBox()->isChecked());
  EXPECT_FALSE(page->sheetBorderBox()->isEnabled());
  EXPECT_EQ(page->formatButton(0)->text().toStdString(), "A4 hoch mit Kopf auf Blatt A4 hoch ");

  struct Case {
    SheetFormatChoice format;
    std::string formatAndHead;
    int length;
    bool borderEnabled;
  };
  // Each format sets the first two code characters and a line length that becomes both the spin
  // box maximum and its value: 173 for the landscape and 27 cm formats, 83 for the others. Only
  // the 18 cm format enables the border box.
  const Case cases[] = {
      {SheetFormatChoice::A4Landscape, "3m", 173, false},
      {SheetFormatChoice::A4Portrait, "4m", 83, false},
      {SheetFormatChoice::Width18cm, "4o", 83, true},
      {SheetFormatChoice::Width27cm, "3o", 173, false},
  };
  for (const Case& c : cases) {
    // A line length the user set before is replaced by the format's.
    spin->setValue(60);
    // The core takes 60 from the spin box at once, so the following checks prove that the format
    // really overrides it.
    ASSERT_EQ(state().maxTextLineLength, 60);
    click(page->formatButton(static_cast<int>(c.format)));
    EXPECT_EQ(state().optionCode.substr(0, 2), c.formatAndHead);
    EXPECT_EQ(state().maxTextLineLength, c.length);
    EXPECT_EQ(spin->maximum(), c.length);
    EXPECT_EQ(spin->value(), c.length);
    EXPECT_EQ(page->sheetBorderBox()->isEnabled(), c.borderEnabled);
    EXPECT_TRUE(page->formatButton(static_cast<int>(c.format))->isChecked());
  }

  // The border changes only with the 18 cm format and the profile alone.
  click(page->formatButton(static_cast<int>(SheetFormatChoice::Width18cm)));
  // Under the 18 cm format the click clears the border in both the core and the box.
  click(page->sheetBorderBox());
  EXPECT_FALSE(state().sheetBorder);
  EXPECT_FALSE(page->sheetBorderBox()->isChecked());
  click(page->formatButton(static_cast<int>(SheetFormatChoice::A4Portrait)));
  // The disabled box under A4 portrait ignores the click, so the border stays off.
  click(page->sheetBorderBox());
  EXPECT_FALSE(state().sheetBorder);
  EXPECT_FALSE(page->sheetBorderBox()->isChecked());

  struct ScaleCase {
    ScaleChoice scale;
    const char* text;
  };
  // Each scale gives a three-character text, padded with a space where needed, such as "50 " and
  // "100".
  for (const ScaleCase& s : {ScaleCase{ScaleChoice::M50, "50 "}, ScaleCase{ScaleChoice::M25, "25 "},
                             ScaleCase{ScaleChoice::M100, "100"}}) {
    click(page->scaleButton(static_cast<int>(s.scale)));
    EXPECT_EQ(state().scaleText(), s.text);
    EXPECT_TRUE(page->scaleButton(static_cast<int>(s.scale))->isChecked());
  }
  // After all the format and scale clicks, the code from the third character on is back to the
  // default "pw100wf".
  EXPECT_EQ(state().optionCode.substr(2), "pw100wf");
}

TEST_F(DrawingPageTest, PdfBoxAndDepthFieldSetTheDepthLimit) {
  showSubPage(DrawingPageWidget::FormatAndScale);
  EXPECT_EQ(page->outputLabel()->text().toStdString(), "Erstelle ein DXF");
  // The depth field starts at "10" while the core's limit is 0 with PDF off.
  EXPECT_EQ(shown(page->depthField()), "10");
  EXPECT_EQ(state().pdfDepthLimit, 0);

  // Switched on without ever leaving the field: 5 m although it shows 10.
  click(page->pdfBox());
  EXPECT_TRUE(state().pdfMode);
  EXPECT_TRUE(page->pdfBox()->isChecked());
  EXPECT_EQ(page->outputLabel()->text().toStdString(), "Erstelle ein PDF");
  // The limit is the depth in metres times -10. It comes from a default of 5 m here because the
  // field has not been left yet.
  EXPECT_EQ(state().pdfDepthLimit, -50);

  typeAndLeave(page->depthField(), "7.5", page->lineLengthSpin());
  EXPECT_EQ(settings().depthFieldText(), "7.5");
  // Once the field is left, 7.5 gives -75, and the settings keep the field text.
  EXPECT_EQ(state().pdfDepthLimit, -75);
  EXPECT_TRUE(dialogs.messages.empty());

  typeAndLeave(page->depthField(), "abc", page->lineLengthSpin());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(dialogs.messages[0].text, "Tiefenangabe ist keine Zahl");
  // A text that is no number gives one warning and a limit of -100, the value that 10 m would
  // give.
  EXPECT_EQ(state().pdfDepthLimit, -100);

  click(page->pdfBox());
  EXPECT_FALSE(state().pdfMode);
  EXPECT_EQ(page->outputLabel()->text().toStdString(), "Erstelle ein DXF");
}

TEST_F(DrawingPageTest, DatumAndFillButtonsSetTheirPositionsAndTheColourGroup) {
  showSubPage(DrawingPageWidget::Heights);
  click(page->datumButton(static_cast<int>(DatumChoice::Adriatic)));
  // Each datum button writes its letter at the datum position of the code: 'a' for Adriatic, 'w'
  // for TarnerNull.
  EXPECT_EQ(codeAt(CodePosition::Datum), 'a');
  click(page->datumButton(static_cast<int>(DatumChoice::TarnerNull)));
  EXPECT_EQ(codeAt(CodePosition::Datum), 'w');

  showSubPage(DrawingPageWidget::Signature);
  EXPECT_TRUE(page->colourSchemeGroup()->isVisible());
  click(page->fillButton(static_cast<int>(FillChoice::SignatureOnly)));
  EXPECT_EQ(codeAt(CodePosition::Fill), 's');
  // The colour group is visible only while the fill includes colour.
  EXPECT_FALSE(page->colourSchemeGroup()->isVisible());
  click(page->fillButton(static_cast<int>(FillChoice::SignatureWithColour)));
  EXPECT_EQ(codeAt(CodePosition::Fill), 'f');
  EXPECT_TRUE(page->colourSchemeGroup()->isVisible());
  // Ending on the default choices restores the default code.
  EXPECT_EQ(state().optionCode, "4mpw100wf");
}

TEST_F(DrawingPageTest, ColourSchemeGroupForwardsTheFileDialogAndTakingTheScheme) {
  showSubPage(DrawingPageWidget::Signature);
  // Taking a scheme stays disabled until a file has been chosen.
  EXPECT_FALSE(page->takeSchemeButton()->isEnabled());
  const fs::path scheme = dataFolder().parent_path() / "gelb.ini";
  // The scheme file holds one CR LF line and lies next to the data folder; the scripted dialog
  // answers the file dialog with its path.
  ASSERT_TRUE(writeFileAtomic(scheme, "-GELB_3\r\n").empty());
  dialogs.expectFile(scheme.string());
  click(page->chooseSchemeButton());
  EXPECT_EQ(page->schemeLabel()->text().toStdString(), scheme.string());
  EXPECT_TRUE(page->takeSchemeButton()->isEnabled());
  EXPECT_EQ(state().groupColours.colour(2), 0) << "nothing is loaded before the button";
  click(page->takeSchemeButton());
  EXPECT_EQ(page->schemeLabel()->text().toStdString(), "Schema übernommen.");
  // Only the take button loads the scheme: colour 2 goes from 0 to 3, and the label reports that
  // it was taken.
  EXPECT_EQ(state().groupColours.colour(2), 3);
}

TEST_F(DrawingPageTest, TablesPageShowsTheChosenDrawingTableAndFollowsTheShortText) {
  const DrawingTables& tables = core.compilation().tables;
  // The layer table needs more than two rows because the text of row 1 is compared below.
  ASSERT_GT(tables.layers.rowCount(), 2) << "the compilation fills the layer table";
  showSubPage(DrawingPageWidget::Tables);
  QAbstractItemModel* model = page->drawingTable()->model();
  // The table is read-only.
  EXPECT_EQ(page->drawingTable()->editTriggers(), QAbstractItemView::NoEditTriggers);
  // Numbered from 0 as the table's own rows and columns.
  EXPECT_EQ(model->headerData(layer_col::Text, Qt::Horizontal).toInt(), layer_col::Text);
  EXPECT_EQ(model->headerData(0, Qt::Vertical).toInt(), 0);

  struct Case {
    DrawingTableChoice choice;
    const TextTable* table;
  };
  // Each choice must show exactly the compilation table it names. The core's table is indexed
  // column first, cell(col, r), while the model is indexed row first.
  const Case cases[] = {{DrawingTableChoice::Samples, &tables.samples},
                        {DrawingTableChoice::Groundwater1, &tables.groundwater1},
                        {DrawingTableChoice::Groundwater2, &tables.groundwater2},
                        {DrawingTableChoice::Layers, &tables.layers}};
  for (const Case& c : cases) {
    click(page->tableButton(static_cast<int>(c.choice)));
    EXPECT_EQ(settings().table(), c.choice);
    ASSERT_EQ(model->rowCount(), c.table->rowCount());
    ASSERT_EQ(model->columnCount(), c.table->columnCount());
    for (int r = 0; r < c.table->rowCount(); ++r)
      for (int col = 0; col < c.table->columnCount(); ++col)
        ASSERT_EQ(model->index(r, col).data().toString().toStdString(), c.table->cell(col, r))
            << r << "/" << col;
  }

  // The short text rebuilds the compilation; the table shows the new texts.
  const std::string longText = tables.layers.cell(layer_col::Text, 1);
  showSubPage(DrawingPageWidget::Signature);
  // The short-text box rebuilds the compilation, so its table is read again from the core instead
  // of through the reference taken above.
  click(page->shortTextBox());
  EXPECT_TRUE(settings().shortText());
  EXPECT_TRUE(page->shortTextBox()->isChecked());
  const std::string shortText = core.compilation().tables.layers.cell(layer_col::Text, 1);
  EXPECT_NE(shortText, longText);
  EXPECT_EQ(model->index(1, layer_col::Text).data().toString().toStdString(), shortText);
  // Unchecking shows the compilation again, once more in code form.
  click(page->shortTextBox());
  EXPECT_FALSE(settings().shortText());
  EXPECT_FALSE(page->shortTextBox()->isChecked());
  // The expected text is read from the rebuilt compilation, not compared with the long text saved
  // before.
  EXPECT_EQ(model->index(1, layer_col::Text).data().toString().toStdString(),
            core.compilation().tables.layers.cell(layer_col::Text, 1));
}

TEST_F(DrawingPageTest, PlanSubPageReadsWritesAndEditsTheChangeIndex) {
  // The project row holds the drawn-by and checked-by names as one text split at the slash; the
  // plan sub-page shows the two halves in separate fields.
  const std::string names = core.pages()[Page::Project].text(row::project::DrawnChecked);
  const auto slash = names.find('/');
  ASSERT_NE(slash, std::string::npos) << names;
  const fs::path planFile = exposureFolder() / "KB_3.ipm";
  // The plan file must not exist yet, so every line read later was written by this test.
  ASSERT_FALSE(fs::exists(planFile));

  showSubPage(DrawingPageWidget::Plan);
  EXPECT_EQ(shown(page->drawnByField()), names.substr(0, slash));
  EXPECT_EQ(shown(page->checkedByField()), names.substr(slash + 1));
  EXPECT_EQ(page->revisionTable()->rowCount(), 0);
  EXPECT_FALSE(page->descriptionField()->isEnabled());
  EXPECT_FALSE(page->deleteLastRowButton()->isEnabled());
  // With no revision rows there is nothing to describe or delete, and the box for drawing despite
  // missing fields is hidden.
  EXPECT_TRUE(page->despiteMissingBox()->isHidden());

  // Leaving the plan number writes the file.
  typeAndLeave(page->planNumberField(), "P-017", page->drawnByField());
  EXPECT_EQ(core.drawingPage().plan().planNumber, "P-017");
  auto lines = fileLines(planFile);
  // The file has three lines, with the plan number first and the drawn-by name second.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "P-017");
  EXPECT_EQ(lines[1], names.substr(0, slash));

  // Each new index adds the next letter, A, B, then C, and makes the new row the edited one, so
  // the last click leaves index 2 edited.
  for (int i = 0; i < 3; ++i) click(page->newIndexButton());
  QTableWidget* table = page->revisionTable();
  ASSERT_EQ(table->rowCount(), 3);
  EXPECT_EQ(table->item(0, 0)->text(), "A");
  EXPECT_EQ(table->item(1, 0)->text(), "B");
  EXPECT_EQ(table->item(2, 0)->text(), "C");
  EXPECT_EQ(core.drawingPage().editedRevision(), 2u);
  EXPECT_EQ(table->currentRow(), 2);
  EXPECT_TRUE(page->descriptionField()->isEnabled());
  EXPECT_TRUE(shown(page->descriptionField()).empty());

  // Row A gets a description; Enter takes it with today's date.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                    table->visualItemRect(table->item(0, 1)).center());
  // Clicking the description cell of row 0 makes revision 0 the edited one.
  EXPECT_EQ(core.drawingPage().editedRevision(), 0u);
  EXPECT_TRUE(page->deleteLastRowButton()->isEnabled()) << "the table had the focus";
  page->descriptionField()->setFocus(Qt::MouseFocusReason);
  typeText(page->descriptionField(), "Schicht 3 ergänzt");
  // Return takes the text with today's date in dd.MM.yyyy form and moves the focus back to the
  // table.
  QTest::keyClick(page->descriptionField(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(table));
  const std::string today = QDate::currentDate().toString("dd.MM.yyyy").toStdString();
  ASSERT_EQ(core.drawingPage().plan().revisions.size(), 3u);
  EXPECT_EQ(core.drawingPage().plan().revisions[0].description, "Schicht 3 ergänzt");
  EXPECT_EQ(core.drawingPage().plan().revisions[0].date, today);
  EXPECT_EQ(table->item(0, 1)->text(), "Schicht 3 ergänzt");
  EXPECT_EQ(table->item(0, 2)->text().toStdString(), today);

  // Deleting the last row removes C and leaves B as the last revision.
  click(page->deleteLastRowButton());
  ASSERT_EQ(table->rowCount(), 2);
  EXPECT_EQ(core.drawingPage().plan().revisions.back().letter, "B");

  // The table losing the focus writes the file.
  table->setFocus(Qt::MouseFocusReason);
  page->planNumberField()->setFocus(Qt::MouseFocusReason);
  lines = fileLines(planFile);
  ASSERT_EQ(lines.size(), 5u);
  // Each revision line joins the letter, the description and the date with the escaped two-byte
  // separator; B's line keeps its empty fields.
  EXPECT_EQ(lines[3], "A\xC2\xA7Schicht 3 ergänzt\xC2\xA7" + today);
  EXPECT_EQ(lines[4], "B\xC2\xA7\xC2\xA7");

  // Selecting the sub-page again reads the file back.
  showSubPage(DrawingPageWidget::Profile);
  showSubPage(DrawingPageWidget::Plan);
  EXPECT_EQ(table->rowCount(), 2);
  EXPECT_EQ(shown(page->planNumberField()), "P-017");
  EXPECT_FALSE(page->descriptionField()->isEnabled());
  // The whole sequence must raise no message at all.
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text;
}

TEST_F(DrawingPageTest, DrawButtonRefusesWithoutPlanNumberAndLeavesVorabzugChecked) {
  showSubPage(DrawingPageWidget::Plan);
  // Vorabzug is switched on, but no plan number has been typed.
  click(page->preliminaryBox());
  EXPECT_TRUE(core.drawingPage().request().preliminary);
  click(page->drawButton());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // Only the start of the message is checked: rfind at position 0 is a prefix test.
  EXPECT_EQ(dialogs.messages[0].text.rfind("Felder Plan Nr,gez. oder gepr. nicht gefüllt.", 0), 0u);
  EXPECT_FALSE(fs::exists(exposureFolder() / "KB_3_schicht.dxf"));
  EXPECT_TRUE(page->preliminaryBox()->isChecked());
  // No busy cursor may be left set after the refused drawing.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DrawingPageTest, DrawButtonWithVorabzugWritesTheProfileDrawing) {
  showSubPage(DrawingPageWidget::Plan);
  // The plan number is the only field typed; the drawn-by and checked-by names come from the
  // project row.
  typeAndLeave(page->planNumberField(), "P-017", page->drawnByField());
  ASSERT_FALSE(shown(page->drawnByField()).empty());
  ASSERT_FALSE(shown(page->checkedByField()).empty());
  click(page->preliminaryBox());
  const fs::path drawing = exposureFolder() / "KB_3_schicht.dxf";
  ASSERT_FALSE(fs::exists(drawing));

  click(page->drawButton());
  // If the drawing was not written, the dialog texts are printed to show why.
  ASSERT_TRUE(fs::exists(drawing)) << ::testing::PrintToString(dialogs.messageTexts());
  const std::string bytes = readFileBytes(drawing).value_or(std::string());
  // The drawing carries the Vorabzug mark and the plan number.
  EXPECT_NE(bytes.find("VORABZUG"), std::string::npos);
  EXPECT_NE(bytes.find("P-017"), std::string::npos);
  // The drawing unchecks "Vorabzug" again, and the cursor is back.
  EXPECT_FALSE(core.drawingPage().request().preliminary);
  EXPECT_FALSE(page->preliminaryBox()->isChecked());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace velda::gui
