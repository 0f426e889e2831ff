// Operations this version does not carry out yet say so and change nothing:
// the building-block panel of the layer page.
#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "entry/not_available.h"
#include "support/entry_fixture.h"
#include "support/folder_bytes.h"

namespace velda {
namespace {

using testing::EntryFixture;

// The example drilling "KB 3" open on its layer page.
void openLayerPage(EntryFixture& f) {
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  f.engine().changePage(Page::Layer);
  ASSERT_EQ(f.session().state.activePage, Page::Layer);
}

struct Unavailable {
  const char* name;
  int row;
  const char* message;
};

TEST(NotAvailableTest, TheRowSaysSoAndNothingChanges) {
  const Unavailable cases[] = {
      {"building blocks", row::layer::BuildingBlocks, kBuildingBlocksNotAvailableMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EntryFixture f;
    ASSERT_NO_FATAL_FAILURE(openLayerPage(f));
    auto& s = f.session();
    f.engine().selectRow(c.row);
    ASSERT_EQ(s.state.selectedRow[Page::Layer], c.row);
    const PageGrid layerBefore = f.page(Page::Layer);
    const auto storesBefore = s.stores.layers.columnCount();
    const auto pendingBefore = s.state.pendingSave;
    const auto files = testing::filesBelow(f.dataFolder());
    const auto messagesBefore = f.dialogs.messages.size();

    f.engine().mouseReleaseOnGrid();

    ASSERT_EQ(f.dialogs.messages.size(), messagesBefore + 1);
    EXPECT_EQ(f.dialogs.messages.back().text, c.message);
    EXPECT_EQ(s.editor.open, OpenEditor::None);
    EXPECT_FALSE(s.editor.listEnabled);
    EXPECT_FALSE(s.editor.editEnabled);
    for (int row = 1; row < layerBefore.rowCount(); ++row) {
      EXPECT_EQ(f.page(Page::Layer).code(row), layerBefore.code(row)) << row;
      EXPECT_EQ(f.page(Page::Layer).text(row), layerBefore.text(row)) << row;
    }
    EXPECT_EQ(s.stores.layers.columnCount(), storesBefore);
    EXPECT_EQ(s.state.pendingSave, pendingBefore);
    EXPECT_EQ(testing::filesBelow(f.dataFolder()), files);
    // Any click elsewhere goes on as if nothing had been chosen.
    EXPECT_TRUE(f.engine().leaveOpenEditor());
    EXPECT_EQ(f.dialogs.messages.size(), messagesBefore + 1);
  }
}

}  // namespace
}  // namespace velda
