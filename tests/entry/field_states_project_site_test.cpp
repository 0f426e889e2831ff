// Field states of the project page and the site page.
#include "dictionary/field_rows.h"
#include "entry/field_states_fixture.h"

namespace velda::testing {
namespace {

using ProjectStates = FieldStatesTest;

// With "neues Projekt" chosen, only the chooser, the short name row and row 13 are open. Title and
// exposure count are emptied, and the client row shows "ZK 41 Orvendal" rather than the entered
// "Alter Kunde".
TEST_F(ProjectStates, NewProjectShowsOnlyChooserAndShortNameUntilNamed) {
  enter(Page::Project, {{1, "neues Projekt"}, {3, "Alter Titel"}, {6, "Alter Kunde"}, {14, "7"}});
  select(Page::Project, row::project::SelectProject);
  apply(Page::Project);

  expectTypes(Page::Project, {{1, "L"}, {2, "C"}, {13, "C"}});
  expectHidden(Page::Project, 3, 12);
  expectHidden(Page::Project, 14, 15);
  expectValue(Page::Project, row::project::Title, "", "");
  expectValue(Page::Project, row::project::ExposureCount, "", "");
  expectValue(Page::Project, row::project::Client, "ZK 41 Orvendal", "ZK 41 Orvendal");

  // The short name is typed on row 2: the project rows open.
  select(Page::Project, row::project::ShortName);
  enter(Page::Project, {{2, "P-17"}});
  apply(Page::Project);
  // The typed short name is copied into the chooser row as code and text. The project rows open,
  // except row 5, and row 14 becomes display-only.
  expectValue(Page::Project, row::project::SelectProject, "P-17", "P-17");
  expectTypes(Page::Project, {{2, "C"}, {3, "C"}, {4, "L"}, {5, ""}, {6, "C"}, {7, "C"},
                              {8, "L"}, {9, "L"}, {10, "L"}, {11, "L"}, {12, "C"}, {14, "."},
                              {15, "L"}});
  expectValue(Page::Project, row::project::Client, "ZK 41 Orvendal", "ZK 41 Orvendal");
}

// Because row 2 is filled, the chooser shows the short name "NEU" instead of "ALT" and the project
// rows open.
TEST_F(ProjectStates, ChosenProjectShowsItsShortNameInTheChooser) {
  enter(Page::Project, {{1, "ALT"}, {2, "NEU"}});
  select(Page::Project, row::project::SelectProject);
  apply(Page::Project);
  expectValue(Page::Project, row::project::SelectProject, "NEU", "NEU");
  expectTypes(Page::Project, {{3, "C"}, {15, "L"}});
}

// Each of these rows takes code "99" ("Anderer") while selected and becomes a text row of width
// 100. Once the selection moves to another row, it is a list again with its own width (6, 9, 16,
// 17 or 18) and keeps the typed name.
TEST_F(ProjectStates, OtherChoiceIsATextRowOnlyWhileSelected) {
  struct Case {
    int row;
    std::string list;
  };
  for (const Case& c :
       {Case{row::project::Contractor, "6"}, Case{row::project::SurveyingOffice, "9"},
        Case{row::project::SoilLab, "16"}, Case{row::project::ConcreteLab, "17"},
        Case{row::project::ChemistryLab, "18"}}) {
    SCOPED_TRACE(c.row);
    enter(Page::Project, {{2, "P"}, {c.row, "99", "Anderer"}});
    select(Page::Project, c.row);
    apply(Page::Project);
    EXPECT_EQ(grid(Page::Project).type(c.row), "C");
    EXPECT_EQ(grid(Page::Project).width(c.row), "100");

    // The name is typed and the user moves on: a list row again that keeps
    // the typed name.
    enter(Page::Project, {{c.row, "Firma Kies"}});
    select(Page::Project, row::project::DrawnChecked);
    apply(Page::Project);
    EXPECT_EQ(grid(Page::Project).type(c.row), "L");
    EXPECT_EQ(grid(Page::Project).width(c.row), c.list);
    expectValue(Page::Project, c.row, "Firma Kies", "Firma Kies");

    // "99" on a row that is not selected stays a list.
    enter(Page::Project, {{c.row, "99", "Anderer"}});
    apply(Page::Project);
    EXPECT_EQ(grid(Page::Project).type(c.row), "L");
  }
}

// Emptying the row while it is still selected also gives back the list type and width 9.
TEST_F(ProjectStates, EmptiedOtherRowGetsItsListBack) {
  enter(Page::Project, {{2, "P"}, {8, "99", "Anderer"}});
  select(Page::Project, row::project::SurveyingOffice);
  apply(Page::Project);
  ASSERT_EQ(grid(Page::Project).width(row::project::SurveyingOffice), "100");
  enter(Page::Project, {{8, ""}});
  apply(Page::Project);
  EXPECT_EQ(grid(Page::Project).type(row::project::SurveyingOffice), "L");
  EXPECT_EQ(grid(Page::Project).width(row::project::SurveyingOffice), "9");
}

// The code on row 14 is parsed into the session's exposure counter.
TEST_F(ProjectStates, ExposureCounterFollowsRow14) {
  enter(Page::Project, {{2, "P"}, {14, "12"}});
  apply(Page::Project);
  EXPECT_EQ(session->open.exposureCounter, 12);
}

// first is a copy taken between the two runs. The second run must change no type, width or code on
// rows 1–15.
TEST_F(ProjectStates, RunningTwiceGivesTheSameRows) {
  enter(Page::Project, {{2, "P"}, {4, "99", "Anderer"}});
  select(Page::Project, row::project::Contractor);
  apply(Page::Project);
  const PageGrid first = grid(Page::Project);
  apply(Page::Project);
  for (int row = 1; row <= 15; ++row) {
    EXPECT_EQ(grid(Page::Project).type(row), first.type(row)) << row;
    EXPECT_EQ(grid(Page::Project).width(row), first.width(row)) << row;
    EXPECT_EQ(grid(Page::Project).code(row), first.code(row)) << row;
  }
}

using SiteStates = FieldStatesTest;

// Without an exposure name on site row 2, rows 3–28 stay at height 0 and the name row is a text
// row.
TEST_F(SiteStates, WithoutExposureNameTheSiteRowsAreHidden) {
  enter(Page::Project, {{8, "3", "Vermessung Nord"}});
  apply(Page::Site);
  expectHidden(Page::Site, 3, 28);
  EXPECT_EQ(grid(Page::Site).type(row::site::ExposureName), "C");
  // The surveyors get their default, but stay closed until the name is set.
  expectValue(Page::Site, row::site::PositionSurveyor, "3", "Vermessung Nord");
}

// The name "B 1" is copied to the exposure chooser of the project page and opens the site rows
// with their types. Row 1 stays closed, and the driller and geologist rows get the list width 49.
TEST_F(SiteStates, ExposureNameOpensTheSiteRows) {
  enter(Page::Site, {{2, "B 1"}});
  apply(Page::Site);
  expectValue(Page::Project, row::project::SelectExposure, "B 1", "B 1");
  expectTypes(Page::Site, {{1, ""},   {3, "N"},  {4, "C"},  {5, "C"},  {6, "N"},  {7, "N"},
                           {8, "L"},  {9, "L"},  {10, "D"}, {11, "N"}, {12, "N"}, {13, "L"},
                           {14, "L"}, {15, "D"}, {16, "L"}, {17, "L"}, {18, "N"}, {19, "L"},
                           {20, "D"}, {21, "D"}, {22, "L"}, {23, "D"}, {24, "."}, {28, "."},
                           {30, "C"}});
  EXPECT_EQ(grid(Page::Site).width(row::site::DrillMaster), "49");
  EXPECT_EQ(grid(Page::Site).width(row::site::Geologist), "49");
}

// Only in bgk mode does the register number row show, as display-only.
TEST_F(SiteStates, BgkModeShowsTheRegisterNumber) {
  startProgram(true);
  enter(Page::Site, {{2, "B 1"}});
  apply(Page::Site);
  EXPECT_EQ(grid(Page::Site).type(row::site::BgkNumber), ".");
}

// Both range cells are set to "x" first, so each case shows that the rules overwrite them. Only
// the four-digit postcode "1010" outside bgk mode gets the narrow ranges; "2020", bgk mode and
// five-digit postcodes get the open range.
TEST_F(SiteStates, PostcodeDecidesTheCoordinateRanges) {
  struct Case {
    std::string postcode;
    bool bgk;
    std::string east;
    std::string north;
  };
  const std::string any = "-99999999.99/99999999.99";
  for (const Case& c : {Case{"1010", false, "-25000/25000", "320000/365000"},
                        Case{"2020", false, any, any}, Case{"1010", true, any, any},
                        // German postcodes: Berlin starts with "1" as well
                        Case{"10115", false, any, any}, Case{"93047", false, any, any},
                        Case{"01067", false, any, any}}) {
    SCOPED_TRACE(c.postcode + (c.bgk ? " bgk" : ""));
    startProgram(c.bgk);
    grid(Page::Site).setCell(row::site::Easting, Col::Range, "x");
    grid(Page::Site).setCell(row::site::Northing, Col::Range, "x");
    enter(Page::Site, {{2, "B 1"}, {3, c.postcode}});
    apply(Page::Site);
    EXPECT_EQ(grid(Page::Site).range(row::site::Easting), c.east);
    EXPECT_EQ(grid(Page::Site).range(row::site::Northing), c.north);
  }
}

// The position surveyor, left empty, takes the project's surveyor, while the height surveyor keeps
// its entered "5". Code "99" on row 9 while selected then makes a text row of width 100; row 14
// stays a list.
TEST_F(SiteStates, SurveyorsDefaultToTheProjectSurveyorAndOfferOther) {
  enter(Page::Project, {{8, "3", "Vermessung Nord"}});
  enter(Page::Site, {{2, "B 1"}, {14, "5", "Büro Süd"}});
  apply(Page::Site);
  expectValue(Page::Site, row::site::PositionSurveyor, "3", "Vermessung Nord");
  expectValue(Page::Site, row::site::HeightSurveyor, "5", "Büro Süd");

  enter(Page::Site, {{9, "99", "Anderer"}});
  select(Page::Site, row::site::PositionSurveyor);
  apply(Page::Site);
  EXPECT_EQ(grid(Page::Site).type(row::site::PositionSurveyor), "C");
  EXPECT_EQ(grid(Page::Site).width(row::site::PositionSurveyor), "100");
  EXPECT_EQ(grid(Page::Site).type(row::site::HeightSurveyor), "L");
}

// On rows 19 and 22, the text "Anderer" with code "7", while selected, makes a text row of width
// 50. The code "99" with another text keeps the list with width 49.
TEST_F(SiteStates, DrillerAndGeologistKnowOtherByItsText) {
  for (int row : {19, 22}) {
    SCOPED_TRACE(row);
    enter(Page::Site, {{2, "B 1"}, {row, "7", "Anderer"}});
    select(Page::Site, row);
    apply(Page::Site);
    EXPECT_EQ(grid(Page::Site).type(row), "C");
    EXPECT_EQ(grid(Page::Site).width(row), "50");

    // The code "99" means nothing in these lists.
    enter(Page::Site, {{row, "99", "Meier"}});
    apply(Page::Site);
    EXPECT_EQ(grid(Page::Site).type(row), "L");
    EXPECT_EQ(grid(Page::Site).width(row), "49");
  }
}

// before is a copy of every page grid. Running the rules for the page indexes -1, 0, 12, 13 and 16
// must leave the type of every row on every grid page unchanged.
TEST(FieldStatesDispatch, PagesWithoutRulesAreLeftAlone) {
  ScriptedDialogs dialogs;
  Application app(dialogs, std::filesystem::temp_directory_path());
  ASSERT_TRUE(app.readStartUpData({}, std::filesystem::path(VELDA_PROGRAM_DIR) / "velda"));
  app.setUpEntrySession();
  const Pages before = app.pages();
  for (int index : {-1, 0, 12, 13, 16}) applyFieldStates(app.session(), pageAt(index));
  for (int index = 0; index < kPagesWithGrid; ++index) {
    const Page page = pageAt(index);
    for (int row = 0; row < before[page].rowCount(); ++row)
      EXPECT_EQ(app.pages()[page].type(row), before[page].type(row));
  }
}

}  // namespace
}  // namespace velda::testing
