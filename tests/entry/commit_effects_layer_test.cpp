// Page 4: unique layer depths, component rows and what hangs below them,
// colours, "GEHE ZU SCHICHT" and the layer and site files.
#include "entry/commit_effects_fixture.h"
#include "store/store_cell.h"

namespace velda::testing {
namespace {

class LayerEffects : public CommitEffectsTest {
 protected:
  void SetUp() override {
    CommitEffectsTest::SetUp();
    openFixtureExposure();
    page(1).setCode(15, "KB 3");
  }
  const RecordStore& layers() { return session->stores.layers; }
  // Shows a fresh layer after the fixture's eight.
  void newLayer() { showRecord(StoreKind::Layer, 9, session->stores, session->pages); }
};

TEST_F(LayerEffects, DuplicateUpperDepthIsRefusedBeforeAnythingIsWritten) {
  newLayer();
  page(4).setCode(2, "1.80");
  const auto before = bytesOf(exposureFile(".sht"));
  EXPECT_FALSE(commit(4, 1, "0.30"));
  EXPECT_EQ(dialogs.messageTexts(),
            std::vector<std::string>{"Schicht mit Teufe von 0.30 ist schon vorhanden"});
  EXPECT_EQ(page(4).code(1), "");
  EXPECT_EQ(bytesOf(exposureFile(".sht")), before);
  EXPECT_EQ(layers().recordCount(), 8);
}

TEST_F(LayerEffects, DuplicateLowerDepthIsRefusedWithMessageOnlyWithAMainComponent) {
  newLayer();
  page(4).setCode(1, "0.30");
  EXPECT_FALSE(commit(4, 2, "1.80"));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(page(4).code(2), "");
  page(4).setCode(4, "Sa");
  EXPECT_FALSE(commit(4, 2, "1.80"));
  EXPECT_EQ(dialogs.messageTexts(),
            std::vector<std::string>{"Schicht mit Teufe bis 1.80 ist schon vorhanden"});
}

TEST_F(LayerEffects, NewDepthsAreWrittenLockedStoredAndChecked) {
  showRecord(StoreKind::Layer, 8, session->stores, session->pages);
  EXPECT_TRUE(commit(4, 2, "16.00"));
  EXPECT_EQ(page(4).code(2), "16.00");
  EXPECT_EQ(page(4).text(2), "16.00");
  EXPECT_EQ(session->editor.fixedRows[4], 3);
  EXPECT_EQ(layers().cell(7, 2), "16.00\xC2\xA7");
  // The layer end depth follows on page 2 and in the site file.
  EXPECT_EQ(page(2).code(25), "16.00");
  EXPECT_EQ(linesOf(exposureFile(".bst")).at(24), "16.00\xC2\xA7" "16.00");
  const auto sht = linesOf(exposureFile(".sht"));
  EXPECT_EQ(sht.at(7 * 122 + 2), "16.00\xC2\xA7");
  EXPECT_EQ(session->status.layers, "");
  EXPECT_EQ(session->state.pendingSave, PendingSave::None);
}

TEST_F(LayerEffects, CheckReportsAHoleInTheStatusLine) {
  showRecord(StoreKind::Layer, 8, session->stores, session->pages);
  commit(4, 1, "12.60");
  EXPECT_EQ(session->status.layers, "Schichtentabelle hat ein Loch");
  EXPECT_EQ(session->stores.holeDepth, "12.40");
}

TEST_F(LayerEffects, BgkModeCarriesTheStratigraphyOfTheLayerAbove) {
  session->state.bgkMode = true;
  session->stores.layers.setCell(7, 3, "q\xC2\xA7Quartär");
  newLayer();
  page(4).setCode(1, "15.00");
  commit(4, 2, "16.00");
  EXPECT_EQ(page(4).code(3), "q");
  EXPECT_EQ(page(4).text(3), "Quartär");
  // A stratigraphy already there stays.
  page(4).setCode(3, "t");
  commit(4, 2, "16.50");
  EXPECT_EQ(page(4).code(3), "t");
}

TEST_F(LayerEffects, FillAsFirstMainComponentClearsTheWholeLayerButItsDepths) {
  for (int row = 5; row <= 120; ++row) {
    page(4).setType(row, "L");
    page(4).setCode(row, "x");
  }
  commit(4, 4, "Hl", "Hohlraum");
  EXPECT_EQ(page(4).code(1), "0.00");
  EXPECT_EQ(page(4).code(2), "0.30");
  EXPECT_EQ(page(4).code(3), "");  // untouched: the fixture's layer has none
  EXPECT_EQ(page(4).code(4), "Hl");
  EXPECT_EQ(page(4).text(4), "Hohlraum");
  EXPECT_EQ(page(4).type(4), "L");
  for (int row = 5; row <= 120; ++row) {
    EXPECT_EQ(page(4).code(row), "") << row;
    EXPECT_EQ(page(4).type(row), row == 22 ? "C" : "") << row;  // Hl is a code
  }
}

TEST_F(LayerEffects, SoilAsFirstMainComponentClearsTheRowsThatDependOnIt) {
  for (int row : {5, 6, 7, 23, 25, 38, 39}) {
    page(4).setType(row, "L");
    page(4).setCode(row, "x");
  }
  commit(4, 4, "Sa", "Sand");
  for (int row : {5, 6, 23, 25, 38}) {
    EXPECT_EQ(page(4).code(row), "") << row;
    EXPECT_EQ(page(4).type(row), "") << row;
  }
  EXPECT_EQ(page(4).code(7), "x");
  EXPECT_EQ(page(4).code(39), "x");
  EXPECT_EQ(page(4).type(22), "C");
  for (int tab : {5, 6, 9, 12, 13}) EXPECT_TRUE(session->window.tabVisible[tab]) << tab;
}

TEST_F(LayerEffects, EmptiedFirstMainComponentHidesTheFollowingTabs) {
  for (int tab = 5; tab <= 13; ++tab) session->window.tabVisible[tab] = true;
  commit(4, 4, "");
  for (int tab = 5; tab <= 12; ++tab) EXPECT_FALSE(session->window.tabVisible[tab]) << tab;
  EXPECT_TRUE(session->window.tabVisible[13]);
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

TEST_P(ComponentRows, CommitClearsTheRowsThatHangOnIt) {
  const auto& c = GetParam();
  for (int row = 5; row <= 60; ++row)
    if (row != c.row) page(4).setCode(row, "x");
  commit(4, c.row, c.value);
  for (int row : c.cleared) EXPECT_EQ(page(4).code(row), "") << row;
  for (int row : c.kept) EXPECT_EQ(page(4).code(row), "x") << row;
}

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

TEST_F(LayerEffects, EmptiedEmbeddedMainComponentClearsTheEmbeddedLayer) {
  for (int row = 40; row <= 120; ++row) {
    page(4).setType(row, "L");
    page(4).setCode(row, "x");
  }
  commit(4, 82, "");
  EXPECT_EQ(page(4).type(82), "L");
  for (int row = 83; row <= 120; ++row) EXPECT_EQ(page(4).type(row), "") << row;
  EXPECT_EQ(page(4).code(81), "x");
  commit(4, 45, "");
  EXPECT_EQ(page(4).type(45), "L");
  EXPECT_EQ(page(4).code(81), "");
  EXPECT_EQ(page(4).code(44), "x");
}

struct GoToCase {
  std::string depth;
  int layer;
};

class GoToLayer : public LayerEffects, public ::testing::WithParamInterface<GoToCase> {};

TEST_P(GoToLayer, LoadsTheLastLayerStartingAboveTheDepth) {
  const auto before = bytesOf(exposureFile(".sht"));
  showRecord(StoreKind::Layer, 3, session->stores, session->pages);
  session->state.pendingSave = PendingSave::None;
  commit(4, 120, GetParam().depth);
  EXPECT_EQ(session->stores.current.layer, GetParam().layer);
  EXPECT_EQ(page(4).code(1), splitStoreCell(layers().cell(GetParam().layer - 1, 1)).code);
  EXPECT_EQ(page(4).code(120), "");
  EXPECT_EQ(session->topRow, 3);
  EXPECT_EQ(bytesOf(exposureFile(".sht")), before);
  EXPECT_EQ(session->state.pendingSave, PendingSave::None);
}

INSTANTIATE_TEST_SUITE_P(Depths, GoToLayer,
                         ::testing::Values(GoToCase{"0.00", 1}, GoToCase{"0.29", 1},
                                           GoToCase{"0.30", 2}, GoToCase{"5.00", 5},
                                           GoToCase{"12.50", 8}, GoToCase{"99.00", 8}));

TEST_F(LayerEffects, GoToWithoutLayersShowsLayerOne) {
  session->stores.layers.clearCells();
  commit(4, 120, "3.00");
  EXPECT_EQ(session->stores.current.layer, 1);
}

}  // namespace
}  // namespace velda::testing
