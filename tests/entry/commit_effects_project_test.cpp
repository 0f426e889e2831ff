// Page 1: the lists with an "other" choice, the surveying office handed to
// the site, choosing another project or exposure and starting a new one.
#include "entry/commit_effects_fixture.h"

namespace velda::testing {
namespace {

struct OtherChoiceCase {
  int row;
  std::string listNumber;
};

class OtherChoice : public CommitEffectsTest,
                    public ::testing::WithParamInterface<OtherChoiceCase> {};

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
                         ::testing::Values(OtherChoiceCase{4, "6"}, OtherChoiceCase{8, "9"},
                                           OtherChoiceCase{9, "16"}, OtherChoiceCase{10, "17"},
                                           OtherChoiceCase{11, "18"}));

TEST_F(CommitEffectsTest, RowsWithoutOtherChoiceKeepTheirDefinition) {
  const auto width = page(Page::Project).width(13);
  commit(Page::Project, 13, "99");
  EXPECT_EQ(page(Page::Project).type(13), "C");
  EXPECT_EQ(page(Page::Project).width(13), width);
}

TEST_F(CommitEffectsTest, SurveyingOfficeGoesToEmptySurveyRowsOfTheSite) {
  page(Page::Site).setCode(13, "3");
  page(Page::Site).setText(13, "Nivellement");
  commit(Page::Project, 8, "1", "Vermessungsbüro Talhammer & Partner");
  EXPECT_EQ(page(Page::Site).code(9), "1");
  EXPECT_EQ(page(Page::Site).text(9), "Vermessungsbüro Talhammer & Partner");
  EXPECT_EQ(page(Page::Site).code(8), "1");
  EXPECT_EQ(page(Page::Site).text(8), "Vermessung");
  // The height survey already has its method: both rows stay as they were.
  EXPECT_EQ(page(Page::Site).code(13), "3");
  EXPECT_EQ(page(Page::Site).code(14), "");
}

class ChooseOnProjectPage : public CommitEffectsTest {
 protected:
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

TEST_F(ChooseOnProjectPage, ProjectIsReadWhenChosen) {
  EXPECT_TRUE(commit(Page::Project, 1, "OU_Wendlach"));
  EXPECT_EQ(session->open.projectName, "OU_Wendlach");
  EXPECT_EQ(page(Page::Project).code(3), "Ortsumfahrung Wendlach B 312, Brücke über den Mühlbach");
  EXPECT_TRUE(laidOut.empty());  // the first choice resets nothing
  EXPECT_FALSE(session->open.projectChanged);
}

TEST_F(ChooseOnProjectPage, AnotherProjectResetsThePagesAndHidesTheTabs) {
  commit(Page::Project, 1, "OU_Wendlach");
  for (auto& shown : session->window.tabVisible) shown = true;
  page(Page::Exposure).setCode(30, "alt");
  commit(Page::Project, 1, "neues Projekt");
  EXPECT_TRUE(session->open.projectChanged);
  EXPECT_EQ(session->open.projectName, "");  // a new project has no name yet
  EXPECT_EQ(page(Page::Exposure).code(30), "");
  EXPECT_EQ(laidOut, (std::vector<Page>{Page::Site, Page::Exposure, Page::Layer, Page::Groundwater,
                                        Page::Sample, Page::Installation, Page::Pipe,
                                        Page::Backfill, Page::Security}));
  for (Page tab : {Page::Site, Page::Exposure, Page::Layer, Page::Groundwater, Page::Sample, Page::Installation, Page::Pipe, Page::Backfill, Page::Security, Page::WaterSample, Page::ExternalBackup, Page::Compilations, Page::Drawing, Page::Probing})
    EXPECT_FALSE(session->window.tabVisible[tab]) << pageIndex(tab);
  EXPECT_TRUE(session->window.tabVisible[Page::Project]);
  EXPECT_TRUE(session->window.tabVisible[Page::ReferenceTables]);
}

TEST_F(ChooseOnProjectPage, ChoosingTheSameProjectAgainResetsNothing) {
  commit(Page::Project, 1, "OU_Wendlach");
  commit(Page::Project, 1, "OU_Wendlach");
  EXPECT_TRUE(laidOut.empty());
  EXPECT_FALSE(session->open.projectChanged);
}

TEST_F(ChooseOnProjectPage, ExistingExposureIsOpenedWithRecordOneEverywhere) {
  commit(Page::Project, 1, "OU_Wendlach");
  session->window.tabVisible[Page::Drawing] = true;
  session->stores.current.layer = 5;
  EXPECT_TRUE(commit(Page::Project, 15, "KB 3"));
  EXPECT_EQ(session->open.exposureName, "KB 3");
  EXPECT_EQ(page(Page::Site).code(2), "KB 3");
  EXPECT_EQ(page(Page::Site).code(1), "OU_Wendlach");
  EXPECT_EQ(page(Page::Site).text(1), "OU_Wendlach");
  EXPECT_EQ(session->stores.current.layer, 1);
  EXPECT_EQ(page(Page::Layer).code(1), "0.00");
  EXPECT_EQ(page(Page::Installation).code(2), "Pegel 3 oben");
  EXPECT_EQ(page(Page::Pipe).code(2), "0.20");
  EXPECT_EQ(session->status.layers, "");
  EXPECT_TRUE(session->window.tabVisible[Page::Site]);
  EXPECT_FALSE(session->window.tabVisible[Page::Drawing]);
  EXPECT_EQ(nextTab, 1);
}

TEST_F(ChooseOnProjectPage, NewExposureStartsFromAnEmptySite) {
  commit(Page::Project, 1, "OU_Wendlach");
  commit(Page::Project, 15, "KB 3");
  session->state.pendingSave = PendingSave::Site;
  laidOut.clear();
  EXPECT_TRUE(commit(Page::Project, 15, "neuer Aufschluss"));
  EXPECT_TRUE(session->open.exposureChanged);
  EXPECT_EQ(laidOut.size(), 9u);
  EXPECT_EQ(page(Page::Site).code(1), "OU_Wendlach");
  EXPECT_EQ(page(Page::Site).code(2), "");
  EXPECT_EQ(page(Page::Site).type(2), "C");  // the name row stays open for input
  for (int row = 3; row <= 30; ++row) {
    EXPECT_EQ(page(Page::Site).type(row), "") << row;
    EXPECT_EQ(page(Page::Site).code(row), "") << row;
  }
  EXPECT_EQ(session->stores.layers.recordCount(), 0);
  EXPECT_EQ(page(Page::Layer).code(1), "");
  EXPECT_EQ(session->state.pendingSave, PendingSave::None);
  EXPECT_TRUE(session->window.tabVisible[Page::Site]);
  EXPECT_EQ(nextTab, 2);
}

TEST_F(ChooseOnProjectPage, PendingProjectIsWrittenOnceAnExposureIsChosen) {
  commit(Page::Project, 1, "OU_Wendlach");
  const auto file = temp.path() / "daten/OU_Wendlach/OU_Wendlach.prj";
  commit(Page::Project, 12, "BA-2027-0001");
  EXPECT_EQ(linesOf(file).at(11), "BA-2026-0412\xC2\xA7" "BA-2026-0412");  // no exposure yet
  EXPECT_EQ(session->state.pendingSave, PendingSave::Project);
  commit(Page::Project, 15, "KB 3");
  EXPECT_EQ(linesOf(file).at(11), "BA-2027-0001\xC2\xA7" "BA-2027-0001");
}

}  // namespace
}  // namespace velda::testing
