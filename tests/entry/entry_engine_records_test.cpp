// The record pages after the layers: groundwater, installation, partial
// pipes and backfill, entered in one session that ends by the close button.
#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "store/pipe_store.h"
#include "store/store_cell.h"
#include "support/entry_fixture.h"

namespace velda {
namespace {

using testing::EntryFixture;

// A new exposure "B 1" of the example project, 10 m deep, with one layer.
void openExposureWithOneLayer(EntryFixture& f) {
  // The example folder is copied into the fixture's data folder, so every file this session writes
  // lands below that copy, where exposureFile looks for it.
  f.copyIntoDataFolder(std::filesystem::path(VELDA_SOURCE_DIR) / "examples" / "daten");
  ASSERT_TRUE(f.engine().takeDataFolder(f.dataFolder()).accepted);
  ASSERT_TRUE(f.chooseCode(row::project::SelectProject, "OU_Wendlach"));
  // Choosing the "neuer Aufschluss" entry starts a new exposure instead of loading an existing
  // one.
  ASSERT_TRUE(f.chooseCode(row::project::SelectExposure, "neuer Aufschluss"));
  // The name "B 1" becomes the folder and file stem "B_1", with the space turned into an
  // underscore, as exposureFile expects.
  ASSERT_TRUE(f.typeInto(row::site::ExposureName, "B 1"));
  ASSERT_TRUE(f.typeInto(row::site::GroundLevelAdriatic, "170"));
  f.engine().changePage(Page::Exposure);
  // A depth of 10 is the exposure's end depth; the groundwater and backfill checks later compare
  // against it as "10.00".
  ASSERT_TRUE(f.typeInto(row::exposure::DepthTo, "10"));
  ASSERT_TRUE(f.chooseText(row::exposure::Kind, "Kernbohrung"));
  // The diameter is entered because leaving the exposure page without it is refused, as the
  // session test shows.
  ASSERT_TRUE(f.typeInto(row::exposure::BoreholeDiameter, "146"));
  f.engine().changePage(Page::Layer);
  ASSERT_TRUE(f.typeInto(row::layer::DepthTo, "2.5"));
  ASSERT_TRUE(f.chooseText(row::layer::MainComponent1, "Kies"));
}

// Opens the row's list and takes its first entry that is a value.
void chooseFirstValue(EntryFixture& f, int row) {
  // Selecting the row and releasing the mouse opens its editor; for a list row this fills
  // session().lists with parallel codes and texts.
  f.engine().selectRow(row);
  f.engine().mouseReleaseOnGrid();
  const auto& codes = f.session().lists.codes;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // Entries with a blank code, or a text starting with "_" (rfind with position 0 is a prefix
    // test), are skipped as not being values.
    if (codes[i] == " " || f.session().lists.texts[i].rfind("_", 0) == 0) continue;
    // Only the first qualifying entry is clicked; the return stops the search there.
    EXPECT_TRUE(f.engine().clickListEntry(static_cast<int>(i)));
    return;
  }
  // This is reached only when no entry qualifies, including an empty list.
  ADD_FAILURE() << "the list of row " << row << " has no value";
}

std::filesystem::path exposureFile(const EntryFixture& f, const std::string& extension) {
  // With extension ".peg" this gives dataFolder/OU_Wendlach/B_1/B_1.peg.
  return f.dataFolder() / "OU_Wendlach" / "B_1" / ("B_1" + extension);
}

TEST(EntryRecordsTest, GroundwaterDepthsStayInsideTheExposure) {
  EntryFixture f;
  openExposureWithOneLayer(f);
  f.engine().changePage(Page::Groundwater);
  ASSERT_EQ(f.session().state.activePage, Page::Groundwater);
  // On the groundwater page the delete-entry menu caption switches to the groundwater wording.
  EXPECT_EQ(f.session().menu.deleteEntryCaption, "akt. GW wirklich löschen");
  // 12 lies below the end depth of 10, so the value is refused and the edit field stays open. This
  // is why replaceEditText and leaveEditField below work without reopening the row.
  EXPECT_FALSE(f.typeInto(row::groundwater::EncounteredDepth, "12"));
  EXPECT_EQ(f.dialogs.messageTexts().back(),
            "\"GW Werte\" müssen kleiner als Aufschluss-Endtiefe (10.00) sein!");
  f.engine().replaceEditText("3");
  ASSERT_TRUE(f.engine().leaveEditField());
  // The accepted value is stored with two decimals, so "3" becomes "3.00".
  EXPECT_EQ(f.page(Page::Groundwater).code(row::groundwater::EncounteredDepth), "3.00");
  // Surface water needs a negative depth: the field states refuse it.
  ASSERT_TRUE(f.chooseCode(row::groundwater::Kind, "10"));
  EXPECT_EQ(f.dialogs.messageTexts().back(),
            "Bei Oberflächengewässer muss \"GW angtroffen\" negativ sein!");
  EXPECT_EQ(f.page(Page::Groundwater).code(row::groundwater::Kind), "");
  // The groundwater edit leaves the save indicator code at "GW".
  EXPECT_EQ(f.session().saveIndicatorCode, "GW");
}

TEST(EntryRecordsTest, InstallationPipesAndBackfillEndingByTheCloseButton) {
  EntryFixture f;
  openExposureWithOneLayer(f);
  auto& s = f.session();
  auto& e = f.engine();

  e.changePage(Page::Installation);
  ASSERT_EQ(s.state.activePage, Page::Installation);
  // A new installation gets the number "1".
  EXPECT_EQ(f.page(Page::Installation).code(row::installation::Number), "1");
  e.selectRow(row::installation::Designation);
  e.mouseReleaseOnGrid();
  // The designation editor opens prefilled with the exposure name and " - ", so the typed keys
  // append to it: "B 1 - " plus "P1" gives "B 1 - P1".
  EXPECT_EQ(s.editor.editText, "B 1 - ");
  e.typeKeys("P1");
  ASSERT_TRUE(e.leaveEditField());
  EXPECT_EQ(f.page(Page::Installation).code(row::installation::Designation), "B 1 - P1");
  // The pipe top of -0.8 and bottom of 12.3 bound every partial pipe, as the refusal of 13 further
  // down shows.
  ASSERT_TRUE(f.typeInto(row::installation::PipeTop, "-0.8"));
  ASSERT_TRUE(f.typeInto(row::installation::PipeBottom, "12.3"));
  chooseFirstValue(f, row::installation::Use);
  // Once a Use value is chosen, the Pipe tab becomes visible.
  EXPECT_TRUE(s.window.tabVisible[Page::Pipe]);

  // The first pipe of a new installation: from the pipe top to 0.30 m.
  e.changePage(Page::Pipe);
  ASSERT_EQ(s.state.activePage, Page::Pipe);
  EXPECT_EQ(f.page(Page::Pipe).code(row::pipe::InstallationName), "B 1 - P1");
  EXPECT_EQ(f.page(Page::Pipe).code(row::pipe::DepthFrom), "-0.80");
  EXPECT_EQ(f.page(Page::Pipe).code(row::pipe::DepthTo), "0.30");
  EXPECT_EQ(f.page(Page::Site).code(row::site::InstallationCount), "1");
  EXPECT_EQ(s.menu.deleteCaption, "akt. Teilrohr löschen");
  // rfind with position 0 tests for a prefix. The caption carries the installation number, its
  // designation and the pipe bottom of 12.30; on failure the whole caption is printed.
  EXPECT_EQ(s.window.caption.rfind(
                "Geologisch/geotechnische Datenerfassung  \"V E L D A\"   Ausbau Nr.1 (B 1 - P1) --- RUK(12.30m)", 0),
            0u)
      << s.window.caption;
  // The length sets the pipe's bottom.
  ASSERT_TRUE(f.typeInto(row::pipe::Length, "2.5"));
  // The bottom is derived from the top plus the length: -0.80 + 2.5 = 1.70.
  EXPECT_EQ(f.page(Page::Pipe).code(row::pipe::DepthTo), "1.70");
  EXPECT_EQ(f.page(Page::Pipe).code(row::pipe::Length), "2.50");
  // A bottom outside the installation's pipe is refused.
  EXPECT_FALSE(f.typeInto(row::pipe::DepthTo, "13"));
  EXPECT_EQ(f.dialogs.messageTexts().back(), "\"Teufe von/bis\" nicht innerhalb von Rohr OK/UK!");
  // "1.7" restores the accepted bottom, so leaving the field succeeds.
  e.replaceEditText("1.7");
  ASSERT_TRUE(e.leaveEditField());

  // A new pipe top moves the first pipe after two questions.
  e.changePage(Page::Installation);
  // Two Yes answers are queued before the change, and the count check below proves that exactly
  // two questions were asked.
  f.dialogs.expectQuestion(Answer::Yes);
  f.dialogs.expectQuestion(Answer::Yes);
  EXPECT_TRUE(f.typeInto(row::installation::PipeTop, "-0.5"));
  EXPECT_EQ(f.page(Page::Installation).code(row::installation::PipeTop), "-0.50");
  EXPECT_EQ(f.dialogs.questions.size(), 2u);
  const auto pipeLines = EntryFixture::fileLines(exposureFile(f, ".peg"));
  ASSERT_GE(pipeLines.size(), 4u);
  EXPECT_EQ(pipeLines[0], "AUSBAU_1");
  EXPECT_EQ(pipeLines[2], "-0.50\xC2\xA7");

  // Backfill: down to the bottom of the exposure at most.
  e.changePage(Page::Backfill);
  ASSERT_EQ(s.state.activePage, Page::Backfill);
  EXPECT_EQ(f.page(Page::Backfill).code(row::backfill::DepthFrom), "0.00");
  // On the backfill page the caption shows the end depth of 10.00.
  EXPECT_EQ(s.window.caption.rfind(
                "Geologisch/geotechnische Datenerfassung  \"V E L D A\"   ET:10.00m", 0),
            0u);
  EXPECT_FALSE(f.typeInto(row::backfill::DepthTo, "11"));
  EXPECT_EQ(f.dialogs.messageTexts().back(),
            "\"Verfüllung Teufe bis\" muss kleiner als Aufschluss-Endtiefe (10.00) sein!");
  // A value of 10, equal to the end depth, is accepted, so this limit is inclusive despite the
  // message's wording.
  e.replaceEditText("10");
  ASSERT_TRUE(e.leaveEditField());

  // The close button writes what is still pending.
  std::filesystem::remove(exposureFile(f, ".vef"));
  // The file is removed and a pending backfill save is forced, so the file found afterwards can
  // only come from closeWindow; an empty returned string is what the test expects.
  s.state.pendingSave = PendingSave::Backfill;
  EXPECT_EQ(e.closeWindow(), "");
  const auto backfill = EntryFixture::fileLines(exposureFile(f, ".vef"));
  ASSERT_GE(backfill.size(), 3u);
  // The file holds a "VERFUELLUNG_0" header, then the depths from and to, each followed by the
  // separator bytes.
  EXPECT_EQ(backfill[0], "VERFUELLUNG_0");
  EXPECT_EQ(backfill[1], "0.00\xC2\xA7");
  EXPECT_EQ(backfill[2], "10.00\xC2\xA7");

  // The files of the session, byte for byte.
  const auto golden = std::filesystem::path(VELDA_FIXTURES_DIR) / "entry" / "installation_session";
  // Each of the three files must match its expected copy under VELDA_FIXTURES_DIR exactly, so any
  // change in how these records are written breaks this test.
  for (const char* extension : {".abd", ".peg", ".vef"}) {
    const auto written = readFileBytes(exposureFile(f, extension));
    // has_value is false when the file cannot be read.
    ASSERT_TRUE(written.has_value()) << extension;
    const auto expected = readFileBytes(golden / (std::string("B_1") + extension));
    ASSERT_TRUE(expected.has_value()) << "no reviewed file for " << extension;
    EXPECT_EQ(*written, *expected) << extension;
  }
}

}  // namespace
}  // namespace velda
