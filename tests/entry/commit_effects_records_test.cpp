// The record pages: groundwater, partial pipes, backfill, installation
// security and water samples store the record and write their file.
#include "dictionary/field_rows.h"
#include "entry/commit_effects_fixture.h"

namespace velda::testing {
namespace {

// Gives each record-page test an opened fixture exposure, so that commits have exposure files to
// write into.
class RecordEffects : public CommitEffectsTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first because opening the exposure works on the session it prepares.
    CommitEffectsTest::SetUp();
    openFixtureExposure();
  }
};

class GroundwaterKinds : public RecordEffects,
                         public ::testing::WithParamInterface<std::pair<std::string, bool>> {};

// Fills rows 3 to 9 with "x", commits a groundwater kind and checks which rows survive. Kinds 10,
// 11 and 15 empty rows 4 to 8, while the EncounteredAt row and row 9 keep their value. Kind 1 and
// an empty kind clear nothing.
TEST_P(GroundwaterKinds, KindsWithoutRiseClearTheRiseRows) {
  const auto& [kind, clears] = GetParam();
  for (int row = 3; row <= 9; ++row) {
    page(Page::Groundwater).setCode(row, "x");
    page(Page::Groundwater).setText(row, "x");
  }
  commit(Page::Groundwater, row::groundwater::Kind, kind);
  EXPECT_EQ(page(Page::Groundwater).code(row::groundwater::EncounteredAt), "x");
  for (int row = 4; row <= 8; ++row)
    EXPECT_EQ(page(Page::Groundwater).code(row), clears ? "" : "x") << row;
  EXPECT_EQ(page(Page::Groundwater).code(9), "x");
  EXPECT_EQ(linesOf(exposureFile(".gwf")).at(4), clears ? "\xC2\xA7" : "x\xC2\xA7");
}

INSTANTIATE_TEST_SUITE_P(Kinds, GroundwaterKinds,
                         ::testing::Values(std::pair<std::string, bool>{"10", true},
                                           std::pair<std::string, bool>{"11", true},
                                           std::pair<std::string, bool>{"15", true},
                                           std::pair<std::string, bool>{"1", false},
                                           std::pair<std::string, bool>{"", false}));

TEST_F(RecordEffects, GroundwaterWritesItsFileAndTheSiteFile) {
  commit(Page::Groundwater, row::groundwater::EncounteredDepth, "3.10");
  EXPECT_EQ(linesOf(exposureFile(".gwf")).at(1), "3.10\xC2\xA7");
  EXPECT_EQ(linesOf(exposureFile(".bst")).at(25),
            page(Page::Site).code(row::site::GroundwaterCount) + "\xC2\xA7" +
                page(Page::Site).text(row::site::GroundwaterCount));
  // A write that succeeds leaves no save pending.
  EXPECT_EQ(session->state.pendingSave, PendingSave::None);
}

TEST_F(RecordEffects, SecurityFileIsWrittenByteForByte) {
  commit(Page::Security, row::security::BarrierNote, "H");
  const auto expected = bytesOf(kEffectsFixtures / "expected" / "KB_3_hint.abs");
  // A missing expected fixture would read as empty, so this assertion keeps the comparison from
  // passing against nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(bytesOf(exposureFile(".abs")), expected);
}

// One record-page case: the row committed, its value, the extension of the file written and the
// zero-based line where the value and the byte pair must appear.
struct StoredRecordCase {
  Page page;
  int row;
  std::string value;
  std::string extension;
  std::size_t line;  // where the value's cell lands in the file
};

class StoredRecords : public RecordEffects,
                      public ::testing::WithParamInterface<StoredRecordCase> {};

TEST_P(StoredRecords, RecordIsStoredAndItsFileWritten) {
  const auto& c = GetParam();
  commit(c.page, c.row, c.value);
  EXPECT_EQ(linesOf(exposureFile(c.extension)).at(c.line), c.value + "\xC2\xA7");
  EXPECT_EQ(session->state.pendingSave, PendingSave::None);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StoredRecords,
    ::testing::Values(
        StoredRecordCase{Page::Pipe, row::pipe::Remark, "neue Muffe", ".peg", 7},
        StoredRecordCase{Page::Backfill, row::backfill::Details, "lagenweise", ".vef", 4},
        StoredRecordCase{Page::WaterSample, row::water_sample::Designation, "WP neu", ".pab", 8}));

TEST_F(RecordEffects, FailedStoreWriteKeepsThePageAndThePendingSave) {
  // Replacing the backfill file with a folder of the same name makes the store write fail.
  std::filesystem::remove(exposureFile(".vef"));
  std::filesystem::create_directory(exposureFile(".vef"));
  commit(Page::Backfill, row::backfill::Details, "lagenweise");
  // The failure gives exactly one message. The committed value stays on the page and the backfill
  // save stays pending.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(page(Page::Backfill).code(row::backfill::Details), "lagenweise");
  EXPECT_EQ(session->state.pendingSave, PendingSave::Backfill);
}

TEST_F(RecordEffects, WithoutExposureNameNothingIsWrittenAndTheUserIsTold) {
  // Without an exposure name no file can be written. The message is the only outcome and the
  // security save stays pending.
  session->open.exposureName.clear();
  commit(Page::Security, row::security::BarrierNote, "H");
  EXPECT_EQ(dialogs.messageTexts(),
            std::vector<std::string>{
                "Ohne Aufschlussbezeichnung können die Dateien des Aufschlusses nicht gespeichert "
                "werden."});
  EXPECT_EQ(session->state.pendingSave, PendingSave::Security);
}

}  // namespace
}  // namespace velda::testing
