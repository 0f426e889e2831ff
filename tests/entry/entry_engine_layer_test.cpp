// The layer page: depths, components and the deletions that take the rows
// below along, with the layer file written after every commit.
#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "support/entry_fixture.h"

namespace velda {
namespace {

using testing::EntryFixture;

// A new exposure "B 1" of the example project, 10 m deep, on the layer page.
void openLayerPage(EntryFixture& f) {
  // Each step is asserted because a later step on a page that did not open would only give
  // misleading failures. An ASSERT inside this void helper returns only from the helper, so each
  // caller continues after a failure here.
  f.copyIntoDataFolder(std::filesystem::path(VELDA_SOURCE_DIR) / "examples" / "daten");
  ASSERT_TRUE(f.engine().takeDataFolder(f.dataFolder()).accepted);
  ASSERT_TRUE(f.chooseCode(row::project::SelectProject, "OU_Wendlach"));
  ASSERT_TRUE(f.chooseCode(row::project::SelectExposure, "neuer Aufschluss"));
  ASSERT_TRUE(f.typeInto(row::site::ExposureName, "B 1"));
  f.engine().changePage(Page::Exposure);
  // This end depth of 10 is the limit that the layer depth rule checks against, which is why
  // typing 12 on the layer page is refused later.
  ASSERT_TRUE(f.typeInto(row::exposure::DepthTo, "10"));
  ASSERT_TRUE(f.chooseText(row::exposure::Kind, "Kernbohrung"));
  ASSERT_TRUE(f.typeInto(row::exposure::BoreholeDiameter, "146"));
  // The layer tab is expected to be visible once the depth, kind and diameter of the exposure are
  // set.
  EXPECT_TRUE(f.session().window.tabVisible[Page::Layer]);
  f.engine().changePage(Page::Layer);
  ASSERT_EQ(f.session().state.activePage, Page::Layer);
}

const std::filesystem::path layerFile(const EntryFixture& f) {
  // The exposure "B 1" is stored in a folder and file whose name has an underscore in place of the
  // space, so its layer file is B_1/B_1.sht.
  return f.dataFolder() / "OU_Wendlach" / "B_1" / "B_1.sht";
}

TEST(EntryLayerTest, NewLayerStartsAtZeroAndLocksItsDepths) {
  EntryFixture f;
  openLayerPage(f);
  auto& s = f.session();
  // A new layer gets 0.00 as its upper depth, already formatted with two decimals.
  EXPECT_EQ(f.page(Page::Layer).code(row::layer::DepthFrom), "0.00");
  // The selection starts on row 2, the lower depth, because the upper depth is already filled in.
  EXPECT_EQ(s.state.selectedRow[Page::Layer], 2);
  EXPECT_EQ(s.menu.deleteCaption, "akt. Schicht löschen");
  EXPECT_EQ(s.menu.deleteEntryCaption, "akt. Schicht wirklich löschen");
  EXPECT_TRUE(s.menu.deleteEnabled);
  EXPECT_TRUE(s.menu.layerBlocksEnabled);
  EXPECT_EQ(s.window.caption,
            "Geologisch/geotechnische Datenerfassung  \"V E L D A\"    Aufschluss: B 1 / ET:10.00m  [3]");
  // Deeper than the exposure: refused with the depth rule's message.
  EXPECT_FALSE(f.typeInto(row::layer::DepthTo, "12"));
  EXPECT_EQ(f.dialogs.messageTexts().back(), "\"Teufe bis\" größer als Endtiefe Aufschluss!");
  // "2.5" is accepted and stored as "2.50". Three fixed rows then lock the depth rows, as the test
  // name says.
  EXPECT_TRUE(f.typeInto(row::layer::DepthTo, "2.5"));
  EXPECT_EQ(f.page(Page::Layer).code(row::layer::DepthTo), "2.50");
  EXPECT_EQ(s.editor.fixedRows[Page::Layer], 3);
  const auto lines = EntryFixture::fileLines(layerFile(f));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "SCHICHT0");
  EXPECT_EQ(lines[1], "0.00\xC2\xA7");
  EXPECT_EQ(lines[2], "2.50\xC2\xA7");
}

TEST(EntryLayerTest, DeletingTheFirstSecondaryComponentClearsTheOthersAfterYes) {
  EntryFixture f;
  openLayerPage(f);
  ASSERT_TRUE(f.typeInto(row::layer::DepthTo, "2.5"));
  ASSERT_TRUE(f.chooseText(row::layer::MainComponent1, "Kies"));
  ASSERT_TRUE(f.chooseText(row::layer::SecondaryComponent1, "sandig"));
  ASSERT_TRUE(f.chooseText(row::layer::SecondaryComponent2, "schluffig"));
  ASSERT_FALSE(f.page(Page::Layer).code(row::layer::SecondaryComponent1).empty());
  ASSERT_FALSE(f.page(Page::Layer).code(row::layer::SecondaryComponent2).empty());

  f.dialogs.expectQuestion(Answer::No);
  // A single space chosen as the code empties the row. The answer No cancels this, so the choice
  // fails and both secondary components stay.
  EXPECT_FALSE(f.chooseCode(row::layer::SecondaryComponent1, " "));
  EXPECT_EQ(f.dialogs.questions.back().text,
            "Bei löschen von 1.NA werden eventuelle 2.+ 3.NA auch gelöscht! \"totzdem löschen?\"");
  EXPECT_FALSE(f.page(Page::Layer).code(row::layer::SecondaryComponent1).empty());
  EXPECT_FALSE(f.page(Page::Layer).code(row::layer::SecondaryComponent2).empty());

  f.dialogs.expectQuestion(Answer::Yes);
  f.engine().selectRow(row::layer::MainComponent1);
  EXPECT_TRUE(f.chooseCode(row::layer::SecondaryComponent1, " "));
  // With Yes, every row from 10 to 21 is emptied and the selection ends on row 21. The main
  // component above these rows is kept.
  for (int row = 10; row <= 21; ++row) EXPECT_EQ(f.page(Page::Layer).code(row), "") << row;
  EXPECT_EQ(f.session().state.selectedRow[Page::Layer], 21);
  EXPECT_FALSE(f.page(Page::Layer).code(row::layer::MainComponent1).empty());
  // The file follows: the secondary components are gone from it as well.
  const auto lines = EntryFixture::fileLines(layerFile(f));
  ASSERT_GE(lines.size(), 22u);
  EXPECT_NE(lines[4], "\xC2\xA7");
  EXPECT_EQ(lines[11], "\xC2\xA7");
  EXPECT_EQ(lines[15], "\xC2\xA7");
}

TEST(EntryLayerTest, FillChoiceAsksBeforeItDropsTheSoilDescription) {
  EntryFixture f;
  openLayerPage(f);
  ASSERT_TRUE(f.typeInto(row::layer::DepthTo, "2.5"));
  ASSERT_TRUE(f.chooseText(row::layer::MainComponent1, "Kies"));
  ASSERT_TRUE(f.chooseText(row::layer::SecondaryComponent1, "sandig"));
  const std::string mainComponent = f.page(Page::Layer).code(row::layer::MainComponent1);

  f.dialogs.expectQuestion(Answer::No);
  // Choosing "A" for the main component asks first. The answer No leaves the old code in place and
  // keeps the list editor open.
  EXPECT_FALSE(f.chooseCode(row::layer::MainComponent1, "A"));
  EXPECT_EQ(f.dialogs.questions.back().text,
            "Bei Ansch.,Hohlr.,Kernverl. werden alle Einträge der Schicht gelöscht! neu "
            "Auswahl\"totzdem\" übernehmen?");
  EXPECT_EQ(f.page(Page::Layer).code(row::layer::MainComponent1), mainComponent);
  EXPECT_EQ(f.session().editor.open, OpenEditor::List);

  f.dialogs.expectQuestion(Answer::Yes);
  // Leaving the list asks again, and this time Yes takes over "A". That empties the soil
  // description but not the depths.
  EXPECT_TRUE(f.engine().leaveList());
  EXPECT_EQ(f.page(Page::Layer).code(row::layer::MainComponent1), "A");
  EXPECT_EQ(f.page(Page::Layer).code(row::layer::SecondaryComponent1), "");
  EXPECT_EQ(f.page(Page::Layer).code(row::layer::DepthTo), "2.50");
}

TEST(EntryLayerTest, EmptyDepthIsProtected) {
  EntryFixture f;
  openLayerPage(f);
  // An empty lower depth is refused with a message, and the edit field stays open so that a value
  // must be entered.
  EXPECT_FALSE(f.typeInto(row::layer::DepthTo, ""));
  EXPECT_EQ(f.dialogs.messageTexts().back(), "\"Teufefelder\" dürfen nicht gelöscht werden!");
  EXPECT_EQ(f.session().editor.open, OpenEditor::EditField);
}

}  // namespace
}  // namespace velda
