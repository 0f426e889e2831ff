// The exposure page: sections follow each other, dynamic probing types fix
// their probe, diameters shrink from section to section.
#include "dictionary/field_rows.h"
#include "entry/commit_effects_fixture.h"
#include "store/probing_file.h"

namespace velda::testing {
namespace {

// Expected effects of one dynamic probing type: the borehole diameter it fixes, and the probe's
// point area, drop height and hammer mass.
struct ProbeCase {
  std::string type;
  std::string diameter;
  double pointArea, dropHeight, hammerMass;
};

class ProbeTypes : public CommitEffectsTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeTypes, TypeSetsDiameterAndProbe) {
  openFixtureExposure();
  const auto& c = GetParam();
  const int section = 2;
  // Sections take 6 rows each, so section 2 starts at row 7. Its type is row 9, its core diameter
  // row 10 and its borehole diameter row 11.
  const int typeRow = 6 * (section - 1) + 3;
  // A core diameter is preset so the test can see the type clear it.
  page(Page::Exposure).setCode(typeRow + 1, "101");
  // Committing a probing type sets the borehole diameter as code and text and fills the probe
  // values in memory.
  commit(Page::Exposure, typeRow, c.type, "Rammsondierung");
  EXPECT_EQ(page(Page::Exposure).code(typeRow + 1), "");
  EXPECT_EQ(page(Page::Exposure).code(typeRow + 2), c.diameter);
  EXPECT_EQ(page(Page::Exposure).text(typeRow + 2), c.diameter);
  EXPECT_TRUE(session->memory.dynamicProbing);
  EXPECT_EQ(session->memory.probePointArea, c.pointArea);
  EXPECT_EQ(session->memory.probeDropHeight, c.dropHeight);
  EXPECT_EQ(session->memory.probeHammerMass, c.hammerMass);
  // The probing page's defaults agree with the probe the type stands for.
  const auto defaults = probingDefaultsFor(c.type);
  ASSERT_TRUE(defaults);
  // The defaults hold their numbers as strings, parsed here for comparison.
  EXPECT_EQ(std::stod(defaults->tipArea), c.pointArea);
  EXPECT_EQ(std::stod(defaults->hammerMass), c.hammerMass);
}

// The drop height is 50 for every type. Point area and hammer mass never shrink as the code rises,
// and the diameter is 25, 36 or 44.
INSTANTIATE_TEST_SUITE_P(DynamicProbing, ProbeTypes,
                         ::testing::Values(ProbeCase{"51", "25", 5, 50, 10},
                                           ProbeCase{"52", "36", 10, 50, 10},
                                           ProbeCase{"53", "36", 10, 50, 20},
                                           ProbeCase{"54", "36", 10, 50, 50},
                                           ProbeCase{"55", "44", 15, 50, 50},
                                           ProbeCase{"56", "44", 15, 50, 200},
                                           ProbeCase{"57", "44", 20, 50, 200}));

TEST_F(CommitEffectsTest, DrillingTypeClearsBothDiametersAndIsNoProbing) {
  openFixtureExposure();
  page(Page::Exposure).setCode(row::exposure::CoreDiameter, "101");
  page(Page::Exposure).setCode(row::exposure::BoreholeDiameter, "146");
  // Kind "3" clears both diameters and turns dynamic probing off.
  commit(Page::Exposure, row::exposure::Kind, "3", "Kernbohrung");
  EXPECT_EQ(page(Page::Exposure).code(row::exposure::CoreDiameter), "");
  EXPECT_EQ(page(Page::Exposure).code(row::exposure::BoreholeDiameter), "");
  EXPECT_FALSE(session->memory.dynamicProbing);
}

TEST_F(CommitEffectsTest, LowerDepthOpensTheNextSectionAtTheSameDepth) {
  openFixtureExposure();
  // The next section's DepthFrom gets the committed depth as both code and text.
  commit(Page::Exposure, row::exposure::inSection(2, row::exposure::DepthTo), "7.50");
  EXPECT_EQ(page(Page::Exposure).code(row::exposure::inSection(3, row::exposure::DepthFrom)),
            "7.50");
  EXPECT_EQ(page(Page::Exposure).text(row::exposure::inSection(3, row::exposure::DepthFrom)),
            "7.50");
  // The last section has no next one: nothing beyond row 120 is touched.
  commit(Page::Exposure, row::exposure::inSection(20, row::exposure::DepthTo), "30.00");
  EXPECT_EQ(page(Page::Exposure).code(121), "");
}

// One diameter commit with its section set-up; name also names the test instance through the
// lambda at the end of the instantiation.
struct DiameterCase {
  const char* name;
  int row;                 // the row committed
  std::string value;
  std::string typeAbove;   // exposure type of the section of the row
  std::string aboveBore;   // borehole diameter of the section above
  std::string core;        // core diameter of the section (row - 1 for borehole rows)
  std::string message;     // empty: accepted
  std::string boreAfter;   // borehole diameter row of the section afterwards
};

class DiameterRules : public CommitEffectsTest,
                      public ::testing::WithParamInterface<DiameterCase> {};

TEST_P(DiameterRules, RefusedDiametersAreCleared) {
  openFixtureExposure();
  const auto& c = GetParam();
  // For row 11: (11 - 1) / 6 * 6 + 1 = 7. The type is then row 9, the section above's borehole
  // diameter row 5, and this section's borehole diameter row 11.
  const int first = (c.row - 1) / 6 * 6 + 1;  // the section's "Tiefe von"
  page(Page::Exposure).setCode(first + 2, c.typeAbove);
  page(Page::Exposure).setCode(first - 2, c.aboveBore);  // borehole diameter of the section above
  // The borehole row is emptied, so boreAfter shows only what the commit put there.
  page(Page::Exposure).setCode(first + 4, "");
  // A core value is preset only when the borehole row itself is committed; when row 10 is
  // committed, the committed value is the core.
  if (c.row == first + 4) page(Page::Exposure).setCode(first + 3, c.core);
  commit(Page::Exposure, c.row, c.value);
  if (c.message.empty()) {
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(page(Page::Exposure).code(c.row), c.value);
  } else {
    ASSERT_EQ(dialogs.messageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(page(Page::Exposure).code(c.row), "");
    EXPECT_EQ(page(Page::Exposure).text(c.row), "");
  }
  // A shaft type "1" copies an accepted core value into the borehole row; a drilling type "3" does
  // not.
  EXPECT_EQ(page(Page::Exposure).code(first + 4), c.boreAfter);
}

const std::string kShrink = "Durchmesser muss kleiner werden!";
const std::string kBoreCore =
    "Bohrlochdurchm. (Schacht-Schlitzlänge) muss größer als Kerndurchm. (Schacht-Schlitzbreite) "
    "sein!";

// A diameter must not exceed the borehole diameter of the section above, though an equal one is
// accepted. A borehole diameter must not fall below the section's core diameter, equal again
// accepted. An empty diameter above sets no limit.
INSTANTIATE_TEST_SUITE_P(
    Sections, DiameterRules,
    ::testing::Values(
        DiameterCase{"SecondBoreLarger", 11, "200", "3", "146", "", kShrink, ""},
        DiameterCase{"SecondBoreEqual", 11, "146", "3", "146", "", "", "146"},
        DiameterCase{"SecondBoreSmaller", 11, "101", "3", "146", "", "", "101"},
        DiameterCase{"BoreBelowCore", 11, "101", "3", "146", "120", kBoreCore, ""},
        DiameterCase{"BoreEqualsCore", 11, "120", "3", "146", "120", "", "120"},
        DiameterCase{"FirstSectionHasNoLimit", 5, "900", "3", "", "", "", "900"},
        DiameterCase{"CoreLargerThanBoreAbove", 10, "180", "3", "146", "", kShrink, ""},
        DiameterCase{"ShaftWidthCopiedToLength", 10, "120", "1", "146", "", "", "120"},
        DiameterCase{"RefusedShaftWidthNotCopied", 10, "180", "1", "146", "", kShrink, ""},
        DiameterCase{"CoreOfDrillingNotCopied", 10, "120", "3", "146", "", "", ""},
        DiameterCase{"EmptyBoreAboveSetsNoLimit", 11, "300", "3", "", "", "", "300"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommitEffectsTest, FirstBoreholeDiameterOpensOrClosesTheLayers) {
  openFixtureExposure();
  // All tabs from the layer page to ExternalBackup are shown first, so that their closing can be
  // seen.
  for (Page tab : pagesFromTo(Page::Layer, Page::ExternalBackup))
    session->window.tabVisible[tab] = true;
  page(Page::Exposure).setCode(row::exposure::CoreDiameter, "");
  // An empty first borehole diameter with no core diameter closes every one of these tabs.
  commit(Page::Exposure, row::exposure::BoreholeDiameter, "");
  for (Page tab : pagesFromTo(Page::Layer, Page::ExternalBackup))
    EXPECT_FALSE(session->window.tabVisible[tab]) << pageIndex(tab);
  // A valid value opens the layer tab again.
  commit(Page::Exposure, row::exposure::BoreholeDiameter, "146");
  EXPECT_TRUE(session->window.tabVisible[Page::Layer]);
  // A refused first borehole diameter leaves the layers closed.
  session->window.tabVisible[Page::Layer] = false;
  // A core of 200 makes 146 too small, so the value is refused and cleared.
  page(Page::Exposure).setCode(row::exposure::CoreDiameter, "200");
  commit(Page::Exposure, row::exposure::BoreholeDiameter, "146");
  EXPECT_EQ(page(Page::Exposure).code(row::exposure::BoreholeDiameter), "");
  EXPECT_FALSE(session->window.tabVisible[Page::Layer]);
}

TEST_F(CommitEffectsTest, ExposureFileIsWrittenAndTheSiteStaysPending) {
  openFixtureExposure();
  commit(Page::Exposure, 30, "Rammsondierung bis Endtiefe", "Rammsondierung bis Endtiefe");
  const auto lines = linesOf(exposureFile(".auf"));
  // The exposure file holds one line per row, 120 in all. Row 30 is line index 29, its code and
  // text joined by the two separator bytes.
  ASSERT_EQ(lines.size(), 120u);
  EXPECT_EQ(lines[29], "Rammsondierung bis Endtiefe\xC2\xA7Rammsondierung bis Endtiefe");
  // The commit leaves the exposure marked as pending save.
  EXPECT_EQ(session->state.pendingSave, PendingSave::Exposure);
}

}  // namespace
}  // namespace velda::testing
