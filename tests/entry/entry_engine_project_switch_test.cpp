// Leaving one project for another (or for a new one): the files of the
// project left behind keep every byte, the next project's files receive only
// its own values, and nothing of the old project or exposure stays in the
// session to be written later.
#include <gtest/gtest.h>

#include <map>

#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "support/entry_fixture.h"
#include "support/folder_bytes.h"

namespace velda {
namespace {

namespace fs = std::filesystem;
using testing::filesBelow;
using testing::EntryFixture;

constexpr const char* kOldProject = "OU_Wendlach";

class ProjectSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.copyIntoDataFolder(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten");
    ASSERT_TRUE(f.engine().takeDataFolder(f.dataFolder()).accepted);
    ASSERT_TRUE(f.chooseCode(row::project::SelectProject, kOldProject));
  }

  void openKb3() {
    ASSERT_TRUE(f.chooseCode(row::project::SelectExposure, "KB_3"));
    ASSERT_EQ(f.session().open.exposureName, "KB_3");
    ASSERT_GT(f.session().stores.layers.recordCount(), 1);
  }

  fs::path oldProjectFolder() const { return f.dataFolder() / kOldProject; }

  // "neues Projekt" on the project page and the short name typed after it.
  void startNewProject(const std::string& shortName) {
    f.engine().changePage(Page::Project);
    chooseNewProject(shortName);
  }
  // The same without entering the project page again, so that nothing
  // pending is written by the page change.
  void chooseNewProject(const std::string& shortName) {
    ASSERT_EQ(f.session().state.activePage, Page::Project);
    ASSERT_TRUE(f.chooseCode(row::project::SelectProject, "neues Projekt"));
    ASSERT_TRUE(f.typeInto(row::project::ShortName, shortName));
  }

  // Nothing of the exposure left behind may be written anywhere later.
  void expectNoExposureLeft() {
    const auto& s = f.session();
    EXPECT_EQ(s.open.exposureName, "");
    EXPECT_EQ(s.open.edvNumber, "");
    EXPECT_EQ(f.page(Page::Project).code(row::project::SelectExposure), "");
    EXPECT_EQ(f.page(Page::Site).code(row::site::ExposureName), "");
    EXPECT_EQ(f.page(Page::Site).code(row::site::ExposureEndDepth), "");
    EXPECT_EQ(s.stores.layers.recordCount(), 0);
    EXPECT_DOUBLE_EQ(s.state.deepestExposureDepth, 0.0);
    EXPECT_DOUBLE_EQ(s.memory.groundLevelTn, 0.0);
    for (Page page : pagesFromTo(Page::Site, Page::ExternalBackup))
      EXPECT_FALSE(s.window.tabVisible[page]) << "tab " << pageIndex(page);
  }

  EntryFixture f;
};

// The lines a new project "NEU" writes: its name twice, the usual client,
// everything else empty.
std::vector<std::string> newProjectLines() {
  std::vector<std::string> lines(14, "\xC2\xA7");
  lines[0] = lines[1] = "NEU\xC2\xA7NEU";
  lines[5] = "ZK 41 Orvendal\xC2\xA7ZK 41 Orvendal";
  return lines;
}

TEST_F(ProjectSwitchTest, NewProjectAfterAnOpenedExposureLeavesTheOldProjectUntouched) {
  openKb3();
  const auto before = filesBelow(oldProjectFolder());
  startNewProject("NEU");
  expectNoExposureLeft();
  EXPECT_EQ(f.page(Page::Project).code(row::project::DrawnChecked), "")
      << "gezeichnet / geprüft of the old project";
  EXPECT_EQ(f.session().open.projectName, "NEU");
  EXPECT_EQ(f.engine().quit(), "");

  EXPECT_EQ(filesBelow(oldProjectFolder()), before);
  EXPECT_EQ(EntryFixture::fileLines(f.dataFolder() / "NEU" / "NEU.prj"), newProjectLines());
  EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messageTexts().front();
}

TEST_F(ProjectSwitchTest, NewExposureOfTheNewProjectGoesIntoTheNewProjectOnly) {
  openKb3();
  const auto before = filesBelow(oldProjectFolder());
  startNewProject("NEU");
  ASSERT_TRUE(f.chooseCode(row::project::SelectExposure, "neuer Aufschluss"));
  ASSERT_EQ(f.session().state.activePage, Page::Site);
  EXPECT_EQ(f.page(Page::Site).code(row::site::BgkNumber), "NEU");
  EXPECT_EQ(f.page(Page::Site).code(row::site::ExposureEndDepth), "");
  ASSERT_TRUE(f.typeInto(row::site::ExposureName, "B 1"));
  f.engine().changePage(Page::Project);

  EXPECT_EQ(filesBelow(oldProjectFolder()), before);
  const auto site = EntryFixture::fileLines(f.dataFolder() / "NEU" / "B_1" / "B_1.bst");
  ASSERT_EQ(site.size(), 30u);
  EXPECT_EQ(site[0], "NEU\xC2\xA7NEU");
  EXPECT_EQ(site[1], "B 1\xC2\xA7" "B 1");
  const auto project = EntryFixture::fileLines(f.dataFolder() / "NEU" / "NEU.prj");
  ASSERT_EQ(project.size(), 14u);
  EXPECT_EQ(project[0], "NEU\xC2\xA7NEU");
  // Values of the old project and of its exposure KB 3.
  for (const char* old : {"Wendlach", "KB 3", "Talhammer", "Lindner", "Geobohr", "Feldhofer", "Aigner"}) {
    for (const auto& line : site) EXPECT_EQ(line.find(old), std::string::npos) << line;
    for (const auto& line : project) EXPECT_EQ(line.find(old), std::string::npos) << line;
  }
}

TEST_F(ProjectSwitchTest, NewProjectWithoutAnOpenedExposureKeepsTheOldFileToo) {
  const auto before = filesBelow(oldProjectFolder());
  startNewProject("NEU");
  EXPECT_EQ(f.page(Page::Project).code(row::project::DrawnChecked), "");
  EXPECT_EQ(f.engine().quit(), "");
  EXPECT_EQ(filesBelow(oldProjectFolder()), before);
  EXPECT_EQ(EntryFixture::fileLines(f.dataFolder() / "NEU" / "NEU.prj"), newProjectLines());
}

// A change of the old project that was still pending reaches the old
// project's file before the switch, not the next project's and not nowhere.
TEST_F(ProjectSwitchTest, PendingChangeOfTheOldProjectIsWrittenToItsOwnFileFirst) {
  ASSERT_TRUE(f.typeInto(row::project::Title, "Neuer Titel"));
  ASSERT_EQ(f.session().state.pendingSave, PendingSave::Project);
  chooseNewProject("NEU");
  EXPECT_EQ(f.engine().quit(), "");

  const auto old = EntryFixture::fileLines(oldProjectFolder() / "OU_Wendlach.prj");
  ASSERT_EQ(old.size(), 14u);
  EXPECT_EQ(old[0], "OU_Wendlach\xC2\xA7OU_Wendlach");
  EXPECT_EQ(old[2], "Neuer Titel\xC2\xA7Neuer Titel");
  EXPECT_EQ(EntryFixture::fileLines(f.dataFolder() / "NEU" / "NEU.prj"), newProjectLines());
}

// Another existing project after an exposure: the session keeps nothing of
// the exposure, and an edit of the other project lands in its own file.
TEST_F(ProjectSwitchTest, OtherProjectAfterAnOpenedExposureStartsWithoutIt) {
  const fs::path second = f.dataFolder() / "Zweit";
  fs::create_directories(second);
  fs::copy_file(oldProjectFolder() / "OU_Wendlach.prj", second / "Zweit.prj");
  openKb3();
  f.engine().changePage(Page::Project);
  const auto before = filesBelow(oldProjectFolder());
  ASSERT_TRUE(f.chooseCode(row::project::SelectProject, "Zweit"));
  expectNoExposureLeft();
  EXPECT_EQ(f.session().open.projectName, "Zweit");
  ASSERT_TRUE(f.typeInto(row::project::Title, "Zweiter Titel"));
  f.engine().changePage(Page::Folder);

  EXPECT_EQ(filesBelow(oldProjectFolder()), before);
  const auto lines = EntryFixture::fileLines(second / "Zweit.prj");
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "Zweit\xC2\xA7Zweit");
  EXPECT_EQ(lines[2], "Zweiter Titel\xC2\xA7Zweiter Titel");
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

// A short name typed over the open project's names another project: the
// open project's file never receives it; the project of the new name is
// written once the name is taken over.
TEST(ProjectShortNameTest, NewShortNameNeverReachesTheOpenProjectsFile) {
  testing::EntryFixture f;
  f.copyIntoDataFolder(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten");
  ASSERT_TRUE(f.engine().takeDataFolder(f.dataFolder()).accepted);
  ASSERT_TRUE(f.chooseCode(row::project::SelectProject, kOldProject));
  ASSERT_TRUE(f.chooseCode(row::project::SelectExposure, "KB_3"));
  f.engine().changePage(Page::Project);
  const fs::path oldFile = f.dataFolder() / kOldProject / "OU_Wendlach.prj";
  const auto before = readFileBytes(oldFile);

  ASSERT_TRUE(f.typeInto(row::project::ShortName, "XY"));
  EXPECT_EQ(readFileBytes(oldFile), before);
  f.engine().changePage(Page::Folder);
  EXPECT_EQ(readFileBytes(oldFile), before);
  const auto lines = testing::EntryFixture::fileLines(f.dataFolder() / "XY" / "XY.prj");
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "XY\xC2\xA7XY");
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

// Taking a data folder again starts without the project and exposure that
// were open in the folder before.
// A new project may not take the short name of a project the folder holds
// already: its file would be written over with the empty new project.
TEST_F(ProjectSwitchTest, NewProjectWithTheNameOfAnExistingOneIsRefused) {
  const auto before = filesBelow(oldProjectFolder());
  for (const char* taken : {kOldProject, "OU Wendlach"}) {
    SCOPED_TRACE(taken);
    f.dialogs.messages.clear();
    f.engine().changePage(Page::Project);
    ASSERT_TRUE(f.chooseCode(row::project::SelectProject, "neues Projekt"));
    EXPECT_FALSE(f.typeInto(row::project::ShortName, taken));
    EXPECT_EQ(f.dialogs.messageTexts(),
              std::vector<std::string>{"Name von \"Projekt-Kurzzeichen\" ist schon vorhanden"});
    EXPECT_EQ(f.session().editor.open, OpenEditor::EditField) << "the user stays in the field";
    EXPECT_EQ(f.page(Page::Project).code(row::project::ShortName), "");
    EXPECT_EQ(f.session().open.projectName, "");
    f.engine().quit();
    EXPECT_EQ(filesBelow(oldProjectFolder()), before);
  }
}

TEST_F(ProjectSwitchTest, TakingADataFolderAgainForgetsTheOpenExposure) {
  openKb3();
  const auto before = filesBelow(oldProjectFolder());
  f.engine().changePage(Page::Folder);
  ASSERT_TRUE(f.engine().takeDataFolder(f.dataFolder()).accepted);
  expectNoExposureLeft();
  EXPECT_EQ(f.session().open.projectName, "");
  ASSERT_TRUE(f.chooseCode(row::project::SelectProject, "neues Projekt"));
  ASSERT_TRUE(f.typeInto(row::project::ShortName, "NEU"));
  EXPECT_EQ(f.engine().quit(), "");
  EXPECT_EQ(filesBelow(oldProjectFolder()), before);
  EXPECT_EQ(EntryFixture::fileLines(f.dataFolder() / "NEU" / "NEU.prj"), newProjectLines());
}

}  // namespace
}  // namespace velda
