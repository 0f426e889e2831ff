/*
 * Tests how a layer's components split the signature box into colour strips and when a brown-coal
 * layer gets a black edge strip. colourStripsOf chooses a strip layout from which of the four
 * components are present and gives each strip the current colour of its component's group.
 * blackEdgeStripOf depends only on the first main component. All x values are measured from the
 * box's left edge, 33, so 33.1 is 0.1 mm inside it.
 */
#include "drawing/profile/layer_fill_strips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velda {
namespace {

constexpr double kBoxLeft = 33.0;

// Fills in the built-in group colours, which give 30 for sand, 2 for gravel, 62 for silt and 211
// for clay in these cases.
GroupColours defaultColours() {
  GroupColours colours;
  colours.useDefaultsWhenUnset();
  return colours;
}

struct StripCase {
  LayerComponents components;
  std::vector<FillStrip> strips;
};

TEST(LayerFillStrips, ComponentsPresentGiveTheStripWidths) {
  // One component takes 33.1..42.8. Two main components split the box at 37.9/38.0. A main plus a
  // minor component splits it at 39.9/40.0. Three components use 33.1..36.9, 37..41 and 41..42.8.
  const StripCase cases[] = {
      {{"Sa", "", "", ""}, {{33.1, 42.8, 30}}},
      {{"Sa", "Gr", "", ""}, {{33.1, 37.9, 30}, {38.0, 42.9, 2}}},
      {{"Sa", "", "gr", ""}, {{33.1, 39.9, 30}, {40.0, 42.9, 2}}},
      {{"Sa", "Si", "gr", ""}, {{33.1, 36.9, 30}, {37.0, 41.0, 62}, {41.0, 42.8, 2}}},
      {{"Cl", "", "gr", "si"}, {{33.1, 38.9, 211}, {39.0, 41.0, 2}, {41.0, 42.8, 62}}},
      // combinations the fill has no widths for
      {{"Sa", "Gr", "gr", "si"}, {}},
      {{"Sa", "", "", "si"}, {}},
      {{"Sa", "Gr", "", "si"}, {}},
      {{"", "Sa", "gr", ""}, {}},
      {{" ", "", "", ""}, {}},
      // a component of no colour group ends the strips
      {{"Ko", "", "", ""}, {}},
      {{"Ko", "Sa", "", ""}, {}},
      {{"Sa", "Xy", "", ""}, {{33.1, 37.9, 30}}},
      {{"Sa", "Gr", "ko", ""}, {{33.1, 36.9, 30}, {37.0, 41.0, 2}}},
  };
  const GroupColours colours = defaultColours();
  for (const StripCase& c : cases) {
    const auto strips = colourStripsOf(c.components, colours, kBoxLeft);
    const std::string name = c.components.ha1 + "," + c.components.ha2 + "," + c.components.na1 +
                             "," + c.components.na2;
    ASSERT_EQ(strips.size(), c.strips.size()) << name;
    for (std::size_t i = 0; i < strips.size(); ++i) {
      EXPECT_NEAR(strips[i].x1, c.strips[i].x1, 1e-9) << name << " strip " << i;
      EXPECT_NEAR(strips[i].x2, c.strips[i].x2, 1e-9) << name << " strip " << i;
      EXPECT_EQ(strips[i].colour, c.strips[i].colour) << name << " strip " << i;
    }
  }
}

TEST(LayerFillStrips, StripsTakeTheCurrentGroupColoursEvenWhenZero) {
  // Without useDefaultsWhenUnset, unset groups keep 0. "A" takes group 1's 5 and silt gets 0.
  GroupColours colours;  // a scheme loaded before the first drawing set only group 1
  colours.setColour(1, 5);
  const auto strips = colourStripsOf({"A", "", "si", ""}, colours, kBoxLeft);
  ASSERT_EQ(strips.size(), 2u);
  EXPECT_EQ(strips[0].colour, 5);
  EXPECT_EQ(strips[1].colour, 0);
}

TEST(LayerFillStrips, BrownCoalGetsABlackStripAtTheLeftEdge) {
  // The strip is 1 mm wide at the left edge, in colour 7. It appears only when "Bw" is the first
  // main component, spelled in that case exactly.
  const auto strip = blackEdgeStripOf({"Bw", "", "", ""}, kBoxLeft);
  ASSERT_TRUE(strip.has_value());
  EXPECT_NEAR(strip->x1, 33.1, 1e-9);
  EXPECT_NEAR(strip->x2, 34.1, 1e-9);
  EXPECT_EQ(strip->colour, 7);
  EXPECT_FALSE(blackEdgeStripOf({"Sa", "Bw", "", ""}, kBoxLeft).has_value());
  EXPECT_FALSE(blackEdgeStripOf({"bw", "", "", ""}, kBoxLeft).has_value());
}

}  // namespace
}  // namespace velda
