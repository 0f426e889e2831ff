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
    page(Page::Project).setCode(15, "KB 3");
  }
  const RecordStore& layers() { return session->stores.layers; }
  // Shows a fresh layer after the fixture's eight.
  void newLayer() { showRecord(StoreKind::Layer, 9, session->stores, session->pages); }
};

TEST_F(LayerEffects, DuplicateUpperDepthIsRefusedBeforeAnythingIsWritten) {
  newLayer();
  page(Page::Layer).setCode(2, "1.80");
  const auto before = bytesOf(exposureFile(".sht"));
  EXPECT_FALSE(commit(Page::Layer, 1, "0.30"));
  EXPECT_EQ(dialogs.messageTexts(),
            std::vector<std::string>{"Schicht mit Teufe von 0.30 ist schon vorhanden"});
  EXPECT_EQ(page(Page::Layer).code(1), "");
  EXPECT_EQ(bytesOf(exposureFile(".sht")), before);
  EXPECT_EQ(layers().recordCount(), 8);
}

TEST_F(LayerEffects, DuplicateLowerDepthIsRefusedWithMessageOnlyWithAMainComponent) {
  newLayer();
  page(Page::Layer).setCode(1, "0.30");
  EXPECT_FALSE(commit(Page::Layer, 2, "1.80"));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(page(Page::Layer).code(2), "");
  page(Page::Layer).setCode(4, "Sa");
  EXPECT_FALSE(commit(Page::Layer, 2, "1.80"));
  EXPECT_EQ(dialogs.messageTexts(),
            std::vector<std::string>{"Schicht mit Teufe bis 1.80 ist schon vorhanden"});
}

TEST_F(LayerEffects, NewDepthsAreWrittenLockedStoredAndChecked) {
  showRecord(StoreKind::Layer, 8, session->stores, session->pages);
  EXPECT_TRUE(commit(Page::Layer, 2, "16.00"));
  EXPECT_EQ(page(Page::Layer).code(2), "16.00");
  EXPECT_EQ(page(Page::Layer).text(2), "16.00");
  EXPECT_EQ(session->editor.fixedRows[Page::Layer], 3);
  EXPECT_EQ(layers().cell(7, 2), "16.00\xC2\xA7");
  // The layer end depth follows on page 2 and in the site file.
  EXPECT_EQ(page(Page::Site).code(25), "16.00");
  EXPECT_EQ(linesOf(exposureFile(".bst")).at(24), "16.00\xC2\xA7" "16.00");
  const auto sht = linesOf(exposureFile(".sht"));
  EXPECT_EQ(sht.at(7 * 122 + 2), "16.00\xC2\xA7");
  EXPECT_EQ(session->status.layers, "");
  EXPECT_EQ(session->state.pendingSave, PendingSave::None);
}

TEST_F(LayerEffects, CheckReportsAHoleInTheStatusLine) {
  showRecord(StoreKind::Layer, 8, session->stores, session->pages);
  commit(Page::Layer, 1, "12.60");
  EXPECT_EQ(session->status.layers, "Schichtentabelle hat ein Loch");
  EXPECT_EQ(session->stores.holeDepth, "12.40");
}

TEST_F(LayerEffects, BgkModeCarriesTheStratigraphyOfTheLayerAbove) {
  session->state.bgkMode = true;
  session->stores.layers.setCell(7, 3, "q\xC2\xA7Quartär");
  newLayer();
  page(Page::Layer).setCode(1, "15.00");
  commit(Page::Layer, 2, "16.00");
  EXPECT_EQ(page(Page::Layer).code(3), "q");
  EXPECT_EQ(page(Page::Layer).text(3), "Quartär");
  // A stratigraphy already there stays.
  page(Page::Layer).setCode(3, "t");
  commit(Page::Layer, 2, "16.50");
  EXPECT_EQ(page(Page::Layer).code(3), "t");
}

TEST_F(LayerEffects, FillAsFirstMainComponentClearsTheWholeLayerButItsDepths) {
  for (int row = 5; row <= 120; ++row) {
    page(Page::Layer).setType(row, "L");
    page(Page::Layer).setCode(row, "x");
  }
  commit(Page::Layer, 4, "Hl", "Hohlraum");
  EXPECT_EQ(page(Page::Layer).code(1), "0.00");
  EXPECT_EQ(page(Page::Layer).code(2), "0.30");
  EXPECT_EQ(page(Page::Layer).code(3), "");  // untouched: the fixture's layer has none
  EXPECT_EQ(page(Page::Layer).code(4), "Hl");
  EXPECT_EQ(page(Page::Layer).text(4), "Hohlraum");
  EXPECT_EQ(page(Page::Layer).type(4), "L");
  for (int row = 5; row <= 120; ++row) {
    EXPECT_EQ(page(Page::Layer).code(row), "") << row;
    EXPECT_EQ(page(Page::Layer).type(row), row == 22 ? "C" : "") << row;  // Hl is a code
  }
}

TEST_F(LayerEffects, SoilAsFirstMainComponentClearsTheRowsThatDependOnIt) {
  for (int row : {5, 6, 7, 23, 25, 38, 39}) {
    page(Page::Layer).setType(row, "L");
    page(Page::Layer).setCode(row, "x");
  }
  commit(Page::Layer, 4, "Sa", "Sand");
  for (int row : {5, 6, 23, 25, 38}) {
    EXPECT_EQ(page(Page::Layer).code(row), "") << row;
    EXPECT_EQ(page(Page::Layer).type(row), "") << row;
  }
  EXPECT_EQ(page(Page::Layer).code(7), "x");
  EXPECT_EQ(page(Page::Layer).code(39), "x");
  EXPECT_EQ(page(Page::Layer).type(22), "C");
  for (Page tab : {Page::Groundwater, Page::Sample, Page::Backfill, Page::ExternalBackup, Page::Compilations}) EXPECT_TRUE(session->window.tabVisible[tab]) << pageIndex(tab);
}

TEST_F(LayerEffects, EmptiedFirstMainComponentHidesTheFollowingTabs) {
  for (Page tab : pagesFromTo(Page::Groundwater, Page::Compilations)) session->window.tabVisible[tab] = true;
  commit(Page::Layer, 4, "");
  for (Page tab : pagesFromTo(Page::Groundwater, Page::ExternalBackup)) EXPECT_FALSE(session->window.tabVisible[tab]) << pageIndex(tab);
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

TEST_P(ComponentRows, CommitClearsTheRowsThatHangOnIt) {
  const auto& c = GetParam();
  for (int row = 5; row <= 60; ++row)
    if (row != c.row) page(Page::Layer).setCode(row, "x");
  commit(Page::Layer, c.row, c.value);
  for (int row : c.cleared) EXPECT_EQ(page(Page::Layer).code(row), "") << row;
  for (int row : c.kept) EXPECT_EQ(page(Page::Layer).code(row), "x") << row;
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
    page(Page::Layer).setType(row, "L");
    page(Page::Layer).setCode(row, "x");
  }
  commit(Page::Layer, 82, "");
  EXPECT_EQ(page(Page::Layer).type(82), "L");
  for (int row = 83; row <= 120; ++row) EXPECT_EQ(page(Page::Layer).type(row), "") << row;
  EXPECT_EQ(page(Page::Layer).code(81), "x");
  commit(Page::Layer, 45, "");
  EXPECT_EQ(page(Page::Layer).type(45), "L");
  EXPECT_EQ(page(Page::Layer).code(81), "");
  EXPECT_EQ(page(Page::Layer).code(44), "x");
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
  commit(Page::Layer, 120, GetParam().depth);
  EXPECT_EQ(session->stores.current.layer, GetParam().layer);
  EXPECT_EQ(page(Page::Layer).code(1), splitStoreCell(layers().cell(GetParam().layer - 1, 1)).code);
  EXPECT_EQ(page(Page::Layer).code(120), "");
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
  commit(Page::Layer, 120, "3.00");
  EXPECT_EQ(session->stores.current.layer, 1);
}

}  // namespace
}  // namespace velda::testing
