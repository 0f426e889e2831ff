// Single-record files that the program cannot trust: a damaged project file
// is reported and never repaired into 14 lines, the probing grid takes no
// more than its 500 rows, and every file the program ships or tests with
// loads without any report.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dictionary/field_rows.h"
#include "store/exposure_file.h"
#include "store/probing_file.h"
#include "store/project_file.h"
#include "store/record_store_open.h"
#include "store/single_record_file.h"
#include "store/site_file.h"
#include "single_record_test_support.h"
#include "store_file_test_support.h"
#include "unread_report_parts.h"

namespace velda {
namespace {
namespace fs = std::filesystem;
using testing::fileBytes;
using testing::putFile;
using testing::ScratchFolder;

// Row count of the project page grid given to the project reader; the project file itself must
// hold 14 lines, as the reasons below expect.
constexpr int kProjectRows = 16;

// Repeats the line count times, each ended by CR LF, so lines(2, "X\xA7X") gives 10 bytes; the
// reserve lets the two-million-line cases grow without reallocating.
std::string lines(int count, const std::string& line) {
  std::string bytes;
  bytes.reserve(count * (line.size() + 2));
  for (int i = 0; i < count; ++i) bytes += line + "\r\n";
  return bytes;
}

// A project file as the program writes it, for the short sign "X".
std::string projectFileOfX() { return lines(2, "X\xA7X") + lines(12, "\xA7"); }

// Prefixes FF FE and puts a zero byte after every byte, so the reader meets zero bytes on each
// line of an otherwise well-formed file.
std::string utf16(const std::string& bytes) {
  std::string wide = "\xFF\xFE";
  for (const char c : bytes) {
    wide += c;
    wide += '\0';
  }
  return wide;
}

// ---- project file repair ---------------------------------------------------------

TEST(ProjectFileRepairTest, ADamagedFileIsReportedAndLeftExactlyAsItIs) {
  // bytes are written to disk as they stand; reason is a piece of text that the single report must
  // contain.
  struct Case {
    const char* name;
    std::string bytes;
    std::string reason;
  };
  // Line counts behind the reasons: 2 + 1999998 = 2000000, 2 + 11 = 13, 14 + 1 = 15. The binary
  // case passes its length, 22, because the text holds zero bytes that would otherwise end the
  // string. Literals are split after "\x7F", "\xA7" and "\x81" because a following E, F, B or c
  // would be read as part of the hex escape.
  const std::vector<Case> cases = {
      {"UTF-16", utf16(projectFileOfX()), "Steuerzeichen"},
      {"two million lines", lines(2, "X\xA7X") + lines(1999998, "\xA7"), "2000000 statt 14 Zeilen"},
      {"binary content", std::string("X\xA7X\r\nX\xA7X\r\n\x7F" "ELF\x02\x01\x01\0\0\0\r\n", 22) +
                             lines(11, "\xA7"),
       "Zeile 3 enthält Steuerzeichen"},
      {"a line that is no field line", lines(2, "X\xA7X") + "Titel ohne Trenner\r\n" +
                                           lines(11, "\xA7"),
       "Zeile 3 ist keine Feldzeile"},
      {"a byte Windows-1252 does not define", lines(2, "X\xA7X") + "\xA7" "Br\x81" "cke\r\n" +
                                                  lines(11, "\xA7"),
       "Zeile 3 enthält"},
      {"one line short", lines(2, "X\xA7X") + lines(11, "\xA7"), "13 statt 14 Zeilen"},
      {"one line too many", projectFileOfX() + "\xA7\r\n", "15 statt 14 Zeilen"},
  };
  // Each case gets its own scratch folder, so no file is left over from the case before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder scratch;
    // The project file sits in a folder of its own name below the root, where readProjectFile
    // looks for it by that name.
    const auto file = scratch.path() / "U5_Los1" / "U5_Los1.prj";
    putFile(file, c.bytes);
    PageGrid page(kProjectRows);

    // A damaged file must still read successfully: the damage goes into read->unread, not into an
    // error result.
    const auto read = readProjectFile(page, scratch.path(), "U5_Los1");
    ASSERT_TRUE(read.ok()) << read.message();
    const auto repair = repairProjectFile(page, scratch.path(), *read);

    ASSERT_TRUE(repair.ok()) << repair.message();
    // NotNeeded is the result that goes with leaving the file alone, and the byte comparison below
    // confirms it.
    EXPECT_EQ(*repair, ProjectRepair::NotNeeded);
    EXPECT_TRUE(read->damaged);
    const auto& unread = read->unread.messages;
    // Exactly one message, naming the file, the case's reason and that the file stays unchanged.
    ASSERT_EQ(unread.size(), 1u);
    EXPECT_NE(unread[0].find("U5_Los1.prj"), std::string::npos) << unread[0];
    EXPECT_NE(unread[0].find(c.reason), std::string::npos) << unread[0];
    EXPECT_NE(unread[0].find("bleibt unverändert"), std::string::npos) << unread[0];
    EXPECT_EQ(fileBytes(file), c.bytes);
    // The project is opened under its folder's name all the same.
    EXPECT_EQ(read->folderName, "U5_Los1");
    // The short name comes from the folder, not from the "X" written in the file.
    EXPECT_EQ(page.code(row::project::ShortName), "U5_Los1");
  }
}

// A file of exactly 14 field lines gives no report and is rewritten; the title with a tab shows
// that a tab does not count as damage.
TEST(ProjectFileRepairTest, AnIntactFileIsStillRepaired) {
  for (const std::string& title : {std::string("Neubau"), std::string("Zufahrt\tNord")}) {
    SCOPED_TRACE(title);
    ScratchFolder scratch;
    const auto file = scratch.path() / "U5_Los1" / "U5_Los1.prj";
    putFile(file, lines(2, "X\xA7X") + title + "\xA7" + title + "\r\n" + lines(11, "\xA7"));
    PageGrid page(kProjectRows);

    const auto read = readProjectFile(page, scratch.path(), "U5_Los1");
    ASSERT_TRUE(read.ok()) << read.message();
    // gtest builds this message only on failure, so front() is reached only when messages is not
    // empty.
    EXPECT_TRUE(read->unread.empty()) << read->unread.messages.front();
    const auto repair = repairProjectFile(page, scratch.path(), *read);

    ASSERT_TRUE(repair.ok()) << repair.message();
    // The first two lines are replaced with the folder name: "U5_Los1\xA7U5_Los1\r\n" is 7 + 1 + 7
    // + 2 = 17 bytes, so two lines make the 34 compared.
    EXPECT_EQ(*repair, ProjectRepair::Rewritten);
    EXPECT_EQ(fileBytes(file).substr(0, 34), "U5_Los1\xA7U5_Los1\r\nU5_Los1\xA7U5_Los1\r\n");
    EXPECT_EQ(page.code(row::project::Title), title);
  }
}

// ---- probing grid ------------------------------------------------------------------

std::string probingFile(int dataRows) {
  // A header line, then one data row per r with depth r/10 "." r%10 "0" (r = 23 gives "2.30") and
  // blow count 7; 12 bytes per row is a size estimate for the reserve.
  std::string bytes = "15\xA7" "50 \xA7" "50 \xA7Sonde\r\n";
  bytes.reserve(bytes.size() + static_cast<std::size_t>(dataRows) * 12);
  for (int r = 1; r <= dataRows; ++r)
    bytes += std::to_string(r / 10) + "." + std::to_string(r % 10) + "0\xA7" "7\r\n";
  return bytes;
}

// The header counts as a grid row: 499 data rows + 1 fill the 500 rows, 500 leave one row unread,
// and 2000001 lines leave 2000001 - 500 = 1999501.
TEST(ProbingGridTest, TakesAtMostItsRowsAndReportsTheRest) {
  struct Case {
    const char* name;
    int dataRows;
    std::size_t notRead;
  };
  const Case cases[] = {
      {"a file that fills the grid", 499, 0},
      {"one row too many", 500, 1},
      {"two million rows", 2000000, 1999501},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder scratch;
    const auto file = scratch.path() / "E" / "E.rso";
    const std::string bytes = probingFile(c.dataRows);
    putFile(file, bytes);
    ProbingSheet sheet;

    const auto read = readProbingFile(sheet, scratch.path(), "E", {});

    ASSERT_TRUE(read.ok()) << read.message();
    // The rows kept are the file's lines, header included, cut at the grid size.
    EXPECT_EQ(sheet.rows.size(), std::min<std::size_t>(c.dataRows + 1, kProbingGridRows));
    // The last kept row is a data row, not the header.
    EXPECT_EQ(sheet.rows.back().blows, "7");
    if (c.notRead == 0) {
      EXPECT_TRUE(read->unread.empty()) << read->unread.messages.front();
    } else {
      EXPECT_TRUE(testing::reportHolds(
          read->unread, {"E.rso", std::to_string(c.notRead) + " Zeile", "500 Zeilen"}));
    }
    // Rows that do not fit are reported, not removed from the file.
    EXPECT_EQ(fileBytes(file), bytes);
  }
}

// Sheet row 0 is the header. Row 2 has depth 1e308 and row 3 a 20-digit blow count; only those
// fields are left empty, their neighbours are kept, and one report names the first bad value and
// counts the second.
TEST(ProbingGridTest, AnInsaneDepthOrBlowCountIsLeftEmpty) {
  ScratchFolder scratch;
  const std::string bytes = "15\xA7" "50 \xA7" "50 \xA7\r\n0.10\xA7" "3\r\n1e308\xA7" "4\r\n"
                            "0.30\xA7" "99999999999999999999\r\n0.40\xA7" "6\r\n";
  putFile(scratch.path() / "E" / "E.rso", bytes);
  ProbingSheet sheet;

  const auto read = readProbingFile(sheet, scratch.path(), "E", {});

  ASSERT_TRUE(read.ok()) << read.message();
  EXPECT_TRUE(
      testing::reportHolds(read->unread, {"E.rso", "\"1e308\"", "\"bis Tiefe [m]\"", "1 weiterer"}));
  EXPECT_EQ(sheet.rows[2].depth, "");
  EXPECT_EQ(sheet.rows[2].blows, "4");
  EXPECT_EQ(sheet.rows[3].depth, "0.30");
  EXPECT_EQ(sheet.rows[3].blows, "");
  EXPECT_EQ(sheet.rows[4].blows, "6");
}

// ---- what the program ships and tests with --------------------------------------

// Every folder below root that holds data files directly, with the base
// names of the exposures and projects in it.
struct DataFolder {
  // Sets, so an exposure with several files of different endings is read once.
  std::set<std::string> exposures;
  std::set<std::string> projects;
};

// Every regular file makes an entry for its parent folder through operator[], even when its ending
// is neither kind; such folders come back with empty sets and nothing is read from them.
std::map<fs::path, DataFolder> dataFolders(const std::vector<fs::path>& roots) {
  static const std::set<std::string> kExposureEndings = {".bst", ".auf", ".abs", ".rso", ".sht",
                                                         ".gwf", ".paf", ".abd", ".peg", ".vef",
                                                         ".pab"};
  std::map<fs::path, DataFolder> folders;
  for (const auto& root : roots) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file()) continue;
      // extension() keeps the leading dot, hence ".prj" and the dotted endings above.
      const auto ending = entry.path().extension().string();
      auto& folder = folders[entry.path().parent_path()];
      if (ending == ".prj") folder.projects.insert(entry.path().stem().string());
      if (kExposureEndings.count(ending)) folder.exposures.insert(entry.path().stem().string());
    }
  }
  return folders;
}

TEST(ShippedDataTest, EveryExampleAndFixtureFileLoadsWithoutAReport) {
  const fs::path source(VELDA_SOURCE_DIR);
  int exposuresRead = 0;
  for (const auto& [folder, found] :
       dataFolders({source / "examples", source / "tests" / "fixtures"})) {
    // Each file goes where the readers look for it: project folder P, an
    // exposure's files in P / name / name.ending.
    ScratchFolder scratch;
    // Exposure files go below P; project files go directly below the scratch root.
    const auto project = scratch.path() / "P";
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      const auto stem = entry.path().stem().string();
      // A project file goes to root / stem / file, which is where readProjectFile looks; every
      // other file goes to P / stem / file, its exposure's folder.
      const auto target = entry.path().extension() == ".prj"
                              ? scratch.path() / stem / entry.path().filename()
                              : project / stem / entry.path().filename();
      fs::create_directories(target.parent_path());
      fs::copy_file(entry.path(), target);
    }
    // Projects are read from the scratch root, under their stem.
    for (const auto& name : found.projects) {
      SCOPED_TRACE(folder / name);
      PageGrid page(kProjectRows);
      const auto read = readProjectFile(page, scratch.path(), name);
      ASSERT_TRUE(read.ok()) << read.message();
      EXPECT_TRUE(read->unread.empty()) << read->unread.messages.front();
    }
    for (const auto& name : found.exposures) {
      SCOPED_TRACE(folder / name);
      // Fresh pages for each exposure, with the row counts from storeTestPages, so one exposure's
      // values cannot hide a fault in the next.
      Pages pages = testing::storeTestPages();
      SiteDerivedValues derived;
      const auto site = readSiteFile(pages[Page::Site], project, name, derived);
      const auto exposure = readExposureFile(pages[Page::Exposure], project, name);
      const auto security = readSingleRecordFile(FileKind::Security, pages[Page::Security], project, name);
      ProbingSheet sheet;
      const auto probing = readProbingFile(sheet, project, name, {});
      // All readers' results are collected into one report, so a single expectation covers every
      // file of the exposure.
      UnreadReport unread;
      unread.addRead(site);
      unread.addRead(exposure);
      unread.addRead(security);
      unread.addRead(probing);
      RecordStores stores;
      // The multi-record files are opened from the exposure's folder below P.
      unread.add(openExposureRecords(project / name, name, stores, pages).unread);
      EXPECT_TRUE(unread.empty()) << unread.messages.front();
      ++exposuresRead;
    }
  }
  // Guards against roots that hold no exposures, which would let the loop pass without reading
  // anything.
  EXPECT_GE(exposuresRead, 10);
}

}  // namespace
}  // namespace velda
