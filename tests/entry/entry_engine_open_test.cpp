// Opening an existing exposure of the example project: its files fill the
// pages and stores, the tabs follow the data, and the record commands move
// between its layers.
#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "store/store_cell.h"
#include "support/entry_fixture.h"

namespace velda {
namespace {

using testing::EntryFixture;

void openKb3(EntryFixture& f) {
  f.copyIntoDataFolder(std::filesystem::path(VELDA_SOURCE_DIR) / "examples" / "daten");
  ASSERT_TRUE(f.engine().takeDataFolder(f.dataFolder()).accepted);
  ASSERT_TRUE(f.chooseCode(row::project::SelectProject, "OU_Wendlach"));
  ASSERT_TRUE(f.chooseCode(row::project::SelectExposure, "KB_3"));
}

TEST(EntryOpenTest, ChoosingAnExposureReadsItsFilesAndShowsItsTabs) {
  EntryFixture f;
  openKb3(f);
  auto& s = f.session();
  EXPECT_EQ(s.state.activePage, page_no::Site);
  EXPECT_EQ(s.open.exposureName, "KB_3");
  EXPECT_EQ(f.page(2).code(row::site::ExposureName), "KB 3");
  EXPECT_EQ(f.page(3).code(2), "3.00");
  EXPECT_DOUBLE_EQ(s.state.deepestExposureDepth,
                   leadingNumber(f.page(2).code(row::site::ExposureEndDepth)));
  EXPECT_GT(s.stores.Schichten_StringGrid.recordCount(), 1);
  for (int page : {page_no::Exposure, page_no::Layer, page_no::Groundwater, page_no::Sample,
                   page_no::Installation, page_no::Backfill, page_no::ExternalBackup,
                   page_no::Compilations})
    EXPECT_TRUE(s.window.tabVisible[page]) << page;
  EXPECT_FALSE(s.window.tabVisible[page_no::Drawing]);
  EXPECT_EQ(s.state.pendingSave, PendingSave::None);
}

TEST(EntryOpenTest, LayerDepthsAreLockedUntilFreedAndCommandsMoveBetweenLayers) {
  EntryFixture f;
  openKb3(f);
  auto& s = f.session();
  auto& e = f.engine();
  e.changePage(page_no::Layer);
  ASSERT_EQ(s.state.activePage, page_no::Layer);
  EXPECT_EQ(s.editor.fixedRows[4], 3);
  EXPECT_EQ(s.state.selectedRow[4], 3);
  const std::string firstBottom = f.page(4).code(row::layer::TeufeBis);
  ASSERT_FALSE(firstBottom.empty());
  e.selectRow(row::layer::TeufeBis);
  EXPECT_EQ(s.state.selectedRow[4], 3);

  e.selectRow(119);  // "TEUFE VON/BIS ÄNDERN"
  e.mouseReleaseOnGrid();
  EXPECT_EQ(s.editor.fixedRows[4], 1);
  EXPECT_EQ(s.state.selectedRow[4], 1);
  e.selectRow(row::layer::TeufeBis);
  EXPECT_EQ(s.state.selectedRow[4], 2);

  e.nextLayer();
  EXPECT_EQ(s.stores.current.layer, 2);
  EXPECT_EQ(f.page(4).code(row::layer::TeufeVon), firstBottom);
  e.previousLayer();
  EXPECT_EQ(s.stores.current.layer, 1);
  EXPECT_EQ(f.page(4).code(row::layer::TeufeBis), firstBottom);
  e.previousLayer();
  EXPECT_EQ(s.stores.current.layer, 1);
}

TEST(EntryOpenTest, GoToLayerNeitherMarksNorWrites) {
  EntryFixture f;
  openKb3(f);
  auto& s = f.session();
  f.engine().changePage(page_no::Layer);
  s.editor.fixedRows[4] = 3;
  ASSERT_TRUE(f.typeInto(row::layer::GeheZuSchicht, "99"));
  EXPECT_EQ(s.state.pendingSave, PendingSave::None);
  EXPECT_EQ(s.stores.current.layer, s.stores.Schichten_StringGrid.recordCount());
  EXPECT_EQ(f.page(4).code(row::layer::GeheZuSchicht), "");
}

TEST(EntryOpenTest, OtherPagesUseTheTextListAgain) {
  EntryFixture f;
  openKb3(f);
  auto& s = f.session();
  f.engine().toggleCodeColumn();
  EXPECT_TRUE(s.editor.codeListInUse);
  f.engine().changePage(page_no::Groundwater);
  f.engine().selectRow(row::groundwater::Art);
  f.engine().mouseReleaseOnGrid();
  ASSERT_EQ(s.editor.open, OpenEditor::List);
  EXPECT_FALSE(s.editor.codeListInUse);
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

TEST(EntryOpenTest, LayerBoxShowsTheChosenFormOfTheDescription) {
  testing::EntryFixture f;
  f.copyIntoDataFolder(std::filesystem::path(VELDA_SOURCE_DIR) / "examples" / "daten");
  ASSERT_TRUE(f.engine().takeDataFolder(f.dataFolder()).accepted);
  ASSERT_TRUE(f.chooseCode(row::project::SelectProject, "OU_Wendlach"));
  ASSERT_TRUE(f.chooseCode(row::project::SelectExposure, "KB_3"));
  auto& s = f.session();
  f.engine().changePage(page_no::Layer);
  const std::string longText = s.layerDescription;
  EXPECT_FALSE(longText.empty());
  s.state.layerTextForm = false;
  f.engine().changePage(page_no::Layer);
  EXPECT_FALSE(s.layerDescription.empty());
  EXPECT_NE(s.layerDescription, longText);
  ASSERT_TRUE(s.seams.composeLayerDescription);
  EXPECT_EQ(s.seams.composeLayerDescription(s), s.layerDescription);
}

}  // namespace
}  // namespace velda
