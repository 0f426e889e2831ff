// "akt. ... wirklich löschen" through the engine on a copy of the example
// drilling KB 3: the question and its key row, No changes nothing, Yes
// rewrites the files byte for byte as the store without the record.
#include "entry/record_delete.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <string>
#include <vector>

#include "base/file_faults.h"
#include "base/text_codec.h"
#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "store/record_store_transfer.h"
#include "store/store_cell.h"
#include "support/entry_fixture.h"
#include "support/folder_bytes.h"

namespace velda {
namespace {

using testing::EntryFixture;

std::filesystem::path kb3(const EntryFixture& f) { return f.dataFolder() / "OU_Wendlach" / "KB_3"; }

// "<missing>" keeps a file that does not exist apart from an empty one.
std::string fileBytes(const std::filesystem::path& file) {
  return readFileBytes(file).value_or("<missing>");
}

// The example's file as records: each a marker line and its lines.
std::vector<std::vector<std::string>> recordsOf(const std::string& bytes, const std::string& marker) {
  std::vector<std::vector<std::string>> records;
  for (const auto& line : splitLines(bytes)) {
    // A line starting with the marker opens a new record, and every line up to the next marker
    // belongs to it.
    if (line.rfind(marker, 0) == 0) records.emplace_back();
    records.back().push_back(line);
  }
  return records;
}

// The file as it must be after record n (from 1) was deleted: the later
// records move forward and their marker numbers follow.
std::string withoutRecord(const std::string& bytes, const std::string& marker, int n) {
  // Trace for the middle sample, record 3 of 6: records 4 to 6 move to indexes 2 to 4, and their
  // marker lines become PROBE_AUF2 to PROBE_AUF4, numbered from 0. Every line, the last one
  // included, ends in CR LF.
  auto records = recordsOf(bytes, marker);
  records.erase(records.begin() + (n - 1));
  std::string result;
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i][0] = marker + std::to_string(i);
    for (const auto& line : records[i]) result += line + "\r\n";
  }
  return result;
}

// The current record is set before showRecord, so the store and the shown page name the same
// record, which is the one the delete acts on.
void openOnRecord(EntryFixture& f, Page page, StoreKind kind, int n) {
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  f.engine().changePage(page);
  ASSERT_EQ(f.session().state.activePage, page);
  auto& s = f.session();
  s.stores.currentRecord(kind) = n;
  (void)showRecord(kind, n, s.stores, s.pages);
}

struct DeleteCase {
  const char* name;
  Page page;
  StoreKind kind;
  int record;
  const char* extension;
  const char* marker;
  const char* question;
};

// clang-format off
const DeleteCase kCases[] = {
  {"last layer",         Page::Layer,       StoreKind::Layer,       8, ".sht", "SCHICHT",
   "Wollen Sie die aktuelle Schicht wirklich löschen"},
  {"first groundwater",  Page::Groundwater, StoreKind::Groundwater, 1, ".gwf", "GW_AUF",
   "Wollen Sie das aktuelle GW wirklich löschen"},
  {"middle sample",      Page::Sample,      StoreKind::Sample,      3, ".paf", "PROBE_AUF",
   "Wollen Sie die aktuelle Probe wirklich löschen"},
  {"middle backfill",    Page::Backfill,    StoreKind::Backfill,    4, ".vef", "VERFUELLUNG_",
   "Wollen Sie die aktuelle Verfüllung wirklich löschen"},
  {"last backfill",      Page::Backfill,    StoreKind::Backfill,    6, ".vef", "VERFUELLUNG_",
   "Wollen Sie die aktuelle Verfüllung wirklich löschen"},
  {"first water sample", Page::WaterSample, StoreKind::WaterSample, 1, ".pab", "PROBE_AUS",
   "Wollen Sie die aktuelle Wasserprobe wirklich löschen"},
};
// clang-format on

TEST(RecordDeleteTest, NoLeavesEveryFileAndRecordAsItWas) {
  // For each kind, No leaves all files, the record count and the current record as they were. The
  // question carries the error icon.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EntryFixture f;
    ASSERT_NO_FATAL_FAILURE(openOnRecord(f, c.page, c.kind, c.record));
    auto& s = f.session();
    EXPECT_TRUE(s.menu.deleteEnabled);
    const auto files = testing::filesBelow(f.dataFolder());
    const RecordStore before = s.stores.store(c.kind);
    f.dialogs.expectQuestion(Answer::No);

    f.engine().deleteCurrentRecord();

    ASSERT_EQ(f.dialogs.questions.size(), 1u);
    EXPECT_EQ(f.dialogs.questions[0].text, c.question);
    EXPECT_EQ(f.dialogs.questions[0].icon, MessageIcon::Error);
    EXPECT_EQ(testing::filesBelow(f.dataFolder()), files);
    EXPECT_EQ(s.stores.store(c.kind).recordCount(), before.recordCount());
    EXPECT_EQ(s.stores.currentRecord(c.kind), c.record);
  }
}

// After Yes only the record's own file and the site file .bst may differ. The record file must
// match withoutRecord byte for byte, and record 1 becomes current and is shown.
TEST(RecordDeleteTest, YesWritesTheFileWithoutTheRecord) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EntryFixture f;
    ASSERT_NO_FATAL_FAILURE(openOnRecord(f, c.page, c.kind, c.record));
    auto& s = f.session();
    const auto file = kb3(f) / (std::string("KB_3") + c.extension);
    const std::string original = fileBytes(file);
    const int records = s.stores.store(c.kind).recordCount();
    auto others = testing::filesBelow(f.dataFolder());
    f.dialogs.expectQuestion(Answer::Yes);

    f.engine().deleteCurrentRecord();

    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front().text;
    EXPECT_EQ(fileBytes(file), withoutRecord(original, c.marker, c.record));
    EXPECT_EQ(s.stores.store(c.kind).recordCount(), records - 1);
    EXPECT_EQ(s.stores.currentRecord(c.kind), 1);
    // Record 1 is shown.
    const int firstRow = c.kind == StoreKind::WaterSample ? row::water_sample::Installation : 1;
    EXPECT_EQ(s.pages[c.page].code(firstRow),
              splitStoreCell(s.stores.store(c.kind).cell(0, firstRow)).code);
    // No other file of the exposure changed but the site file.
    auto after = testing::filesBelow(f.dataFolder());
    for (const char* changed : {c.extension, ".bst"}) {
      const std::string name = std::string("OU_Wendlach/KB_3/KB_3") + changed;
      others.erase(name);
      after.erase(name);
    }
    EXPECT_EQ(after, others);
  }
}

// The site page and the site file both follow the smaller count. Row countRow is line countRow - 1
// of the file, which holds the count on both sides of "§". Here 2 groundwater records become 1, 6
// samples become 5, and 2 water samples become 1.
TEST(RecordDeleteTest, TheCountRowsFollowTheDelete) {
  struct CountCase {
    Page page;
    StoreKind kind;
    int countRow;
    const char* expected;
  };
  const CountCase cases[] = {
      {Page::Groundwater, StoreKind::Groundwater, row::site::GroundwaterCount, "1"},
      {Page::Sample, StoreKind::Sample, row::site::SampleCount, "5"},
      {Page::WaterSample, StoreKind::WaterSample, row::site::WaterSampleCount, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(pageIndex(c.page));
    EntryFixture f;
    ASSERT_NO_FATAL_FAILURE(openOnRecord(f, c.page, c.kind, 1));
    f.dialogs.expectQuestion(Answer::Yes);
    f.engine().deleteCurrentRecord();
    EXPECT_EQ(f.page(Page::Site).code(c.countRow), c.expected);
    const auto site = EntryFixture::fileLines(kb3(f) / "KB_3.bst");
    ASSERT_GE(site.size(), static_cast<std::size_t>(c.countRow));
    EXPECT_EQ(site[c.countRow - 1], std::string(c.expected) + "§" + c.expected);
  }
}

// Of the two groundwater records, record 2 goes first and then the remaining one. With none left
// the file is removed, the count row is empty and its site line is just "§".
TEST(RecordDeleteTest, DeletingTheOnlyRecordRemovesItsFileAndEmptiesItsCount) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(openOnRecord(f, Page::Groundwater, StoreKind::Groundwater, 2));
  f.dialogs.expectQuestion(Answer::Yes);
  f.engine().deleteCurrentRecord();
  ASSERT_TRUE(std::filesystem::exists(kb3(f) / "KB_3.gwf"));
  f.dialogs.expectQuestion(Answer::Yes);
  f.engine().deleteCurrentRecord();
  EXPECT_FALSE(std::filesystem::exists(kb3(f) / "KB_3.gwf"));
  EXPECT_EQ(f.session().stores.groundwater.recordCount(), 0);
  EXPECT_EQ(f.page(Page::Site).code(row::site::GroundwaterCount), "");
  EXPECT_EQ(EntryFixture::fileLines(kb3(f) / "KB_3.bst")[row::site::GroundwaterCount - 1], "§");
  // With nothing left to delete the entry asks nothing.
  f.engine().deleteCurrentRecord();
  EXPECT_EQ(f.dialogs.questions.size(), 2u);
}

// Deleting installation 1 renumbers the second one, removes installation 1's pipes from the pipe
// file and removes the water sample taken from it.
TEST(RecordDeleteTest, AnInstallationTakesItsPipesAndWaterSamplesIntoTheFiles) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(openOnRecord(f, Page::Installation, StoreKind::Installation, 1));
  const std::string abd = fileBytes(kb3(f) / "KB_3.abd");
  const std::string peg = fileBytes(kb3(f) / "KB_3.peg");
  const std::string pab = fileBytes(kb3(f) / "KB_3.pab");
  f.dialogs.expectQuestion(Answer::Yes);

  f.engine().deleteCurrentRecord();

  ASSERT_EQ(f.dialogs.questions.size(), 1u);
  EXPECT_EQ(f.dialogs.questions[0].text,
            "Wollen Sie die aktuellen Ausbau und eventuelle Rohrdaten wirklich löschen");
  // The second installation is the first now, numbered 1.
  std::string expectedAbd = withoutRecord(abd, "AUSBAU_DETAIL", 1);
  // The raw file is Windows-1252, so "§" is the single byte 0xA7. The second installation's number
  // line "2§2" must become "1§1".
  const std::string number2 = "\r\n2\xA7" "2\r\n";  // "§" in Windows-1252
  ASSERT_NE(expectedAbd.find(number2), std::string::npos);
  expectedAbd.replace(expectedAbd.find(number2), number2.size(), "\r\n1\xA7" "1\r\n");
  EXPECT_EQ(fileBytes(kb3(f) / "KB_3.abd"), expectedAbd);
  // Its pipes move up to the first block.
  const auto blocks = recordsOf(peg, "AUSBAU_");
  // The pipe file keeps five AUSBAU_ blocks. The first now holds the lines of the old second
  // block, and blocks 2 to 5 are bare headers.
  std::string expectedPeg = "AUSBAU_1\r\n";
  for (std::size_t i = 1; i < blocks[1].size(); ++i) expectedPeg += blocks[1][i] + "\r\n";
  expectedPeg += "AUSBAU_2\r\nAUSBAU_3\r\nAUSBAU_4\r\nAUSBAU_5\r\n";
  EXPECT_EQ(fileBytes(kb3(f) / "KB_3.peg"), expectedPeg);
  // The water sample taken from it goes; the other keeps its designation.
  EXPECT_EQ(fileBytes(kb3(f) / "KB_3.pab"), withoutRecord(pab, "PROBE_AUS", 1));
  EXPECT_EQ(f.page(Page::Site).code(row::site::InstallationCount), "1");
  EXPECT_EQ(f.page(Page::Installation).code(row::installation::Designation), "Pegel 3 unten");
  EXPECT_EQ(f.page(Page::Installation).code(row::installation::Number), "1");
  // The renumbered installation is left pending on the page.
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::Installation);
}

// Only the current pipe's 15 lines are removed from the first block, after its AUSBAU_ header.
// Every other block keeps its bytes, and pipe 1 stays current with the pipe page pending.
TEST(RecordDeleteTest, APipeLeavesTheOtherInstallationsAlone) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  f.engine().changePage(Page::Pipe);
  ASSERT_EQ(f.session().state.activePage, Page::Pipe);
  const std::string peg = fileBytes(kb3(f) / "KB_3.peg");
  f.dialogs.expectQuestion(Answer::Yes);

  f.engine().deleteCurrentRecord();

  ASSERT_EQ(f.dialogs.questions.size(), 1u);
  EXPECT_EQ(f.dialogs.questions[0].text, "Wollen Sie das aktuelle Teilrohr wirklich löschen");
  auto blocks = recordsOf(peg, "AUSBAU_");
  blocks[0].erase(blocks[0].begin() + 1, blocks[0].begin() + 16);  // pipe 1: 15 lines
  std::string expected;
  for (const auto& block : blocks)
    for (const auto& line : block) expected += line + "\r\n";
  EXPECT_EQ(fileBytes(kb3(f) / "KB_3.peg"), expected);
  EXPECT_EQ(f.session().stores.current.pipe, 1);
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::Pipe);
}

// With the key row MainComponent1 emptied the record counts as empty. No question is queued, all 8
// layers stay and no file changes.
TEST(RecordDeleteTest, AnEmptyKeyRowAsksNothingAndDeletesNothing) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(openOnRecord(f, Page::Layer, StoreKind::Layer, 1));
  f.page(Page::Layer).setCode(row::layer::MainComponent1, "");
  const auto files = testing::filesBelow(f.dataFolder());
  f.engine().deleteCurrentRecord();  // a question would fail the test
  EXPECT_TRUE(f.dialogs.questions.empty());
  EXPECT_EQ(f.session().stores.layers.recordCount(), 8);
  EXPECT_EQ(testing::filesBelow(f.dataFolder()), files);
}

TEST(RecordDeleteTest, AFileThatCannotBeWrittenRemovesNothing) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(openOnRecord(f, Page::Sample, StoreKind::Sample, 2));
  const auto files = testing::filesBelow(f.dataFolder());
  const PageGrid shown = f.page(Page::Sample);
  f.dialogs.expectQuestion(Answer::Yes);
  {
    // Every write fails with ENOSPC while full is in scope, that is, only during the delete.
    InjectedFileFault full(FileStep::Write, ENOSPC);
    f.engine().deleteCurrentRecord();
  }
  // The one message names the sample file. The files, the 6 records, the current record 2 and the
  // shown page are all left as they were.
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_NE(f.dialogs.messages[0].text.find("KB_3.paf"), std::string::npos)
      << f.dialogs.messages[0].text;
  EXPECT_EQ(testing::filesBelow(f.dataFolder()), files);
  EXPECT_EQ(f.session().stores.samples.recordCount(), 6);
  EXPECT_EQ(f.session().stores.current.sample, 2);
  EXPECT_EQ(f.page(Page::Sample).code(row::sample::DepthFrom), shown.code(row::sample::DepthFrom));
}

// The installation's own file is written first; when the pipe file then
// cannot be written, the installation file gets its old bytes back.
TEST(RecordDeleteTest, ALaterFileThatFailsPutsBackTheFilesAlreadyWritten) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(openOnRecord(f, Page::Installation, StoreKind::Installation, 1));
  const auto pipeFile = kb3(f) / "KB_3.peg";
  std::filesystem::remove(pipeFile);
  // The directory is created before the snapshot, so the comparison after the delete includes it.
  std::filesystem::create_directory(pipeFile);  // no file can be renamed over a folder
  const auto files = testing::filesBelow(f.dataFolder());
  f.dialogs.expectQuestion(Answer::Yes);

  f.engine().deleteCurrentRecord();

  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_NE(f.dialogs.messages[0].text.find("KB_3.peg"), std::string::npos)
      << f.dialogs.messages[0].text;
  EXPECT_EQ(testing::filesBelow(f.dataFolder()), files);
  // The stores and the site count keep both installations and both water samples.
  EXPECT_EQ(f.session().stores.installations.recordCount(), 2);
  EXPECT_EQ(f.session().stores.waterSamples.recordCount(), 2);
  EXPECT_EQ(f.page(Page::Site).code(row::site::InstallationCount), "2");
}

}  // namespace
}  // namespace velda
