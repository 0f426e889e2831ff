// The site page: heights in both datums, a new exposure's name, the address
// block, the tabs that follow the name and the site file.
#include "base/text_codec.h"
#include "dictionary/field_rows.h"
#include "entry/commit_effects_fixture.h"

namespace velda::testing {
namespace {

// Short names for the two ground-level rows, used in the height cases.
constexpr int kAdriatic = row::site::GroundLevelAdriatic;
constexpr int kTarner = row::site::GroundLevelTarner;

// A height commit: the row and value entered, and the other datum's row with the value expected
// there.
struct HeightCase {
  int row;
  std::string value;
  int derivedRow;
  std::string derived;
};

class SiteHeights : public CommitEffectsTest, public ::testing::WithParamInterface<HeightCase> {};

// Committing either datum writes the converted value into both the code and the text of the other
// datum's row, and the site file is rewritten with it.
TEST_P(SiteHeights, EachDatumFollowsTheOther) {
  openFixtureExposure();
  const auto& c = GetParam();
  commit(Page::Site, c.row, c.value);
  EXPECT_EQ(page(Page::Site).code(c.derivedRow), c.derived);
  EXPECT_EQ(page(Page::Site).text(c.derivedRow), c.derived);
  // The new ground level reaches the site file.
  EXPECT_EQ(linesOf(exposureFile(".bst")).at(11),
            page(Page::Site).code(row::site::GroundLevelTarner) + "\xC2\xA7" +
                page(Page::Site).text(row::site::GroundLevelTarner));
}

// The cases use a fixed offset of 156.68 between the datums: 170.00 - 156.68 = 13.32 and -50.00 +
// 156.68 = 106.68. 156.68 maps to exactly 0.00, and emptying one row empties the other.
INSTANTIATE_TEST_SUITE_P(Datums, SiteHeights,
                         ::testing::Values(HeightCase{kAdriatic, "170.00", kTarner, "13.32"},
                                           HeightCase{kTarner, "13.32", kAdriatic, "170.00"},
                                           HeightCase{kAdriatic, "156.68", kTarner, "0.00"},
                                           HeightCase{kTarner, "-50.00", kAdriatic, "106.68"},
                                           HeightCase{kAdriatic, "", kTarner, ""},
                                           HeightCase{kTarner, "", kAdriatic, ""}));

// memory.groundLevelTn follows the Tarner value, both when it is derived from an Adriatic entry
// and when it is typed directly.
TEST_F(SiteHeights, GroundLevelInTheLocalDatumIsRemembered) {
  openFixtureExposure();
  commit(Page::Site, row::site::GroundLevelAdriatic, "170.00");
  // The stored value is a double parsed from text, so the check uses a tolerance instead of exact
  // equality.
  EXPECT_NEAR(session->memory.groundLevelTn, 13.32, 1e-9);
  commit(Page::Site, row::site::GroundLevelTarner, "20.50");
  EXPECT_NEAR(session->memory.groundLevelTn, 20.50, 1e-9);
}

// Name tests start from the fixture project read into the project page, with no exposure opened.
class SiteName : public CommitEffectsTest {
 protected:
  void SetUp() override {
    CommitEffectsTest::SetUp();
    session->open.projectName = "OU_Wendlach";
    // ASSERT stops the test when the project file cannot be read, since every check below relies
    // on the rows it fills.
    ASSERT_TRUE(readProjectFile(page(Page::Project), session->open.dataFolder, "OU_Wendlach").ok());
    setValue(Page::Project, 15, "neuer Aufschluss");
  }
  // Writes one value into both the code and the text of a row.
  void setValue(Page p, int row, const std::string& v) {
    page(p).setCode(row, v);
    page(p).setText(row, v);
  }
};

// Naming a new exposure raises the project's exposure count and the session counter from 1 to 2.
// It also fills rows 8, 9, 13 and 14 from the project's surveying office, with code 1 on each.
TEST_F(SiteName, FirstNameTakesTheSurveyorAndCountsTheExposure) {
  // One exposure folder in the fixture project.
  ASSERT_EQ(page(Page::Project).code(row::project::ExposureCount), "1");
  commit(Page::Site, row::site::ExposureName, "KB 4");
  EXPECT_EQ(page(Page::Project).code(row::project::ExposureCount), "2");
  EXPECT_EQ(page(Page::Project).text(row::project::ExposureCount), "2");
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
  // The first name also shows the Exposure tab and sets the Inclination row to type "." with code
  // "0".
  EXPECT_TRUE(session->window.tabVisible[Page::Exposure]);
  EXPECT_EQ(page(Page::Site).type(row::site::Inclination), ".");
  EXPECT_EQ(page(Page::Site).code(row::site::Inclination), "0");
  // A new exposure's site file waits for the page change.
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "daten/OU_Wendlach/KB_4"));
  // The new exposure's folder does not exist yet, so the site save stays pending instead.
  EXPECT_EQ(session->state.pendingSave, PendingSave::Site);
}

// With the project's SurveyingOffice row emptied, rows 8, 9, 13 and 14 receive nothing.
TEST_F(SiteName, WithoutSurveyingOfficeTheMethodsStayEmpty) {
  setValue(Page::Project, row::project::SurveyingOffice, "");
  commit(Page::Site, row::site::ExposureName, "KB 4");
  for (int row : {8, 9, 13, 14}) EXPECT_EQ(page(Page::Site).code(row), "") << row;
}

// A row that already holds a name makes the commit a rename. The count stays at 1, the old name
// goes to effects.previousExposureName, and PositionSurveyor is not filled.
TEST_F(SiteName, RenamingKeepsTheCounterAndRemembersTheOldName) {
  setValue(Page::Site, row::site::ExposureName, "KB 4");
  commit(Page::Site, row::site::ExposureName, "KB 5");
  EXPECT_EQ(page(Page::Project).code(row::project::ExposureCount), "1");
  EXPECT_EQ(session->effects.previousExposureName, "KB 4");
  EXPECT_EQ(page(Page::Site).code(row::site::PositionSurveyor), "");
}

// All tabs from Exposure to Compilations start visible. Emptying the name hides Exposure through
// ExternalBackup but leaves Compilations shown.
TEST_F(SiteName, EmptiedNameHidesTheTabsFromTheExposureOn) {
  for (Page tab : pagesFromTo(Page::Exposure, Page::Compilations))
    session->window.tabVisible[tab] = true;
  setValue(Page::Site, row::site::ExposureName, "KB 4");
  commit(Page::Site, row::site::ExposureName, "");
  for (Page tab : pagesFromTo(Page::Exposure, Page::ExternalBackup))
    EXPECT_FALSE(session->window.tabVisible[tab]) << pageIndex(tab);
  EXPECT_TRUE(session->window.tabVisible[Page::Compilations]);
}

// With an address block chosen and the menu entry enabled, a street value of the form
// postcode|town|street is split across three rows, and both flags are reset afterwards.
TEST_F(CommitEffectsTest, AddressBlockFillsPostcodePlaceAndStreet) {
  openFixtureExposure();
  session->memory.addressBlockChosen = true;
  session->menu.addressBlocksEnabled = true;
  commit(Page::Site, row::site::Street, "8010|Graz|Hauptplatz 1");
  EXPECT_EQ(page(Page::Site).code(row::site::Postcode), "8010");
  EXPECT_EQ(page(Page::Site).text(row::site::Town), "Graz");
  EXPECT_EQ(page(Page::Site).code(row::site::Street), "Hauptplatz 1");
  EXPECT_EQ(page(Page::Site).text(row::site::Street), "Hauptplatz 1");
  EXPECT_FALSE(session->memory.addressBlockChosen);
  EXPECT_FALSE(session->menu.addressBlocksEnabled);
  // Without the marker a "|" is just a character of the street.
  commit(Page::Site, row::site::Street, "A|B");
  // Since the flags were reset, "A|B" stays whole in Street and Postcode keeps 8010.
  EXPECT_EQ(page(Page::Site).code(row::site::Street), "A|B");
  EXPECT_EQ(page(Page::Site).code(row::site::Postcode), "8010");
}

// The site file after a remark commit must match the expected file byte for byte. This covers the
// cell order and the encoding of the non-ASCII remark.
TEST_F(CommitEffectsTest, SiteFileIsWrittenByteForByte) {
  openFixtureExposure();
  page(Page::Project).setCode(row::project::SelectExposure, "KB 3");
  commit(Page::Site, row::site::Remark, "Bohrplatz geräumt", "Bohrplatz geräumt");
  const auto expected = bytesOf(kEffectsFixtures / "expected" / "KB_3_remark.bst");
  // A missing expected file reads as empty, and this assertion stops the run from comparing
  // against nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(bytesOf(exposureFile(".bst")), expected);
  EXPECT_EQ(session->state.pendingSave, PendingSave::None);
}

TEST_F(CommitEffectsTest, FailedSiteWriteShowsThePlatformMessageAndKeepsThePage) {
  openFixtureExposure();
  page(Page::Project).setCode(row::project::SelectExposure, "KB 3");
  // A folder where the site file should be: the file system refuses the write.
  std::filesystem::remove(exposureFile(".bst"));
  std::filesystem::create_directory(exposureFile(".bst"));
  commit(Page::Site, row::site::Remark, "neu");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // Only a fixed phrase of the message is matched, since the rest of it is whatever the failed
  // write reports.
  EXPECT_NE(dialogs.messages[0].text.find("kann nicht geschrieben werden"), std::string::npos);
  // As on the record pages, the page keeps the value and the site save stays pending.
  EXPECT_EQ(page(Page::Site).code(row::site::Remark), "neu");
  EXPECT_EQ(session->state.pendingSave, PendingSave::Site);
}

}  // namespace
}  // namespace velda::testing
