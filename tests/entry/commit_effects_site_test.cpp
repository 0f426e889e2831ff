// Page 2: heights in both datums, a new exposure's name, the address block,
// the tabs that follow the name and the site file.
#include "base/text_codec.h"
#include "entry/commit_effects_fixture.h"

namespace velda::testing {
namespace {

struct HeightCase {
  int row;
  std::string value;
  int derivedRow;
  std::string derived;
};

class SiteHeights : public CommitEffectsTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(SiteHeights, EachDatumFollowsTheOther) {
  openFixtureExposure();
  const auto& c = GetParam();
  commit(Page::Site, c.row, c.value);
  EXPECT_EQ(page(Page::Site).code(c.derivedRow), c.derived);
  EXPECT_EQ(page(Page::Site).text(c.derivedRow), c.derived);
  // The new ground level reaches the site file.
  EXPECT_EQ(linesOf(exposureFile(".bst")).at(11), page(Page::Site).code(12) + "\xC2\xA7" + page(Page::Site).text(12));
}

INSTANTIATE_TEST_SUITE_P(Datums, SiteHeights,
                         ::testing::Values(HeightCase{11, "170.00", 12, "13.32"},
                                           HeightCase{12, "13.32", 11, "170.00"},
                                           HeightCase{11, "156.68", 12, "0.00"},
                                           HeightCase{12, "-50.00", 11, "106.68"},
                                           HeightCase{11, "", 12, ""},
                                           HeightCase{12, "", 11, ""}));

TEST_F(SiteHeights, GroundLevelInTheLocalDatumIsRemembered) {
  openFixtureExposure();
  commit(Page::Site, 11, "170.00");
  EXPECT_NEAR(session->memory.groundLevelTn, 13.32, 1e-9);
  commit(Page::Site, 12, "20.50");
  EXPECT_NEAR(session->memory.groundLevelTn, 20.50, 1e-9);
}

class SiteName : public CommitEffectsTest {
 protected:
  void SetUp() override {
    CommitEffectsTest::SetUp();
    session->open.projectName = "OU_Wendlach";
    readProjectFile(page(Page::Project), session->open.dataFolder, "OU_Wendlach");
    setValue(Page::Project, 15, "neuer Aufschluss");
  }
  void setValue(Page p, int row, const std::string& v) {
    page(p).setCode(row, v);
    page(p).setText(row, v);
  }
};

TEST_F(SiteName, FirstNameTakesTheSurveyorAndCountsTheExposure) {
  ASSERT_EQ(page(Page::Project).code(14), "1");  // one exposure folder in the fixture project
  commit(Page::Site, 2, "KB 4");
  EXPECT_EQ(page(Page::Project).code(14), "2");
  EXPECT_EQ(page(Page::Project).text(14), "2");
  EXPECT_EQ(session->open.exposureCounter, 2);
  for (int row : {9, 14}) {
    EXPECT_EQ(page(Page::Site).code(row), "1");
    EXPECT_EQ(page(Page::Site).text(row), "Vermessungsbüro Talhammer & Partner");
  }
  for (int row : {8, 13}) {
    EXPECT_EQ(page(Page::Site).code(row), "1");
    EXPECT_EQ(page(Page::Site).text(row), "Vermessung");
  }
  EXPECT_EQ(session->open.exposureName, "KB 4");
  EXPECT_TRUE(session->window.tabVisible[Page::Exposure]);
  EXPECT_EQ(page(Page::Site).type(18), ".");
  EXPECT_EQ(page(Page::Site).code(18), "0");
  // A new exposure's site file waits for the page change.
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "daten/OU_Wendlach/KB_4"));
  EXPECT_EQ(session->state.pendingSave, PendingSave::Site);
}

TEST_F(SiteName, WithoutSurveyingOfficeTheMethodsStayEmpty) {
  setValue(Page::Project, 8, "");
  commit(Page::Site, 2, "KB 4");
  for (int row : {8, 9, 13, 14}) EXPECT_EQ(page(Page::Site).code(row), "") << row;
}

TEST_F(SiteName, RenamingKeepsTheCounterAndRemembersTheOldName) {
  setValue(Page::Site, 2, "KB 4");
  commit(Page::Site, 2, "KB 5");
  EXPECT_EQ(page(Page::Project).code(14), "1");
  EXPECT_EQ(session->effects.previousExposureName, "KB 4");
  EXPECT_EQ(page(Page::Site).code(9), "");
}

TEST_F(SiteName, EmptiedNameHidesTheTabsFromTheExposureOn) {
  for (Page tab : pagesFromTo(Page::Exposure, Page::Compilations)) session->window.tabVisible[tab] = true;
  setValue(Page::Site, 2, "KB 4");
  commit(Page::Site, 2, "");
  for (Page tab : pagesFromTo(Page::Exposure, Page::ExternalBackup)) EXPECT_FALSE(session->window.tabVisible[tab]) << pageIndex(tab);
  EXPECT_TRUE(session->window.tabVisible[Page::Compilations]);
}

TEST_F(CommitEffectsTest, AddressBlockFillsPostcodePlaceAndStreet) {
  openFixtureExposure();
  session->memory.addressBlockChosen = true;
  session->menu.addressBlocksEnabled = true;
  commit(Page::Site, 5, "8010|Graz|Hauptplatz 1");
  EXPECT_EQ(page(Page::Site).code(3), "8010");
  EXPECT_EQ(page(Page::Site).text(4), "Graz");
  EXPECT_EQ(page(Page::Site).code(5), "Hauptplatz 1");
  EXPECT_EQ(page(Page::Site).text(5), "Hauptplatz 1");
  EXPECT_FALSE(session->memory.addressBlockChosen);
  EXPECT_FALSE(session->menu.addressBlocksEnabled);
  // Without the marker a "|" is just a character of the street.
  commit(Page::Site, 5, "A|B");
  EXPECT_EQ(page(Page::Site).code(5), "A|B");
  EXPECT_EQ(page(Page::Site).code(3), "8010");
}

TEST_F(CommitEffectsTest, SiteFileIsWrittenByteForByte) {
  openFixtureExposure();
  page(Page::Project).setCode(15, "KB 3");
  commit(Page::Site, 30, "Bohrplatz geräumt", "Bohrplatz geräumt");
  const auto expected = bytesOf(kEffectsFixtures / "expected" / "KB_3_remark.bst");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(bytesOf(exposureFile(".bst")), expected);
  EXPECT_EQ(session->state.pendingSave, PendingSave::None);
}

TEST_F(CommitEffectsTest, FailedSiteWriteShowsThePlatformMessageAndKeepsThePage) {
  openFixtureExposure();
  page(Page::Project).setCode(15, "KB 3");
  // A folder where the site file should be: the file system refuses the write.
  std::filesystem::remove(exposureFile(".bst"));
  std::filesystem::create_directory(exposureFile(".bst"));
  commit(Page::Site, 30, "neu");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("kann nicht geschrieben werden"), std::string::npos);
  EXPECT_EQ(page(Page::Site).code(30), "neu");
  EXPECT_EQ(session->state.pendingSave, PendingSave::Site);
}

}  // namespace
}  // namespace velda::testing
