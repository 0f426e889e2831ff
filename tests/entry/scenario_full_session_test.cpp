// Whole sessions as a geologist works through them, driven through the
// engine one user event after the other with scripted answers, and ending
// by the window's close button. The files the sessions leave behind are
// compared byte for byte with reviewed copies in tests/fixtures/scenario;
// the README there says what was checked line by line.
#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "dictionary/layer_layout.h"
#include "entry/scenario_steps.h"
#include "entry/scenario_support.h"

namespace velda {
namespace {

using testing::ScenarioFixture;
using testing::expectFilesAsReviewed;
using testing::exposureFolder;
using testing::reviewedFolder;

TEST(ScenarioFullSessionTest, ProjectExposureSectionsAndLayersEndingByTheCloseButton) {
  ScenarioFixture f;
  auto& s = f.session();
  auto& e = f.engine();
  createProjectAndSite(f);
  enterSections(f);

  // Layer 1, 0.00 to 1.20: a silt with components, attributes, an embedded
  // sand layer and a supplement.
  e.changePage(Page::Layer);
  ASSERT_EQ(s.state.activePage, Page::Layer);
  namespace l = row::layer;
  EXPECT_EQ(f.page(Page::Layer).code(l::DepthFrom), "0.00");
  ASSERT_TRUE(f.typeInto(l::DepthTo, "1.2"));
  ASSERT_TRUE(f.chooseText(l::MainComponent1, "Schluff"));
  ASSERT_TRUE(f.chooseText(l::SecondaryComponent1, "sandig"));
  ASSERT_TRUE(f.chooseText(l::SecondaryAttribute1, "schwach"));
  ASSERT_TRUE(f.chooseText(l::SecondaryComponent2, "kiesig"));
  const int sizeAttribute = layer_layout::sizeAttributeOf(l::SecondaryComponent2);
  const int size = layer_layout::sizeOf(l::SecondaryComponent2);
  ASSERT_TRUE(f.chooseText(sizeAttribute, "<"));
  EXPECT_EQ(f.page(Page::Layer).type(size), "N");
  ASSERT_TRUE(f.typeInto(size, "20"));
  ASSERT_TRUE(f.typeInto(l::LayerSupplement, "mit Ziegelresten"));
  ASSERT_TRUE(f.chooseText(l::Property1, "steif"));
  ASSERT_TRUE(f.chooseCode(l::AdditionalInfo, "8"));  // Geruch auffällig
  // The embedded layer: lenses of fine sand.
  ASSERT_TRUE(f.chooseText(l::Embedded1Attribute, "mit Linsen von"));
  ASSERT_TRUE(f.chooseText(l::Embedded1MainComponent, "Feinsand"));
  ASSERT_TRUE(f.chooseText(l::SecondaryComponent1 + layer_layout::kBlockOffsets[1], "schluffig"));
  EXPECT_EQ(f.page(Page::Layer).type(l::Embedded1Supplement), "C");
  ASSERT_TRUE(f.typeInto(l::Embedded1Thickness, "30"));

  // Layer 2, 1.20 to 3.00: gravel, sandy.
  f.choose(l::NextLayerBelow);  // NÄCHSTE SCHICHT
  EXPECT_EQ(f.page(Page::Layer).code(l::DepthFrom), "1.20");
  ASSERT_TRUE(f.typeInto(l::DepthTo, "3"));
  ASSERT_TRUE(f.chooseText(l::MainComponent1, "Kies"));
  ASSERT_TRUE(f.chooseText(l::SecondaryComponent1, "sandig"));

  // Layer 3 starts lower than layer 2 ends: the table has a hole.
  f.choose(l::NextLayerBelow);  // NÄCHSTE SCHICHT
  EXPECT_EQ(f.page(Page::Layer).code(l::DepthFrom), "3.00");
  f.choose(l::ChangeDepths);  // TEUFE VON/BIS ÄNDERN
  ASSERT_TRUE(f.typeInto(l::DepthTo, "12"));
  f.choose(l::ChangeDepths);  // every depth commit locks the depth rows again
  ASSERT_TRUE(f.typeInto(l::DepthFrom, "5"));
  ASSERT_TRUE(f.chooseText(l::MainComponent1, "Ton"));
  EXPECT_EQ(s.status.layers, "Schichtentabelle hat ein Loch");

  // LOCH FÜLLEN: a new layer from 3.00 that ends at 5.00 closes the hole.
  f.choose(l::FillHole);  // LOCH FÜLLEN
  EXPECT_EQ(f.page(Page::Layer).code(l::DepthFrom), "3.00");
  ASSERT_TRUE(f.typeInto(l::DepthTo, "5"));
  EXPECT_EQ(f.page(Page::Layer).code(l::DepthFrom), "3.00");
  ASSERT_TRUE(f.chooseText(l::MainComponent1, "Sand"));
  EXPECT_NE(s.status.layers, "Schichtentabelle hat ein Loch");
  EXPECT_EQ(f.page(Page::Site).code(row::site::LayerEndDepth), "12.00");

  // A pending change is written by the close button.
  EXPECT_EQ(e.closeWindow(), "");
  EXPECT_EQ(s.state.pendingSave, PendingSave::None);

  expectFilesAsReviewed(f.dataFolder() / "MB_7", reviewedFolder("project_layers"), {"MB_7.prj"});
  expectFilesAsReviewed(exposureFolder(f), reviewedFolder("project_layers"),
                        {"B_3.bst", "B_3.auf", "B_3.sht"});
}

}  // namespace
}  // namespace velda
