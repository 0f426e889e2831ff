// Field states of the exposure page (depth sections, diameters) and the layer
// page (components, embedded layers).
#include "dictionary/field_rows.h"
#include "dictionary/layer_layout.h"
#include "entry/field_states_fixture.h"

namespace velda::testing {
namespace {

using ExposureStates = FieldStatesTest;

// Each step fills the rows that the previous one opened, so the exposure page opens section by
// section. With only the two depths of section 1 the kind row becomes a list, while the diameter
// rows 4–5 and the section-2 depth rows 7–8 stay at row height 0.
TEST_F(ExposureStates, SectionsOpenOneAfterTheOther) {
  enter(Page::Exposure, {{1, "0.00"}, {2, "5.00"}});
  apply(Page::Exposure);
  EXPECT_EQ(grid(Page::Exposure).type(row::exposure::Kind), "L");
  expectHidden(Page::Exposure, 4, 5);
  expectHidden(Page::Exposure, 7, 8);
  // The end depth of section 1 is copied as code and text to the end-depth row of the site page,
  // and the deepest depth in the application state follows it.
  expectValue(Page::Site, row::site::ExposureEndDepth, "5.00", "5.00");
  EXPECT_DOUBLE_EQ(app->state().deepestExposureDepth, 5.0);

  // Kind "4" opens both diameter rows as number rows, but section 2 stays closed: rows 7 and 8
  // keep an empty type.
  enter(Page::Exposure, {{3, "4"}});
  apply(Page::Exposure);
  expectTypes(Page::Exposure, {{4, "N"}, {5, "N"}, {7, ""}, {8, ""}});

  // The borehole diameter opens section 2 with a display-only upper depth.
  enter(Page::Exposure, {{4, "100"}, {5, "150"}, {7, "5.00"}});
  apply(Page::Exposure);
  // Once the diameters and the upper depth of section 2 are in, row 7 turns display-only, row 8
  // takes the lower depth as a number, and rows 9, 13 and 14 stay closed.
  expectTypes(Page::Exposure, {{7, "."}, {8, "N"}, {9, ""}, {13, ""}, {14, ""}});

  // The lower depth 9.50 of section 2 opens that section's kind list and replaces 5.00 both as the
  // site end depth and as the deepest depth.
  enter(Page::Exposure, {{8, "9.50"}});
  apply(Page::Exposure);
  EXPECT_EQ(grid(Page::Exposure).type(row::exposure::inSection(2, row::exposure::Kind)), "L");
  expectValue(Page::Site, row::site::ExposureEndDepth, "9.50", "9.50");
  EXPECT_DOUBLE_EQ(app->state().deepestExposureDepth, 9.5);
}

// Each case puts a pit in section 1 (kind "1", width 900) and gives section 2 the exposure type on
// row 9. In every case the borehole row is a number row, while the core row's type and both labels
// follow the type and the bgk mode.
TEST_F(ExposureStates, DiameterRowsFollowTheExposureType) {
  struct Case {
    std::string type;
    bool bgk;
    std::string coreType;
    std::string coreLabel;
    std::string boreholeLabel;
  };
  // Types 1 and 24 get pit labels, 13 gets slot labels, and 3 and 23 get drilling labels. Type 13
  // in bgk mode closes the core row. Types 7 and 53 close it too but keep the drilling labels.
  const std::vector<Case> cases = {
      {"1", false, "N", "Schachtbreite [mm]", "Schachtlänge [mm]"},
      {"24", false, "N", "Schachtbreite [mm]", "Schachtlänge [mm]"},
      {"13", false, "N", "Schlitzbreite [mm]", "Schlitzlänge [mm]"},
      {"3", false, "N", "Kerndurchm. [mm]", "Bohrlochdurchm. [mm]"},
      {"23", false, "N", "Kerndurchm. [mm]", "Bohrlochdurchm. [mm]"},
      {"13", true, "", "Schlitzbreite [mm]", "Schlitzlänge [mm]"},
      {"7", false, "", "Kerndurchm. [mm]", "Bohrlochdurchm. [mm]"},
      {"53", false, "", "Kerndurchm. [mm]", "Bohrlochdurchm. [mm]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + (c.bgk ? " bgk" : ""));
    // startProgram rebuilds the application, so each case starts from fresh pages with its own bgk
    // flag.
    startProgram(c.bgk);
    // Section 2, after a pit in section 1.
    enter(Page::Exposure,
          {{2, "2.00"}, {3, "1"}, {5, "900"}, {7, "2.00"}, {8, "6.00"}, {9, c.type}});
    apply(Page::Exposure);
    const int core = row::exposure::inSection(2, row::exposure::CoreDiameter);
    const int borehole = row::exposure::inSection(2, row::exposure::BoreholeDiameter);
    EXPECT_EQ(grid(Page::Exposure).type(core), c.coreType);
    EXPECT_EQ(grid(Page::Exposure).type(borehole), "N");
    EXPECT_EQ(grid(Page::Exposure).label(core), c.coreLabel);
    EXPECT_EQ(grid(Page::Exposure).label(borehole), c.boreholeLabel);
    // The section-1 core row keeps its pit label whatever type section 2 gets, so labels are set
    // per section.
    EXPECT_EQ(grid(Page::Exposure).label(row::exposure::CoreDiameter), "Schachtbreite [mm]");
  }
}

// Row 2 is left empty while the kind and both diameters are filled. The kind row then closes and
// loses its value, the diameter rows are hidden and emptied, and section 2 stays hidden.
TEST_F(ExposureStates, EmptiedDepthAndTypeCloseAndClearTheRowsBelow) {
  enter(Page::Exposure, {{1, "0.00"}, {3, "4"}, {4, "100"}, {5, "150"}});
  apply(Page::Exposure);
  EXPECT_EQ(grid(Page::Exposure).type(row::exposure::Kind), "");
  expectValue(Page::Exposure, row::exposure::Kind, "", "");
  expectHidden(Page::Exposure, 4, 5);
  expectValue(Page::Exposure, row::exposure::CoreDiameter, "", "");
  expectValue(Page::Exposure, row::exposure::BoreholeDiameter, "", "");
  expectHidden(Page::Exposure, 7, 8);
}

// The dynamicProbing flag in the session memory decides between the two tabs: set, the probing tab
// replaces the layer tab; cleared, the next run shows the layer tab again.
TEST_F(ExposureStates, DynamicProbingShowsItsTabInsteadOfLayers) {
  enter(Page::Exposure, {{2, "8.00"}});
  session->memory.dynamicProbing = true;
  apply(Page::Exposure);
  EXPECT_FALSE(tab(Page::Layer));
  EXPECT_TRUE(tab(Page::Probing));

  session->memory.dynamicProbing = false;
  apply(Page::Exposure);
  EXPECT_TRUE(tab(Page::Layer));
  EXPECT_FALSE(tab(Page::Probing));
}

// An end depth of 8.00 against a stored deepest depth of 12.0 leaves 12.0 in place.
TEST_F(ExposureStates, DeepestDepthNeverShrinks) {
  app->state().deepestExposureDepth = 12.0;
  enter(Page::Exposure, {{2, "8.00"}});
  apply(Page::Exposure);
  EXPECT_DOUBLE_EQ(app->state().deepestExposureDepth, 12.0);
}

using LayerStates = FieldStatesTest;

// With only the top depth, just rows 1 and 2 are number rows, every listed content row has an
// empty type, and the groundwater tab stays hidden.
TEST_F(LayerStates, LayerWithoutBottomDepthShowsOnlyTheDepths) {
  enter(Page::Layer, {{1, "0.00"}});
  apply(Page::Layer);
  expectTypes(Page::Layer, {{1, "N"}, {2, "N"}});
  for (int row : {3, 4, 5, 7, 10, 11, 14, 18, 22, 23, 24, 25, 28, 31, 37, 38, 42, 44, 45, 82})
    EXPECT_EQ(grid(Page::Layer).type(row), "") << row;
  EXPECT_FALSE(tab(Page::Groundwater));
}

// A bottom depth of 2.50 opens the main component list on row 4 and row 42, and makes rows 118 and
// 119 display-only. Rows 3 and 5 stay closed. The tabs that belong to a layer appear, except the
// pipe tab.
TEST_F(LayerStates, BottomDepthAndMainComponentOpenTheLayer) {
  enter(Page::Layer, {{1, "0.00"}, {2, "2.50"}});
  apply(Page::Layer);
  expectTypes(Page::Layer, {{4, "L"}, {42, "L"}, {118, "."}, {119, "."}, {3, ""}, {5, ""}});
  for (Page page : {Page::Groundwater, Page::Sample, Page::Installation, Page::Backfill,
                    Page::ExternalBackup, Page::Compilations})
    EXPECT_TRUE(tab(page)) << pageIndex(page);
  EXPECT_FALSE(tab(Page::Pipe));

  // Main component "S" opens the description rows of the layer. Rows 3 and 36 stay closed here;
  // the bgk test below opens them.
  enter(Page::Layer, {{4, "S", "Sand"}});
  apply(Page::Layer);
  // The attribute of the first secondary component waits for the component.
  expectTypes(Page::Layer, {{3, ""},   {5, "L"},   {6, ""},    {7, "L"},   {8, ""},   {10, ""},
                            {11, "L"}, {12, ""},   {14, ""},   {15, ""},   {22, "C"}, {23, "L"},
                            {24, "F"}, {25, "L"},  {26, ""},   {28, "L"},  {29, ""},  {31, "L"},
                            {32, ""},  {36, ""},   {37, "C"},  {38, "L"},  {39, "."}, {40, "."},
                            {44, "L"}, {45, ""},   {116, "."}, {117, "."}});
}

// In bgk mode the same layer opens row 3 as a list and row 36 as a text row.
TEST_F(LayerStates, BgkModeOffersStratigraphyAndStructureSupplement) {
  startProgram(true);
  enter(Page::Layer, {{1, "0.00"}, {2, "2.50"}, {4, "S", "Sand"}});
  apply(Page::Layer);
  expectTypes(Page::Layer, {{3, "L"}, {36, "C"}});
}

// Main component "A" hides the stratigraphy, the components and several other rows, and also
// empties the values entered there (rows 3, 7, 23, 40 and 116). The supplement, colour, form and
// structure rows stay open, and row 36 stays closed.
TEST_F(LayerStates, FillKeepsSupplementColoursFormsAndStructure) {
  enter(Page::Layer, {{1, "0.00"}, {2, "2.50"}, {3, "q", "Quartär"}, {4, "A", "Auffüllung"},
                      {7, "G"}, {23, "x"}, {40, "."}, {116, "."}});
  apply(Page::Layer);
  expectTypes(Page::Layer, {{22, "C"}, {24, "F"}, {25, "L"}, {28, "L"}, {31, "L"}, {37, "C"},
                            {117, "."}, {36, ""}});
  // Each of these rows must be both typeless and emptied in code and text.
  for (int row : {3, 5, 7, 11, 21, 23, 39, 40, 41, 42, 116}) {
    EXPECT_EQ(grid(Page::Layer).type(row), "") << row;
    expectValue(Page::Layer, row, "", "");
  }
}

TEST_F(LayerStates, CavityLeavesOnlyDepthsSupplementAndNextLayer) {
  // The commit of a cavity leaves the rows below row 4 without type.
  for (int row = 5; row < grid(Page::Layer).rowCount(); ++row) grid(Page::Layer).setType(row, "");
  // A cavity with entered colour and structure values: after the run only rows 1, 2, 4, 22 and 117
  // are shown, and both entered values are cleared.
  enter(Page::Layer, {{1, "0.00"}, {2, "2.50"}, {4, "Hl", "Hohlraum"}, {24, "farbe"}, {31, "k"}});
  apply(Page::Layer);
  std::vector<int> shown;
  for (int row = 1; row <= 117; ++row)
    if (grid(Page::Layer).isShown(row)) shown.push_back(row);
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 4, 22, 117}));
  expectValue(Page::Layer, row::layer::LayerColours, "", "");
  expectValue(Page::Layer, row::layer::StructureFeature1, "", "");
}

// layer_layout::sizeOf gives the size row of a component row. That row opens as a number row only
// for the attributes "<" and ">"; "~" and an empty attribute leave it closed, both for main
// component 1 and for embedded main component 1.
TEST_F(LayerStates, SizeRowOpensOnlyForLessOrGreater) {
  struct Case {
    std::string attribute;
    std::string sizeType;
  };
  for (const Case& c : {Case{"<", "N"}, Case{">", "N"}, Case{"~", ""}, Case{"", ""}}) {
    SCOPED_TRACE(c.attribute);
    enter(Page::Layer, {{1, "0.00"}, {2, "2.50"}, {4, "S"}, {5, c.attribute}, {46, c.attribute}});
    apply(Page::Layer);
    EXPECT_EQ(grid(Page::Layer).type(layer_layout::sizeOf(row::layer::MainComponent1)),
              c.sizeType);
    EXPECT_EQ(grid(Page::Layer).type(layer_layout::sizeOf(row::layer::Embedded1MainComponent)),
              c.sizeType);
  }
}

// Secondary component "U" on row 11 opens rows 12, 14 and 15 but not rows 18 and 19. A component
// on row 15 then opens rows 16, 18 and 19.
TEST_F(LayerStates, SecondaryComponentsOpenTheNextOne) {
  enter(Page::Layer, {{1, "0.00"}, {2, "2.50"}, {4, "S"}});
  apply(Page::Layer);
  enter(Page::Layer, {{10, "s"}, {11, "U"}});
  apply(Page::Layer);
  expectTypes(Page::Layer, {{12, "L"}, {14, "L"}, {15, "L"}, {18, ""}, {19, ""}});

  enter(Page::Layer, {{15, "T"}});
  apply(Page::Layer);
  expectTypes(Page::Layer, {{16, "L"}, {18, "L"}, {19, "L"}, {20, ""}, {22, "C"}});

  // Emptying the first secondary component closes the ones after it.
  enter(Page::Layer, {{11, ""}, {15, ""}});
  // After rows 11 and 15 are emptied, row 11 is still an open list, rows 12–15 and 19 close, and
  // the supplement row 22 keeps its text type.
  apply(Page::Layer);
  expectTypes(Page::Layer, {{10, ""}, {11, "L"}, {12, ""}, {13, ""}, {14, ""}, {15, ""}, {19, ""},
                            {22, "C"}});
}

// Attribute "m" on row 44 opens the first embedded main component, and the layer status line warns
// that it is missing until row 45 is filled. Rows 81 and 82 repeat this for the second embedded
// layer.
TEST_F(LayerStates, EmbeddedLayersOpenWithAttributeAndMainComponent) {
  enter(Page::Layer, {{1, "0.00"}, {2, "2.50"}, {4, "S"}, {44, "m"}});
  apply(Page::Layer);
  EXPECT_EQ(grid(Page::Layer).type(row::layer::Embedded1MainComponent), "L");
  EXPECT_EQ(session->status.layers, "HA 1.Einl. fehlt!");
  EXPECT_EQ(grid(Page::Layer).type(row::layer::Embedded2Attribute), "");

  enter(Page::Layer, {{45, "T", "Ton"}});
  apply(Page::Layer);
  EXPECT_EQ(session->status.layers, "");
  // Rows that wait for the component before them stay closed (49, 51, 53, 83).
  expectTypes(Page::Layer, {{46, "L"}, {48, "L"}, {49, ""}, {51, ""}, {52, "L"}, {53, ""},
                            {63, "C"}, {64, "F"}, {65, "L"}, {68, "L"}, {71, "L"}, {77, "N"},
                            {78, "C"}, {81, "L"}, {82, ""}, {83, ""}, {55, ""}, {56, ""}});

  enter(Page::Layer, {{81, "l"}});
  apply(Page::Layer);
  EXPECT_EQ(grid(Page::Layer).type(row::layer::Embedded2MainComponent), "L");
  EXPECT_EQ(session->status.layers, "HA 2.Einl. fehlt!");
  enter(Page::Layer, {{82, "G"}});
  apply(Page::Layer);
  EXPECT_EQ(session->status.layers, "");
  // With the second embedded main component set, its description rows open as far as row 115.
  expectTypes(Page::Layer, {{85, "L"}, {100, "C"}, {101, "F"}, {102, "L"}, {114, "N"}, {115, "C"}});
}

// A hole warning set before the run is still there afterwards, because no embedded layer is
// involved.
TEST_F(LayerStates, HoleWarningStaysWhenNoEmbeddedLayerIsInvolved) {
  session->status.layers = "Schichtentabelle hat ein Loch";
  enter(Page::Layer, {{1, "0.00"}, {2, "2.50"}, {4, "S"}});
  apply(Page::Layer);
  EXPECT_EQ(session->status.layers, "Schichtentabelle hat ein Loch");
}

// A structure feature opens the row after it (25 opens 26, 32 opens 33), and the structure
// supplement row 36 opens as text. Rows 27 and 34 stay closed because the rows before them are
// empty.
TEST_F(LayerStates, StructureFeaturesChainAndOpenTheirSupplement) {
  enter(Page::Layer, {{1, "0.00"}, {2, "2.50"}, {4, "S"}, {25, "f"}, {31, "k"}, {32, "r"}});
  apply(Page::Layer);
  expectTypes(Page::Layer, {{26, "L"}, {27, ""}, {32, "L"}, {33, "L"}, {34, ""}, {36, "C"}});
}

// A single blank counts as empty. Row 4 is cleared in code and text, so its size attribute row
// stays closed. On row 22 only the blank text is cleared, and the code "x" is kept.
TEST_F(LayerStates, SingleBlanksAreCleared) {
  enter(Page::Layer, {{1, "0.00"}, {2, "2.50"}, {4, " ", " "}, {22, "x", " "}});
  apply(Page::Layer);
  expectValue(Page::Layer, row::layer::MainComponent1, "", "");
  expectValue(Page::Layer, row::layer::LayerSupplement, "x", "");
  EXPECT_EQ(grid(Page::Layer).type(layer_layout::sizeAttributeOf(row::layer::MainComponent1)), "");
}

}  // namespace
}  // namespace velda::testing
