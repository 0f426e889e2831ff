// The example data folder examples/daten must be exactly what the program
// writes: every file is read through the program's readers and written back
// through its writers, byte for byte, and its records hang together (counts
// on the site page, layer end depth, installations of the pipes).
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "dictionary/layer_layout.h"
#include "dictionary/reference_files.h"
#include "store/exposure_file.h"
#include "store/folder_safe_name.h"
#include "store/pipe_file.h"
#include "store/probing_file.h"
#include "store/project_file.h"
#include "store/project_folder_lists.h"
#include "store/single_record_file.h"
#include "store/site_file.h"
#include "store/store_cell.h"
#include "store/store_file.h"
#include "single_record_test_support.h"

namespace velda {
namespace {
namespace fs = std::filesystem;
using testing::fileBytes;
using testing::ScratchFolder;

// All tests read the checked-in example data in place. They write only into scratch folders.
const fs::path kData = fs::path(VELDA_SOURCE_DIR) / "examples" / "daten";
const fs::path kProject = kData / "OU_Wendlach";

// Gives every data page 150 rows before any file is read into it.
Pages emptyPages() {
  Pages pages;
  for (Page page : kDataPages) pages[page].setRowCount(150);
  return pages;
}

// Both lists end with the entry for creating a new item; the exposure folders come as DPH_3 before
// KB_3.
TEST(ExampleDataTest, FolderTreeListsOneProjectWithTwoExposures) {
  EXPECT_EQ(fillProjectList(kData, false).texts,
            (std::vector<std::string>{"OU_Wendlach", "neues Projekt"}));
  EXPECT_EQ(fillExposureList(kProject).texts,
            (std::vector<std::string>{"DPH_3", "KB_3", "neuer Aufschluss"}));
}

// Each single-record file is read into its page and written again into a scratch copy of the
// project; the written bytes must equal the example file.
TEST(ExampleDataTest, SingleRecordFilesRoundTripByteForByte) {
  ScratchFolder scratch;
  Pages pages = emptyPages();
  const auto project = readProjectFile(pages[Page::Project], kData, "OU_Wendlach");
  ASSERT_TRUE(project.ok()) << project.message();
  EXPECT_FALSE(project->shortSignForced);
  // The project file counts two exposures, matching the two exposure folders listed above.
  EXPECT_EQ(project->exposureCount, 2);
  ASSERT_TRUE(writeProjectFile(pages[Page::Project], scratch.path(), "OU_Wendlach").ok());
  EXPECT_EQ(fileBytes(scratch.path() / "OU_Wendlach" / "OU_Wendlach.prj"),
            fileBytes(kProject / "OU_Wendlach.prj"));

  // writeProjectFile has just created this folder, so the site and exposure files below can be
  // written into it.
  const auto copyFolder = scratch.path() / "OU_Wendlach";
  // Exposure names contain a blank; folderSafeName turns "KB 3" into the folder and file stem
  // "KB_3".
  for (const char* exposure : {"KB 3", "DPH 3"}) {
    SiteDerivedValues derived;
    ASSERT_TRUE(readSiteFile(pages[Page::Site], kProject, exposure, derived).ok()) << exposure;
    ASSERT_TRUE(readExposureFile(pages[Page::Exposure], kProject, exposure).ok()) << exposure;
    const auto security =
        readSingleRecordFile(FileKind::Security, pages[Page::Security], kProject, exposure);
    ASSERT_TRUE(security.ok()) << exposure;
    ASSERT_TRUE(writeSiteFile(pages[Page::Site], copyFolder, exposure, false).ok()) << exposure;
    ASSERT_TRUE(
        writeSingleRecordFile(FileKind::Exposure, pages[Page::Exposure], copyFolder, exposure).ok());
    std::vector<std::string> extensions{".bst", ".auf"};
    // The security file is written and compared only when the reader found one, so an exposure
    // without it adds no ".abs" check.
    if (security->found) {
      ASSERT_TRUE(
          writeSingleRecordFile(FileKind::Security, pages[Page::Security], copyFolder, exposure).ok());
      extensions.push_back(".abs");
    }
    const auto safeName = folderSafeName(exposure);
    // Compares the site (".bst"), exposure (".auf") and, if present, security (".abs") files of
    // the exposure.
    for (const auto& extension : extensions) {
      const auto name = safeName + extension;
      EXPECT_EQ(fileBytes(copyFolder / safeName / name), fileBytes(kProject / safeName / name))
          << name;
    }
  }

  // The probing sheet of DPH 3 is read with empty options and written back; headerTaken shows the
  // file's header was used.
  ProbingSheet sheet;
  const auto probing = readProbingFile(sheet, kProject, "DPH 3", {});
  ASSERT_TRUE(probing.ok()) << probing.message();
  EXPECT_TRUE(probing->headerTaken);
  ASSERT_TRUE(writeProbingFile(sheet, copyFolder, "DPH 3").ok());
  EXPECT_EQ(fileBytes(copyFolder / "DPH_3" / "DPH_3.rso"), fileBytes(kProject / "DPH_3" / "DPH_3.rso"));
}

TEST(ExampleDataTest, DerivedValuesAndProbingMarker) {
  Pages pages = emptyPages();
  SiteDerivedValues derived;
  ASSERT_TRUE(readSiteFile(pages[Page::Site], kProject, "KB 3", derived).ok());
  // KB 3 has its ground level at 312.45 and both end depths at 15.0.
  EXPECT_DOUBLE_EQ(derived.groundLevel, 312.45);
  EXPECT_DOUBLE_EQ(derived.exposureEndDepth, 15.0);
  EXPECT_DOUBLE_EQ(derived.layerEndDepth, 15.0);
  // Heights above the Adriatic are the local heights plus 156.68.
  EXPECT_NEAR(leadingNumber(pages[Page::Site].code(row::site::GroundLevelAdriatic)), derived.groundLevel + 156.68, 1e-9);
  // Only DPH 3 is marked as a dynamic probing.
  EXPECT_EQ(readExposureFile(pages[Page::Exposure], kProject, "KB 3")->dynamicProbing, false);
  EXPECT_EQ(readExposureFile(pages[Page::Exposure], kProject, "DPH 3")->dynamicProbing, true);

  // The probing grid reaches exactly the end depth of the probing.
  ASSERT_TRUE(readSiteFile(pages[Page::Site], kProject, "DPH 3", derived).ok());
  ProbingSheet sheet;
  ASSERT_TRUE(readProbingFile(sheet, kProject, "DPH 3", {}).ok());
  // derived now holds the values of DPH 3, read just above. The grid has one row per 0.1 m plus
  // the row at 0, so an end depth of 6.0 m would give 61 rows.
  EXPECT_EQ(sheet.rows.size(), static_cast<std::size_t>(derived.exposureEndDepth * 10 + 1));
  // The last row's depth is the end depth in two-decimal text, e.g. "6.00".
  EXPECT_EQ(sheet.rows.back().depth, formatTwoDecimals(derived.exposureEndDepth));
  // Without stored options, the tip area is the default of probing kind "55".
  EXPECT_EQ(sheet.tipArea, probingDefaultsFor("55")->tipArea);
}

// Pairs a multi-record store with the file extension it is read from.
struct StoreFileCase {
  StoreKind kind;
  const char* extension;
};

// Every multi-record file goes through the store it fills and comes out as
// the same lines; every cell is in the form the program stores.
TEST(ExampleDataTest, MultiRecordFilesRoundTripByteForByte) {
  Pages pages = emptyPages();
  RecordStores stores;
  const auto folder = kProject / "KB_3";
  for (const auto& [kind, extension] :
       {StoreFileCase{StoreKind::Layer, ".sht"}, StoreFileCase{StoreKind::Groundwater, ".gwf"},
        StoreFileCase{StoreKind::Sample, ".paf"}, StoreFileCase{StoreKind::Installation, ".abd"},
        StoreFileCase{StoreKind::Backfill, ".vef"}, StoreFileCase{StoreKind::WaterSample, ".pab"}}) {
    const auto path = folder / (std::string("KB_3") + extension);
    const auto lines = readTextLines(path);
    ASSERT_TRUE(lines.has_value()) << path;
    // The stores are reused across kinds; clearCells empties each one before its file is read.
    auto& store = stores.store(kind);
    store.clearCells();
    const auto read = readStoreFileLines(kind, *lines, store, pages);
    // A badLine of 0 means the reader rejected no line of the example file.
    ASSERT_EQ(read.badLine, 0u) << path;
    // Lines and encoded bytes are both compared, so text, encoding and line endings all have to
    // survive the round trip.
    const auto written = storeFileLines(kind, store);
    EXPECT_EQ(written, *lines) << path;
    EXPECT_EQ(encodeTextLines(written).value_or(""), fileBytes(path)) << path;

    // Store columns are records; rows 1 to fileLinesPerRecord are the lines of one record.
    for (int column = 0; column < store.recordCount(); ++column) {
      for (int row = 1; row <= storeLayout(kind).fileLinesPerRecord; ++row) {
        const auto& cellText = store.cell(column, row);
        // The first installation row carries the record number twice, e.g. "3§3" for the third
        // record, and is not split into code and text.
        if (kind == StoreKind::Installation && row == 1) {
          EXPECT_EQ(cellText, std::to_string(column + 1) + "§" + std::to_string(column + 1));
          continue;
        }
        const auto parts = splitStoreCell(cellText);
        // Splitting a cell and joining it again must give the same text, so every cell is already
        // in the form the program writes.
        EXPECT_EQ(makeStoreCell(parts.code, parts.text), cellText) << path << " " << row;
      }
    }
  }

  // The pipe file has its own reader and writer and is checked by its bytes only.
  const auto pipePath = folder / "KB_3.peg";
  const auto pipeLines = readTextLines(pipePath);
  ASSERT_TRUE(pipeLines.has_value());
  stores.pipes.clearCells();
  ASSERT_EQ(readPipeFileLines(*pipeLines, stores.pipes).badLine, 0u);
  EXPECT_EQ(encodeTextLines(pipeFileLines(stores.pipes)).value_or(""),
            fileBytes(pipePath));
}

TEST(ExampleDataTest, RecordsHangTogether) {
  Pages pages = emptyPages();
  RecordStores stores;
  SiteDerivedValues derived;
  const auto folder = kProject / "KB_3";
  ASSERT_TRUE(readSiteFile(pages[Page::Site], kProject, "KB 3", derived).ok());
  // Takes a copy of the site page as it stands after reading KB 3.
  const PageGrid site = pages[Page::Site];
  // Clears one store, reads the KB 3 file of that kind into it and returns the store; the
  // references stay valid while stores lives.
  auto load = [&](StoreKind kind, const char* extension) -> RecordStore& {
    auto& store = stores.store(kind);
    store.clearCells();
    readStoreFileLines(kind, *readTextLines(folder / (std::string("KB_3") + extension)), store,
                       pages);
    return store;
  };
  const auto& layers = load(StoreKind::Layer, ".sht");
  const auto& groundwater = load(StoreKind::Groundwater, ".gwf");
  const auto& samples = load(StoreKind::Sample, ".paf");
  const auto& installations = load(StoreKind::Installation, ".abd");
  const auto& backfill = load(StoreKind::Backfill, ".vef");
  const auto& waterSamples = load(StoreKind::WaterSample, ".pab");

  // Counts shown on the site page are the numbers of records.
  EXPECT_EQ(site.code(row::site::GroundwaterCount), std::to_string(groundwater.recordCount()));
  EXPECT_EQ(site.code(row::site::SampleCount), std::to_string(samples.recordCount()));
  EXPECT_EQ(site.code(row::site::InstallationCount), std::to_string(installations.recordCount()));
  EXPECT_EQ(site.code(row::site::WaterSampleCount), std::to_string(waterSamples.recordCount()));

  // At least eight layers without gaps down to the layer end depth; one with
  // both embedded layers; several soil kinds.
  ASSERT_GE(layers.recordCount(), 8);
  std::set<std::string> mainComponents;
  bool embedded = false;
  for (int k = 0; k < layers.recordCount(); ++k) {
    if (k > 0) {
      // Each layer's top (row 1) must equal the bottom (row 2) of the layer above it, so the
      // profile has no gaps.
      EXPECT_EQ(layers.cell(k, 1), layers.cell(k - 1, 2)) << "layer " << k + 1;
    }
    // Row 4 holds the main component; its code counts as one soil kind.
    mainComponents.insert(splitStoreCell(layers.cell(k, 4)).code);
    // A layer counts as holding both embedded layers when rows 44 and 81 both have a value.
    embedded = embedded || (holdsValue(layers.cell(k, 44)) && holdsValue(layers.cell(k, 81)));
  }
  EXPECT_TRUE(embedded);
  EXPECT_GE(mainComponents.size(), 6u);
  // The bottom of the last layer equals the layer end depth on the site page.
  EXPECT_EQ(splitStoreCell(layers.cell(layers.recordCount() - 1, 2)).code,
            site.code(row::site::LayerEndDepth));

  // Groundwater with rise and rest level; samples of several kinds with an SPT.
  EXPECT_TRUE(holdsValue(groundwater.cell(0, 4)));
  // Rows 4 and 6 of the first groundwater record hold the rise and the rest level.
  EXPECT_TRUE(holdsValue(groundwater.cell(0, 6)));
  std::set<std::string> kinds;
  // Collects the sample kind codes from row 2; "15" is the SPT.
  for (int k = 0; k < samples.recordCount(); ++k) kinds.insert(splitStoreCell(samples.cell(k, 2)).code);
  EXPECT_TRUE(kinds.count("15"));
  EXPECT_GE(kinds.size(), 4u);

  // Every water sample names an installation; backfill reaches the end depth.
  std::set<std::string> designations;
  // Row 2 of an installation is its designation; row 1 of each water sample must equal one of them
  // as whole cell text.
  for (int k = 0; k < installations.recordCount(); ++k) designations.insert(installations.cell(k, 2));
  for (int k = 0; k < waterSamples.recordCount(); ++k) {
    EXPECT_TRUE(designations.count(waterSamples.cell(k, 1))) << waterSamples.cell(k, 1);
  }
  // The code of the last backfill section's bottom equals the exposure end depth on the site page.
  EXPECT_EQ(splitStoreCell(backfill.cell(backfill.recordCount() - 1, 2)).code,
            site.code(row::site::ExposureEndDepth));
}

// The list fields of the example hold entries of the reference lists that
// ship with the program: code and text as the list offers them. Rows whose
// "Anderer" rule lets the user type a name are left out.
struct ListField {
  Page page;  // project to exposure and security: single-record files; else the page's store
  int row;    // page row, or the store row (pipe offset) for the pipe page
  // The number of the reference list the field's value must come from.
  int list;
};

namespace project = row::project;
namespace site = row::site;
namespace exposure = row::exposure;
namespace layer = row::layer;
namespace installation = row::installation;
// Adding a block offset to a main-layer row gives the same row in embedded layer 1 or 2.
constexpr int kEmbedded1 = layer_layout::kBlockOffsets[1];
constexpr int kEmbedded2 = layer_layout::kBlockOffsets[2];

// clang-format off
constexpr ListField kListFields[] = {
  {Page::Project, project::Contractor, 6},       {Page::Project, project::SurveyingOffice, 9},
  {Page::Project, project::SoilLab, 16},         {Page::Project, project::ConcreteLab, 17},
  {Page::Project, project::ChemistryLab, 18},
  {Page::Site, site::PositionMethod, 8},         {Page::Site, site::PositionSurveyor, 9},
  {Page::Site, site::HeightMethod, 8},           {Page::Site, site::HeightSurveyor, 9},
  {Page::Site, site::ExposureKind, 2},           {Page::Site, site::ExposurePurpose, 5},
  {Page::Site, site::DrillMaster, 49},
  {Page::Exposure, exposure::inSection(1, exposure::Kind), 4},
  {Page::Exposure, exposure::inSection(2, exposure::Kind), 4},
  {Page::Exposure, exposure::inSection(3, exposure::Kind), 4},
  {Page::Layer, layer::SecondaryAttribute1, 40}, {Page::Layer, layer::SecondaryAttribute2, 40},
  {Page::Layer, layer::SecondaryAttribute3, 40}, {Page::Layer, layer::AdditionalInfo, 21},
  {Page::Layer, layer::Embedded1Attribute, 7},
  {Page::Layer, layer::SecondaryAttribute1 + kEmbedded1, 40},
  {Page::Layer, layer::Embedded2Attribute, 7},
  {Page::Layer, layer::SecondaryAttribute1 + kEmbedded2, 40},
  {Page::Groundwater, row::groundwater::Kind, 12},
  {Page::Sample, row::sample::Kind, 22},         {Page::Sample, row::sample::Method, 23},
  {Page::Sample, row::sample::Purpose, 24},
  {Page::Installation, installation::TopClosure, 31},
  {Page::Installation, installation::Point1Kind, 10},
  {Page::Installation, installation::PositionMethod, 8},
  {Page::Installation, installation::PositionSurveyor, 9},
  {Page::Installation, installation::HeightMethod, 8},
  {Page::Installation, installation::HeightSurveyor, 9},
  {Page::Installation, installation::Point2Kind, 10},
  {Page::Installation, installation::Use, 29},
  {Page::Installation, installation::GroundwaterType, 19},
  {Page::Installation, installation::Tests, 30},
  // the pipe store rows of pipe offsets 5 and 6 in installations 1 and 2
  {Page::Pipe, 5, 11}, {Page::Pipe, 6, 15}, {Page::Pipe, 21, 11}, {Page::Pipe, 22, 15},
  {Page::Backfill, row::backfill::Material, 14},
  {Page::WaterSample, row::water_sample::Purpose, 27},
  {Page::WaterSample, row::water_sample::Lab, 18},
};
// clang-format on

bool listOffers(const ListTable& lists, int number, const CellParts& value) {
  // An unknown list number offers nothing.
  const auto* entries = lists.findList(number);
  if (!entries) return false;
  // Entry 0 of a list is never compared.
  for (std::size_t i = 1; i < entries->size(); ++i) {
    const auto& entry = (*entries)[i];
    // Exposure types carry their short form after "|".
    if (entry.code == value.code && entry.text.substr(0, entry.text.find('|')) == value.text) {
      return true;
    }
  }
  return false;
}

TEST(ExampleDataTest, ListFieldsHoldEntriesOfTheReferenceLists) {
  ListTable lists;
  // The code lists must be readable; the drill masters are read into the same table, and their
  // result is not checked.
  ASSERT_TRUE(readCodeLists(VELDA_PROGRAM_DIR, lists));
  readDrillMasters(VELDA_PROGRAM_DIR, lists);

  Pages pages = emptyPages();
  ASSERT_TRUE(readProjectFile(pages[Page::Project], kData, "OU_Wendlach").ok());
  RecordStores stores;
  const auto folder = kProject / "KB_3";
  // All six multi-record stores and the pipe store are filled once from the KB 3 files before any
  // field is checked.
  const std::pair<StoreKind, const char*> storeFiles[] = {
      {StoreKind::Layer, ".sht"},        {StoreKind::Groundwater, ".gwf"},
      {StoreKind::Sample, ".paf"},       {StoreKind::Installation, ".abd"},
      {StoreKind::Backfill, ".vef"},     {StoreKind::WaterSample, ".pab"}};
  for (const auto& [kind, extension] : storeFiles) {
    readStoreFileLines(kind, *readTextLines(folder / (std::string("KB_3") + extension)),
                       stores.store(kind), pages);
  }
  readPipeFileLines(*readTextLines(folder / "KB_3.peg"), stores.pipes);

  int checked = 0;
  // The site and exposure pages are read again for each exposure; the project page is not, so its
  // fields are checked in both rounds.
  for (const char* exposure : {"KB 3", "DPH 3"}) {
    SiteDerivedValues derived;
    ASSERT_TRUE(readSiteFile(pages[Page::Site], kProject, exposure, derived).ok());
    ASSERT_TRUE(readExposureFile(pages[Page::Exposure], kProject, exposure).ok());
    for (const auto& field : kListFields) {
      // Relies on the order of Page: every page up to Exposure is read from a single-record file,
      // and every later page from a store.
      if (field.page > Page::Exposure) continue;
      const CellParts value{pages[field.page].code(field.row), pages[field.page].text(field.row)};
      // A field with neither code nor text is left out, not counted as a miss.
      if (value.code.empty() && value.text.empty()) continue;
      EXPECT_TRUE(listOffers(lists, field.list, value))
          << exposure << " page " << pageIndex(field.page) << " row " << field.row << ": "
          << value.code << "/" << value.text;
      ++checked;
    }
  }
  for (const auto& field : kListFields) {
    if (field.page <= Page::Exposure) continue;
    // Maps the page to its store; any page not named falls through to WaterSample.
    const auto kind = field.page == Page::Layer          ? StoreKind::Layer
                      : field.page == Page::Groundwater  ? StoreKind::Groundwater
                      : field.page == Page::Sample       ? StoreKind::Sample
                      : field.page == Page::Installation ? StoreKind::Installation
                      : field.page == Page::Pipe         ? StoreKind::Pipe
                      : field.page == Page::Backfill     ? StoreKind::Backfill
                                                         : StoreKind::WaterSample;
    const auto& store = stores.store(kind);
    // Walks every column of the store and checks only cells that hold a value.
    for (int column = 0; column < store.columnCount(); ++column) {
      if (!holdsValue(store.cell(column, field.row))) continue;
      const auto value = splitStoreCell(store.cell(column, field.row));
      EXPECT_TRUE(listOffers(lists, field.list, value))
          << "page " << pageIndex(field.page) << " row " << field.row << " record " << column + 1
          << ": " << value.code << "/" << value.text;
      ++checked;
    }
  }
  // More than 60 checks keep the test from passing when the fields are all empty or none are
  // found.
  EXPECT_GT(checked, 60);
}

}  // namespace
}  // namespace velda
