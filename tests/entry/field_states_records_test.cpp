// Field states of the record pages: groundwater, samples, installations,
// partial pipes, backfill, installation security and water samples.
#include "dictionary/field_rows.h"
#include "entry/field_states_fixture.h"
#include "store/pipe_store.h"
#include "store/store_cell.h"

namespace velda::testing {
namespace {

using GroundwaterStates = FieldStatesTest;

// Each case enters some groundwater rows and lists the row types expected afterwards. An empty
// type marks a closed row, as expectHidden and the other tests read it. With nothing entered, only
// row 1 opens, as "N", and each filled row opens the next. Row 2 set to "11" instead of "1" leaves
// row 4 closed. Row 6 is open as "N" once row 3 is filled, and filling it opens row 7 as "T".
TEST_F(GroundwaterStates, ObservationsOpenOneAfterTheOther) {
  struct Case {
    std::vector<RowValue> values;
    std::vector<RowType> types;
  };
  const std::vector<Case> cases = {
      {{}, {{1, "N"}, {2, ""}, {3, ""}, {4, ""}, {6, ""}, {8, ""}}},
      {{{1, "3.20"}}, {{2, "L"}, {3, ""}, {4, ""}}},
      {{{1, "3.20"}, {2, "1"}}, {{3, "T"}, {4, ""}, {5, ""}}},
      {{{1, "3.20"}, {2, "1"}, {3, "01.02.2024 10:00:00"}}, {{4, "N"}, {5, ""}, {6, "N"}, {7, ""}}},
      {{{1, "3.20"}, {2, "11"}, {3, "01.02.2024 10:00:00"}}, {{4, ""}, {5, ""}, {7, ""}}},
      {{{1, "3.20"}, {2, "1"}, {3, "x"}, {4, "2.80"}}, {{5, "T"}, {7, ""}}},
      {{{1, "3.20"}, {2, "1"}, {3, "x"}, {4, "2.80"}, {5, "y"}, {6, "1.10"}},
       {{6, "N"}, {7, "T"}, {8, ""}}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    // Called before each case so that each case starts from a newly started program; the Bgk-mode
    // tests pass true here.
    startProgram(false);
    enter(Page::Groundwater, cases[i].values);
    apply(Page::Groundwater);
    expectTypes(Page::Groundwater, cases[i].types);
  }
  // Checked after the loop: none of the cases may raise a dialog.
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(GroundwaterStates, SurfaceWaterBelowGroundIsRefused) {
  // Depth 1.50 with kind "10" is the combination this test expects to be refused; the text
  // "Oberflächenwasser" is entered as the display text.
  enter(Page::Groundwater, {{1, "1.50"}, {2, "10", "Oberflächenwasser"}});
  // The kind is also written straight into the store, so the test can see apply remove it again
  // rather than merely leave it unwritten.
  session->stores.groundwater.setCell(0, 2, makeStoreCell("10", "Oberflächenwasser"));
  apply(Page::Groundwater);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Bei Oberflächengewässer muss \"GW angtroffen\" negativ sein!");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
  // The refused kind is cleared on the page, both code and text, and rows 3 to 8 stay closed.
  expectValue(Page::Groundwater, row::groundwater::Kind, "", "");
  expectHidden(Page::Groundwater, 3, 8);
  // The store must not keep what was refused.
  EXPECT_FALSE(holdsValue(session->stores.groundwater.cell(0, 2)));
  // Only the refused cell goes: the depth in row 1 stays stored, with equal code and text.
  EXPECT_EQ(session->stores.groundwater.cell(0, 1), makeStoreCell("1.50", "1.50"));
}

// The same kind with a negative depth, -0.30, passes without a message, keeps its code and text,
// and opens the encountered-at row as "T".
TEST_F(GroundwaterStates, SurfaceWaterAboveGroundIsTaken) {
  enter(Page::Groundwater, {{1, "-0.30"}, {2, "10", "Oberflächenwasser"}});
  apply(Page::Groundwater);
  EXPECT_TRUE(dialogs.messages.empty());
  expectValue(Page::Groundwater, row::groundwater::Kind, "10", "Oberflächenwasser");
  EXPECT_EQ(grid(Page::Groundwater).type(row::groundwater::EncounteredAt), "T");
}

using SampleStates = FieldStatesTest;

// Each sample type is entered at depth 1.00, with laboratories "L9", "L10" and "L11" in project
// rows 9 to 11. The expected lab code therefore names the project row that supplies it: type 1
// takes row 9, type 18 row 10, and types 14, 17 and 19 row 11. Types 15, 16 and 8 take none. For
// list rows the width column carries the list number, as these tests read it.
TEST_F(SampleStates, SampleTypeChoosesRowsListsAndLaboratory) {
  struct Case {
    std::string type;
    std::string lowerDepthType;
    std::string lowerDepthLabel;
    std::string extractionType;
    std::string extractionWidth;
    std::string targetList;
    std::string dateType;
    std::string lab;  // expected laboratory code
  };
  const std::vector<Case> cases = {
      {"1", "N", "Teufe bis [m]", "", "0", "26", "D", "L9"},
      {"15", "N", "n 30 Wert", "", "0", "26", "D", ""},
      {"16", "N", "Teufe bis [m]", "", "0", "26", "D", ""},
      {"14", "N", "Teufe bis [m]", "", "0", "27", "T", "L11"},
      {"17", "", "Teufe bis [m]", "L", "23", "28", "T", "L11"},
      {"18", "", "Teufe bis [m]", "L", "23", "25", "T", "L10"},
      {"19", "", "Teufe bis [m]", "", "0", "27", "T", "L11"},
      {"8", "", "Teufe bis [m]", "", "0", "24", "T", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    startProgram(false);
    enter(Page::Project, {{9, "L9"}, {10, "L10"}, {11, "L11"}});
    enter(Page::Sample, {{1, "1.00"}, {2, c.type}});
    apply(Page::Sample);
    const PageGrid& page = grid(Page::Sample);
    // Only type 15 relabels the lower depth row, to "n 30 Wert". Types 1, 15, 16 and 14 keep that
    // row open as "N"; the other types close it.
    EXPECT_EQ(page.type(row::sample::DepthTo), c.lowerDepthType);
    EXPECT_EQ(page.label(row::sample::DepthTo), c.lowerDepthLabel);
    // Only types 17 and 18 open the method row, as "L" with list 23; the other types keep it
    // closed with width "0".
    EXPECT_EQ(page.type(row::sample::Method), c.extractionType);
    EXPECT_EQ(page.width(row::sample::Method), c.extractionWidth);
    EXPECT_EQ(page.width(row::sample::Purpose), c.targetList);
    // The date row is "D" for types 1, 15 and 16 and "T" for every other type in the table.
    EXPECT_EQ(page.type(row::sample::Date), c.dateType);
    EXPECT_EQ(page.code(row::sample::Lab), c.lab);
    EXPECT_EQ(page.type(row::sample::Purpose), "L");  // the date is filled, so the target opens
    // For every type, rows 12 and 13 are expected as "." and rows 8 and 9 are expected closed.
    expectTypes(Page::Sample, {{12, "."}, {13, "."}, {8, ""}, {9, ""}});
  }
}

// The store gets two columns. Column 0 holds an earlier sample at 0.50 with a date in row 5. A
// sample entered without a date takes "03.04.2024" from that column.
TEST_F(SampleStates, NewSampleGetsTheDateOfTheLastSample) {
  RecordStore& samples = session->stores.samples;
  samples.setColumnCount(2);
  samples.setCell(0, 1, makeStoreCell("0.50", "0.50"));
  samples.setCell(0, 5, makeStoreCell("03.04.2024", "03.04.2024"));
  enter(Page::Sample, {{1, "1.00"}, {2, "1"}});
  apply(Page::Sample);
  expectValue(Page::Sample, row::sample::Date, "03.04.2024", "03.04.2024");

  // A date already given is kept.
  enter(Page::Sample, {{5, "09.09.2024"}});
  // After a date is typed into row 5, the second apply keeps it instead of copying the stored date
  // again.
  apply(Page::Sample);
  expectValue(Page::Sample, row::sample::Date, "09.09.2024", "09.09.2024");
}

// A lower depth of 1.50 on a type 1 sample turns the date row from "D", which the type table
// expects for type 1, into "T".
TEST_F(SampleStates, LowerDepthTurnsTheDateIntoDateAndTime) {
  enter(Page::Sample, {{1, "1.00"}, {2, "1"}, {3, "1.50"}});
  apply(Page::Sample);
  EXPECT_EQ(grid(Page::Sample).type(row::sample::Date), "T");
}

// Choosing "99" ("Anderer") as laboratory while the lab row is selected opens that row as "C" with
// width "100". Once the selection moves to DepthFrom, the row returns to a list whose number
// follows the sample type: 18 gives 17, 1 gives 16, and 14 and 17 give 18.
TEST_F(SampleStates, LaboratoryOffersOtherFromTheTargetsLaboratoryList) {
  struct Case {
    std::string type;
    std::string labList;
  };
  for (const Case& c : {Case{"18", "17"}, Case{"1", "16"}, Case{"14", "18"}, Case{"17", "18"}}) {
    SCOPED_TRACE(c.type);
    startProgram(false);
    enter(Page::Sample, {{1, "1.00"}, {2, c.type}, {6, "1"}, {7, "99", "Anderer"}});
    select(Page::Sample, row::sample::Lab);
    apply(Page::Sample);
    EXPECT_EQ(grid(Page::Sample).type(row::sample::Lab), "C");
    EXPECT_EQ(grid(Page::Sample).width(row::sample::Lab), "100");
    select(Page::Sample, row::sample::DepthFrom);
    apply(Page::Sample);
    EXPECT_EQ(grid(Page::Sample).type(row::sample::Lab), "L");
    EXPECT_EQ(grid(Page::Sample).width(row::sample::Lab), c.labList);
  }
}

// With startProgram(true), type 8 with row 6 set opens rows 4 to 9 with the listed types, where
// the ordinary run in the type table leaves rows 8 and 9 closed. The designation row gets width
// "100" and the result row gets "13".
TEST_F(SampleStates, BgkModeShowsNameAndResultAndFixesTheDetailRows) {
  startProgram(true);
  enter(Page::Sample, {{1, "1.00"}, {2, "8"}, {6, "1"}});
  apply(Page::Sample);
  expectTypes(Page::Sample, {{4, "L"}, {5, "T"}, {6, "L"}, {7, "C"}, {8, "C"}, {9, "L"}});
  EXPECT_EQ(grid(Page::Sample).width(row::sample::Designation), "100");
  EXPECT_EQ(grid(Page::Sample).width(row::sample::Result), "13");
}

// With no depth in row 1, only DepthFrom opens, as "N". Rows 7 to 9 and the kind row stay closed
// even though type and row 6 are given.
TEST_F(SampleStates, SampleWithoutDepthShowsOnlyTheDepth) {
  enter(Page::Sample, {{2, "1"}, {6, "1"}});
  apply(Page::Sample);
  EXPECT_EQ(grid(Page::Sample).type(row::sample::DepthFrom), "N");
  expectHidden(Page::Sample, 7, 9);
  EXPECT_EQ(grid(Page::Sample).type(row::sample::Kind), "");
}

using InstallationStates = FieldStatesTest;

// Without a name, rows 6 to 26 and 29 to 31 and the installation tab stay closed, although project
// and site rows are filled.
TEST_F(InstallationStates, NameOpensTheInstallationWithTheSitesPosition) {
  enter(Page::Project, {{8, "3", "Vermessung Nord"}});
  enter(Page::Site, {{6, "1200.00"}, {7, "340000.00"}, {11, "170.00"}, {12, "13.32"}});
  apply(Page::Installation);
  expectHidden(Page::Installation, 6, 26);
  expectHidden(Page::Installation, 29, 31);
  EXPECT_FALSE(tab(Page::Installation));

  // Naming the installation opens its rows and copies site rows 6, 7, 11 and 12 into easting,
  // northing and the two point-1 heights. Project row 8 goes into the position surveyor, and both
  // methods are set to code "1" ("Vermessung"). The installation, backfill and security tabs
  // appear; the pipe tab does not yet.
  enter(Page::Installation, {{2, "B 1 - P1"}});
  apply(Page::Installation);
  expectTypes(Page::Installation, {{3, "L"},  {4, "N"},  {6, "L"},  {7, "L"},  {8, "L"},
                                   {9, "D"},  {10, "N"}, {11, "N"}, {12, "L"}, {13, "L"},
                                   {14, "D"}, {15, "N"}, {16, "N"}, {17, "L"}, {18, "N"},
                                   {19, "N"}, {20, "N"}, {21, ""},  {23, ""},  {27, ""}});
  expectValue(Page::Installation, row::installation::Easting, "1200.00", "1200.00");
  expectValue(Page::Installation, row::installation::Northing, "340000.00", "340000.00");
  expectValue(Page::Installation, row::installation::Point1Adriatic, "170.00", "170.00");
  expectValue(Page::Installation, row::installation::Point1Tarner, "13.32", "13.32");
  expectValue(Page::Installation, row::installation::PositionSurveyor, "3", "Vermessung Nord");
  expectValue(Page::Installation, row::installation::PositionMethod, "1", "Vermessung");
  expectValue(Page::Installation, row::installation::HeightMethod, "1", "Vermessung");
  for (Page page : {Page::Installation, Page::Backfill, Page::Security})
    EXPECT_TRUE(tab(page)) << pageIndex(page);
  EXPECT_FALSE(tab(Page::Pipe));
}

// Pipe top -0.80 in row 20 opens rows 21 to 31 with the listed types, but the pipe tab needs more.
// Row 23 alone does not show it; with row 23 set, filling row 22 shows it, and clearing row 22
// hides it again.
TEST_F(InstallationStates, PipeTopAndUseOpenTheRestAndThePipeTab) {
  enter(Page::Installation, {{2, "P1"}, {10, "1.00"}, {16, "13.32"}, {20, "-0.80"}});
  apply(Page::Installation);
  expectTypes(Page::Installation, {{21, "N"}, {22, "N"}, {23, "L"}, {24, "L"}, {25, "N"}, {26, "N"},
                                   {27, "T"}, {29, "L"}, {30, "H"}, {31, "N"}});
  EXPECT_FALSE(tab(Page::Pipe));

  enter(Page::Installation, {{23, "2"}});
  apply(Page::Installation);
  EXPECT_FALSE(tab(Page::Pipe));
  enter(Page::Installation, {{22, "12.30"}});
  apply(Page::Installation);
  EXPECT_TRUE(tab(Page::Pipe));
  enter(Page::Installation, {{22, ""}});
  apply(Page::Installation);
  EXPECT_FALSE(tab(Page::Pipe));
}

// Code "3" in row 6 labels the rest water level row "RWSP ab Verschl.-OK".
TEST_F(InstallationStates, FirstMeasuringPointNamesTheRestWaterLevel) {
  enter(Page::Installation, {{2, "P1"}, {10, "1.00"}, {6, "3"}});
  apply(Page::Installation);
  EXPECT_EQ(grid(Page::Installation).label(row::installation::RestWaterLevel),
            "RWSP ab Verschl.-OK");
}

// With position method "2" ("GPS") already chosen, the project surveyor from row 8 is not copied:
// the position surveyor stays empty as "L", and the method keeps its value. The selected height
// surveyor holding "99" ("Anderer") opens as "C" with width "100".
TEST_F(InstallationStates, SurveyorsKeepWhatWasChosen) {
  enter(Page::Project, {{8, "3", "Vermessung Nord"}});
  enter(Page::Installation, {{2, "P1"}, {10, "1.00"}, {7, "2", "GPS"}, {13, "99", "Anderer"}});
  select(Page::Installation, row::installation::HeightSurveyor);
  apply(Page::Installation);
  expectValue(Page::Installation, row::installation::PositionSurveyor, "", "");
  expectValue(Page::Installation, row::installation::PositionMethod, "2", "GPS");
  expectValue(Page::Installation, row::installation::HeightSurveyor, "99", "Anderer");
  EXPECT_EQ(grid(Page::Installation).type(row::installation::HeightSurveyor), "C");
  EXPECT_EQ(grid(Page::Installation).width(row::installation::HeightSurveyor), "100");
  EXPECT_EQ(grid(Page::Installation).type(row::installation::PositionSurveyor), "L");
}

using PipeStates = FieldStatesTest;

// Writes the cells of one pipe into the given store column, at the rows pipeStoreRow gives for the
// installation and row offset. The column count only grows, so earlier columns survive. A cell
// with empty text gets its code as text.
void putPipe(RecordStore& pipes, int installation, int column, const std::vector<RowValue>& cells) {
  pipes.setColumnCount(std::max(pipes.columnCount(), column + 1));
  for (const auto& [offset, code, text] : cells)
    pipes.setCell(column, pipeStoreRow(installation, offset),
                  makeStoreCell(code, text.empty() ? code : text));
}

// Pipe 1 of installation 2 sits in store column 0 and pipe 2 is current. A new pipe starting at
// 2.00 is filled with depth to 4.00, inside the installation bottom of 12.30 from row 22, and
// diameter, material and kind are copied from the pipe above.
TEST_F(PipeStates, NewPipeContinuesThePipeAbove) {
  RecordStores& stores = session->stores;
  stores.current.installation = 2;
  stores.current.pipe = 2;
  // Pipe 1 of installation 2: 0.00 to 2.00, 50 mm PVC full pipe.
  putPipe(stores.pipes, 2, 0,
          {{2, "0.00"}, {3, "2.00"}, {4, "50"}, {5, "1", "PVC"}, {6, "vo", "Vollrohr"}});
  enter(Page::Installation, {{22, "12.30"}});
  enter(Page::Pipe, {{2, "2.00"}});
  apply(Page::Pipe);
  expectValue(Page::Pipe, row::pipe::DepthTo, "4.00", "4.00");
  expectValue(Page::Pipe, row::pipe::Diameter, "50", "50");
  expectValue(Page::Pipe, row::pipe::Material, "1", "PVC");
  expectValue(Page::Pipe, row::pipe::Kind, "vo", "Vollrohr");
  expectTypes(Page::Pipe, {{3, "N"}, {4, "N"}, {5, "N"}, {6, "L"}, {7, "L"}, {8, "C"}, {9, ""}});
  // The pipe is kept in its store column.
  EXPECT_EQ(splitStoreCell(stores.pipes.cell(1, pipeStoreRow(2, 3))).code, "4.00");
}

// The pipe above, in installation 1's rows, runs from 0.00 to 3.00. The new pipe from 3.00 ends at
// 4.50, the installation bottom from row 22, which the test name gives as the latest end.
TEST_F(PipeStates, NewPipeEndsAtTheInstallationsBottomAtTheLatest) {
  RecordStores& stores = session->stores;
  stores.current.pipe = 2;
  putPipe(stores.pipes, 1, 0, {{2, "0.00"}, {3, "3.00"}});
  enter(Page::Installation, {{22, "4.50"}});
  enter(Page::Pipe, {{2, "3.00"}});
  apply(Page::Pipe);
  expectValue(Page::Pipe, row::pipe::DepthTo, "4.50", "4.50");
}

// The first pipe has no pipe above, so nothing is filled and rows 5 to 11 stay closed. A later
// pipe whose depth to (3.50) and diameter (40) are typed keeps them instead of taking 50 from the
// pipe above.
TEST_F(PipeStates, FirstPipeAndPipeWithBottomAreNotFilled) {
  enter(Page::Pipe, {{2, "0.00"}});
  apply(Page::Pipe);
  expectValue(Page::Pipe, row::pipe::DepthTo, "", "");
  expectHidden(Page::Pipe, 5, 11);

  RecordStores& stores = session->stores;
  stores.current.pipe = 2;
  putPipe(stores.pipes, 1, 0, {{2, "0.00"}, {3, "3.00"}, {4, "50"}});
  enter(Page::Pipe, {{2, "3.00"}, {4, "3.50"}, {5, "40"}});
  apply(Page::Pipe);
  expectValue(Page::Pipe, row::pipe::DepthTo, "3.50", "3.50");
  expectValue(Page::Pipe, row::pipe::Diameter, "40", "40");
}

// Kind "fs" in row 7 opens rows 9 to 11 as "N". Switching to "vo" closes them and clears what was
// typed into them.
TEST_F(PipeStates, FilterPipesHaveSlotAndFilterRows) {
  enter(Page::Pipe, {{2, "0.00"}, {4, "2.00"}, {7, "fs"}});
  apply(Page::Pipe);
  expectTypes(Page::Pipe, {{9, "N"}, {10, "N"}, {11, "N"}});

  enter(Page::Pipe, {{7, "vo"}, {9, "0.50"}, {10, "0.10"}});
  apply(Page::Pipe);
  expectHidden(Page::Pipe, 9, 11);
  expectValue(Page::Pipe, row::pipe::SlotWidth, "", "");
  expectValue(Page::Pipe, row::pipe::FilterFrom, "", "");
}

using BackfillSecurityStates = FieldStatesTest;

// Material opens as "L" and details as "C" only when both depths are given. The cases run one
// after another without a restart, and each enter overwrites rows 1 and 2.
TEST_F(BackfillSecurityStates, BackfillMaterialNeedsBothDepths) {
  struct Case {
    std::string from;
    std::string to;
    bool open;
  };
  for (const Case& c : {Case{"0.00", "1.00", true}, Case{"", "1.00", false},
                        Case{"0.00", "", false}}) {
    enter(Page::Backfill, {{1, c.from}, {2, c.to}});
    apply(Page::Backfill);
    EXPECT_EQ(grid(Page::Backfill).type(row::backfill::Material), c.open ? "L" : "");
    EXPECT_EQ(grid(Page::Backfill).type(row::backfill::Details), c.open ? "C" : "");
  }
}

// Installation column 1 has code "5" ("Schachtdeckel-OK") in row 17 and height 170.40 in row 18.
// With site height 170.00 from row 11, the shaft height becomes 170.00 - 170.40 = -0.40. Column 0,
// with code "1", is passed over.
TEST_F(BackfillSecurityStates, ShaftHeightComesFromTheInstallationAtTheShaftCover) {
  RecordStore& installations = session->stores.installations;
  installations.setColumnCount(2);
  installations.setCell(0, 17, makeStoreCell("1", "ROK"));
  installations.setCell(0, 18, makeStoreCell("171.00", "171.00"));
  installations.setCell(1, 17, makeStoreCell("5", "Schachtdeckel-OK"));
  installations.setCell(1, 18, makeStoreCell("170.40", "170.40"));
  enter(Page::Site, {{11, "170.00"}});
  enter(Page::Security, {{2, "1.00"}});
  apply(Page::Security);
  expectTypes(Page::Security, {{3, "N"}, {4, "N"}});
  expectValue(Page::Security, row::security::ShaftHeight, "-0.40", "-0.40");
}

// With no installation at the shaft cover, a shaft diameter of 1.00 in row 2 gives shaft height
// "0.00".
TEST_F(BackfillSecurityStates, ShaftHeightIsZeroWithoutShaftCover) {
  enter(Page::Security, {{2, "1.00"}});
  apply(Page::Security);
  expectValue(Page::Security, row::security::ShaftHeight, "0.00", "0.00");

  // Without a shaft diameter the shaft rows close and forget their values.
  enter(Page::Security, {{2, ""}, {4, "1.20"}});
  apply(Page::Security);
  expectHidden(Page::Security, 3, 4);
  expectValue(Page::Security, row::security::ShaftHeight, "", "");
  expectValue(Page::Security, row::security::ShaftDepth, "", "");
}

// Cover size 600 in row 6 opens rows 7 and 9 as "N" and leaves row 8 closed. Clearing the size
// closes rows 7 to 9 and drops the load 40 typed into row 9.
TEST_F(BackfillSecurityStates, CoverRowsFollowTheCoverSize) {
  enter(Page::Security, {{6, "600"}});
  apply(Page::Security);
  expectTypes(Page::Security, {{7, "N"}, {8, ""}, {9, "N"}});
  enter(Page::Security, {{6, ""}, {9, "40"}});
  apply(Page::Security);
  expectHidden(Page::Security, 7, 9);
  expectValue(Page::Security, row::security::CoverLoad, "", "");
}

using WaterSampleStates = FieldStatesTest;

// The installation is found by matching row 1 ("P2") against row 2 of each installation column.
// Its row 6 text "GOK" builds the depth label; the "ROK" of P1 is not used. Rows 3 to 8 stay
// closed until a depth is given.
TEST_F(WaterSampleStates, DepthLabelNamesTheInstallationsFirstMeasuringPoint) {
  RecordStore& installations = session->stores.installations;
  installations.setColumnCount(2);
  installations.setCell(0, 2, makeStoreCell("P1", "P1"));
  installations.setCell(0, 6, makeStoreCell("1", "ROK"));
  installations.setCell(1, 2, makeStoreCell("P2", "P2"));
  installations.setCell(1, 6, makeStoreCell("10", "GOK"));
  enter(Page::WaterSample, {{1, "P2"}});
  apply(Page::WaterSample);
  EXPECT_EQ(grid(Page::WaterSample).type(row::water_sample::DepthFrom), "N");
  EXPECT_EQ(grid(Page::WaterSample).label(row::water_sample::DepthFrom), "Teufe ab GOK");
  expectHidden(Page::WaterSample, 3, 8);
}

// A depth opens rows 3 to 6 and copies the laboratory from project row 11, with list width "18".
// Choosing "99" while the lab row is selected opens that row as "C" with width "100", as on the
// sample page.
TEST_F(WaterSampleStates, DepthOpensTheDetailsWithTheChemistryLaboratory) {
  enter(Page::Project, {{11, "4", "Chemielabor Ost"}});
  enter(Page::WaterSample, {{1, "P1"}, {2, "3.00"}});
  apply(Page::WaterSample);
  expectTypes(Page::WaterSample, {{3, "L"}, {4, "T"}, {5, "L"}, {6, "L"}, {7, ""}, {8, ""}});
  expectValue(Page::WaterSample, row::water_sample::Lab, "4", "Chemielabor Ost");
  EXPECT_EQ(grid(Page::WaterSample).width(row::water_sample::Lab), "18");

  enter(Page::WaterSample, {{6, "99", "Anderer"}});
  select(Page::WaterSample, row::water_sample::Lab);
  apply(Page::WaterSample);
  EXPECT_EQ(grid(Page::WaterSample).type(row::water_sample::Lab), "C");
  EXPECT_EQ(grid(Page::WaterSample).width(row::water_sample::Lab), "100");
}

// In Bgk mode rows 7 and 8 open as "C"; the ordinary run in the previous test leaves them closed.
TEST_F(WaterSampleStates, BgkModeShowsResultAndName) {
  startProgram(true);
  enter(Page::WaterSample, {{1, "P1"}, {2, "3.00"}});
  apply(Page::WaterSample);
  expectTypes(Page::WaterSample, {{7, "C"}, {8, "C"}});
}

}  // namespace
}  // namespace velda::testing

namespace velda::testing {
namespace {

// The rules keep no state: a second run right after the first changes nothing.
using FieldStatesIdempotence = FieldStatesTest;

// Every page gets entries, including values that open dependent rows, and the site's drill master
// row is selected. Each page from project to water sample is then applied twice. The second apply
// must leave all six columns of every row, and the tab visibility, as the first left them, and no
// dialog may appear.
TEST_F(FieldStatesIdempotence, SecondRunChangesNothingOnAnyPage) {
  enter(Page::Project,
        {{2, "P"}, {8, "3", "Vermessung Nord"}, {11, "4", "Chemielabor"}, {14, "2"}});
  enter(Page::Site, {{2, "B 1"}, {3, "1010"}, {11, "170.00"}, {12, "13.32"}, {19, "7", "Anderer"}});
  enter(Page::Exposure, {{1, "0.00"}, {2, "5.00"}, {3, "1"}, {4, "800"}, {5, "900"}, {7, "5.00"}});
  enter(Page::Layer,
        {{1, "0.00"}, {2, "2.50"}, {4, "S"}, {5, "<"}, {11, "U"}, {44, "m"}, {45, "T"}});
  enter(Page::Groundwater, {{1, "3.20"}, {2, "1"}, {3, "x"}, {4, "2.80"}});
  enter(Page::Sample, {{1, "1.00"}, {2, "18"}, {6, "1"}});
  enter(Page::Installation, {{2, "P1"}, {6, "1"}, {20, "-0.80"}, {22, "12.30"}, {23, "2"}});
  enter(Page::Pipe, {{2, "0.00"}, {7, "fs"}});
  enter(Page::Backfill, {{1, "0.00"}, {2, "1.00"}});
  enter(Page::Security, {{2, "1.00"}, {6, "600"}});
  enter(Page::WaterSample, {{1, "P1"}, {2, "3.00"}});
  select(Page::Site, row::site::DrillMaster);
  for (Page page : pagesFromTo(Page::Project, Page::WaterSample)) {
    SCOPED_TRACE(pageIndex(page));
    apply(page);
    // Copied by value, so the comparison is against the grid as it stood before the second apply.
    const PageGrid first = grid(page);
    const auto tabs = app->window().tabVisible;
    apply(page);
    for (int row = 0; row < first.rowCount(); ++row)
      for (Col col : {Col::Type, Col::Width, Col::Range, Col::Label, Col::Code, Col::Text})
        EXPECT_EQ(grid(page).cell(row, col), first.cell(row, col))
            << "row " << row << " column " << static_cast<int>(col);
    EXPECT_EQ(app->window().tabVisible, tabs);
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace velda::testing
