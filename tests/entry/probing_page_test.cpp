// The page "Rammsondierung": shown only for a dynamic probing, built from
// the end depth, read from the probing file and written back unchanged, the
// header from the exposure type when there is no file, and changes written
// when the page is left.
#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "entry/probing_keys.h"
#include "entry/probing_page.h"
#include "probing_fixture.h"
#include "store/single_record_io.h"

namespace velda {
namespace {

using testing::ProbingFixture;
namespace ex = row::exposure;

// Each block has its own fixture. The probing DPH_3 shows the probing tab and hides the layer tab,
// and the core boring KB_3 does the reverse.
TEST(ProbingPageTest, TheTabIsShownForTheProbingAndNotForTheCoreBoring) {
  {
    ProbingFixture f;
    f.openExample("DPH_3");
    EXPECT_TRUE(f.session().window.tabVisible[Page::Probing]);
    EXPECT_FALSE(f.session().window.tabVisible[Page::Layer]);
  }
  ProbingFixture f;
  f.openExample("KB_3");
  EXPECT_FALSE(f.session().window.tabVisible[Page::Probing]);
  EXPECT_TRUE(f.session().window.tabVisible[Page::Layer]);
}

TEST(ProbingPageTest, TheExampleIsReadIntoOneRowPerStepAndWrittenBackByteForByte) {
  ProbingFixture f;
  f.showProbing();
  // Row 0 plus one row per 0.10 m step down to 8.00 m.
  ASSERT_EQ(f.sheet().rows.size(), 81u);  // 8.00 m end depth
  EXPECT_EQ(f.sheet().rows[1].depth, "0.10");
  EXPECT_EQ(f.blows(1), "6");
  EXPECT_EQ(f.sheet().rows[80].depth, "8.00");
  EXPECT_EQ(f.sheet().tipArea, "15");
  // Header values keep their padding to the field's positions: drop height takes three, so "50" is
  // stored with a trailing blank.
  EXPECT_EQ(f.sheet().dropHeight, "50 ");
  EXPECT_EQ(f.sheet().freeText, "DPH 3, Gestänge trocken, ab 7,30 m Mantelreibung");
  EXPECT_EQ(f.probingPage().currentRow, 1u);
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::None);

  // Writing an unchanged sheet must give back the example file byte for byte, with no message.
  ASSERT_TRUE(writeProbingPage(f.session()));
  EXPECT_EQ(readFileBytes(f.probingFile()).value_or(""), f.exampleBytes());
  EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(ProbingPageTest, AChangedCountIsWrittenWhenThePageIsLeftAndNothingElseChanges) {
  ProbingFixture f;
  f.showProbing();
  // The row is set directly, without selectProbingRow, before the two digits are typed.
  f.probingPage().currentRow = 3;
  typeProbingKeys(f.session(), "12");
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::Probing);
  // "RS" is the save indicator's code while the probing sheet is pending.
  EXPECT_EQ(f.session().saveIndicatorCode, "RS");
  // Unchanged on disk until the page is left.
  EXPECT_EQ(readFileBytes(f.probingFile()).value_or(""), f.exampleBytes());

  // Leaving the page is what writes the pending sheet.
  f.engine().changePage(Page::Site);

  EXPECT_EQ(f.session().state.pendingSave, PendingSave::None);
  // fileLines gives the file's lines decoded to UTF-8. The raw example bytes are Windows-1252, so
  // the original lines are converted before they are compared.
  auto expected = testing::EntryFixture::fileLines(f.probingFile());
  auto original = splitLines(f.exampleBytes());
  ASSERT_EQ(expected.size(), original.size());
  for (std::size_t k = 0; k < original.size(); ++k) {
    if (k == 3)
      EXPECT_EQ(expected[k], "0.30\xC2\xA7" "12");
    else
      EXPECT_EQ(expected[k], cp1252ToUtf8(original[k])) << "line " << k + 1;
  }
}

TEST(ProbingPageTest, CountsThatCouldNotBeWrittenStayOnThePageUntilTheyAre) {
  ProbingFixture f;
  f.showProbing();
  selectProbingRow(f.session(), 2);
  typeProbingKeys(f.session(), "33");
  // A folder where the probing file belongs: the file cannot be written.
  std::filesystem::remove(f.probingFile());
  std::filesystem::create_directory(f.probingFile());

  // The failed write shows one message and keeps the save pending, so coming back to the page
  // still shows the typed count.
  f.engine().changePage(Page::Site);
  EXPECT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::Probing);
  f.engine().changePage(Page::Probing);
  EXPECT_EQ(f.blows(2), "33");
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::Probing);

  // With the directory gone, the next change of page writes the counts and clears the mark.
  std::filesystem::remove(f.probingFile());
  f.engine().changePage(Page::Site);
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::None);
  EXPECT_EQ(testing::EntryFixture::fileLines(f.probingFile()).at(2), "0.20\xC2\xA7" "33");
}

struct DefaultCase {
  const char* type;
  const char* tipArea;
  const char* dropHeight;
  const char* hammerMass;
};

// With no file, each exposure type code from 51 to 57 gives its own tip area and hammer mass,
// while the drop height is "50 " in every case. The type is set through prepare, before the page
// is shown, because the header is filled when the page is shown.
TEST(ProbingPageTest, WithoutAFileTheHeaderComesFromTheExposureType) {
  const DefaultCase cases[] = {
      {"51", "5 ", "50 ", "10 "},  {"52", "10", "50 ", "10 "}, {"53", "10", "50 ", "20 "},
      {"54", "10", "50 ", "50 "},  {"55", "15", "50 ", "50 "}, {"56", "15", "50 ", "200"},
      {"57", "20", "50 ", "200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ProbingFixture f;
    f.showProbing(false, [&](PageGrid& exposure, PageGrid&) {
      exposure.setCode(ex::inSection(1, ex::Kind), c.type);
    });
    EXPECT_EQ(probingHeader(f.session(), ProbingHeaderField::TipArea), c.tipArea);
    EXPECT_EQ(probingHeader(f.session(), ProbingHeaderField::DropHeight), c.dropHeight);
    EXPECT_EQ(probingHeader(f.session(), ProbingHeaderField::HammerMass), c.hammerMass);
    EXPECT_EQ(f.sheet().freeText, "");
    ASSERT_EQ(f.sheet().rows.size(), 81u);
    EXPECT_EQ(f.sheet().rows[80].depth, "8.00");
    // Without a file the rows are still built from the end depth, but every count, the free text
    // and the carry start empty.
    EXPECT_EQ(f.blows(1), "");
    EXPECT_EQ(f.probingPage().carry, "");
  }
}

// Section 2 starts at 2.00 m, so the steps above it (rows 1 to 20) cannot be entered. Up, PageUp
// and selecting row 5 all leave the cursor on row 21.
TEST(ProbingPageTest, StepsOfADrilledSectionAboveAreNotEntered) {
  ProbingFixture f;
  f.showProbing(false, [](PageGrid& exposure, PageGrid&) {
    exposure.setCode(ex::inSection(1, ex::Kind), "1");
    exposure.setCode(ex::inSection(2, ex::DepthFrom), "2.00");
  });
  EXPECT_EQ(f.probingPage().firstRow, 21u);
  EXPECT_EQ(f.probingPage().currentRow, 21u);
  pressProbingKey(f.session(), ProbingKey::Up);
  pressProbingKey(f.session(), ProbingKey::PageUp);
  selectProbingRow(f.session(), 5);
  EXPECT_EQ(f.probingPage().currentRow, 21u);
}

// With section 2 starting at the end depth, no step can be entered. The cursor sits on row 0,
// typing changes nothing and a paste is refused.
TEST(ProbingPageTest, ADrilledSectionDownToTheEndDepthLeavesNoStepToEnter) {
  ProbingFixture f;
  f.showProbing(false, [](PageGrid& exposure, PageGrid&) {
    exposure.setCode(ex::inSection(1, ex::Kind), "1");
    exposure.setCode(ex::inSection(2, ex::DepthFrom), "8.00");
  });
  EXPECT_EQ(f.probingPage().currentRow, 0u);
  typeProbingKeys(f.session(), "5\r");
  EXPECT_FALSE(pasteProbingCounts(f.session(), "5\n"));
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::None);
}

// An end depth of 60.00 m would need 601 rows, but the grid is cut at kProbingGridRows. Its last
// row is 49.90 m, the rows being 0 to 499.
TEST(ProbingPageTest, TheGridStopsAtFiveHundredRows) {
  ProbingFixture f;
  f.showProbing(false, [](PageGrid&, PageGrid& site) {
    site.setText(row::site::ExposureEndDepth, "60.00");
  });
  ASSERT_EQ(f.sheet().rows.size(), kProbingGridRows);
  EXPECT_EQ(f.sheet().rows.back().depth, "49.90");
  pressProbingKey(f.session(), ProbingKey::End);
  EXPECT_EQ(f.probingPage().currentRow, kProbingGridRows - 1);
  // On the last grid row End and PageDown stay put. A paste of two counts would run past the grid,
  // so it is refused.
  pressProbingKey(f.session(), ProbingKey::PageDown);
  EXPECT_EQ(f.probingPage().currentRow, kProbingGridRows - 1);
  EXPECT_FALSE(pasteProbingCounts(f.session(), "4\n5\n"));
  EXPECT_EQ(f.blows(kProbingGridRows - 1), "");
  ASSERT_TRUE(writeProbingPage(f.session()));
  // The file has the header line plus one line for each of the 499 steps, kProbingGridRows lines
  // in all.
  EXPECT_EQ(testing::EntryFixture::fileLines(f.probingFile()).size(), kProbingGridRows);
}

// A header value is written to the file at once, so no save is left pending. "20" is padded to the
// three positions of the hammer mass.
TEST(ProbingPageTest, HeaderFieldsTakeDigitsUpToTheirPositionsAndAreWritten) {
  ProbingFixture f;
  f.showProbing();
  EXPECT_TRUE(setProbingHeader(f.session(), ProbingHeaderField::HammerMass, "20"));
  EXPECT_EQ(f.sheet().hammerMass, "20 ");
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::None);
  EXPECT_EQ(testing::EntryFixture::fileLines(f.probingFile()).front(),
            "15\xC2\xA7" "50 \xC2\xA7" "20 \xC2\xA7" "DPH 3, Gestänge trocken, ab 7,30 m Mantelreibung");

  const std::string before = readFileBytes(f.probingFile()).value_or("");
  // "123" has too many digits for the two positions of the tip area, and "1a" is not all digits.
  // Both get the same message, and the stored value and the file stay as they were.
  for (const char* refused : {"123", "1a"}) {
    SCOPED_TRACE(refused);
    f.dialogs.messages.clear();
    EXPECT_FALSE(setProbingHeader(f.session(), ProbingHeaderField::TipArea, refused));
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].text,
              std::string("Spitze [cm2] nimmt nur bis zu 2 Ziffern auf: \"") + refused +
                  "\". Der bisherige Wert bleibt erhalten.");
    EXPECT_EQ(f.sheet().tipArea, "15");
  }
  EXPECT_EQ(readFileBytes(f.probingFile()).value_or(""), before);
}

// The free text is written at once. "§" separates the fields of the header line, so a text
// containing it is refused with a message and the old text kept.
TEST(ProbingPageTest, TheFreeTextIsWrittenAndASectionSignRefused) {
  ProbingFixture f;
  f.showProbing();
  EXPECT_TRUE(setProbingFreeText(f.session(), "DPH 3, nass"));
  EXPECT_EQ(testing::EntryFixture::fileLines(f.probingFile()).front(),
            "15\xC2\xA7" "50 \xC2\xA7" "50 \xC2\xA7" "DPH 3, nass");
  EXPECT_FALSE(setProbingFreeText(f.session(), "a\xC2\xA7" "b"));
  EXPECT_EQ(f.sheet().freeText, "DPH 3, nass");
  EXPECT_EQ(f.dialogs.messages.size(), 1u);
}

// settings is a reference, so it shows each later change. The default scale is 1:100, 25 is
// offered and taken, and 200 is not offered, so 25 stays.
TEST(ProbingPageTest, DrawingSettingsTakeOnlyTheOfferedScales) {
  ProbingFixture f;
  f.showProbing();
  const ProbingDrawingSettings& settings = f.probingPage().settings;
  EXPECT_EQ(settings.scaleDenominator, 100);
  setProbingScale(f.session(), 25);
  EXPECT_EQ(settings.scaleDenominator, 25);
  setProbingScale(f.session(), 200);
  EXPECT_EQ(settings.scaleDenominator, 25);
  setProbingAdriatic(f.session(), true);
  setProbingPdf(f.session(), true);
  EXPECT_TRUE(settings.adriatic);
  EXPECT_TRUE(settings.pdf);
}

}  // namespace
}  // namespace velda
