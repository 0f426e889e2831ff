/*
 * Tests reading and writing an exposure's record store files through readStoreFile and
 * writeStoreFile, and the StoreFile fixture collects every user message in order. In a file, each
 * record begins with a marker line whose number picks its column, followed by one CRLF line per
 * row. The tests check byte-for-byte round trips of the fixtures and the record counts written to
 * the site page. They check that the file is deleted when its last record goes, that damaged files
 * are tolerated, and that a refused or interrupted write leaves the old file in place. The last
 * tests cover opening every file of an exposure and building a store file path.
 */
#include "dictionary/field_rows.h"
#include "store/store_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "store/record_store_open.h"
#include "store/record_store_transfer.h"
#include <optional>
#include <string>
#include <vector>

#include "store_file_test_support.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

using testing::bytesOf;
using testing::cell;
using testing::kSep;
using testing::storeFixture;
using testing::writeBytes;

// Each test gets fresh pages, empty stores and its own temporary folder. Reads and writes take the
// pages too, because they update count rows on the site page.
class StoreFile : public ::testing::Test {
 protected:
  Pages pages = testing::storeTestPages();
  RecordStores stores;
  testing::TempFolder folder;
  // What the reads and writes returned for the user, in their order.
  std::vector<std::string> messages;

  // True when everything was read.
  bool read(StoreKind kind, const std::filesystem::path& file) {
    // readStoreFile returns what it could not read. Its messages are kept, and an empty result
    // means the whole file was read.
    const auto unread = readStoreFile(kind, stores, pages, file);
    messages.insert(messages.end(), unread.messages.begin(), unread.messages.end());
    return unread.empty();
  }
  // Nothing when the write failed.
  std::optional<StoreWriteOutcome> write(StoreKind kind, const std::filesystem::path& file) {
    // A failed write has no outcome, only a message. The message is recorded so that tests can
    // check its text.
    const auto written = writeStoreFile(kind, stores, pages, file);
    if (!written) {
      messages.push_back(written.message());
      return std::nullopt;
    }
    return *written;
  }
};

// One fixture file per kind, with the records it holds and the site page row that must show their
// count. A countRow of 0 means no count is checked for that kind.
struct FixtureCase {
  StoreKind kind;
  const char* file;
  int records;
  int countRow;
  const char* count;
};

const FixtureCase kFixtures[] = {
    {StoreKind::Layer, "B1.sht", 2, 0, ""},
    {StoreKind::Groundwater, "B1.gwf", 2, 26, "2"},
    {StoreKind::Sample, "B1.paf", 3, 27, "3"},
    {StoreKind::Installation, "B1.abd", 2, 28, "2"},
    {StoreKind::Backfill, "B1.vef", 2, 0, ""},
    {StoreKind::WaterSample, "B1.pab", 2, 29, "2"},
};

// Reading and then writing must reproduce each fixture exactly. This holds only if every line,
// separator and line ending passes through the cells unchanged.
TEST_F(StoreFile, EveryFormatIsWrittenBackByteForByte) {
  for (const auto& c : kFixtures) {
    ASSERT_TRUE(read(c.kind, storeFixture(c.file))) << c.file;
    EXPECT_EQ(stores.store(c.kind).recordCount(), c.records) << c.file;
    if (c.countRow != 0) {
      EXPECT_EQ(pages[Page::Site].code(c.countRow), c.count) << c.file;
    }

    const auto copy = folder / c.file;
    EXPECT_EQ(write(c.kind, copy), StoreWriteOutcome::Written) << c.file;
    EXPECT_EQ(bytesOf(copy), bytesOf(storeFixture(c.file))) << c.file;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(StoreFile, ReadsCellsInTheirRowsWithUmlautsAndSeparatorOnlyLines) {
  ASSERT_TRUE(read(StoreKind::Layer, storeFixture("B1.sht")));
  const auto& layers = stores.layers;
  // cell takes the record column first and the row second, and rows start at 1 on the line after
  // the marker.
  EXPECT_EQ(layers.cell(1, 1), cell("0.30"));
  EXPECT_EQ(layers.cell(1, 4), "Sa" + kSep + "Sand");
  EXPECT_EQ(layers.cell(1, 22), cell("mit Gerölllagen, Größtkorn 60 mm"));
  // A line holding only the separator reads back as kSep alone.
  EXPECT_EQ(layers.cell(1, 3), kSep);
  EXPECT_EQ(layers.cell(0, 39), "");  // an empty line stays an empty cell
  EXPECT_EQ(layers.cell(1, kLayerDescriptionRow), "");  // not part of the file
}

TEST_F(StoreFile, WrittenFileHasAMarkerAndAllRowsPerRecordWithCrLf) {
  // Code and text are equal, so the written line carries only the code before the separator.
  pages[Page::Groundwater].setCode(row::groundwater::EncounteredDepth, "1.80");
  pages[Page::Groundwater].setText(row::groundwater::EncounteredDepth, "1.80");
  storeRecord(StoreKind::Groundwater, stores, pages);
  const auto file = folder / "B1.gwf";
  ASSERT_EQ(write(StoreKind::Groundwater, file), StoreWriteOutcome::Written);
  // The single record goes under marker 0, followed by row 1 and separator-only lines for rows 2
  // to 13, each ending in CRLF.
  std::string expected = "GW_AUF0\r\n1.80\xA7\r\n";
  for (int row = 2; row <= 13; ++row) expected += "\xA7\r\n";
  EXPECT_EQ(bytesOf(file), expected);
  // Writing also sets the site page count. One record gives "1" as both code and text.
  EXPECT_EQ(pages[Page::Site].code(row::site::GroundwaterCount), "1");
  EXPECT_EQ(pages[Page::Site].text(row::site::GroundwaterCount), "1");
}

TEST_F(StoreFile, MarkerNumbersPlaceRecordsInTheirColumns) {
  const auto file = folder / "B1.gwf";
  // Whole records: 13 lines each.
  std::string rest;
  for (int row = 2; row <= 13; ++row) rest += "\xA7\r\n";
  // Markers 0 and 2 leave column 1 empty, yet the site count below shows 3, the column count,
  // although only two records are filled.
  std::string bytes = "vorher\r\nGW_AUF0\r\n1.00\xA7\r\n" + rest + "GW_AUF2\r\n3.00\xA7\r\n" + rest;
  writeBytes(file, bytes);
  ASSERT_TRUE(read(StoreKind::Groundwater, file));
  const auto& gw = stores.groundwater;
  EXPECT_EQ(gw.columnCount(), 3);
  EXPECT_EQ(gw.cell(0, 1), cell("1.00"));  // the line before any marker was overwritten
  EXPECT_EQ(gw.cell(1, 1), "");
  EXPECT_EQ(gw.cell(2, 1), cell("3.00"));
  EXPECT_EQ(pages[Page::Site].code(row::site::GroundwaterCount), "3");

  // Only filled columns are written, each under its own column number.
  ASSERT_EQ(write(StoreKind::Groundwater, file), StoreWriteOutcome::Written);
  const auto written = bytesOf(file);
  EXPECT_NE(written.find("GW_AUF0\r\n1.00\xA7\r\n"), std::string::npos);
  EXPECT_NE(written.find("GW_AUF2\r\n3.00\xA7\r\n"), std::string::npos);
  // The empty column 1 gets no marker at all, so the record numbers in the file keep their gaps.
  EXPECT_EQ(written.find("GW_AUF1"), std::string::npos);
}

TEST_F(StoreFile, LinesBeforeTheFirstMarkerGoToTheFirstRecord) {
  const auto file = folder / "B1.vef";
  // With no marker at all, the lines fill record 0 from row 1 on.
  writeBytes(file, "0.00\xA7\r\n1.00\xA7\r\n");
  ASSERT_TRUE(read(StoreKind::Backfill, file));
  EXPECT_EQ(stores.backfill.cell(0, 1), cell("0.00"));
  EXPECT_EQ(stores.backfill.cell(0, 2), cell("1.00"));
}

TEST_F(StoreFile, InstallationCountOnlyCountsNamedInstallations) {
  auto& inst = stores.installations;
  // Three records are set up, but only the first two have row 2 filled, so the count written is 2.
  inst.setColumnCount(3);
  inst.setCell(0, 1, "1" + kSep + "1");
  inst.setCell(0, 2, cell("GWM 1"));
  inst.setCell(1, 1, "2" + kSep + "2");
  inst.setCell(1, 2, cell("GWM 2"));
  inst.setCell(2, 1, "3" + kSep + "3");  // row 2 never stored
  ASSERT_EQ(write(StoreKind::Installation, folder / "B1.abd"), StoreWriteOutcome::Written);
  EXPECT_EQ(pages[Page::Site].code(row::site::InstallationCount), "2");
}

// Deleted stays deleted: once record 1 is gone on record 1, the file goes too.
TEST_F(StoreFile, DeletingTheLastRecordRemovesTheFileForEveryKind) {
  for (const auto& c : kFixtures) {
    const auto file = folder / c.file;
    std::filesystem::copy_file(storeFixture(c.file), file,
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(read(c.kind, file));
    // With every cell cleared and record 1 current, the write removes the file instead of writing
    // an empty one, and the count row becomes empty.
    stores.store(c.kind).clearCells();
    stores.currentRecord(c.kind) = 1;
    EXPECT_EQ(write(c.kind, file), StoreWriteOutcome::Deleted) << c.file;
    EXPECT_FALSE(std::filesystem::exists(file)) << c.file;
    if (c.countRow != 0) {
      EXPECT_EQ(pages[Page::Site].code(c.countRow), "") << c.file;
    }

    // Reopening gives an empty store, not the deleted records.
    ASSERT_TRUE(read(c.kind, file));
    EXPECT_EQ(stores.store(c.kind).recordCount(), 0) << c.file;
  }
}

TEST_F(StoreFile, AnEmptyFirstRecordAwayFromRecord1LeavesTheFileAlone) {
  const auto file = folder / "B1.sht";
  std::filesystem::copy_file(storeFixture("B1.sht"), file);
  // The store is empty just as in the delete case, but record 2 is current, so the write reports
  // Untouched and the existing file stays as it was.
  stores.current.layer = 2;
  EXPECT_EQ(write(StoreKind::Layer, file), StoreWriteOutcome::Untouched);
  EXPECT_EQ(bytesOf(file), bytesOf(storeFixture("B1.sht")));
}

TEST_F(StoreFile, AMissingFileLeavesAnEmptyStoreAfterAFullerExposure) {
  ASSERT_TRUE(read(StoreKind::Sample, storeFixture("B1.paf")));
  // The second read, of a file that does not exist, must drop the three records left by the first
  // read, including cells past the new count.
  ASSERT_TRUE(read(StoreKind::Sample, folder / "B2.paf"));
  EXPECT_EQ(stores.samples.recordCount(), 0);
  EXPECT_EQ(stores.samples.cell(2, 1), "");
  EXPECT_TRUE(messages.empty());
}

TEST_F(StoreFile, ToleratesDamagedFilesAndKeepsWhatWasRead) {
  struct Case {
    const char* name;
    std::string bytes;
    int records;
    std::size_t messages;
  } cases[] = {
      {"empty file", "", 0, 0},
      // A record cut short keeps what it has and is reported: the file was
      // read only in part.
      {"truncated record", "VERFUELLUNG_0\r\n0.00\xA7\r\n1.0", 1, 1},
      // The two lines past the record's last row cannot be taken: reported,
      // and so is the second record of one line.
      {"lines beyond the page",
       "VERFUELLUNG_0\r\n0.00\xA7\r\n1.00\xA7\r\n\xA7\r\n\xA7\r\n\xA7\r\n\xA7\r\n\xA7\r\nzu viel\r\n"
       "zu viel\r\nVERFUELLUNG_1\r\n1.00\xA7\r\n",
       2, 2},
      // The bad marker, and the record of one line before it.
      {"marker without number", "VERFUELLUNG_0\r\n0.00\xA7\r\nVERFUELLUNG_x\r\n5.00\xA7\r\n", 1, 2},
      {"negative marker", "VERFUELLUNG_0\r\n0.00\xA7\r\nVERFUELLUNG_-1\r\n5.00\xA7\r\n", 1, 2},
      {"huge marker", "VERFUELLUNG_0\r\n0.00\xA7\r\nVERFUELLUNG_99999999999\r\n", 1, 2},
      {"bare marker", "VERFUELLUNG_\r\n", 0, 1},
  };
  // Every case reuses the same file and store, so each read must replace what the previous case
  // left. Only the message list is cleared by hand.
  for (const auto& c : cases) {
    messages.clear();
    const auto file = folder / "B1.vef";
    writeBytes(file, c.bytes);
    EXPECT_EQ(read(StoreKind::Backfill, file), c.messages == 0) << c.name;
    EXPECT_EQ(stores.backfill.recordCount(), c.records) << c.name;
    EXPECT_EQ(messages.size(), c.messages) << c.name;
  }
  // The truncated record keeps its first lines; "1.0" is the partial last line.
  writeBytes(folder / "B1.vef", cases[1].bytes);
  read(StoreKind::Backfill, folder / "B1.vef");
  // The final "1.0", with no separator and no CRLF, is kept as it stands in row 2, and row 3 stays
  // empty.
  EXPECT_EQ(stores.backfill.cell(0, 2), "1.0");
  EXPECT_EQ(stores.backfill.cell(0, 3), "");
}

TEST_F(StoreFile, ACellBeginningWithTheMarkerWordStaysData) {
  const auto file = folder / "B1.vef";
  // Row 4 starts with the marker word and a number but carries more text, so it stays data: the
  // file holds one record and is written back unchanged.
  std::string bytes = "VERFUELLUNG_0\r\n0.00\xA7\r\n1.00\xA7\r\n1\xA7" "Beton\r\n"
                      "VERFUELLUNG_1 wie oben\xA7\r\n\xA7\r\n\xA7\r\n\xA7\r\n";
  writeBytes(file, bytes);
  ASSERT_TRUE(read(StoreKind::Backfill, file));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(stores.backfill.recordCount(), 1);
  EXPECT_EQ(stores.backfill.cell(0, 4), cell("VERFUELLUNG_1 wie oben"));
  ASSERT_EQ(write(StoreKind::Backfill, file), StoreWriteOutcome::Written);
  EXPECT_EQ(bytesOf(file), bytes);
}

TEST_F(StoreFile, ABadMarkerIsNamedInTheMessage) {
  const auto file = folder / "B1.gwf";
  std::string record = "GW_AUF0\r\n1.00\xA7\r\n";
  for (int row = 2; row <= 13; ++row) record += "\xA7\r\n";
  writeBytes(file, record + "GW_AUFeins\r\n");
  EXPECT_FALSE(read(StoreKind::Groundwater, file));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "'eins' ist keine gültige Satznummer (Datei B1.gwf, Zeile 15). "
            "Die Datei wurde nur bis dorthin gelesen.");
}

TEST_F(StoreFile, BytesOutsideOrdinaryTextAreKeptAsTheyAre) {
  const auto file = folder / "B1.vef";
  // In the free text of row 4; a number field would report them as no number.
  const std::string bytes =
      std::string("VERFUELLUNG_0\r\n0.00\xA7\r\n1.00\xA7\r\n\xA7\r\n\x81\x8D\x01\xA7\r\n") +
      "\xA7\r\n\xA7\r\n\xA7\r\n";
  writeBytes(file, bytes);
  ASSERT_TRUE(read(StoreKind::Backfill, file));
  ASSERT_EQ(write(StoreKind::Backfill, file), StoreWriteOutcome::Written);
  EXPECT_EQ(bytesOf(file), bytes);
}

TEST_F(StoreFile, AFileThatCannotBeReadIsReported) {
  const auto file = folder / "B1.abd";
  // A folder at the file's path makes reading fail. This must come back as a single message
  // beginning with the fixed prefix.
  std::filesystem::create_directory(file);  // a folder where the file should be
  EXPECT_FALSE(read(StoreKind::Installation, file));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Die Datei B1.abd konnte nicht gelesen werden: ", 0), 0u)
      << messages[0];
}

TEST_F(StoreFile, ACharacterOutsideTheCodePageIsRefusedAndTheOldFileKept) {
  const auto file = folder / "B1.vef";
  std::filesystem::copy_file(storeFixture("B1.vef"), file);
  ASSERT_TRUE(read(StoreKind::Backfill, file));
  // The new text holds a character the file's code page cannot store, so the whole write is
  // refused and the old file must stay byte for byte.
  stores.backfill.setCell(1, 4, cell("Ton Ω-förmig"));
  EXPECT_EQ(write(StoreKind::Backfill, file), std::nullopt);
  EXPECT_EQ(bytesOf(file), bytesOf(storeFixture("B1.vef")));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "Das Zeichen \"Ω\" kann nicht gespeichert werden, weil der Windows-Zeichensatz es "
            "nicht enthält. Die Datei B1.vef bleibt unverändert.");
}

// A file size limit makes the write stop in the middle, as a full disk would.
TEST_F(StoreFile, AWriteInterruptedInTheMiddleLeavesTheOldFileUnchanged) {
  const auto file = folder / "B1.sht";
  std::filesystem::copy_file(storeFixture("B1.sht"), file);
  ASSERT_TRUE(read(StoreKind::Layer, file));
  auto& layers = stores.layers;
  // Fifty records of 121 filled rows make the file far larger than the 4096-byte limit set below.
  layers.setColumnCount(50);
  for (int k = 2; k < 50; ++k)
    for (int row = 1; row <= 121; ++row) layers.setCell(k, row, cell("Schicht " + std::to_string(k)));

  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring it turns
  // the overrun into a failed write.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto outcome = write(StoreKind::Layer, file);
  // The old limit and handler come back before any expectation is checked, so later tests run
  // without the small limit.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(outcome, std::nullopt);
  EXPECT_EQ(bytesOf(file), bytesOf(storeFixture("B1.sht")));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Die Datei B1.sht konnte nicht geschrieben werden: ", 0),
            0u);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
    ++entries;
  EXPECT_EQ(entries, 1);  // no temporary file left behind
}

TEST_F(StoreFile, ReadingSamplesOrdersThemAndStartsAtTheFirst) {
  const auto file = folder / "B1.paf";
  // Record 0 has depth 3.00 and record 1 has 1.00, so reading must swap them by the row 1 value.
  std::string bytes = "PROBE_AUF0\r\n3.00\xA7\r\n1\xA7\r\n3.50\xA7\r\n";
  for (int row = 4; row <= 13; ++row) bytes += "\xA7\r\n";
  bytes += "PROBE_AUF1\r\n1.00\xA7\r\n1\xA7\r\n1.50\xA7\r\n";
  for (int row = 4; row <= 13; ++row) bytes += "\xA7\r\n";
  writeBytes(file, bytes);
  stores.current.sample = 2;
  ASSERT_TRUE(read(StoreKind::Sample, file));
  EXPECT_EQ(stores.samples.cell(0, 1), cell("1.00"));
  EXPECT_EQ(stores.samples.cell(1, 1), cell("3.00"));
  EXPECT_EQ(stores.current.sample, 2);  // record 1 as read, now in second place
}

TEST_F(StoreFile, OpeningAnExposureReadsEveryFileAndShowsRecord1) {
  for (const char* name : {"B1.sht", "B1.gwf", "B1.paf", "B1.abd", "B1.peg", "B1.vef", "B1.pab"})
    std::filesystem::copy_file(storeFixture(name), folder / name);
  // Every current record starts at 3, so the checks at the end show that opening resets them.
  stores.current = {3, 3, 3, 3, 3, 3, 3};
  const auto opened = openExposureRecords(folder.path(), "B1", stores, pages);
  EXPECT_TRUE(opened.allRead());
  EXPECT_TRUE(opened.unread.empty());
  EXPECT_EQ(opened.layerCheck.statusLine, "");
  // The page checks expect fixture values on every page, including the layer end depth and the
  // water sample count on the site page.
  EXPECT_EQ(pages[Page::Site].code(row::site::LayerEndDepth), "2.50");
  EXPECT_EQ(pages[Page::Layer].text(row::layer::MainComponent1), "Mutterboden");
  EXPECT_EQ(pages[Page::Groundwater].code(row::groundwater::EncounteredDepth), "1.80");
  EXPECT_EQ(pages[Page::Sample].text(row::sample::Kind), "gestörte Probe");
  EXPECT_EQ(pages[Page::Installation].code(row::installation::Number), "1");
  EXPECT_EQ(pages[Page::Installation].label(row::installation::RestWaterLevel), "RWSP ab ROK");
  EXPECT_EQ(pages[Page::Pipe].code(row::pipe::InstallationName), "GWM 1");
  EXPECT_EQ(pages[Page::Backfill].text(row::backfill::Material), "Beton");
  EXPECT_EQ(pages[Page::WaterSample].code(row::water_sample::Installation), "GWM 1");
  EXPECT_EQ(pages[Page::Site].code(row::site::WaterSampleCount), "2");
  // A default CurrentRecords gives the expected layer record, and pipe and water sample go back to
  // 1.
  const CurrentRecords first;
  EXPECT_EQ(stores.current.layer, first.layer);
  EXPECT_EQ(stores.current.pipe, 1);
  EXPECT_EQ(stores.current.waterSample, 1);
}

TEST(StoreFilePath, JoinsFolderBaseNameAndEnding) {
  // The path is the folder joined with the base name plus the kind's ending: .vef for backfill and
  // .pab for water samples.
  EXPECT_EQ(storeFilePath("/daten/P1/B_1", "B_1", StoreKind::Backfill),
            std::filesystem::path("/daten/P1/B_1/B_1.vef"));
  EXPECT_EQ(storeFilePath("/d", "X", StoreKind::WaterSample).filename(), "X.pab");
}

}  // namespace
}  // namespace velda
