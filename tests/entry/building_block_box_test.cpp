// The box "Schichtbausteine:" of the layer page: the row "SCHICHTBAUSTEINE"
// opens it without changing any value or file, and anything done elsewhere
// hides it again.
#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "support/entry_fixture.h"
#include "support/folder_bytes.h"

namespace velda {
namespace {

using testing::EntryFixture;

TEST(BuildingBlockBoxTest, TheRowOpensTheBoxAndChangesNothing) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  f.engine().changePage(Page::Layer);
  ASSERT_EQ(f.session().state.activePage, Page::Layer);
  auto& s = f.session();
  ASSERT_FALSE(s.buildingBlockBoxOpen);
  f.engine().selectRow(row::layer::BuildingBlocks);
  ASSERT_EQ(s.state.selectedRow[Page::Layer], row::layer::BuildingBlocks);
  const PageGrid layerBefore = f.page(Page::Layer);
  const auto pendingBefore = s.state.pendingSave;
  const auto files = testing::filesBelow(f.dataFolder());
  const auto messagesBefore = f.dialogs.messages.size();

  f.engine().mouseReleaseOnGrid();

  EXPECT_TRUE(s.buildingBlockBoxOpen);
  EXPECT_EQ(f.dialogs.messages.size(), messagesBefore);
  EXPECT_EQ(s.editor.open, OpenEditor::None);
  EXPECT_FALSE(s.editor.listEnabled);
  EXPECT_FALSE(s.editor.editEnabled);
  for (int row = 1; row < layerBefore.rowCount(); ++row) {
    EXPECT_EQ(f.page(Page::Layer).code(row), layerBefore.code(row)) << row;
    EXPECT_EQ(f.page(Page::Layer).text(row), layerBefore.text(row)) << row;
  }
  EXPECT_EQ(s.state.pendingSave, pendingBefore);
  EXPECT_EQ(testing::filesBelow(f.dataFolder()), files);

  // A click elsewhere hides the box and goes on as if nothing was chosen.
  EXPECT_TRUE(f.engine().leaveOpenEditor());
  EXPECT_FALSE(s.buildingBlockBoxOpen);
  EXPECT_EQ(f.dialogs.messages.size(), messagesBefore);
}

}  // namespace
}  // namespace velda
