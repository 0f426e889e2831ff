// Renaming, backing up and deleting an exposure through the window, on the
// example project with real drawings beside the data: md5 sums of every
// file before and after show that nothing was lost or changed on the way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "dictionary/field_rows.h"
#include "gui/example_window_test.h"
#include "shell/application.h"
#include "shell/drawing_page.h"
#include "store/exposure_wastebin.h"
#include "support/md5_listing.h"

namespace velda::gui {
namespace {

namespace fs = std::filesystem;
using velda::testing::md5Below;

// Adds to the example window a separate session that writes drawings before the window opens the
// exposure, plus helpers that type into the site page and find project menu entries.
class ExposureFilesWindowTest : public testing::ExampleWindowTest {
 protected:
  // The example project inside the test's own copy of the data folder, so renames and deletions
  // never touch the source examples.
  fs::path project() const { return dataFolder() / "OU_Wendlach"; }

  // An earlier session drew the profile as DXF and PDF, the installation
  // and the cover sheet of KB 3.
  void drawKb3() {
    // The earlier session gets its own dialogs and work folder, so its messages and questions
    // never reach the fixture's dialogs, whose counts the tests assert exactly.
    velda::testing::ScriptedDialogs earlierDialogs;
    velda::testing::TempFolder earlierWork;
    Application earlier(earlierDialogs, earlierWork.path());
    ASSERT_TRUE(earlier.readStartUpData({}, fs::path(VELDA_PROGRAM_DIR) / "velda"));
    earlier.setUpEntrySession();
    EntryEngine& engine = earlier.engine();
    engine.takeDataFolder(dataFolder());
    // Each pair picks a row, opens its list with the mouse release, finds the wanted text among
    // the session's list texts and clicks it by its position there.
    for (const auto& [row, code] : {std::pair{row::project::SelectProject, "OU_Wendlach"},
                                    std::pair{row::project::SelectExposure, "KB_3"}}) {
      engine.selectRow(row);
      engine.mouseReleaseOnGrid();
      const auto& texts = earlier.session().lists.texts;
      const auto found = std::find(texts.begin(), texts.end(), code);
      ASSERT_NE(found, texts.end()) << code;
      // The list index is the distance from the start of texts, e.g. "KB_3" third in the list
      // gives 2.
      engine.clickListEntry(static_cast<int>(found - texts.begin()));
    }
    engine.changePage(Page::Compilations);
    earlier.showCompilation(CompilationKind::WholeSite);
    engine.changePage(Page::Drawing);
    DrawingPage& page = earlier.drawingPage();
    // One drawing per call: kind and PDF switch set, plan sub-page entered and number given; if
    // nothing was written, the dialog messages are printed to show why.
    const auto draw = [&](DrawingKindChoice kind, bool pdf) {
      page.settings().chooseKind(kind);
      page.settings().setPdf(pdf);
      page.enterPlanSubPage();
      page.setPlanNumber("P-17");
      page.request().preliminary = true;  // the example lacks mandatory inputs
      EXPECT_TRUE(page.pressDrawButton().run.written)
          << ::testing::PrintToString(earlierDialogs.messageTexts());
    };
    draw(DrawingKindChoice::ProfileOnly, false);
    draw(DrawingKindChoice::ProfileOnly, true);
    draw(DrawingKindChoice::BackfillWithInstallation, false);
    draw(DrawingKindChoice::CoverSheet, false);
    // The profile's DXF and PDF and the installation lie in the exposure folder, the cover sheet
    // in the project folder itself.
    for (const char* drawing : {"KB_3/KB_3_schicht.dxf", "KB_3/KB_3_schicht.pdf",
                                "KB_3/KB_3_ausbau.dxf", "deckblatt.dxf"})
      ASSERT_TRUE(fs::exists(project() / drawing)) << drawing;
  }

  // The site page's designation row, typed over in the edit field.
  void typeDesignation(const QString& text) {
    // Opening the exposure must have left the site page current; clicking its row then has to move
    // focus into the edit field, or the keystrokes would go elsewhere.
    ASSERT_EQ(window->tabs()->currentIndex(), pageIndex(Page::Site));
    clickRow(Page::Site, row::site::ExposureName);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(window->editField()));
    // Selecting all first makes the typed text replace the old designation rather than extend it.
    window->editField()->selectAll();
    QTest::keyClicks(window->editField(), text);
    // Return commits the typed value as the designation.
    QTest::keyClick(window->editField(), Qt::Key_Return);
  }

  // Looks up the project menu by exact caption; a missing entry records a non-fatal failure and
  // yields nullptr.
  QAction* exposureMenuEntry(const QString& text) const {
    for (QAction* action : window->projectMenu()->actions())
      if (action->text() == text) return action;
    ADD_FAILURE() << "no menu entry " << text.toStdString();
    return nullptr;
  }
};

// drawKb3 uses ASSERT inside a void helper, which only leaves the helper, so the wrapper stops the
// test when any of its drawings or file checks failed.
TEST_F(ExposureFilesWindowTest, RenameKeepsEveryDrawingAndTheBackupHoldsEveryFile) {
  ASSERT_NO_FATAL_FAILURE(drawKb3());
  const auto before = md5Below(project());
  // At least 15 files, so the later comparisons cover the data files and the four drawings alike.
  ASSERT_GE(before.size(), 15u);
  openExampleExposure();
  // The rename asks one question; the scripted Yes lets it go ahead.
  dialogs.expectQuestion(Answer::Yes);

  typeDesignation("KB 3a");

  ASSERT_EQ(dialogs.questions.size(), 1u);
  ASSERT_EQ(dialogs.messages.size(), 1u) << ::testing::PrintToString(dialogs.messageTexts());
  EXPECT_NE(dialogs.messages[0].text.find("\"KB_3a_schicht.dxf\", \"KB_3a_ausbau.dxf\", "
                                          "\"KB_3a_schicht.pdf\" tragen jetzt den neuen Namen"),
            std::string::npos)
      << dialogs.messages[0].text;
  // Every file is there with its bytes: the exposure's own files under the
  // new name, the site file alone rewritten with the new designation.
  auto after = md5Below(project());
  // Maps each old path to its expected new one: "KB_3/KB_3_schicht.dxf" keeps its tail after the 9
  // characters of "KB_3/KB_3" and becomes "KB_3a/KB_3a_schicht.dxf"; paths without that prefix
  // stay as they are.
  std::map<std::string, std::string> expected;
  for (const auto& [name, sum] : before) {
    if (name.rfind("KB_3/KB_3", 0) == 0)
      expected["KB_3a/KB_3a" + name.substr(9)] = sum;
    else
      expected[name] = sum;
  }
  // This file's sum must differ; both maps then drop it, so every other file has to match byte for
  // byte.
  EXPECT_NE(after["KB_3a/KB_3a.bst"], expected["KB_3a/KB_3a.bst"]);
  after.erase("KB_3a/KB_3a.bst");
  expected.erase("KB_3a/KB_3a.bst");
  EXPECT_EQ(after, expected);

  // "Daten sichern" on its tab: the copy holds every file, drawings included.
  const fs::path target = temp.path() / "Sicherung";
  // The target must exist, since the scripted file answer only names it.
  fs::create_directories(target);
  dialogs.expectFile(target.string());
  window->tabs()->setCurrentIndex(pageIndex(Page::ExternalBackup));
  QWidget* backupTab = window->tabs()->widget(pageIndex(Page::ExternalBackup));
  QPushButton* backUp = nullptr;
  // Finds the backup button by its caption among all buttons of the tab.
  for (auto* button : backupTab->findChildren<QPushButton*>())
    if (button->text() == "Daten sichern") backUp = button;
  ASSERT_NE(backUp, nullptr);
  QTest::mouseClick(backUp, Qt::LeftButton);

  // Still the one message from the rename: the backup adds none.
  EXPECT_EQ(dialogs.messages.size(), 1u) << ::testing::PrintToString(dialogs.messageTexts());
  const auto saved = md5Below(target / "OU_Wendlach");
  // The copy equals the project as it is now, under the new names.
  EXPECT_EQ(saved, md5Below(project()));
  for (const char* drawing : {"KB_3a/KB_3a_schicht.dxf", "KB_3a/KB_3a_ausbau.dxf",
                              "KB_3a/KB_3a_schicht.pdf", "deckblatt.dxf"})
    EXPECT_EQ(saved.count(drawing), 1u) << drawing;
  // The tab's checkbox must report the project as backed up after the copy.
  auto* secured = backupTab->findChild<QCheckBox*>();
  ASSERT_NE(secured, nullptr);
  EXPECT_EQ(secured->text(), "Projekt gesichert");
  EXPECT_TRUE(secured->isChecked());
}

TEST_F(ExposureFilesWindowTest, DeletedExposureLiesInThePapierkorbAndComesBackWhole) {
  ASSERT_NO_FATAL_FAILURE(drawKb3());
  // Sums of the exposure folder alone; their count appears as the file count in the question.
  const auto before = md5Below(project() / "KB_3");
  openExampleExposure();

  // No: nothing goes.
  dialogs.expectQuestion(Answer::No);
  // First attempt answered No.
  exposureMenuEntry("Aufschluss löschen …")->trigger();
  ASSERT_EQ(dialogs.questions.size(), 1u);
  // "3 Zeichnungen" counts the exposure folder's DXF, DXF and PDF; the cover sheet lies beside it
  // in the project folder.
  EXPECT_EQ(dialogs.questions[0].text,
            "Wollen Sie den Aufschluss \"KB 3\" wirklich löschen?\n\nDer Ordner \"" +
                (project() / "KB_3").string() + "\" mit " + std::to_string(before.size()) +
                " Dateien, darunter 3 Zeichnungen wird in den Papierkorb \"" +
                (dataFolder() / "Papierkorb" / "OU_Wendlach").string() +
                "\" verschoben und kann von dort zurückgeholt werden.");
  // After No, the files and the open exposure are untouched.
  EXPECT_EQ(md5Below(project() / "KB_3"), before);
  EXPECT_EQ(core.session().open.exposureName, "KB_3");

  // Yes: the folder moves, the window shows the project without exposure.
  dialogs.expectQuestion(Answer::Yes);
  exposureMenuEntry("Aufschluss löschen …")->trigger();
  // The wastebin keeps the project level: data folder, "Papierkorb", project, exposure.
  const fs::path kept = dataFolder() / "Papierkorb" / "OU_Wendlach" / "KB_3";
  EXPECT_FALSE(fs::exists(project() / "KB_3"));
  EXPECT_EQ(md5Below(kept), before);
  // Only the move produced a message; the refused attempt did not.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Der Aufschluss \"KB 3\" liegt jetzt im Papierkorb: \"" + kept.string() + "\".");
  // With the exposure gone, the window falls back to the project page and hides the exposure's
  // pages.
  EXPECT_EQ(core.session().open.exposureName, "");
  EXPECT_EQ(window->tabs()->currentIndex(), pageIndex(Page::Project));
  EXPECT_FALSE(window->tabs()->isTabVisible(pageIndex(Page::Site)));
  EXPECT_FALSE(window->tabs()->isTabVisible(pageIndex(Page::Layer)));
  // The exposure list no longer offers it; the other exposure opens.
  clickRow(Page::Project, row::project::SelectExposure);
  // After the list reopens, "KB_3" is absent while "DPH_3" can still be opened.
  EXPECT_TRUE(window->textList()->findItems("KB_3", Qt::MatchExactly).isEmpty());
  clickListEntry("DPH_3");
  EXPECT_EQ(core.session().open.exposureName, "DPH_3");
  // Opening DPH_3 leaves the project page, so the test returns to it before restoring.
  window->tabs()->setCurrentIndex(pageIndex(Page::Project));

  // Brought back: every byte as before, and it opens again.
  dialogs.expectFile(kept.string());
  exposureMenuEntry("Aufschluss aus dem Papierkorb zurückholen …")->trigger();
  EXPECT_FALSE(fs::exists(kept));
  EXPECT_EQ(md5Below(project() / "KB_3"), before);
  // The restore's message is the second one, after the move message.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text, "Der Aufschluss liegt wieder im Projekt: \"" +
                                          (project() / "KB_3").string() +
                                          "\". Er kann unter \"Aufschluss auswählen\" gewählt "
                                          "werden.");
  clickRow(Page::Project, row::project::SelectExposure);
  clickListEntry("KB_3");
  EXPECT_EQ(core.session().open.exposureName, "KB_3");
  // The reopened exposure reads all 8 layer records again.
  EXPECT_EQ(core.session().stores.layers.recordCount(), 8);
}

}  // namespace
}  // namespace velda::gui
