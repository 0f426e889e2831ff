// The layer page: unique layer depths, component rows and what hangs below
// them, colours, "GEHE ZU SCHICHT" and the layer and site files.
#include "dictionary/field_rows.h"
#include "entry/commit_effects_fixture.h"
#include "store/store_cell.h"

namespace velda::testing {
namespace {

class LayerEffects : public CommitEffectsTest {
 protected:
  // The exposure is also chosen on the project page, as it would be after choosing it there.
  void SetUp() override {
    CommitEffectsTest::SetUp();
    openFixtureExposure();
    page(Page::Project).setCode(row::project::SelectExposure, "KB 3");
  }
  const RecordStore& layers() { return session->stores.layers; }
  // Shows a fresh layer after the fixture's eight.
  void newLayer() { showRecord(StoreKind::Layer, 9, session->stores, session->pages); }
};

// The lower depth is set first so that only the upper depth 0.30 can clash with an existing layer.
// The refusal empties the row and leaves the layer file and the count of eight records untouched.
TEST_F(LayerEffects, DuplicateUpperDepthIsRefusedBeforeAnythingIsWritten) {
  newLayer();
  page(Page::Layer).setCode(row::layer::DepthTo, "1.80");
  const auto before = bytesOf(exposureFile(".sht"));
  EXPECT_FALSE(commit(Page::Layer, row::layer::DepthFrom, "0.30"));
  EXPECT_EQ(dialogs.messageTexts(),
            std::vector<std::string>{"Schicht mit Teufe von 0.30 ist schon vorhanden"});
  EXPECT_EQ(page(Page::Layer).code(row::layer::DepthFrom), "");
  EXPECT_EQ(bytesOf(exposureFile(".sht")), before);
  EXPECT_EQ(layers().recordCount(), 8);
}

// Without a main component the duplicate lower depth is refused silently; once main component 1
// has a code the same commit also brings the message.
TEST_F(LayerEffects, DuplicateLowerDepthIsRefusedWithMessageOnlyWithAMainComponent) {
  newLayer();
  page(Page::Layer).setCode(row::layer::DepthFrom, "0.30");
  EXPECT_FALSE(commit(Page::Layer, row::layer::DepthTo, "1.80"));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(page(Page::Layer).code(row::layer::DepthTo), "");
  page(Page::Layer).setCode(row::layer::MainComponent1, "Sa");
  EXPECT_FALSE(commit(Page::Layer, row::layer::DepthTo, "1.80"));
  EXPECT_EQ(dialogs.messageTexts(),
            std::vector<std::string>{"Schicht mit Teufe bis 1.80 ist schon vorhanden"});
}

TEST_F(LayerEffects, NewDepthsAreWrittenLockedStoredAndChecked) {
  showRecord(StoreKind::Layer, 8, session->stores, session->pages);
  EXPECT_TRUE(commit(Page::Layer, row::layer::DepthTo, "16.00"));
  EXPECT_EQ(page(Page::Layer).code(row::layer::DepthTo), "16.00");
  EXPECT_EQ(page(Page::Layer).text(row::layer::DepthTo), "16.00");
  EXPECT_EQ(session->editor.fixedRows[Page::Layer], 3);
  EXPECT_EQ(layers().cell(7, 2), "16.00\xC2\xA7");
  // The layer end depth follows on the site page and in the site file.
  EXPECT_EQ(page(Page::Site).code(row::site::LayerEndDepth), "16.00");
  EXPECT_EQ(linesOf(exposureFile(".bst")).at(24), "16.00\xC2\xA7" "16.00");
  const auto sht = linesOf(exposureFile(".sht"));
  EXPECT_EQ(sht.at(7 * 122 + 2), "16.00\xC2\xA7");
  EXPECT_EQ(session->status.layers, "");
  EXPECT_EQ(session->state.pendingSave, PendingSave::None);
}

// Moving layer 8's upper depth to 12.60 leaves a gap in the table, which is reported in the status
// line; the stores keep 12.40 as the hole depth.
TEST_F(LayerEffects, CheckReportsAHoleInTheStatusLine) {
  showRecord(StoreKind::Layer, 8, session->stores, session->pages);
  commit(Page::Layer, row::layer::DepthFrom, "12.60");
  EXPECT_EQ(session->status.layers, "Schichtentabelle hat ein Loch");
  EXPECT_EQ(session->stores.holeDepth, "12.40");
}

// In BGK mode a new layer takes code and text of the stratigraphy from the record above (record 7,
// row 3), but only while its own stratigraphy row is empty.
TEST_F(LayerEffects, BgkModeCarriesTheStratigraphyOfTheLayerAbove) {
  session->state.bgkMode = true;
  session->stores.layers.setCell(7, 3, "q\xC2\xA7Quartär");
  newLayer();
  page(Page::Layer).setCode(row::layer::DepthFrom, "15.00");
  commit(Page::Layer, row::layer::DepthTo, "16.00");
  EXPECT_EQ(page(Page::Layer).code(row::layer::Stratigraphy), "q");
  EXPECT_EQ(page(Page::Layer).text(row::layer::Stratigraphy), "Quartär");
  // A stratigraphy already there stays.
  page(Page::Layer).setCode(row::layer::Stratigraphy, "t");
  commit(Page::Layer, row::layer::DepthTo, "16.50");
  EXPECT_EQ(page(Page::Layer).code(row::layer::Stratigraphy), "t");
}

// Every row from 5 to 120 is filled first. "Hl" empties all of them, types included, and leaves
// only row 22 as a text row; the depths and main component 1 itself stay.
TEST_F(LayerEffects, FillAsFirstMainComponentClearsTheWholeLayerButItsDepths) {
  for (int row = 5; row <= 120; ++row) {
    page(Page::Layer).setType(row, "L");
    page(Page::Layer).setCode(row, "x");
  }
  commit(Page::Layer, row::layer::MainComponent1, "Hl", "Hohlraum");
  EXPECT_EQ(page(Page::Layer).code(row::layer::DepthFrom), "0.00");
  EXPECT_EQ(page(Page::Layer).code(row::layer::DepthTo), "0.30");
  // Untouched: the fixture's layer has none.
  EXPECT_EQ(page(Page::Layer).code(row::layer::Stratigraphy), "");
  EXPECT_EQ(page(Page::Layer).code(row::layer::MainComponent1), "Hl");
  EXPECT_EQ(page(Page::Layer).text(row::layer::MainComponent1), "Hohlraum");
  EXPECT_EQ(page(Page::Layer).type(row::layer::MainComponent1), "L");
  for (int row = 5; row <= 120; ++row) {
    EXPECT_EQ(page(Page::Layer).code(row), "") << row;
    EXPECT_EQ(page(Page::Layer).type(row), row == 22 ? "C" : "") << row;  // Hl is a code
  }
}

// "Sa" clears only the rows that depend on the kind of main component, in both code and type. Main
// component 2, the next-layer row and the layer supplement keep their state, and the pages after
// the layer page become visible.
TEST_F(LayerEffects, SoilAsFirstMainComponentClearsTheRowsThatDependOnIt) {
  for (int row : {5, 6, 7, 23, 25, 38, 39}) {
    page(Page::Layer).setType(row, "L");
    page(Page::Layer).setCode(row, "x");
  }
  commit(Page::Layer, row::layer::MainComponent1, "Sa", "Sand");
  for (int row : {5, 6, 23, 25, 38}) {
    EXPECT_EQ(page(Page::Layer).code(row), "") << row;
    EXPECT_EQ(page(Page::Layer).type(row), "") << row;
  }
  EXPECT_EQ(page(Page::Layer).code(row::layer::MainComponent2), "x");
  EXPECT_EQ(page(Page::Layer).code(row::layer::NextLayer), "x");
  EXPECT_EQ(page(Page::Layer).type(row::layer::LayerSupplement), "C");
  for (Page tab :
       {Page::Groundwater, Page::Sample, Page::Backfill, Page::ExternalBackup, Page::Compilations})
    EXPECT_TRUE(session->window.tabVisible[tab]) << pageIndex(tab);
}

// An emptied main component hides the pages from groundwater up to external backup but not the
// compilations page, and the status line reports the gap.
TEST_F(LayerEffects, EmptiedFirstMainComponentHidesTheFollowingTabs) {
  for (Page tab : pagesFromTo(Page::Groundwater, Page::Compilations))
    session->window.tabVisible[tab] = true;
  commit(Page::Layer, row::layer::MainComponent1, "");
  for (Page tab : pagesFromTo(Page::Groundwater, Page::ExternalBackup))
    EXPECT_FALSE(session->window.tabVisible[tab]) << pageIndex(tab);
  EXPECT_TRUE(session->window.tabVisible[Page::Compilations]);
  EXPECT_EQ(session->status.layers, "Hauptanteil fehlt");
}

struct ComponentCase {
  const char* name;
  int row;
  std::string value;
  std::vector<int> cleared;
  std::vector<int> kept;
};

class ComponentRows : public LayerEffects, public ::testing::WithParamInterface<ComponentCase> {};

// Every row from 5 to 60 except the committed one gets "x", so any clearing shows up as an empty
// code.
TEST_P(ComponentRows, CommitClearsTheRowsThatHangOnIt) {
  const auto& c = GetParam();
  for (int row = 5; row <= 60; ++row)
    if (row != c.row) page(Page::Layer).setCode(row, "x");
  commit(Page::Layer, c.row, c.value);
  for (int row : c.cleared) EXPECT_EQ(page(Page::Layer).code(row), "") << row;
  for (int row : c.kept) EXPECT_EQ(page(Page::Layer).code(row), "x") << row;
}

// A second main component (row 7) clears its attribute rows 8 and 9; a secondary (row 11) clears
// 12 and 13, and when emptied also the row above it (10), whereas an emptied second main component
// keeps row 6. A colour choice made only of separators empties its own row 24, while a real colour
// keeps it.
INSTANTIATE_TEST_SUITE_P(
    Layer, ComponentRows,
    ::testing::Values(
        ComponentCase{"SecondMain", 7, "Gr", {8, 9}, {6, 10}},
        ComponentCase{"SecondMainEmptyKeepsRowAbove", 7, "", {8, 9}, {6}},
        ComponentCase{"Secondary", 11, "si", {12, 13}, {10, 14}},
        ComponentCase{"SecondaryEmptyClearsAttribute", 11, "", {10, 12, 13}, {9, 14}},
        ComponentCase{"ThirdSecondaryEmpty", 19, "", {18, 20, 21}, {17, 22}},
        ComponentCase{"EmbeddedMain", 48, "", {49, 50}, {47}},
        ComponentCase{"EmbeddedSecondaryEmpty", 52, "", {51, 53, 54}, {50, 55}},
        ComponentCase{"SizeAttribute", 5, "f", {6}, {7}},
        ComponentCase{"EmbeddedSizeAttribute", 57, "f", {58}, {56, 59}},
        ComponentCase{"EmptyColourChoice", 24, "|||||||||||,|||||||||||,|||||||||||,|||||||||||",
                      {24}, {23, 25}},
        ComponentCase{"Colour", 24, "|||||braun||||||,|||||||||||,|||||||||||,|||||||||||", {},
                      {23}}),
    [](const auto& info) { return std::string(info.param.name); });

// Emptying embedded main component 2 clears the types of rows 83 to 120 but keeps its own type and
// the embedded-2 attribute. Emptying embedded main component 1 then also clears the embedded-2
// attribute, while its own attribute stays.
TEST_F(LayerEffects, EmptiedEmbeddedMainComponentClearsTheEmbeddedLayer) {
  for (int row = 40; row <= 120; ++row) {
    page(Page::Layer).setType(row, "L");
    page(Page::Layer).setCode(row, "x");
  }
  commit(Page::Layer, row::layer::Embedded2MainComponent, "");
  EXPECT_EQ(page(Page::Layer).type(row::layer::Embedded2MainComponent), "L");
  for (int row = 83; row <= 120; ++row) EXPECT_EQ(page(Page::Layer).type(row), "") << row;
  EXPECT_EQ(page(Page::Layer).code(row::layer::Embedded2Attribute), "x");
  commit(Page::Layer, row::layer::Embedded1MainComponent, "");
  EXPECT_EQ(page(Page::Layer).type(row::layer::Embedded1MainComponent), "L");
  EXPECT_EQ(page(Page::Layer).code(row::layer::Embedded2Attribute), "");
  EXPECT_EQ(page(Page::Layer).code(row::layer::Embedded1Attribute), "x");
}

struct GoToCase {
  std::string depth;
  int layer;
};

class GoToLayer : public LayerEffects, public ::testing::WithParamInterface<GoToCase> {};

// Starting from layer 3 with nothing pending, the jump loads the chosen layer, empties the go-to
// row and sets the top row to 3. It writes nothing to the layer file and leaves no save pending.
TEST_P(GoToLayer, LoadsTheLastLayerStartingAboveTheDepth) {
  const auto before = bytesOf(exposureFile(".sht"));
  showRecord(StoreKind::Layer, 3, session->stores, session->pages);
  session->state.pendingSave = PendingSave::None;
  commit(Page::Layer, row::layer::GoToLayer, GetParam().depth);
  EXPECT_EQ(session->stores.current.layer, GetParam().layer);
  EXPECT_EQ(page(Page::Layer).code(row::layer::DepthFrom),
            splitStoreCell(layers().cell(GetParam().layer - 1, 1)).code);
  EXPECT_EQ(page(Page::Layer).code(row::layer::GoToLayer), "");
  EXPECT_EQ(session->topRow, 3);
  EXPECT_EQ(bytesOf(exposureFile(".sht")), before);
  EXPECT_EQ(session->state.pendingSave, PendingSave::None);
}

// Layer 2 starts at 0.30, so 0.29 still lands on layer 1 while 0.30 lands on layer 2; any depth
// past the last start, such as 99.00, gives layer 8.
INSTANTIATE_TEST_SUITE_P(Depths, GoToLayer,
                         ::testing::Values(GoToCase{"0.00", 1}, GoToCase{"0.29", 1},
                                           GoToCase{"0.30", 2}, GoToCase{"5.00", 5},
                                           GoToCase{"12.50", 8}, GoToCase{"99.00", 8}));

// With the layer store emptied, any depth shows layer 1.
TEST_F(LayerEffects, GoToWithoutLayersShowsLayerOne) {
  session->stores.layers.clearCells();
  commit(Page::Layer, row::layer::GoToLayer, "3.00");
  EXPECT_EQ(session->stores.current.layer, 1);
}

}  // namespace
}  // namespace velda::testing
