// The text box under the layer grid: a click shows the other form of the
// layer description.
#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "layer/layer_text.h"
#include "support/entry_fixture.h"

namespace velda {
namespace {

using testing::EntryFixture;

// A layer from 0.00 to 1.50 m of sand: its long and its short text differ.
void fillSandLayer(PageGrid& layer) {
  layer.setCode(row::layer::DepthFrom, "0.00");
  layer.setText(row::layer::DepthFrom, "0.00");
  layer.setCode(row::layer::DepthTo, "1.50");
  layer.setText(row::layer::DepthTo, "1.50");
  layer.setCode(row::layer::MainComponent1, "S");
  layer.setText(row::layer::MainComponent1, "Sand");
}

TEST(EntryLayerTextTest, ClickOnTheTextBoxTogglesTheFormAndComposesAgain) {
  EntryFixture f;
  auto& s = f.session();
  fillSandLayer(f.page(Page::Layer));
  const std::string longText = composeLayerText(f.page(Page::Layer), LayerTextForm::Long);
  const std::string shortText = composeLayerText(f.page(Page::Layer), LayerTextForm::Short);
  ASSERT_NE(longText, shortText);
  s.state.activePage = Page::Layer;
  ASSERT_TRUE(s.state.layerTextForm);
  f.engine().toggleLayerTextForm();
  EXPECT_FALSE(s.state.layerTextForm);
  EXPECT_EQ(s.layerDescription, shortText);
  f.engine().toggleLayerTextForm();
  EXPECT_TRUE(s.state.layerTextForm);
  EXPECT_EQ(s.layerDescription, longText);
}

TEST(EntryLayerTextTest, OnAnotherPageOnlyTheFlagChanges) {
  EntryFixture f;
  auto& s = f.session();
  fillSandLayer(f.page(Page::Layer));
  s.state.activePage = Page::Site;
  s.layerDescription = "alt";
  f.engine().toggleLayerTextForm();
  EXPECT_FALSE(s.state.layerTextForm);
  EXPECT_EQ(s.layerDescription, "alt");
}

}  // namespace
}  // namespace velda
