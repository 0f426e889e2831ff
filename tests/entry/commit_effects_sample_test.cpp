// The sample page: a new sample starts from an empty page, the results row
// collects results, and the sample and site files are written.
#include "dictionary/field_rows.h"
#include "entry/commit_effects_fixture.h"
#include "store/store_cell.h"

namespace velda::testing {
namespace {

// Sample-page tests start from the opened fixture exposure with "KB 3" chosen on the project page,
// the exposure that the window caption is later expected to name.
class SampleEffects : public CommitEffectsTest {
 protected:
  void SetUp() override {
    CommitEffectsTest::SetUp();
    openFixtureExposure();
    page(Page::Project).setCode(row::project::SelectExposure, "KB 3");
  }
};

TEST_F(SampleEffects, NewSampleClearsEveryRowAndMakesTheDepthANumber) {
  // Showing the record one past the last stored sample puts the page on a new sample that is not
  // yet in the store.
  showRecord(StoreKind::Sample, session->stores.samples.recordCount() + 1,
             session->stores, session->pages);
  // Old content on rows 2 to 13 and an empty Kind make up the state of a new sample whose rows
  // must be wiped by the depth commit.
  for (int row = 2; row <= 13; ++row) {
    page(Page::Sample).setType(row, "L");
    page(Page::Sample).setText(row, "alt");
  }
  page(Page::Sample).setCode(row::sample::Kind, "");
  // Committing DepthFrom on this new sample empties the type and text of rows 2 to 13. The depth
  // row gets type N and the committed value.
  commit(Page::Sample, row::sample::DepthFrom, "2.00");
  EXPECT_EQ(page(Page::Sample).type(row::sample::DepthFrom), "N");
  EXPECT_EQ(page(Page::Sample).code(row::sample::DepthFrom), "2.00");
  for (int row = 2; row <= 13; ++row) {
    EXPECT_EQ(page(Page::Sample).type(row), "") << row;
    EXPECT_EQ(page(Page::Sample).text(row), "") << row;
  }
}

// A non-empty Kind marks a stored sample. Committing that sample's own depth again leaves its
// other rows, here Kind, as they were.
TEST_F(SampleEffects, DepthOfAnExistingSampleKeepsItsRows) {
  const std::string kind = page(Page::Sample).code(row::sample::Kind);
  ASSERT_FALSE(kind.empty());
  commit(Page::Sample, row::sample::DepthFrom, page(Page::Sample).code(row::sample::DepthFrom));
  EXPECT_EQ(page(Page::Sample).code(row::sample::Kind), kind);
}

// One commit to the results row: the code and the text sent together.
struct ResultStep {
  std::string code;
  std::string text;
};
// A results-row scenario: the starting type and content, the commits made, and the code, text,
// type and width expected afterwards.
struct ResultCase {
  const char* name;
  std::string type;  // type of row 9 before the steps
  std::string previousCode;
  std::string previousText;
  std::vector<ResultStep> steps;
  std::string code, text, typeAfter, widthAfter;
};

class ResultList : public SampleEffects, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultList, RowNineCollectsResults) {
  const auto& c = GetParam();
  page(Page::Sample).setType(row::sample::Result, c.type);
  // The width follows the starting type: 13 for a list row and 100 otherwise. These match the
  // widths the cases expect after each switch.
  page(Page::Sample).setCell(row::sample::Result, Col::Width, c.type == "L" ? "13" : "100");
  page(Page::Sample).setCode(row::sample::Result, c.previousCode);
  page(Page::Sample).setText(row::sample::Result, c.previousText);
  // Each step is committed as its own code and text pair, so both lists grow together. For
  // example, "KV" then "WG" gives "KV, WG" and "Kornverteilung, Wassergehalt".
  for (const auto& step : c.steps) commit(Page::Sample, row::sample::Result, step.code, step.text);
  EXPECT_EQ(page(Page::Sample).code(row::sample::Result), c.code);
  EXPECT_EQ(page(Page::Sample).text(row::sample::Result), c.text);
  EXPECT_EQ(page(Page::Sample).type(row::sample::Result), c.typeAfter);
  EXPECT_EQ(page(Page::Sample).width(row::sample::Result), c.widthAfter);
  // The sample store and file hold what the page shows.
  const int column = session->stores.current.sample - 1;
  // current.sample counts from 1 while store columns start at 0, so sample 3 is column 2. Cell 9
  // of that column must equal the cell built from the page's final code and text.
  EXPECT_EQ(session->stores.samples.cell(column, 9),
            makeStoreCell(c.code, c.text));
}

// List picks append with ", ". The remove-last entry drops the final item and empties the row when
// only one is left, and the clear-all entry empties it. The text-line entry empties the row and
// turns it into a C row of width 100. Text typed into a C row replaces its content. "Liste" turns
// a C row back into an empty L row of width 13.
INSTANTIATE_TEST_SUITE_P(
    Results, ResultList,
    ::testing::Values(
        ResultCase{"TwoFromTheList", "L", "", "",
                   {{"KV", "Kornverteilung"}, {"WG", "Wassergehalt"}},
                   "KV, WG", "Kornverteilung, Wassergehalt", "L", "13"},
        ResultCase{"AppendsToEarlierResults", "L", "KV", "Kornverteilung",
                   {{"WG", "Wassergehalt"}}, "KV, WG", "Kornverteilung, Wassergehalt", "L", "13"},
        ResultCase{"RemoveLast", "L", "KV, WG, AT", "Kornverteilung, Wassergehalt, Atterberg",
                   {{"(letzten Versuch löschen)", "(letzten Versuch löschen)"}}, "KV, WG",
                   "Kornverteilung, Wassergehalt", "L", "13"},
        ResultCase{"RemoveLastOfOne", "L", "KV", "Kornverteilung",
                   {{"(letzten Versuch löschen)", "(letzten Versuch löschen)"}}, "", "", "L",
                   "13"},
        ResultCase{"ClearAll", "L", "KV, WG", "Kornverteilung, Wassergehalt",
                   {{"(ganze Zeile löschen)", "(ganze Zeile löschen)"}}, "", "", "L", "13"},
        ResultCase{"TextLine", "L", "KV", "Kornverteilung",
                   {{"(Textzeile)", "(Textzeile)"}}, "", "", "C", "100"},
        ResultCase{"TypedTextIsNotAppended", "C", "KV", "Kornverteilung",
                   {{"Sieblinie", "Sieblinie"}}, "Sieblinie", "Sieblinie", "C", "100"},
        ResultCase{"BackToTheList", "C", "frei", "frei", {{"Liste", "Liste"}}, "", "", "L",
                   "13"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SampleEffects, SampleAndSiteFilesAreWritten) {
  commit(Page::Sample, row::sample::Designation, "BP 1", "BP 1");
  const auto lines = linesOf(exposureFile(".paf"));
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], "PROBE_AUF0");
  EXPECT_EQ(lines[8], "BP 1\xC2\xA7");
  EXPECT_EQ(linesOf(exposureFile(".bst")).at(26),
            page(Page::Site).code(row::site::SampleCount) + "\xC2\xA7" +
                page(Page::Site).text(row::site::SampleCount));
  // rfind from position 0 matches only at the start, so this checks that the caption begins with
  // the text before the sample count.
  EXPECT_EQ(session->window.caption.rfind(
                "Geologisch/geotechnische Datenerfassung  \"V E L D A\"    Aufschluss: KB 3  "
                "Proben:",
                0),
            0u);
}

}  // namespace
}  // namespace velda::testing
