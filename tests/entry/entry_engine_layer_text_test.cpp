// The text box under the layer grid: a click shows the other form of the
// layer description.
#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "support/entry_fixture.h"

namespace velda {
namespace {

using testing::EntryFixture;

TEST(EntryLayerTextTest, ClickOnTheTextBoxTogglesTheFormAndComposesAgain) {
  EntryFixture f;
  auto& s = f.session();
  s.seams.composeLayerDescription = [](EntrySession& session) {
    return std::string(session.state.layerTextForm ? "lang" : "kurz");
  };
  s.state.activePage = Page::Layer;
  ASSERT_TRUE(s.state.layerTextForm);
  f.engine().toggleLayerTextForm();
  EXPECT_FALSE(s.state.layerTextForm);
  EXPECT_EQ(s.layerDescription, "kurz");
  f.engine().toggleLayerTextForm();
  EXPECT_TRUE(s.state.layerTextForm);
  EXPECT_EQ(s.layerDescription, "lang");
}

TEST(EntryLayerTextTest, OnAnotherPageOnlyTheFlagChanges) {
  EntryFixture f;
  auto& s = f.session();
  s.seams.composeLayerDescription = [](EntrySession&) { return std::string("neu"); };
  s.state.activePage = Page::Site;
  s.layerDescription = "alt";
  f.engine().toggleLayerTextForm();
  EXPECT_FALSE(s.state.layerTextForm);
  EXPECT_EQ(s.layerDescription, "alt");
}

}  // namespace
}  // namespace velda
