// Opening an exposure from outside the window in one call: the data folder
// and the two names the user knows give the pages and record stores the
// program holds after choosing them, with what could not be read; nothing
// on disk changes, not even a project file the window would repair.
#include "entry/exposure_read_only_open.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "support/entry_fixture.h"
#include "support/folder_bytes.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// A copy of the example data folder to open and to compare before and after.
class ReadOnlyOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(testing::kExampleDataFolder, data(), fs::copy_options::recursive);
  }
  fs::path data() const { return temp.path() / "daten"; }
  fs::path exposureFile(const std::string& ending) const {
    return data() / "OU_Wendlach" / "KB_3" / ("KB_3" + ending);
  }
  void put(const fs::path& file, const std::string& bytes) {
    ASSERT_EQ(writeFileAtomic(file, bytes), "") << file;
  }

  testing::TempFolder temp;
};

// The position of the first message holding the part, or -1.
int positionOf(const UnreadReport& report, const std::string& part) {
  for (std::size_t i = 0; i < report.messages.size(); ++i)
    if (report.messages[i].find(part) != std::string::npos) return static_cast<int>(i);
  return -1;
}

TEST_F(ReadOnlyOpen, GivesWhatChoosingTheExposureInTheProgramGives) {
  const auto opened = openExposureReadOnly(data(), "OU_Wendlach", "KB 3");
  ASSERT_TRUE(opened.ok()) << opened.message();
  EXPECT_TRUE(opened->unread.empty()) << opened->unread.messages.front();
  EXPECT_EQ(opened->exposureCount, 2);
  EXPECT_EQ(opened->dynamicProbing, false);
  EXPECT_DOUBLE_EQ(opened->site.groundLevel, 312.45);

  // The same exposure chosen by a user in the engine.
  testing::EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  const EntrySession& s = f.session();

  for (const Page page : pagesFromTo(Page::Site, kLastDataPage)) {
    ASSERT_EQ(opened->pages[page].rowCount(), s.pages[page].rowCount())
        << "page " << pageIndex(page);
    for (int row = 1; row < s.pages[page].rowCount(); ++row) {
      EXPECT_EQ(opened->pages[page].code(row), s.pages[page].code(row))
          << "page " << pageIndex(page) << " row " << row;
      EXPECT_EQ(opened->pages[page].text(row), s.pages[page].text(row))
          << "page " << pageIndex(page) << " row " << row;
    }
  }
  for (const auto& layout : kStoreLayouts) {
    const auto& mine = opened->stores.store(layout.kind);
    const auto& theirs = s.stores.store(layout.kind);
    ASSERT_EQ(mine.columnCount(), theirs.columnCount()) << layout.name;
    for (int column = 0; column < mine.columnCount(); ++column)
      for (int row = 1; row <= mine.lastRow(); ++row)
        EXPECT_EQ(mine.cell(column, row), theirs.cell(column, row))
            << layout.name << " column " << column << " row " << row;
  }
  EXPECT_EQ(opened->layerCheck.statusLine, s.status.layers);
  EXPECT_EQ(opened->site.edvNumber, s.open.edvNumber);
}

TEST_F(ReadOnlyOpen, WritesNothingEvenWhereTheProgramWouldRepair) {
  // A project file whose short sign is not its folder's name: opening it in
  // the window rewrites lines 1 and 2.
  const auto projectFile = data() / "OU_Wendlach" / "OU_Wendlach.prj";
  auto lines = readTextLines(projectFile).value();
  lines[0] = "XY\xC2\xA7XY";
  lines[1] = "XY\xC2\xA7XY";
  ASSERT_EQ(writeTextLines(projectFile, lines), "");
  const auto before = testing::filesBelow(data());

  const auto opened = openExposureReadOnly(data(), "OU_Wendlach", "KB 3");

  ASSERT_TRUE(opened.ok()) << opened.message();
  EXPECT_EQ(testing::filesBelow(data()), before);
  // In memory the project carries its folder's name, as in the program.
  EXPECT_EQ(opened->pages[Page::Project].code(row::project::ShortName), "OU_Wendlach");
}

TEST_F(ReadOnlyOpen, WhatCouldNotBeReadIsReportedInReadingOrder) {
  auto site = readTextLines(exposureFile(".bst")).value();
  site[11] = "1e20\xC2\xA7" "1e20";  // "GOK [mTN]"
  ASSERT_EQ(writeTextLines(exposureFile(".bst"), site), "");
  auto layers = readFileBytes(exposureFile(".sht")).value();
  put(exposureFile(".sht"), layers + "SCHICHTx\r\n");
  fs::remove(exposureFile(".abs"));
  fs::create_directory(exposureFile(".abs"));  // a folder where the file belongs
  const auto before = testing::filesBelow(data());

  const auto opened = openExposureReadOnly(data(), "OU_Wendlach", "KB 3");

  ASSERT_TRUE(opened.ok()) << opened.message();
  const auto& unread = opened->unread;
  ASSERT_EQ(unread.messages.size(), 3u);
  const int siteAt = positionOf(unread, "KB_3.bst");
  const int layersAt = positionOf(unread, "KB_3.sht");
  const int securityAt = positionOf(unread, "KB_3.abs");
  EXPECT_EQ(siteAt, 0);
  EXPECT_EQ(layersAt, 1);
  EXPECT_EQ(securityAt, 2);
  EXPECT_NE(unread.messages[2].find("kann nicht gelesen werden"), std::string::npos);
  // What could be read is there; the ground level was left out.
  EXPECT_EQ(opened->pages[Page::Site].code(row::site::GroundLevelTarner), "");
  EXPECT_GT(opened->stores.layers.recordCount(), 1);
  EXPECT_EQ(testing::filesBelow(data()), before);
}

TEST_F(ReadOnlyOpen, NothingToOpenIsAFailureWithTheReason) {
  const auto before = testing::filesBelow(data());
  struct Case {
    const char* project;
    const char* exposure;
    std::vector<std::string> parts;
  };
  const std::vector<Case> cases = {
      {"OU_Fehlt", "KB 3", {"Die Projektdatei", "OU_Fehlt.prj", "fehlt"}},
      {"OU_Wendlach", "KB 9", {"Die Bohrstellendatei", "KB_9.bst", "fehlt"}},
      {"OU_Wendlach", "", {"Kein Aufschluss angegeben."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.project) + " / " + c.exposure);
    const auto opened = openExposureReadOnly(data(), c.project, c.exposure);
    ASSERT_FALSE(opened.ok());
    for (const auto& part : c.parts)
      EXPECT_NE(opened.message().find(part), std::string::npos) << opened.message();
  }
  EXPECT_FALSE(fs::exists(data() / "OU_Wendlach" / "KB_9"));
  EXPECT_EQ(testing::filesBelow(data()), before);
}

}  // namespace
}  // namespace velda
