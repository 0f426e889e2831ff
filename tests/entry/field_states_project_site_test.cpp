// Field states of the project page and the site page.
#include "entry/field_states_fixture.h"

namespace velda::testing {
namespace {

constexpr int kProject = 1;
constexpr int kSite = 2;

using ProjectStates = FieldStatesTest;

TEST_F(ProjectStates, NewProjectShowsOnlyChooserAndShortNameUntilNamed) {
  enter(kProject, {{1, "neues Projekt"}, {3, "Alter Titel"}, {6, "Alter Kunde"}, {14, "7"}});
  select(kProject, 1);
  apply(kProject);

  expectTypes(kProject, {{1, "L"}, {2, "C"}, {13, "C"}});
  expectHidden(kProject, 3, 12);
  expectHidden(kProject, 14, 15);
  expectValue(kProject, 3, "", "");
  expectValue(kProject, 14, "", "");
  expectValue(kProject, 6, "ZK 41 Orvendal", "ZK 41 Orvendal");

  // The short name is typed on row 2: the project rows open.
  select(kProject, 2);
  enter(kProject, {{2, "P-17"}});
  apply(kProject);
  expectValue(kProject, 1, "P-17", "P-17");
  expectTypes(kProject, {{2, "C"}, {3, "C"}, {4, "L"}, {5, ""}, {6, "C"}, {7, "C"},
                         {8, "L"}, {9, "L"}, {10, "L"}, {11, "L"}, {12, "C"}, {14, "."},
                         {15, "L"}});
  expectValue(kProject, 6, "ZK 41 Orvendal", "ZK 41 Orvendal");
}

TEST_F(ProjectStates, ChosenProjectShowsItsShortNameInTheChooser) {
  enter(kProject, {{1, "ALT"}, {2, "NEU"}});
  select(kProject, 1);
  apply(kProject);
  expectValue(kProject, 1, "NEU", "NEU");
  expectTypes(kProject, {{3, "C"}, {15, "L"}});
}

TEST_F(ProjectStates, OtherChoiceIsATextRowOnlyWhileSelected) {
  struct Case {
    int row;
    std::string list;
  };
  for (const Case& c : {Case{4, "6"}, Case{8, "9"}, Case{9, "16"}, Case{10, "17"},
                        Case{11, "18"}}) {
    SCOPED_TRACE(c.row);
    enter(kProject, {{2, "P"}, {c.row, "99", "Anderer"}});
    select(kProject, c.row);
    apply(kProject);
    EXPECT_EQ(grid(kProject).type(c.row), "C");
    EXPECT_EQ(grid(kProject).width(c.row), "100");

    // The name is typed and the user moves on: a list row again that keeps
    // the typed name.
    enter(kProject, {{c.row, "Firma Kies"}});
    select(kProject, 13);
    apply(kProject);
    EXPECT_EQ(grid(kProject).type(c.row), "L");
    EXPECT_EQ(grid(kProject).width(c.row), c.list);
    expectValue(kProject, c.row, "Firma Kies", "Firma Kies");

    // "99" on a row that is not selected stays a list.
    enter(kProject, {{c.row, "99", "Anderer"}});
    apply(kProject);
    EXPECT_EQ(grid(kProject).type(c.row), "L");
  }
}

TEST_F(ProjectStates, EmptiedOtherRowGetsItsListBack) {
  enter(kProject, {{2, "P"}, {8, "99", "Anderer"}});
  select(kProject, 8);
  apply(kProject);
  ASSERT_EQ(grid(kProject).width(8), "100");
  enter(kProject, {{8, ""}});
  apply(kProject);
  EXPECT_EQ(grid(kProject).type(8), "L");
  EXPECT_EQ(grid(kProject).width(8), "9");
}

TEST_F(ProjectStates, ExposureCounterFollowsRow14) {
  enter(kProject, {{2, "P"}, {14, "12"}});
  apply(kProject);
  EXPECT_EQ(session->open.exposureCounter, 12);
}

TEST_F(ProjectStates, RunningTwiceGivesTheSameRows) {
  enter(kProject, {{2, "P"}, {4, "99", "Anderer"}});
  select(kProject, 4);
  apply(kProject);
  const PageGrid first = grid(kProject);
  apply(kProject);
  for (int row = 1; row <= 15; ++row) {
    EXPECT_EQ(grid(kProject).type(row), first.type(row)) << row;
    EXPECT_EQ(grid(kProject).width(row), first.width(row)) << row;
    EXPECT_EQ(grid(kProject).code(row), first.code(row)) << row;
  }
}

using SiteStates = FieldStatesTest;

TEST_F(SiteStates, WithoutExposureNameTheSiteRowsAreHidden) {
  enter(kProject, {{8, "3", "Vermessung Nord"}});
  apply(kSite);
  expectHidden(kSite, 3, 28);
  EXPECT_EQ(grid(kSite).type(2), "C");
  // The surveyors get their default, but stay closed until the name is set.
  expectValue(kSite, 9, "3", "Vermessung Nord");
}

TEST_F(SiteStates, ExposureNameOpensTheSiteRows) {
  enter(kSite, {{2, "B 1"}});
  apply(kSite);
  expectValue(kProject, 15, "B 1", "B 1");
  expectTypes(kSite, {{1, ""},   {3, "N"},  {4, "C"},  {5, "C"},  {6, "N"},  {7, "N"},
                      {8, "L"},  {9, "L"},  {10, "D"}, {11, "N"}, {12, "N"}, {13, "L"},
                      {14, "L"}, {15, "D"}, {16, "L"}, {17, "L"}, {18, "N"}, {19, "L"},
                      {20, "D"}, {21, "D"}, {22, "L"}, {23, "D"}, {24, "."}, {28, "."},
                      {30, "C"}});
  EXPECT_EQ(grid(kSite).width(19), "49");
  EXPECT_EQ(grid(kSite).width(22), "49");
}

TEST_F(SiteStates, BgkModeShowsTheRegisterNumber) {
  startProgram(true);
  enter(kSite, {{2, "B 1"}});
  apply(kSite);
  EXPECT_EQ(grid(kSite).type(1), ".");
}

TEST_F(SiteStates, PostcodeDecidesTheCoordinateRanges) {
  struct Case {
    std::string postcode;
    bool bgk;
    std::string east;
    std::string north;
  };
  for (const Case& c : {Case{"1010", false, "-25000/25000", "320000/365000"},
                        Case{"2020", false, "", ""}, Case{"1010", true, "", ""}}) {
    SCOPED_TRACE(c.postcode + (c.bgk ? " bgk" : ""));
    startProgram(c.bgk);
    grid(kSite).setCell(6, Col::Range, "x");
    grid(kSite).setCell(7, Col::Range, "x");
    enter(kSite, {{2, "B 1"}, {3, c.postcode}});
    apply(kSite);
    EXPECT_EQ(grid(kSite).range(6), c.east);
    EXPECT_EQ(grid(kSite).range(7), c.north);
  }
}

TEST_F(SiteStates, SurveyorsDefaultToTheProjectSurveyorAndOfferOther) {
  enter(kProject, {{8, "3", "Vermessung Nord"}});
  enter(kSite, {{2, "B 1"}, {14, "5", "Büro Süd"}});
  apply(kSite);
  expectValue(kSite, 9, "3", "Vermessung Nord");
  expectValue(kSite, 14, "5", "Büro Süd");

  enter(kSite, {{9, "99", "Anderer"}});
  select(kSite, 9);
  apply(kSite);
  EXPECT_EQ(grid(kSite).type(9), "C");
  EXPECT_EQ(grid(kSite).width(9), "100");
  EXPECT_EQ(grid(kSite).type(14), "L");
}

TEST_F(SiteStates, DrillerAndGeologistKnowOtherByItsText) {
  for (int row : {19, 22}) {
    SCOPED_TRACE(row);
    enter(kSite, {{2, "B 1"}, {row, "7", "Anderer"}});
    select(kSite, row);
    apply(kSite);
    EXPECT_EQ(grid(kSite).type(row), "C");
    EXPECT_EQ(grid(kSite).width(row), "50");

    // The code "99" means nothing in these lists.
    enter(kSite, {{row, "99", "Meier"}});
    apply(kSite);
    EXPECT_EQ(grid(kSite).type(row), "L");
    EXPECT_EQ(grid(kSite).width(row), "49");
  }
}

TEST(FieldStatesDispatch, PagesWithoutRulesAreLeftAlone) {
  ScriptedDialogs dialogs;
  Application app(dialogs, std::filesystem::temp_directory_path());
  ASSERT_TRUE(app.readStartUpData({}, std::filesystem::path(VELDA_PROGRAM_DIR) / "velda"));
  app.setUpEntrySession();
  const Pages before = app.pages();
  for (int page : {-1, 0, 12, 13, 16}) applyFieldStates(app.session(), page);
  for (int page = 0; page < kPageSlots; ++page)
    for (int row = 0; row < before[page].rowCount(); ++row)
      EXPECT_EQ(app.pages()[page].type(row), before[page].type(row));
}

}  // namespace
}  // namespace velda::testing
