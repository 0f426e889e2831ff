// Field states of the exposure page (depth sections, diameters) and the layer
// page (components, embedded layers).
#include "entry/field_states_fixture.h"

namespace velda::testing {
namespace {

constexpr int kSite = 2;
constexpr int kExposure = 3;
constexpr int kLayer = 4;

using ExposureStates = FieldStatesTest;

TEST_F(ExposureStates, SectionsOpenOneAfterTheOther) {
  enter(kExposure, {{1, "0.00"}, {2, "5.00"}});
  apply(kExposure);
  EXPECT_EQ(grid(kExposure).type(3), "L");
  expectHidden(kExposure, 4, 5);
  expectHidden(kExposure, 7, 8);
  expectValue(kSite, 24, "5.00", "5.00");
  EXPECT_DOUBLE_EQ(app->state().deepestExposureDepth, 5.0);

  enter(kExposure, {{3, "4"}});
  apply(kExposure);
  expectTypes(kExposure, {{4, "N"}, {5, "N"}, {7, ""}, {8, ""}});

  // The borehole diameter opens section 2 with a display-only upper depth.
  enter(kExposure, {{4, "100"}, {5, "150"}, {7, "5.00"}});
  apply(kExposure);
  expectTypes(kExposure, {{7, "."}, {8, "N"}, {9, ""}, {13, ""}, {14, ""}});

  enter(kExposure, {{8, "9.50"}});
  apply(kExposure);
  EXPECT_EQ(grid(kExposure).type(9), "L");
  expectValue(kSite, 24, "9.50", "9.50");
  EXPECT_DOUBLE_EQ(app->state().deepestExposureDepth, 9.5);
}

TEST_F(ExposureStates, DiameterRowsFollowTheExposureType) {
  struct Case {
    std::string type;
    bool bgk;
    std::string coreType;
    std::string coreLabel;
    std::string boreholeLabel;
  };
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
    startProgram(c.bgk);
    // Section 2, after a pit in section 1.
    enter(kExposure, {{2, "2.00"}, {3, "1"}, {5, "900"}, {7, "2.00"}, {8, "6.00"}, {9, c.type}});
    apply(kExposure);
    EXPECT_EQ(grid(kExposure).type(10), c.coreType);
    EXPECT_EQ(grid(kExposure).type(11), "N");
    EXPECT_EQ(grid(kExposure).label(10), c.coreLabel);
    EXPECT_EQ(grid(kExposure).label(11), c.boreholeLabel);
    EXPECT_EQ(grid(kExposure).label(4), "Schachtbreite [mm]");
  }
}

TEST_F(ExposureStates, EmptiedDepthAndTypeCloseAndClearTheRowsBelow) {
  enter(kExposure, {{1, "0.00"}, {3, "4"}, {4, "100"}, {5, "150"}});
  apply(kExposure);
  EXPECT_EQ(grid(kExposure).type(3), "");
  expectValue(kExposure, 3, "", "");
  expectHidden(kExposure, 4, 5);
  expectValue(kExposure, 4, "", "");
  expectValue(kExposure, 5, "", "");
  expectHidden(kExposure, 7, 8);
}

TEST_F(ExposureStates, DynamicProbingShowsItsTabInsteadOfLayers) {
  enter(kExposure, {{2, "8.00"}});
  session->memory.dynamicProbing = true;
  apply(kExposure);
  EXPECT_FALSE(tab(kLayer));
  EXPECT_TRUE(tab(16));

  session->memory.dynamicProbing = false;
  apply(kExposure);
  EXPECT_TRUE(tab(kLayer));
  EXPECT_FALSE(tab(16));
}

TEST_F(ExposureStates, DeepestDepthNeverShrinks) {
  app->state().deepestExposureDepth = 12.0;
  enter(kExposure, {{2, "8.00"}});
  apply(kExposure);
  EXPECT_DOUBLE_EQ(app->state().deepestExposureDepth, 12.0);
}

using LayerStates = FieldStatesTest;

TEST_F(LayerStates, LayerWithoutBottomDepthShowsOnlyTheDepths) {
  enter(kLayer, {{1, "0.00"}});
  apply(kLayer);
  expectTypes(kLayer, {{1, "N"}, {2, "N"}});
  for (int row : {3, 4, 5, 7, 10, 11, 14, 18, 22, 23, 24, 25, 28, 31, 37, 38, 42, 44, 45, 82})
    EXPECT_EQ(grid(kLayer).type(row), "") << row;
  EXPECT_FALSE(tab(5));
}

TEST_F(LayerStates, BottomDepthAndMainComponentOpenTheLayer) {
  enter(kLayer, {{1, "0.00"}, {2, "2.50"}});
  apply(kLayer);
  expectTypes(kLayer, {{4, "L"}, {42, "L"}, {118, "."}, {119, "."}, {3, ""}, {5, ""}});
  for (int page : {5, 6, 7, 9, 12, 13}) EXPECT_TRUE(tab(page)) << page;
  EXPECT_FALSE(tab(8));

  enter(kLayer, {{4, "S", "Sand"}});
  apply(kLayer);
  // The attribute of the first secondary component waits for the component.
  expectTypes(kLayer, {{3, ""},   {5, "L"},   {6, ""},    {7, "L"},   {8, ""},   {10, ""},
                       {11, "L"}, {12, ""},   {14, ""},   {15, ""},   {22, "C"}, {23, "L"},
                       {24, "F"}, {25, "L"},  {26, ""},   {28, "L"},  {29, ""},  {31, "L"},
                       {32, ""},  {36, ""},   {37, "C"},  {38, "L"},  {39, "."}, {40, "."},
                       {44, "L"}, {45, ""},   {116, "."}, {117, "."}});
}

TEST_F(LayerStates, BgkModeOffersStratigraphyAndStructureSupplement) {
  startProgram(true);
  enter(kLayer, {{1, "0.00"}, {2, "2.50"}, {4, "S", "Sand"}});
  apply(kLayer);
  expectTypes(kLayer, {{3, "L"}, {36, "C"}});
}

TEST_F(LayerStates, FillKeepsSupplementColoursFormsAndStructure) {
  enter(kLayer, {{1, "0.00"}, {2, "2.50"}, {3, "q", "Quartär"}, {4, "A", "Auffüllung"},
                 {7, "G"}, {23, "x"}, {40, "."}, {116, "."}});
  apply(kLayer);
  expectTypes(kLayer, {{22, "C"}, {24, "F"}, {25, "L"}, {28, "L"}, {31, "L"}, {37, "C"},
                       {117, "."}, {36, ""}});
  for (int row : {3, 5, 7, 11, 21, 23, 39, 40, 41, 42, 116}) {
    EXPECT_EQ(grid(kLayer).type(row), "") << row;
    expectValue(kLayer, row, "", "");
  }
}

TEST_F(LayerStates, CavityLeavesOnlyDepthsSupplementAndNextLayer) {
  // The commit of a cavity leaves the rows below row 4 without type.
  for (int row = 5; row < grid(kLayer).rowCount(); ++row) grid(kLayer).setType(row, "");
  enter(kLayer, {{1, "0.00"}, {2, "2.50"}, {4, "Hl", "Hohlraum"}, {24, "farbe"}, {31, "k"}});
  apply(kLayer);
  std::vector<int> shown;
  for (int row = 1; row <= 117; ++row)
    if (grid(kLayer).isShown(row)) shown.push_back(row);
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 4, 22, 117}));
  expectValue(kLayer, 24, "", "");
  expectValue(kLayer, 31, "", "");
}

TEST_F(LayerStates, SizeRowOpensOnlyForLessOrGreater) {
  struct Case {
    std::string attribute;
    std::string sizeType;
  };
  for (const Case& c : {Case{"<", "N"}, Case{">", "N"}, Case{"~", ""}, Case{"", ""}}) {
    SCOPED_TRACE(c.attribute);
    enter(kLayer, {{1, "0.00"}, {2, "2.50"}, {4, "S"}, {5, c.attribute}, {46, c.attribute}});
    apply(kLayer);
    EXPECT_EQ(grid(kLayer).type(6), c.sizeType);
    EXPECT_EQ(grid(kLayer).type(47), c.sizeType);
  }
}

TEST_F(LayerStates, SecondaryComponentsOpenTheNextOne) {
  enter(kLayer, {{1, "0.00"}, {2, "2.50"}, {4, "S"}});
  apply(kLayer);
  enter(kLayer, {{10, "s"}, {11, "U"}});
  apply(kLayer);
  expectTypes(kLayer, {{12, "L"}, {14, "L"}, {15, "L"}, {18, ""}, {19, ""}});

  enter(kLayer, {{15, "T"}});
  apply(kLayer);
  expectTypes(kLayer, {{16, "L"}, {18, "L"}, {19, "L"}, {20, ""}, {22, "C"}});

  // Emptying the first secondary component closes the ones after it.
  enter(kLayer, {{11, ""}, {15, ""}});
  apply(kLayer);
  expectTypes(kLayer, {{10, ""}, {11, "L"}, {12, ""}, {13, ""}, {14, ""}, {15, ""}, {19, ""},
                       {22, "C"}});
}

TEST_F(LayerStates, EmbeddedLayersOpenWithAttributeAndMainComponent) {
  enter(kLayer, {{1, "0.00"}, {2, "2.50"}, {4, "S"}, {44, "m"}});
  apply(kLayer);
  EXPECT_EQ(grid(kLayer).type(45), "L");
  EXPECT_EQ(session->status.layers, "HA 1.Einl. fehlt!");
  EXPECT_EQ(grid(kLayer).type(81), "");

  enter(kLayer, {{45, "T", "Ton"}});
  apply(kLayer);
  EXPECT_EQ(session->status.layers, "");
  // Rows that wait for the component before them stay closed (49, 51, 53, 83).
  expectTypes(kLayer, {{46, "L"}, {48, "L"}, {49, ""}, {51, ""}, {52, "L"}, {53, ""},
                       {63, "C"}, {64, "F"}, {65, "L"}, {68, "L"}, {71, "L"}, {77, "N"},
                       {78, "C"}, {81, "L"}, {82, ""}, {83, ""}, {55, ""}, {56, ""}});

  enter(kLayer, {{81, "l"}});
  apply(kLayer);
  EXPECT_EQ(grid(kLayer).type(82), "L");
  EXPECT_EQ(session->status.layers, "HA 2.Einl. fehlt!");
  enter(kLayer, {{82, "G"}});
  apply(kLayer);
  EXPECT_EQ(session->status.layers, "");
  expectTypes(kLayer, {{85, "L"}, {100, "C"}, {101, "F"}, {102, "L"}, {114, "N"}, {115, "C"}});
}

TEST_F(LayerStates, HoleWarningStaysWhenNoEmbeddedLayerIsInvolved) {
  session->status.layers = "Schichtentabelle hat ein Loch";
  enter(kLayer, {{1, "0.00"}, {2, "2.50"}, {4, "S"}});
  apply(kLayer);
  EXPECT_EQ(session->status.layers, "Schichtentabelle hat ein Loch");
}

TEST_F(LayerStates, StructureFeaturesChainAndOpenTheirSupplement) {
  enter(kLayer, {{1, "0.00"}, {2, "2.50"}, {4, "S"}, {25, "f"}, {31, "k"}, {32, "r"}});
  apply(kLayer);
  expectTypes(kLayer, {{26, "L"}, {27, ""}, {32, "L"}, {33, "L"}, {34, ""}, {36, "C"}});
}

TEST_F(LayerStates, SingleBlanksAreCleared) {
  enter(kLayer, {{1, "0.00"}, {2, "2.50"}, {4, " ", " "}, {22, "x", " "}});
  apply(kLayer);
  expectValue(kLayer, 4, "", "");
  expectValue(kLayer, 22, "x", "");
  EXPECT_EQ(grid(kLayer).type(5), "");
}

}  // namespace
}  // namespace velda::testing
