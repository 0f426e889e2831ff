// A multi-record file that cannot be read completely goes into the report of
// unread data, never silently: a folder in its place,
// a bad marker, an installation number outside 1 to 5, lines that no field
// takes, an insane number ("1e308", "inf"). The store keeps the sane part, the file on
// disk stays byte for byte as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "store/pipe_store.h"
#include "store/record_store_open.h"
#include "store_file_test_support.h"
#include "support/temp_folder.h"
#include "unread_report_parts.h"

namespace velda {
namespace {

using testing::bytesOf;
using testing::cell;
using testing::writeBytes;

// Lines of empty fields: "§" is byte A7 on disk.
std::string emptyLines(int count) {
  // Each line holds one empty field: the separator byte and CR LF.
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "\xA7\r\n";
  return lines;
}

// One backfill section of seven lines.
std::string backfill(const std::string& upper, const std::string& lower) {
  // Upper depth, lower depth, one coded line and four empty lines: 7 lines.
  return upper + "\xA7\r\n" + lower + "\xA7\r\n" + "K\xA7Kies\r\n" + emptyLines(4);
}

// One partial pipe of fifteen lines.
std::string pipe(const std::string& name, const std::string& upper, const std::string& lower) {
  // Name, upper depth, lower depth and 12 empty lines: 15 lines.
  return name + "\xA7\r\n" + upper + "\xA7\r\n" + lower + "\xA7\r\n" + emptyLines(12);
}

// reportParts must all appear in one report message; sanePart checks what the store still holds
// after reading.
struct DamagedFile {
  const char* name;
  const char* fileName;  // in the exposure folder of "B1"
  std::string bytes;     // empty with folderInPlace
  bool folderInPlace;
  std::vector<std::string> reportParts;
  std::function<void(const RecordStores&)> sanePart;
};

// Built once on first use and returned by reference.
const std::vector<DamagedFile>& damagedFiles() {
  static const std::vector<DamagedFile> cases = {
      {"a folder in the file's place", "B1.vef", "", true,
       {"Die Datei B1.vef konnte nicht gelesen werden"},
       [](const RecordStores& s) { EXPECT_EQ(s.backfill.recordCount(), 0); }},
      {"a marker without number",
       "B1.vef", "VERFUELLUNG_0\r\n" + backfill("0.00", "1.00") + "VERFUELLUNG_x\r\n" + backfill("1.00", "2.00"),
       false,
       {"'x' ist keine gültige Satznummer (Datei B1.vef, Zeile 9)"},
       [](const RecordStores& s) {
         EXPECT_EQ(s.backfill.recordCount(), 1);
         EXPECT_EQ(s.backfill.cell(0, 2), cell("1.00"));
       }},
      {"lines past a record's last row",
       "B1.vef", "VERFUELLUNG_0\r\n" + backfill("0.00", "1.00") + "zu viel\r\nzu viel\r\n" +
                     "VERFUELLUNG_1\r\n" + backfill("1.00", "2.00"),
       false,
       {"B1.vef", "2 Zeilen nicht gelesen"},
       [](const RecordStores& s) {
         // The two extra lines are skipped and reported; the record after them is still read.
         EXPECT_EQ(s.backfill.recordCount(), 2);
         EXPECT_EQ(s.backfill.cell(1, 2), cell("2.00"));
       }},
      {"an installation number outside 1 to 5",
       "B1.peg", "AUSBAU_1\r\n" + pipe("GWM 1", "0.00", "2.00") + "AUSBAU_7\r\n" +
                     pipe("GWM 7", "0.00", "3.00") + "AUSBAU_2\r\n" + pipe("GWM 2", "0.00", "4.00"),
       false,
       {"'7' ist keine gültige Ausbaunummer (Datei B1.peg, Zeile 17)"},
       [](const RecordStores& s) {
         // The blocks before and after the bad one are read.
         EXPECT_EQ(s.pipes.cell(0, pipeStoreRow(1, 1)), cell("GWM 1"));
         EXPECT_EQ(s.pipes.cell(0, pipeStoreRow(2, 1)), cell("GWM 2"));
         EXPECT_EQ(s.pipes.cell(0, pipeStoreRow(2, 3)), cell("4.00"));
       }},
      {"installation number 0",
       "B1.peg", "AUSBAU_0\r\n" + pipe("GWM 0", "0.00", "3.00") + "AUSBAU_1\r\n" +
                     pipe("GWM 1", "0.00", "2.00"),
       false,
       {"'0' ist keine gültige Ausbaunummer (Datei B1.peg, Zeile 1)"},
       [](const RecordStores& s) {
         EXPECT_EQ(s.pipes.cell(0, pipeStoreRow(1, 1)), cell("GWM 1"));
       }},
      {"a pipe marker without number",
       "B1.peg", "AUSBAU_1\r\n" + pipe("GWM 1", "0.00", "2.00") + "AUSBAU_zwei\r\n", false,
       {"'zwei' ist keine gültige Satznummer (Datei B1.peg, Zeile 17)"},
       [](const RecordStores& s) {
         EXPECT_EQ(s.pipes.cell(0, pipeStoreRow(1, 2)), cell("0.00"));
       }},
      {"pipe lines before the first marker",
       "B1.peg", "x\r\ny\r\nAUSBAU_1\r\n" + pipe("GWM 1", "0.00", "2.00"), false,
       {"B1.peg", "2 Zeilen nicht gelesen"},
       [](const RecordStores& s) {
         // The two lines before the first marker are reported, and the block after them is read.
         EXPECT_EQ(s.pipes.cell(0, pipeStoreRow(1, 1)), cell("GWM 1"));
       }},
  };
  return cases;
}

// Each case opens only the one file it writes, in a fresh folder.
TEST(UnreadStoreFileTest, IsReportedAsUnreadDataAndLeftAsItWas) {
  for (const auto& c : damagedFiles()) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const auto file = folder / c.fileName;
    // A directory named like the file makes opening fail; with no bytes written, there is nothing
    // to compare, hence the guard below.
    if (c.folderInPlace) {
      std::filesystem::create_directory(file);
    } else {
      writeBytes(file, c.bytes);
    }
    Pages pages = testing::storeTestPages();
    RecordStores stores;
    const auto opened = openExposureRecords(folder.path(), "B1", stores, pages);

    // allRead must be false whenever anything went into the report.
    EXPECT_FALSE(opened.allRead());
    EXPECT_TRUE(testing::reportHolds(opened.unread, c.reportParts));
    if (!c.folderInPlace) {
      EXPECT_EQ(bytesOf(file), c.bytes);
    }
    c.sanePart(stores);
  }
}

// ---- insane numbers --------------------------------------------------------

struct InsaneNumber {
  const char* name;
  const char* fileName;
  std::string bytes;
  std::vector<std::string> reportParts;
  std::function<void(const RecordStores&)> sanePart;
};

// A layer record: "Teufe_von", "Teufe_bis", then 119 empty rows.
std::string layer(const std::string& upper, const std::string& lower) {
  // Depths on rows 1 and 2, then 119 empty rows: 121 lines per record.
  return upper + "\xA7\r\n" + lower + "\xA7\r\n" + emptyLines(119);
}

const std::vector<InsaneNumber>& insaneNumbers() {
  static const std::vector<InsaneNumber> cases = {
      {"a lower layer depth of 1e308", "B1.sht",
       "SCHICHT0\r\n" + layer("0.00", "1e308") + "SCHICHT1\r\n" + layer("1.00", "2.00"),
       {"B1.sht", "\"1e308\"", "\"Teufe_bis\""},
       [](const RecordStores& s) {
         // Only the bad field is emptied, down to the separator; the other depth and the next
         // record stay.
         EXPECT_EQ(s.layers.cell(0, 2), "\xC2\xA7");  // the field stays empty
         EXPECT_EQ(s.layers.cell(0, 1), cell("0.00"));
         EXPECT_EQ(s.layers.cell(1, 2), cell("2.00"));
       }},
      {"a 22-digit groundwater depth", "B1.gwf",
       "GW_AUF0\r\n1234567890123456789012\xA7\r\n2\xA7Schichtwasser\r\n",
       {"B1.gwf", "\"1234567890123456789012\"", "\"GW angetroffen [m]\""},
       [](const RecordStores& s) {
         // 22 digits are reported and dropped; the coded line after it is kept.
         EXPECT_EQ(s.groundwater.cell(0, 1), "\xC2\xA7");
         EXPECT_EQ(s.groundwater.cell(0, 2), "2\xC2\xA7Schichtwasser");
       }},
      {"inf as a sample's lower depth in a hidden number row", "B1.paf",
       "PROBE_AUF0\r\n1.00\xA7\r\nGP\xA7Gestörte Probe\r\ninf\xA7\r\n",
       {"B1.paf", "\"inf\"", "\"Teufe bis [m]\""},
       [](const RecordStores& s) {
         // Row 3 holds the lower depth, after the upper depth and the coded line.
         EXPECT_EQ(s.samples.cell(0, 3), "\xC2\xA7");
         EXPECT_EQ(s.samples.cell(0, 1), cell("1.00"));
       }},
      {"nan in the text of an installation height", "B1.abd",
       "AUSBAU_DETAIL0\r\n1\xA7\r\nGWM 1\xA7\r\n" + emptyLines(13) + "170.50\xA7nan\r\n",
       {"B1.abd", "\"nan\"", "\"1.Höhe [mTN]\""},
       [](const RecordStores& s) {
         // Row 16: the marker is followed by 1 + 1 + 13 = 15 lines, so "170.50\xA7nan" is row 16,
         // and the whole cell empties, "170.50" included.
         EXPECT_EQ(s.installations.cell(0, 16), "\xC2\xA7");
         EXPECT_EQ(s.installations.cell(0, 2), cell("GWM 1"));
       }},
      {"two bad backfill depths are named once and counted", "B1.vef",
       "VERFUELLUNG_0\r\n" + backfill("-1e20", "1e20"),
       {"B1.vef", "\"-1e20\"", "\"Verfüllung Teufe von:\"", "1 weitere"},
       [](const RecordStores& s) {
         // Both depths are emptied, yet one message names the first and counts the other.
         EXPECT_EQ(s.backfill.cell(0, 1), "\xC2\xA7");
         EXPECT_EQ(s.backfill.cell(0, 2), "\xC2\xA7");
         EXPECT_EQ(s.backfill.cell(0, 3), "K\xC2\xA7Kies");
       }},
      {"a million as a water sample depth", "B1.pab",
       "PROBE_AUS0\r\nGWM 1\xA7\r\n1000000.00\xA7\r\n",
       {"B1.pab", "\"1000000.00\"", "\"Teufe von [m] ab 1.MP.\""},
       [](const RecordStores& s) {
         // A million is out of range for this depth field, while the name row is kept.
         EXPECT_EQ(s.waterSamples.cell(0, 2), "\xC2\xA7");
         EXPECT_EQ(s.waterSamples.cell(0, 1), cell("GWM 1"));
       }},
      {"a pipe's lower depth of -inf", "B1.peg",
       "AUSBAU_1\r\n" + pipe("GWM 1", "0.00", "-inf"),
       {"B1.peg", "\"-inf\"", "\"Teufe bis [m]\""},
       [](const RecordStores& s) {
         // Row 3 of pipe 1, its lower depth, is emptied; row 2 keeps "0.00".
         EXPECT_EQ(s.pipes.cell(0, pipeStoreRow(1, 3)), "\xC2\xA7");
         EXPECT_EQ(s.pipes.cell(0, pipeStoreRow(1, 2)), cell("0.00"));
       }},
      {"a value twice the widest field, written in full", "B1.vef",
       "VERFUELLUNG_0\r\n" + backfill("0.00", "1999999.98"),
       {"B1.vef", "\"1999999.98\"", "\"Verfüllung Teufe bis:\""},
       [](const RecordStores& s) { EXPECT_EQ(s.backfill.cell(0, 2), "\xC2\xA7"); }},
      {"text that reads as no number stays as it stands", "B1.vef",
       "VERFUELLUNG_0\r\n" + backfill("0.00", "\x81\x8D\x01") + "VERFUELLUNG_1\r\n" +
           backfill("1.00", "inf"),
       {"B1.vef", "\"inf\""},
       [](const RecordStores& s) {
         // Bytes that read as no number are kept in the store with the separator after them, and
         // only the "inf" in the next record is emptied; this case also gets the "keine Zahl;"
         // message allowed below.
         EXPECT_EQ(s.backfill.cell(0, 2), "\xC2\x81\xC2\x8D\x01\xC2\xA7");
         EXPECT_EQ(s.backfill.cell(1, 2), "\xC2\xA7");
       }},
  };
  return cases;
}

TEST(UnreadStoreFileTest, AnInsaneNumberIsLeftOutAndReported) {
  for (const auto& c : insaneNumbers()) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const auto file = folder / c.fileName;
    writeBytes(file, c.bytes);
    Pages pages = testing::storeTestPages();
    RecordStores stores;
    const auto opened = openExposureRecords(folder.path(), "B1", stores, pages);

    EXPECT_FALSE(opened.allRead());
    EXPECT_TRUE(testing::reportHolds(opened.unread, c.reportParts));
    // The insane number is one message; a record the case writes short, or
    // a value that is no number, is reported on its own.
    std::size_t insane = 0;
    // Counts the number messages; every other message must be a short record or a value that is no
    // number.
    for (const auto& message : opened.unread.messages) {
      if (message.find("keine brauchbare Zahl") != std::string::npos) {
        ++insane;
      } else {
        EXPECT_TRUE(message.find("hat der Datensatz") != std::string::npos ||
                    message.find("keine Zahl;") != std::string::npos)
            << message;
      }
    }
    // Exactly one message per case, even when the case holds two bad values.
    EXPECT_EQ(insane, 1u);
    EXPECT_EQ(bytesOf(file), c.bytes);
    c.sanePart(stores);
  }
}

}  // namespace
}  // namespace velda
