// The project page: the lists with an "other" choice, the surveying office
// handed to the site, choosing another project or exposure and starting a new
// one.
#include "dictionary/field_rows.h"
#include "entry/commit_effects_fixture.h"

namespace velda::testing {
namespace {

// `listNumber` is the width the row gets back when it leaves code 99, the value the list row holds
// as its width.
struct OtherChoiceCase {
  int row;
  std::string listNumber;
};

class OtherChoice : public CommitEffectsTest,
                    public ::testing::WithParamInterface<OtherChoiceCase> {};

// Code 99 turns the list row into a text row of width 100; any other code turns it back into a
// list row with its list number as the width.
TEST_P(OtherChoice, CodeNinetyNineMakesATextFieldAndBack) {
  const auto& c = GetParam();
  commit(Page::Project, c.row, "99", "Anderer");
  EXPECT_EQ(page(Page::Project).type(c.row), "C");
  EXPECT_EQ(page(Page::Project).width(c.row), "100");
  commit(Page::Project, c.row, "1", "Erster");
  EXPECT_EQ(page(Page::Project).type(c.row), "L");
  EXPECT_EQ(page(Page::Project).width(c.row), c.listNumber);
}

INSTANTIATE_TEST_SUITE_P(Rows, OtherChoice,
                         ::testing::Values(OtherChoiceCase{row::project::Contractor, "6"},
                                           OtherChoiceCase{row::project::SurveyingOffice, "9"},
                                           OtherChoiceCase{row::project::SoilLab, "16"},
                                           OtherChoiceCase{row::project::ConcreteLab, "17"},
                                           OtherChoiceCase{row::project::ChemistryLab, "18"}));

// A row without an "other" choice keeps its type and width when 99 is committed.
TEST_F(CommitEffectsTest, RowsWithoutOtherChoiceKeepTheirDefinition) {
  const auto width = page(Page::Project).width(row::project::DrawnChecked);
  commit(Page::Project, row::project::DrawnChecked, "99");
  EXPECT_EQ(page(Page::Project).type(row::project::DrawnChecked), "C");
  EXPECT_EQ(page(Page::Project).width(row::project::DrawnChecked), width);
}

// The surveying office is copied with its code and text only into survey rows whose method is
// empty, and the position method is set to 1 "Vermessung". The height rows keep method 3 and an
// empty surveyor.
TEST_F(CommitEffectsTest, SurveyingOfficeGoesToEmptySurveyRowsOfTheSite) {
  page(Page::Site).setCode(row::site::HeightMethod, "3");
  page(Page::Site).setText(row::site::HeightMethod, "Nivellement");
  commit(Page::Project, row::project::SurveyingOffice, "1", "Vermessungsbüro Talhammer & Partner");
  EXPECT_EQ(page(Page::Site).code(row::site::PositionSurveyor), "1");
  EXPECT_EQ(page(Page::Site).text(row::site::PositionSurveyor),
            "Vermessungsbüro Talhammer & Partner");
  EXPECT_EQ(page(Page::Site).code(row::site::PositionMethod), "1");
  EXPECT_EQ(page(Page::Site).text(row::site::PositionMethod), "Vermessung");
  // The height survey already has its method: both rows stay as they were.
  EXPECT_EQ(page(Page::Site).code(row::site::HeightMethod), "3");
  EXPECT_EQ(page(Page::Site).code(row::site::HeightSurveyor), "");
}

class ChooseOnProjectPage : public CommitEffectsTest {
 protected:
  // The seams are replaced so that the tests can see which pages are laid out again and how often
  // the next tab is shown.
  void SetUp() override {
    CommitEffectsTest::SetUp();
    session->effects.seams.applyFieldStates = [this](EntrySession&, Page p) {
      laidOut.push_back(p);
    };
    session->effects.seams.goToNextTab = [this](EntrySession&) { ++nextTab; };
  }
  std::vector<Page> laidOut;
  int nextTab = 0;
};

// The first choice reads the project file onto the page (the title shows this), lays out no page
// again and does not count as a change of project.
TEST_F(ChooseOnProjectPage, ProjectIsReadWhenChosen) {
  EXPECT_TRUE(commit(Page::Project, row::project::SelectProject, "OU_Wendlach"));
  EXPECT_EQ(session->open.projectName, "OU_Wendlach");
  EXPECT_EQ(page(Page::Project).code(row::project::Title),
            "Ortsumfahrung Wendlach B 312, Brücke über den Mühlbach");
  EXPECT_TRUE(laidOut.empty());  // the first choice resets nothing
  EXPECT_FALSE(session->open.projectChanged);
}

// Switching to a new project empties the pages (exposure row 30 included), lays them out again in
// this order and hides every tab except the project and reference-table tabs.
TEST_F(ChooseOnProjectPage, AnotherProjectResetsThePagesAndHidesTheTabs) {
  commit(Page::Project, row::project::SelectProject, "OU_Wendlach");
  for (auto& shown : session->window.tabVisible) shown = true;
  page(Page::Exposure).setCode(30, "alt");
  commit(Page::Project, row::project::SelectProject, "neues Projekt");
  EXPECT_TRUE(session->open.projectChanged);
  EXPECT_EQ(session->open.projectName, "");  // a new project has no name yet
  EXPECT_EQ(page(Page::Exposure).code(30), "");
  EXPECT_EQ(laidOut, (std::vector<Page>{Page::Site, Page::Exposure, Page::Layer, Page::Groundwater,
                                        Page::Sample, Page::Installation, Page::Pipe,
                                        Page::Backfill, Page::Security}));
  for (Page tab :
       {Page::Site, Page::Exposure, Page::Layer, Page::Groundwater, Page::Sample,
        Page::Installation, Page::Pipe, Page::Backfill, Page::Security, Page::WaterSample,
        Page::ExternalBackup, Page::Compilations, Page::Drawing, Page::Probing})
    EXPECT_FALSE(session->window.tabVisible[tab]) << pageIndex(tab);
  EXPECT_TRUE(session->window.tabVisible[Page::Project]);
  EXPECT_TRUE(session->window.tabVisible[Page::ReferenceTables]);
}

TEST_F(ChooseOnProjectPage, ChoosingTheSameProjectAgainResetsNothing) {
  commit(Page::Project, row::project::SelectProject, "OU_Wendlach");
  commit(Page::Project, row::project::SelectProject, "OU_Wendlach");
  EXPECT_TRUE(laidOut.empty());
  EXPECT_FALSE(session->open.projectChanged);
}

// The current layer is set to 5 beforehand to show that opening the exposure goes back to record
// 1. The drawing tab is hidden again, and the next tab is shown once.
TEST_F(ChooseOnProjectPage, ExistingExposureIsOpenedWithRecordOneEverywhere) {
  commit(Page::Project, row::project::SelectProject, "OU_Wendlach");
  session->window.tabVisible[Page::Drawing] = true;
  session->stores.current.layer = 5;
  EXPECT_TRUE(commit(Page::Project, row::project::SelectExposure, "KB 3"));
  EXPECT_EQ(session->open.exposureName, "KB 3");
  EXPECT_EQ(page(Page::Site).code(row::site::ExposureName), "KB 3");
  EXPECT_EQ(page(Page::Site).code(row::site::BgkNumber), "OU_Wendlach");
  EXPECT_EQ(page(Page::Site).text(row::site::BgkNumber), "OU_Wendlach");
  EXPECT_EQ(session->stores.current.layer, 1);
  EXPECT_EQ(page(Page::Layer).code(row::layer::DepthFrom), "0.00");
  EXPECT_EQ(page(Page::Installation).code(row::installation::Designation), "Pegel 3 oben");
  EXPECT_EQ(page(Page::Pipe).code(row::pipe::DepthFrom), "0.20");
  EXPECT_EQ(session->status.layers, "");
  EXPECT_TRUE(session->window.tabVisible[Page::Site]);
  EXPECT_FALSE(session->window.tabVisible[Page::Drawing]);
  EXPECT_EQ(nextTab, 1);
}

// A new exposure lays out the same nine pages again, keeps the project name on the site page,
// empties and untypes site rows 3 to 30, empties the layer store and drops the pending site save.
// The next tab is shown a second time, the first having come from opening "KB 3".
TEST_F(ChooseOnProjectPage, NewExposureStartsFromAnEmptySite) {
  commit(Page::Project, row::project::SelectProject, "OU_Wendlach");
  commit(Page::Project, row::project::SelectExposure, "KB 3");
  session->state.pendingSave = PendingSave::Site;
  laidOut.clear();
  EXPECT_TRUE(commit(Page::Project, row::project::SelectExposure, "neuer Aufschluss"));
  EXPECT_TRUE(session->open.exposureChanged);
  EXPECT_EQ(laidOut.size(), 9u);
  EXPECT_EQ(page(Page::Site).code(row::site::BgkNumber), "OU_Wendlach");
  EXPECT_EQ(page(Page::Site).code(row::site::ExposureName), "");
  // The name row stays open for input.
  EXPECT_EQ(page(Page::Site).type(row::site::ExposureName), "C");
  for (int row = 3; row <= 30; ++row) {
    EXPECT_EQ(page(Page::Site).type(row), "") << row;
    EXPECT_EQ(page(Page::Site).code(row), "") << row;
  }
  EXPECT_EQ(session->stores.layers.recordCount(), 0);
  EXPECT_EQ(page(Page::Layer).code(row::layer::DepthFrom), "");
  EXPECT_EQ(session->state.pendingSave, PendingSave::None);
  EXPECT_TRUE(session->window.tabVisible[Page::Site]);
  EXPECT_EQ(nextTab, 2);
}

TEST_F(ChooseOnProjectPage, PendingProjectIsWrittenOnceAnExposureIsChosen) {
  commit(Page::Project, row::project::SelectProject, "OU_Wendlach");
  const auto file = temp.path() / "daten/OU_Wendlach/OU_Wendlach.prj";
  commit(Page::Project, row::project::BuildingFileNumber, "BA-2027-0001");
  EXPECT_EQ(linesOf(file).at(11), "BA-2026-0412\xC2\xA7" "BA-2026-0412");  // no exposure yet
  EXPECT_EQ(session->state.pendingSave, PendingSave::Project);
  commit(Page::Project, row::project::SelectExposure, "KB 3");
  EXPECT_EQ(linesOf(file).at(11), "BA-2027-0001\xC2\xA7" "BA-2027-0001");
}

}  // namespace
}  // namespace velda::testing
