// Whole sessions through the engine, as a user works: a folder, a new
// project, a new exposure and its site, with the files checked afterwards.
#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "store/project_folder.h"
#include "support/entry_fixture.h"
#include "support/folder_bytes.h"

namespace velda {
namespace {

using testing::EntryFixture;

// Takes the example data folder, opens its project and starts a new exposure.
void startNewExposure(EntryFixture& f) {
  f.copyIntoDataFolder(std::filesystem::path(VELDA_SOURCE_DIR) / "examples" / "daten");
  ASSERT_TRUE(f.engine().takeDataFolder(f.dataFolder()).accepted);
  ASSERT_EQ(f.session().state.activePage, Page::Project);
  ASSERT_TRUE(f.chooseCode(row::project::SelectProject, "OU_Wendlach"));
  f.engine().selectRow(row::project::SelectExposure);
  f.engine().mouseReleaseOnGrid();
  // The list must hold exactly these three codes, in this order; adding an exposure to the example
  // data breaks this test.
  EXPECT_EQ(f.session().lists.codes,
            (std::vector<std::string>{"DPH_3", "KB_3", "neuer Aufschluss"}));
  // entryWithCode turns a code into the list index that clickListEntry takes.
  ASSERT_TRUE(f.engine().clickListEntry(f.entryWithCode("neuer Aufschluss")));
}

TEST(EntrySessionTest, NewExposureWritesItsSiteFile) {
  EntryFixture f;
  startNewExposure(f);
  // Choosing a new exposure moves the session straight to the Site page.
  EXPECT_EQ(f.session().state.activePage, Page::Site);
  EXPECT_EQ(f.page(Page::Project).code(row::project::ShortName), "OU_Wendlach");
  // The BGK number row is prefilled with the project's short name.
  EXPECT_EQ(f.page(Page::Site).code(row::site::BgkNumber), "OU_Wendlach");

  ASSERT_TRUE(f.typeInto(row::site::ExposureName, "B 1"));
  EXPECT_TRUE(f.session().window.tabVisible[Page::Exposure]);
  // Typing the name alone makes the Exposure tab visible and sets the save indicator code to "BO".
  EXPECT_EQ(f.session().saveIndicatorCode, "BO");
  ASSERT_TRUE(f.typeInto(row::site::GroundLevelAdriatic, "170"));
  EXPECT_EQ(f.page(Page::Site).code(row::site::GroundLevelAdriatic), "170.00");
  // The engine derives the second ground level from the first; an entry of 170 gives 13.32.
  EXPECT_EQ(f.page(Page::Site).code(row::site::GroundLevelTarner), "13.32");

  // The site file already exists after typing, before any change of page, under the folder name
  // B_1 derived from "B 1".
  const auto siteFile = f.dataFolder() / "OU_Wendlach" / "B_1" / "B_1.bst";
  ASSERT_TRUE(std::filesystem::exists(siteFile));
  const auto site = EntryFixture::fileLines(siteFile);
  ASSERT_GE(site.size(), 30u);
  EXPECT_EQ(site[1], "B 1\xC2\xA7" "B 1");
  EXPECT_EQ(site[10], "170.00\xC2\xA7" "170.00");
  EXPECT_EQ(site[11], "13.32\xC2\xA7" "13.32");
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

using testing::EntryFixture;

// A new exposure "B 1" with its site name and the exposure page entered.
void openNewSite(EntryFixture& f) {
  startNewExposure(f);
  ASSERT_TRUE(f.typeInto(row::site::ExposureName, "B 1"));
  f.engine().changePage(Page::Exposure);
  // Leaving the Site page with only the name entered is allowed.
  ASSERT_EQ(f.session().state.activePage, Page::Exposure);
}

TEST(EntrySessionTest, RefusedNumberKeepsTheUserInTheField) {
  EntryFixture f;
  openNewSite(f);
  auto& s = f.session();
  // The start depth of a new exposure defaults to "0.00".
  EXPECT_EQ(f.page(Page::Exposure).code(row::exposure::DepthFrom), "0.00");
  // The format (3,2) allows at most three digits before the point and two after it; "12.345" has
  // three after, so it is refused.
  EXPECT_FALSE(f.typeInto(row::exposure::DepthTo, "12.345"));
  EXPECT_EQ(f.dialogs.messageTexts().back(), "falsche Vor- bzw. Nachkommaanzahl! (3,2)");
  // After the refusal, the editor stays open and enabled, the typed text is kept and the row stays
  // empty.
  EXPECT_EQ(s.editor.open, OpenEditor::EditField);
  EXPECT_TRUE(s.editor.editEnabled);
  EXPECT_EQ(s.editor.editText, "12.345");
  EXPECT_EQ(f.page(Page::Exposure).code(row::exposure::DepthTo), "");
  // The user corrects the text and leaves the field again.
  f.engine().replaceEditText("5,5");
  // replaceEditText turns a decimal comma into a point, so "5,5" becomes "5.5".
  EXPECT_EQ(s.editor.editText, "5.5");
  // Enter commits just as leaving the field does; the code and the text both become "5.50".
  EXPECT_TRUE(f.engine().pressEditKey(EditKey::Enter));
  EXPECT_EQ(f.page(Page::Exposure).code(row::exposure::DepthTo), "5.50");
  EXPECT_EQ(f.page(Page::Exposure).text(row::exposure::DepthTo), "5.50");
  EXPECT_FALSE(s.editor.editEnabled);
  EXPECT_EQ(s.saveIndicatorCode, "AU");
  // The change is only marked as pending here and has not been written yet.
  EXPECT_EQ(s.state.pendingSave, PendingSave::Exposure);
}

// What every click elsewhere does first: a refused value keeps the user in
// the field and stops the click; an accepted one is committed.
TEST(EntrySessionTest, LeavingTheOpenEditFieldCommitsOrStopsTheNextAction) {
  EntryFixture f;
  openNewSite(f);
  auto& s = f.session();
  // Row 2 is used by its raw index; the checks below rely on it being the DepthTo row.
  f.engine().selectRow(2);
  f.engine().mouseReleaseOnGrid();
  ASSERT_EQ(s.editor.open, OpenEditor::EditField);
  f.engine().replaceEditText("12.345");

  // leaveOpenEditor returns false on a refusal, which the caller must take as a signal to stop its
  // own action.
  EXPECT_FALSE(f.engine().leaveOpenEditor());
  EXPECT_EQ(f.dialogs.messageTexts().back(), "falsche Vor- bzw. Nachkommaanzahl! (3,2)");
  EXPECT_EQ(s.editor.open, OpenEditor::EditField);
  EXPECT_EQ(s.editor.editText, "12.345");
  EXPECT_EQ(f.page(Page::Exposure).code(row::exposure::DepthTo), "");

  f.engine().replaceEditText("5");
  EXPECT_TRUE(f.engine().leaveOpenEditor());
  // After an accepted commit, no editor is open any more.
  EXPECT_EQ(s.editor.open, OpenEditor::None);
  EXPECT_EQ(f.page(Page::Exposure).code(row::exposure::DepthTo), "5.00");
  EXPECT_EQ(s.state.pendingSave, PendingSave::Exposure);
}

TEST(EntrySessionTest, LeavingTheExposurePageWithoutDiameterIsRefused) {
  EntryFixture f;
  openNewSite(f);
  ASSERT_TRUE(f.typeInto(row::exposure::DepthTo, "5"));
  f.engine().changePage(Page::Site);
  EXPECT_EQ(f.dialogs.messageTexts().back(), "Bohrlochdurchmesser fehlt");
  // The refused change of page leaves the Exposure page active.
  EXPECT_EQ(f.session().state.activePage, Page::Exposure);
}

TEST(EntrySessionTest, PendingChangeIsWrittenWhenAnotherTabGetsTheFocus) {
  EntryFixture f;
  openNewSite(f);
  ASSERT_TRUE(f.typeInto(row::exposure::DepthTo, "5"));
  const auto exposureFile = f.dataFolder() / "OU_Wendlach" / "B_1" / "B_1.auf";
  // The file is removed so that only the pending write can recreate it.
  std::filesystem::remove(exposureFile);
  // Leaving the exposure page needs the borehole diameter of the section.
  f.page(Page::Exposure).setCode(row::exposure::BoreholeDiameter, "100");
  ASSERT_EQ(f.session().state.pendingSave, PendingSave::Exposure);
  // Giving the Folder tab the focus writes the pending record and clears the pending state.
  f.engine().changePage(Page::Folder);
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::None);
  const auto lines = EntryFixture::fileLines(exposureFile);
  ASSERT_EQ(lines.size(), 120u);
  EXPECT_EQ(lines[0], "0.00\xC2\xA7" "0.00");
  EXPECT_EQ(lines[1], "5.00\xC2\xA7" "5.00");
}

TEST(EntrySessionTest, ClosingTheWindowWritesThePendingChange) {
  EntryFixture f;
  openNewSite(f);
  ASSERT_TRUE(f.typeInto(row::exposure::DepthTo, "5"));
  const auto exposureFile = f.dataFolder() / "OU_Wendlach" / "B_1" / "B_1.auf";
  std::filesystem::remove(exposureFile);
  // An empty returned string is the success the test expects; the pending change must be on disk
  // afterwards.
  EXPECT_EQ(f.engine().closeWindow(), "");
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::None);
  ASSERT_TRUE(std::filesystem::exists(exposureFile));
  EXPECT_EQ(EntryFixture::fileLines(exposureFile)[1], "5.00\xC2\xA7" "5.00");
}

TEST(EntrySessionTest, ExposureNameOfAnotherFolderIsRefused) {
  EntryFixture f;
  startNewExposure(f);
  // An empty folder B_2 is enough to make the name "B 2" count as taken.
  std::filesystem::create_directories(f.dataFolder() / "OU_Wendlach" / "B_2");
  EXPECT_FALSE(f.typeInto(row::site::ExposureName, "B 2"));
  EXPECT_EQ(f.dialogs.messageTexts().back(),
            "Name von \"Aufschlussbezeichnung\" ist schon vorhanden");
  // The refused name is not stored, so the row stays empty.
  EXPECT_EQ(f.page(Page::Site).code(row::site::ExposureName), "");
}

TEST(EntrySessionTest, ARenameToATakenOrWildcardNameIsRefusedAsBefore) {
  EntryFixture f;
  openNewSite(f);
  // Going back to the Site page here renames the existing "B 1" instead of naming a new exposure.
  f.engine().changePage(Page::Site);
  std::filesystem::create_directories(f.dataFolder() / "OU_Wendlach" / "B_2");
  EXPECT_FALSE(f.typeInto(row::site::ExposureName, "B 2"));
  EXPECT_EQ(f.dialogs.messageTexts().back(),
            "Name von \"Aufschlussbezeichnung\" ist schon vorhanden");
  EXPECT_EQ(f.session().editor.editText, "B 2");  // the user stays in the field
  f.engine().replaceEditText("B*");
  // A name with "*" is refused, and the row keeps its old name "B 1".
  EXPECT_FALSE(f.engine().leaveEditField());
  EXPECT_EQ(f.dialogs.messageTexts().back(),
            "Name von \"Aufschlussbezeichnung\" darf keine \" * ? \" ");
  EXPECT_EQ(f.page(Page::Site).code(row::site::ExposureName), "B 1");
}

TEST(EntrySessionTest, PagesWithoutExposureSendTheUserBack) {
  EntryFixture f;
  // An empty data folder, with nothing copied into it, is accepted.
  ASSERT_TRUE(f.engine().takeDataFolder(f.dataFolder()).accepted);
  f.engine().changePage(Page::Site);
  EXPECT_EQ(f.dialogs.messageTexts().back(), "kein Aufschluss ausgewählt");
  EXPECT_EQ(f.session().state.activePage, Page::Project);
  // Without a current exposure, asking for the Backfill page lands on the Pipe page, as the check
  // below pins.
  f.engine().changePage(Page::Backfill);
  EXPECT_EQ(f.dialogs.messageTexts().back(), "kein aktueller Aufschluss ausgewählt");
  EXPECT_EQ(f.session().state.activePage, Page::Pipe);
}

TEST(EntrySessionTest, ADirectoryHoldingAProjectFileIsNoDataFolder) {
  EntryFixture f;
  auto project = f.dataFolder() / "P";
  std::filesystem::create_directories(project);
  // A folder that holds a .prj file counts as a project, so it is refused as a data folder.
  writeFileAtomic(project / "P.prj", "x\r\n");
  const auto choice = f.engine().takeDataFolder(project);
  EXPECT_FALSE(choice.accepted);
  EXPECT_EQ(f.session().state.activePage, Page::Folder);
  // The refusal keeps the Folder page active and sets no data folder.
  EXPECT_TRUE(f.session().open.dataFolder.empty());
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

using testing::EntryFixture;

TEST(EntrySessionTest, NewProjectIsWrittenUnderTheShortNameJustTyped) {
  EntryFixture f;
  ASSERT_TRUE(f.engine().takeDataFolder(f.dataFolder()).accepted);
  ASSERT_TRUE(f.chooseCode(row::project::SelectProject, "neues Projekt"));
  ASSERT_TRUE(f.typeInto(row::project::ShortName, "NP 1"));
  // The project name is taken as soon as the short name is typed.
  EXPECT_EQ(f.session().open.projectName, "NP 1");
  ASSERT_TRUE(f.typeInto(row::project::Title, "Neubau Brücke"));
  EXPECT_EQ(f.engine().closeWindow(), "");
  // "NP 1" is stored under NP_1, with the space turned into an underscore, for both the folder and
  // the file.
  const auto projectFile = f.dataFolder() / "NP_1" / "NP_1.prj";
  ASSERT_TRUE(std::filesystem::exists(projectFile));
  const auto lines = EntryFixture::fileLines(projectFile);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "NP 1\xC2\xA7" "NP 1");
  EXPECT_EQ(lines[2], "Neubau Brücke\xC2\xA7" "Neubau Brücke");
}

}  // namespace
}  // namespace velda
