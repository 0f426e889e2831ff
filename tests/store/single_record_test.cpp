// The five single-record files: byte-for-byte round trips, fixed line
// counts, the values derived while reading, the project self-repair, the
// dynamic-probing marker and the reactions to bad input and failing writes.
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include "base/file_faults.h"
#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "store/exposure_file.h"
#include "store/probing_file.h"
#include "store/project_file.h"
#include "store/project_folder.h"
#include "store/single_record_file.h"
#include "store/site_file.h"
#include "single_record_test_support.h"

namespace velda {
namespace {
namespace fs = std::filesystem;
using testing::fileBytes;
using testing::putFile;
using testing::ScratchFolder;
using testing::singleFixtures;

// These wrappers fix the FileKind for the generic single-record reader and writer. Exposure files
// have their own reader, so only the writer is wrapped for them.
Status writeExposureFile(const PageGrid& page, const fs::path& projectFolder, std::string_view name) {
  return writeSingleRecordFile(FileKind::Exposure, page, projectFolder, name);
}
Status writeSecurityFile(const PageGrid& page, const fs::path& projectFolder, std::string_view name) {
  return writeSingleRecordFile(FileKind::Security, page, projectFolder, name);
}
// The security reader returns the same SingleRecordRead result the generic reader gives for every
// kind.
Result<SingleRecordRead> readSecurityFile(PageGrid& page, const fs::path& projectFolder,
                                          std::string_view name) {
  return readSingleRecordFile(FileKind::Security, page, projectFolder, name);
}

// These are the page grid row counts; row 0 is the header row that reading must keep. The written
// files have the fixed line counts checked below: 14, 30, 120 and 11.
constexpr int kProjectRows = 16, kSiteRows = 31, kExposureRows = 121, kSecurityRows = 12;

// Fixture layout: data folder, project U2_Nord, exposure folder B_1 holding B_1 plus each
// extension.
fs::path fixtureData() { return singleFixtures() / "daten"; }
fs::path fixtureProject() { return fixtureData() / "U2_Nord"; }
fs::path fixtureExposureFile(const char* extension) {
  return fixtureProject() / "B_1" / (std::string("B_1") + extension);
}

// Every line, the last one included, ends in CR LF, as the writers produce.
std::string crlfLines(std::initializer_list<const char*> lines) {
  std::string bytes;
  for (const char* line : lines) bytes += std::string(line) + "\r\n";
  return bytes;
}

std::string repeated(const std::string& line, int times) {
  std::string bytes;
  for (int i = 0; i < times; ++i) bytes += line;
  return bytes;
}

// Counts CR LF pairs only, so a last line without CR LF is not counted and a lone LF never is. The
// search resumes two bytes past each match.
std::size_t lineCount(const std::string& bytes) {
  std::size_t n = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) {
    ++n;
  }
  return n;
}

// ---- round trips ---------------------------------------------------------------

TEST(SingleRecordRoundTripTest, ProjectFile) {
  // The fixture project is read, checked for its exposure count and non-ASCII text, and written
  // into scratch. The writer creates the U2_Nord folder itself, and the bytes must equal the
  // fixture file.
  PageGrid page(kProjectRows);
  const auto read = readProjectFile(page, fixtureData(), "U2_Nord");
  ASSERT_TRUE(read.ok()) << read.message();
  EXPECT_FALSE(read->shortSignForced);
  EXPECT_EQ(read->exposureCount, 1);
  EXPECT_EQ(page.text(row::project::Contractor), "Bohrtechnik Reinsfeld GmbH & Co. KG");
  EXPECT_EQ(page.text(row::project::Orderer), "Ingenieurbüro Wälde");

  ScratchFolder scratch;
  const auto written = writeProjectFile(page, scratch.path(), "U2_Nord");
  ASSERT_TRUE(written.ok()) << written.message();
  EXPECT_EQ(fileBytes(scratch.path() / "U2_Nord" / "U2_Nord.prj"),
            fileBytes(fixtureProject() / "U2_Nord.prj"));
}

// The site file is written first and creates B_1; the exposure and security files then go into
// that folder. All three must match the fixture byte for byte.
TEST(SingleRecordRoundTripTest, SiteExposureAndSecurityFiles) {
  ScratchFolder scratch;
  PageGrid site(kSiteRows), exposure(kExposureRows), security(kSecurityRows);
  SiteDerivedValues derived;
  // "B 1" and "B.1" name the same folder B_1.
  ASSERT_TRUE(readSiteFile(site, fixtureProject(), "B 1", derived).ok());
  ASSERT_TRUE(readExposureFile(exposure, fixtureProject(), "B.1").ok());
  ASSERT_TRUE(readSecurityFile(security, fixtureProject(), "B_1").ok());
  EXPECT_EQ(site.code(row::site::Street), "Mühlenstraße 12");
  EXPECT_EQ(site.text(row::site::Remark), "Zufahrt über Hof, \"Baustelle\" beachten");

  const auto written = writeSiteFile(site, scratch.path(), "B 1", false);
  ASSERT_TRUE(written.ok()) << written.message();
  EXPECT_TRUE(fs::is_directory(scratch.path() / "B_1"));
  ASSERT_TRUE(writeExposureFile(exposure, scratch.path(), "B 1").ok());
  ASSERT_TRUE(writeSecurityFile(security, scratch.path(), "B 1").ok());
  for (const char* extension : {".bst", ".auf", ".abs"}) {
    EXPECT_EQ(fileBytes(scratch.path() / "B_1" / (std::string("B_1") + extension)),
              fileBytes(fixtureExposureFile(extension)))
        << extension;
  }
}

// The fixture holds 36 rows, so the 11-row sheet grows to 36. Header fields keep their fixed
// width, which is why dropHeight reads "50 " with its trailing space.
TEST(SingleRecordRoundTripTest, ProbingFile) {
  ProbingSheet sheet;
  sheet.rows.resize(11);  // a grid shorter than the file grows to hold it
  const auto read = readProbingFile(sheet, fixtureProject(), "B_1", {});
  ASSERT_TRUE(read.ok()) << read.message();
  EXPECT_TRUE(read->headerTaken);
  EXPECT_EQ(sheet.tipArea, "10");
  EXPECT_EQ(sheet.dropHeight, "50 ");
  EXPECT_EQ(sheet.freeText, "DPH, Gestänge Ø 22 mm");
  ASSERT_EQ(sheet.rows.size(), 36u);
  EXPECT_EQ(sheet.rows[35].depth, "3.50");
  EXPECT_EQ(sheet.rows[1].blows, "2");

  ScratchFolder scratch;
  // The test makes B_1 itself before writing the probing file.
  fs::create_directory(scratch.path() / "B_1");
  ASSERT_TRUE(writeProbingFile(sheet, scratch.path(), "B_1").ok());
  EXPECT_EQ(fileBytes(scratch.path() / "B_1" / "B_1.rso"), fileBytes(fixtureExposureFile(".rso")));
}

// Row 0 gets marker strings on all four pages. Reading every file and clearing the project page
// must leave them as set.
TEST(SingleRecordRoundTripTest, ReadingKeepsTheHeaderRow) {
  PageGrid project(kProjectRows), site(kSiteRows), exposure(kExposureRows), security(kSecurityRows);
  for (auto* page : {&project, &site, &exposure, &security}) {
    page->setCode(0, "Code");
    page->setText(0, "Auswahl");
  }
  SiteDerivedValues derived;
  ASSERT_TRUE(readProjectFile(project, fixtureData(), "U2_Nord").ok());
  ASSERT_TRUE(readSiteFile(site, fixtureProject(), "B_1", derived).ok());
  ASSERT_TRUE(readExposureFile(exposure, fixtureProject(), "B_1").ok());
  ASSERT_TRUE(readSecurityFile(security, fixtureProject(), "B_1").ok());
  clearProjectPage(project);
  for (const auto* page : {&project, &site, &exposure, &security}) {
    EXPECT_EQ(page->code(0), "Code");
    EXPECT_EQ(page->text(0), "Auswahl");
  }
}

// ---- line counts ---------------------------------------------------------------

TEST(SingleRecordLineCountTest, EveryFileHasItsFixedNumberOfLinesWhateverThePageHolds) {
  // The project write creates folder P, into which exposure E goes. A site grid one row longer
  // still gives 30 lines, an exposure grid of only 5 rows still gives 120, and 501 probing rows
  // give 501 lines.
  ScratchFolder scratch;
  PageGrid project(kProjectRows);
  project.setCode(row::project::ShortName, "P");
  project.setText(row::project::ShortName, "P");
  ASSERT_TRUE(writeProjectFile(project, scratch.path(), "P").ok());
  const auto projectFolder = scratch.path() / "P";
  PageGrid site(kSiteRows + 1);  // batch mode's extra row is not written
  site.setCode(row::site::CheckMark, "geprüft");
  PageGrid exposure(5);          // a short grid still gives 120 lines
  PageGrid security(kSecurityRows);
  ASSERT_TRUE(writeSiteFile(site, projectFolder, "E", false).ok());
  ASSERT_TRUE(writeExposureFile(exposure, projectFolder, "E").ok());
  ASSERT_TRUE(writeSecurityFile(security, projectFolder, "E").ok());
  ProbingSheet sheet;
  sheet.rows.resize(501);
  ASSERT_TRUE(writeProbingFile(sheet, projectFolder, "E").ok());

  struct Expect {
    fs::path file;
    std::size_t lines;
  };
  for (const auto& [file, lines] :
       {Expect{projectFolder / "P.prj", 14}, Expect{projectFolder / "E" / "E.bst", 30},
        Expect{projectFolder / "E" / "E.auf", 120}, Expect{projectFolder / "E" / "E.abs", 11},
        Expect{projectFolder / "E" / "E.rso", 501}}) {
    const auto bytes = fileBytes(file);
    EXPECT_EQ(lineCount(bytes), lines) << file;
    // The first LF in the file must follow a CR, so the writer emits no bare line feeds.
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1) << file;
  }
  // Only the short-sign row was set, yet the first two lines both carry P. The remaining twelve
  // lines are a bare 0xA7 separator followed by CR LF, so empty rows still keep their separator.
  EXPECT_EQ(fileBytes(projectFolder / "P.prj"), "P\xA7P\r\nP\xA7P\r\n" + repeated("\xA7\r\n", 12));
  EXPECT_EQ(fileBytes(projectFolder / "E" / "E.abs"), repeated("\xA7\r\n", 11));
  // An empty probing header is three blank fields of widths 2, 3 and 3, joined by 0xA7 separators,
  // as in the masked-field test. The first data line then starts with a separator.
  EXPECT_EQ(fileBytes(projectFolder / "E" / "E.rso").substr(0, 14), "  \xA7   \xA7   \xA7\r\n\xA7");
}

// An empty project name counts as success but creates nothing, not even a folder.
TEST(SingleRecordLineCountTest, EmptyProjectNameWritesNothing) {
  ScratchFolder scratch;
  PageGrid project(kProjectRows);
  const auto result = writeProjectFile(project, scratch.path(), "");
  EXPECT_TRUE(result.ok()) << result.message();
  EXPECT_TRUE(fs::is_empty(scratch.path()));
}

// Both the site and the exposure writer refuse an empty exposure name, and nothing appears in the
// scratch folder.
TEST(SingleRecordLineCountTest, EmptyExposureNameIsRefusedInsteadOfWritingIntoTheProjectFolder) {
  ScratchFolder scratch;
  PageGrid site(kSiteRows);
  EXPECT_FALSE(writeSiteFile(site, scratch.path(), "", false).ok());
  EXPECT_FALSE(writeExposureFile(site, scratch.path(), "").ok());
  EXPECT_TRUE(fs::is_empty(scratch.path()));
}

// Passing true writes no site file but still creates the exposure folder B_7.
TEST(SingleRecordLineCountTest, BatchModeMakesTheFolderButWritesNoSiteFile) {
  ScratchFolder scratch;
  PageGrid site(kSiteRows + 1);
  const auto result = writeSiteFile(site, scratch.path(), "B 7", true);
  EXPECT_TRUE(result.ok()) << result.message();
  EXPECT_TRUE(fs::is_directory(scratch.path() / "B_7"));
  EXPECT_FALSE(fs::exists(scratch.path() / "B_7" / "B_7.bst"));
}

// ---- derived values ------------------------------------------------------------

TEST(SiteDerivedValuesTest, GroundLevelEndDepthsAndEdvNumber) {
  // The derived values come from the edv fixture. Each read sets them again, so reading B_1's
  // 30-line site file afterwards empties the EDV number.
  PageGrid site(kSiteRows);
  SiteDerivedValues derived;
  ASSERT_TRUE(readSiteFile(site, singleFixtures() / "edv" / "P", "E", derived).ok());
  EXPECT_DOUBLE_EQ(derived.groundLevel, 255.62);
  EXPECT_DOUBLE_EQ(derived.exposureEndDepth, 12.40);
  EXPECT_DOUBLE_EQ(derived.layerEndDepth, 12.40);
  EXPECT_EQ(derived.edvNumber, "4711-22");

  // A 30-line site file afterwards has no EDV number.
  ASSERT_TRUE(readSiteFile(site, fixtureProject(), "B_1", derived).ok());
  EXPECT_EQ(derived.edvNumber, "");
}

TEST(SiteDerivedValuesTest, EmptyLinesLeaveTheValuesUnchanged) {
  ScratchFolder scratch;
  std::string bytes;
  for (int k = 1; k <= 30; ++k) {
    bytes += k == 12 || k == 25 ? "" : k == 24 ? "abc\xA7x" : "\xA7";
    bytes += "\r\n";
  }
  putFile(scratch.path() / "E" / "E.bst", bytes);
  SiteDerivedValues derived{7.5, 3.0, 2.0, "alt"};
  PageGrid site(kSiteRows);
  ASSERT_TRUE(readSiteFile(site, scratch.path(), "E", derived).ok());
  EXPECT_DOUBLE_EQ(derived.groundLevel, 7.5);
  EXPECT_DOUBLE_EQ(derived.exposureEndDepth, 0.0);  // not a number: 0
  EXPECT_EQ(site.code(row::site::ExposureEndDepth), "abc");
  EXPECT_DOUBLE_EQ(derived.layerEndDepth, 2.0);
  EXPECT_EQ(derived.edvNumber, "");
}

// A missing site file is not an error: found is false, the page is emptied and the EDV number is
// cleared. Ground level keeps the value passed in.
TEST(SiteDerivedValuesTest, MissingSiteFileGivesAnEmptyPage) {
  ScratchFolder scratch;
  PageGrid site(kSiteRows);
  site.setCode(row::site::Town, "alt");
  SiteDerivedValues derived{1, 2, 3, "9"};
  const auto result = readSiteFile(site, scratch.path(), "Neu 1", derived);
  ASSERT_TRUE(result.ok()) << result.message();
  EXPECT_FALSE(result->found);
  EXPECT_EQ(site.code(row::site::Town), "");
  EXPECT_EQ(derived.edvNumber, "");
  EXPECT_DOUBLE_EQ(derived.groundLevel, 1);
}

// The depth goes into both code and text with two decimals, so 12.4 becomes "12.40".
TEST(SiteDerivedValuesTest, LayerEndDepthIsShownWithTwoDecimals) {
  PageGrid site(kSiteRows);
  showLayerEndDepth(site, 12.4);
  EXPECT_EQ(site.code(row::site::LayerEndDepth), "12.40");
  EXPECT_EQ(site.text(row::site::LayerEndDepth), "12.40");
}

// ---- project file --------------------------------------------------------------

TEST(ProjectFileTest, OpeningForcesTheShortSignToTheFolderNameAndRewrites) {
  // The fixture project is copied so the repair can rewrite it, and a one-line site file is put at
  // B_1/B_1.bst. The exposure-count type is emptied before reading so that the "." found
  // afterwards can only come from repairProjectFile.
  ScratchFolder scratch;
  fs::copy(fixtureData() / "U5_Los1", scratch.path() / "U5_Los1");
  putFile(scratch.path() / "U5_Los1" / "B_1" / "B_1.bst", "\xA7\r\n");
  PageGrid page(kProjectRows);
  page.setType(row::project::ExposureCount, "");
  const auto read = readProjectFile(page, scratch.path(), "U5_Los1");
  ASSERT_TRUE(read.ok()) << read.message();
  EXPECT_TRUE(read->shortSignForced);
  // Reading alone changes nothing on disk; the repair is its own step.
  EXPECT_EQ(fileBytes(scratch.path() / "U5_Los1" / "U5_Los1.prj"),
            fileBytes(fixtureData() / "U5_Los1" / "U5_Los1.prj"));
  // The repair sets rows 1 and 2 to the folder name in code and text, and drops the client text.
  // It empties the short-sign type, sets the exposure-count type to "." and its value to 1, and
  // rewrites the file.
  const auto repair = repairProjectFile(page, scratch.path(), *read);
  ASSERT_TRUE(repair.ok()) << repair.message();
  EXPECT_EQ(*repair, ProjectRepair::Rewritten);
  for (int row : {1, 2}) {
    EXPECT_EQ(page.code(row), "U5_Los1");
    EXPECT_EQ(page.text(row), "U5_Los1");
  }
  EXPECT_EQ(page.text(row::project::Client), "");  // the default client does not survive
  // The short sign of an existing project is locked.
  EXPECT_EQ(page.type(row::project::ShortName), "");
  EXPECT_EQ(page.type(row::project::ExposureCount), ".");
  EXPECT_EQ(page.code(row::project::ExposureCount), "1");
  EXPECT_EQ(page.text(row::project::ExposureCount), "1");
  const auto bytes = fileBytes(scratch.path() / "U5_Los1" / "U5_Los1.prj");
  // The first 34 bytes are the two repaired lines. The last five bytes are the count line, 1,
  // separator, 1, CR LF, and the file keeps its 14 lines.
  EXPECT_EQ(bytes.substr(0, 34), "U5_Los1\xA7U5_Los1\r\nU5_Los1\xA7U5_Los1\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 5), "1\xA7" "1\r\n");
  EXPECT_EQ(lineCount(bytes), 14u);
}

// The name "../geheim" is turned into "___geheim" before any path is built. The read fails with a
// message naming the turned name, and the page stays empty.
TEST(ProjectFileTest, ANameFromOutsideCannotLeaveTheDataFolder) {
  ScratchFolder scratch;
  const auto data = scratch.path() / "daten";
  fs::create_directory(data);
  putFile(scratch.path() / "geheim" / "geheim.prj", crlfLines({"geheim\xA7geheim"}));
  PageGrid page(kProjectRows);
  const auto read = readProjectFile(page, data, "../geheim");
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.message().find("fehlt"), std::string::npos) << read.message();
  EXPECT_NE(read.message().find("___geheim"), std::string::npos) << read.message();
  EXPECT_EQ(page.code(row::project::ShortName), "");

  // Writing the same name creates data/___geheim/___geheim.prj. The file outside the data folder
  // keeps its single original line.
  ASSERT_TRUE(writeProjectFile(page, data, "../geheim").ok());
  EXPECT_TRUE(fs::exists(data / "___geheim" / "___geheim.prj"));
  EXPECT_EQ(fileBytes(scratch.path() / "geheim" / "geheim.prj"), "geheim\xA7geheim\r\n");
}

// Clearing empties types and codes and puts a fixed default client text into the client row.
TEST(ProjectFileTest, ClearingThePagePutsTheDefaultClient) {
  PageGrid page(kProjectRows);
  page.setType(row::project::ShortName, "C");
  page.setCode(row::project::Title, "x");
  clearProjectPage(page);
  EXPECT_EQ(page.type(row::project::ShortName), "");
  EXPECT_EQ(page.code(row::project::Title), "");
  EXPECT_EQ(page.text(row::project::Client), "ZK 41 Orvendal");
}

// ---- exposure file -------------------------------------------------------------

TEST(ExposureFileTest, AProbingTypeInAnExposureTypeRowSwitchesTheMarkerOn) {
  ScratchFolder scratch;
  putFile(scratch.path() / "RS" / "RS.auf", crlfLines({"0.00§0.00", "", "51§DPL"}));
  putFile(scratch.path() / "B" / "B.auf", crlfLines({"0.00\xA7" "0.00", "4.00\xA7" "4.00", "2\xA7Kernbohrung", "51"}));
  putFile(scratch.path() / "RS" / "RS.auf",
          crlfLines({"0.00\xA7" "0.00", "\xA7", "\xA7", "\xA7", "\xA7", "\xA7", "\xA7", "\xA7",
                     "55\xA7" "DPM"}));
  PageGrid page(kExposureRows);
  const auto probing = readExposureFile(page, scratch.path(), "RS");
  ASSERT_TRUE(probing.ok()) << probing.message();
  ASSERT_TRUE(probing->dynamicProbing.has_value());
  EXPECT_TRUE(*probing->dynamicProbing);
  const auto drilling = readExposureFile(page, scratch.path(), "B");
  ASSERT_TRUE(drilling.ok()) << drilling.message();
  ASSERT_TRUE(drilling->dynamicProbing.has_value());
  EXPECT_FALSE(*drilling->dynamicProbing);  // "51" without "§" is text, not a code
  EXPECT_EQ(page.text(row::exposure::CoreDiameter), "51");
  // A 51 mm hole diameter is no exposure type: the drilling stays a drilling.
  putFile(scratch.path() / "D" / "D.auf",
          crlfLines({"0.00\xA7", "3.00\xA7", "2\xA7Kernbohrung", "\xA7", "51\xA7", "\xA7",
                     "3.00\xA7", "6.00\xA7", "2\xA7Kernbohrung", "\xA7", "56\xA7"}));
  const auto diameter = readExposureFile(page, scratch.path(), "D");
  ASSERT_TRUE(diameter.ok()) << diameter.message();
  ASSERT_TRUE(diameter->dynamicProbing.has_value());
  EXPECT_FALSE(*diameter->dynamicProbing);
  EXPECT_EQ(page.code(row::exposure::BoreholeDiameter), "51");
  // A missing exposure file is not an error: found is false, dynamicProbing has no value and the
  // page is emptied.
  const auto missing = readExposureFile(page, scratch.path(), "fehlt");
  ASSERT_TRUE(missing.ok()) << missing.message();
  EXPECT_FALSE(missing->found);
  EXPECT_FALSE(missing->dynamicProbing.has_value());
  EXPECT_EQ(page.code(row::exposure::DepthFrom), "");
}

// Only the exact strings "51" to "57" count. A leading space, a third digit, a shorter "5" or an
// empty code do not.
TEST(ExposureFileTest, ProbingTypesAreFiftyOneToFiftySeven) {
  for (const char* code : {"51", "52", "53", "54", "55", "56", "57"}) {
    EXPECT_TRUE(isProbingExposureType(code)) << code;
  }
  for (const char* code : {"5", "50", "58", "510", " 51", ""}) {
    EXPECT_FALSE(isProbingExposureType(code)) << code;
  }
}

// ---- probing file --------------------------------------------------------------

TEST(ProbingFileTest, HeaderWithEmptyTipAreaLeavesTheHeaderFields) {
  // The header's tip-area field is blank, so headerTaken is false and the old tipArea and freeText
  // stay. The data line goes into rows[1]. rows[2] is emptied because the grid is cleared before
  // reading.
  ScratchFolder scratch;
  putFile(scratch.path() / "RS" / "RS.rso", "  \xA7" "50 \xA7" "10 \xA7neu\r\n0.10\xA7" "4\r\n");
  ProbingSheet sheet;
  sheet.tipArea = "5 ";
  sheet.freeText = "alt";
  sheet.rows.resize(3);
  sheet.rows[2].blows = "9";
  const auto read = readProbingFile(sheet, scratch.path(), "RS", {});
  ASSERT_TRUE(read.ok()) << read.message();
  EXPECT_TRUE(read->found);
  EXPECT_FALSE(read->headerTaken);
  EXPECT_EQ(sheet.tipArea, "5 ");
  EXPECT_EQ(sheet.freeText, "alt");
  EXPECT_EQ(sheet.rows[1].blows, "4");
  EXPECT_EQ(sheet.rows[2].blows, "");  // the grid was cleared first
}

// Fields are cut or padded to width: tip area 2, drop height 3, hammer mass 3. "1234" becomes
// "12", "5" becomes "5  " and an empty field becomes three spaces. The free text takes the rest of
// the line, separators included.
TEST(ProbingFileTest, MaskedFieldsKeepOnlyTheirPositions) {
  ScratchFolder scratch;
  putFile(scratch.path() / "RS" / "RS.rso", "1234\xA7" "5\xA7\xA7" "a\xA7" "b\r\n");
  ProbingSheet sheet;
  ASSERT_TRUE(readProbingFile(sheet, scratch.path(), "RS", {}).ok());
  EXPECT_EQ(sheet.tipArea, "12");
  EXPECT_EQ(sheet.dropHeight, "5  ");
  EXPECT_EQ(sheet.hammerMass, "   ");
  EXPECT_EQ(sheet.freeText, "a§b");
}

// When the file is missing, the defaults for type 56 fill the header and the free text is emptied.
// Type 2 has no defaults, and type 51's tip area is 5.
TEST(ProbingFileTest, MissingFileGivesTheDefaultsOfTheExposureType) {
  ScratchFolder scratch;
  ProbingSheet sheet;
  sheet.freeText = "alt";
  const auto defaults = probingDefaultsFor("56");
  ASSERT_TRUE(defaults.has_value());
  const auto read = readProbingFile(sheet, scratch.path(), "RS", *defaults);
  ASSERT_TRUE(read.ok()) << read.message();
  EXPECT_FALSE(read->found);
  EXPECT_EQ(sheet.tipArea, "15");
  EXPECT_EQ(sheet.dropHeight, "50 ");
  EXPECT_EQ(sheet.hammerMass, "200");
  EXPECT_EQ(sheet.freeText, "");
  EXPECT_FALSE(probingDefaultsFor("2").has_value());
  EXPECT_EQ(probingDefaultsFor("51")->tipArea, "5");
}

// ---- bad input -----------------------------------------------------------------

TEST(SingleRecordBadInputTest, TruncatedEmptyAndNonTextFilesAreReadWithoutLoss) {
  ScratchFolder scratch;
  const auto folder = scratch.path() / "E";
  PageGrid page(kSecurityRows);

  putFile(folder / "E.abs", "1.00\xA7" "1.00\r\n-0.1");  // cut off in line 2
  ASSERT_TRUE(readSecurityFile(page, scratch.path(), "E").ok());
  EXPECT_EQ(page.code(1), "1.00");
  EXPECT_EQ(page.text(row::security::ShaftDiameter), "-0.1");

  // An empty file counts as found and empties the page.
  putFile(folder / "E.abs", "");
  const auto empty = readSecurityFile(page, scratch.path(), "E");
  ASSERT_TRUE(empty.ok()) << empty.message();
  EXPECT_TRUE(empty->found);
  EXPECT_EQ(page.code(1), "");

  // Bytes that are no text still come back unchanged.
  const std::string odd = std::string("a\x00\x81\xFF", 4) + "\xA7\x90\x9D\r\n\xA7\r\n";
  std::string full = odd;
  for (int k = 3; k <= 11; ++k) full += "\xA7\r\n";
  putFile(folder / "E.abs", full);
  ASSERT_TRUE(readSecurityFile(page, scratch.path(), "E").ok());
  ASSERT_TRUE(writeSecurityFile(page, scratch.path(), "E").ok());
  EXPECT_EQ(fileBytes(folder / "E.abs"), full);
}

TEST(SingleRecordBadInputTest, LinesBeyondThePageAreCountedNotFatal) {
  ScratchFolder scratch;
  std::string bytes;
  for (int k = 1; k <= 125; ++k) bytes += std::to_string(k) + "\xA7x\r\n";
  putFile(scratch.path() / "E" / "E.auf", bytes);
  PageGrid page(kExposureRows);
  const auto read = readExposureFile(page, scratch.path(), "E");
  ASSERT_TRUE(read.ok()) << read.message();
  EXPECT_EQ(read->linesBeyondPage, 5);
  EXPECT_EQ(page.code(120), "120");
}

// A directory where B's site file belongs makes the read fail with a message rather than be taken
// as a missing file.
TEST(SingleRecordBadInputTest, AFileThatCannotBeReadGivesAMessage) {
  ScratchFolder scratch;
  fs::create_directories(scratch.path() / "E" / "E.bst");  // a folder where the file belongs
  PageGrid page(kSiteRows);
  SiteDerivedValues derived;
  const auto read = readSiteFile(page, scratch.path(), "E", derived);
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.message().find("kann nicht gelesen werden"), std::string::npos) << read.message();
}

// ---- failing writes ------------------------------------------------------------

TEST(SingleRecordFailedWriteTest, ACharacterOutsideTheCodePageIsRefusedAndNothingWritten) {
  // A first write gives the baseline bytes. A later refused write must leave those bytes exactly
  // as they were.
  ScratchFolder scratch;
  PageGrid page(kSecurityRows);
  page.setCode(row::security::ShaftDiameter, "1.00");
  fs::create_directory(scratch.path() / "E");
  ASSERT_TRUE(writeSecurityFile(page, scratch.path(), "E").ok());
  const auto before = fileBytes(scratch.path() / "E" / "E.abs");

  // A character the code page cannot hold fails the whole write. The message quotes the character
  // and says the file was not written.
  page.setText(row::security::BarrierNote, "Ω-Deckel");
  const auto written = writeSecurityFile(page, scratch.path(), "E");
  ASSERT_FALSE(written.ok());
  const auto& message = written.message();
  EXPECT_NE(message.find("\"Ω\""), std::string::npos) << message;
  EXPECT_NE(message.find("nicht geschrieben"), std::string::npos) << message;
  EXPECT_EQ(fileBytes(scratch.path() / "E" / "E.abs"), before);

  // An embedded CR LF is refused too, with its own message, and the file still holds the baseline.
  page.setText(row::security::BarrierNote, "zwei\r\nZeilen");
  EXPECT_NE(writeSecurityFile(page, scratch.path(), "E").message().find("Zeilenumbruch"),
            std::string::npos);
  EXPECT_EQ(fileBytes(scratch.path() / "E" / "E.abs"), before);
}

TEST(SingleRecordFailedWriteTest, AFolderInTheWayIsReportedWithThePlatformsReason) {
  ScratchFolder scratch;
  // A non-empty directory named like the project file makes the write fail. The message carries
  // the platform's reason after the colon, and the directory is left in place.
  fs::create_directories(scratch.path() / "P" / "P.prj" / "inhalt");
  PageGrid page(kProjectRows);
  const auto result = writeProjectFile(page, scratch.path(), "P");
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.message().find("kann nicht geschrieben werden: "), std::string::npos)
      << result.message();
  EXPECT_TRUE(fs::is_directory(scratch.path() / "P" / "P.prj" / "inhalt"));
}

// The file system refuses the write halfway through (a file size limit stands
// in for a full disk): the old file stays as it was and no half file is left.
TEST(SingleRecordFailedWriteTest, AWriteCutOffInTheMiddleKeepsTheOldFile) {
  ScratchFolder scratch;
  PageGrid page(kSiteRows);
  page.setCode(row::site::ExposureName, "B 1");
  ASSERT_TRUE(writeSiteFile(page, scratch.path(), "B 1", false).ok());
  const auto file = scratch.path() / "B_1" / "B_1.bst";
  const auto before = fileBytes(file);
  // 4000 characters push the file past the 1024-byte limit set below, so the write fails partway
  // through.
  page.setText(row::site::Remark, std::string(4000, 'x'));

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // SIGXFSZ ends the process by default. Ignoring it makes the oversized write return an error the
  // writer can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const auto result = writeSiteFile(page, scratch.path(), "B 1", false);
  // Limit and handler are restored right after the call, before any ASSERT, because a failing
  // ASSERT returns early and would leave them in force.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.message().find("kann nicht geschrieben werden: "), std::string::npos)
      << result.message();
  EXPECT_EQ(fileBytes(file), before);
  // Exactly one entry in B_1 means the failed write left no extra file behind next to the old one.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(scratch.path() / "B_1")) ++files;
  EXPECT_EQ(files, 1);
}

TEST(SingleRecordFailedWriteTest, AReadOnlyFolderKeepsTheOldFile) {
  ScratchFolder scratch;
  PageGrid page(kExposureRows);
  page.setCode(row::exposure::DepthFrom, "0.00");
  fs::create_directory(scratch.path() / "E");
  ASSERT_TRUE(writeExposureFile(page, scratch.path(), "E").ok());
  const auto before = fileBytes(scratch.path() / "E" / "E.auf");
  page.setCode(row::exposure::DepthFrom, "1.00");
  // Where permissions hold, a folder without write access refuses the new
  // file; for root, which they do not stop, the file system refuses instead.
  if (testing::permissionsAreEnforced(scratch.path())) {
    // Owner read and execute only: the folder can be listed, but no file can be created in it.
    fs::permissions(scratch.path() / "E", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(writeExposureFile(page, scratch.path(), "E").ok());
    // Write access is given back so the scratch folder can be removed afterwards.
    fs::permissions(scratch.path() / "E", fs::perms::owner_all);
  } else {
    // The injected fault makes the rename step fail with EROFS for as long as readOnly lives, i.e.
    // during this one write.
    const InjectedFileFault readOnly(FileStep::Rename, EROFS);
    EXPECT_FALSE(writeExposureFile(page, scratch.path(), "E").ok());
  }
  EXPECT_EQ(fileBytes(scratch.path() / "E" / "E.auf"), before);
}

}  // namespace
}  // namespace velda
