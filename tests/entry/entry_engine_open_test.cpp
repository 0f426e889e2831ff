// Opening an existing exposure of the example project: its files fill the
// pages and stores, the tabs follow the data, and the record commands move
// between its layers. Files that could not be read completely are reported
// as unread data and left as they are.
#include <gtest/gtest.h>

#include <cerrno>

#include "base/file_faults.h"
#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "entry/open_data_reader.h"
#include "layer/layer_text.h"
#include "shell/application.h"
#include "store/store_cell.h"
#include "store/unread_report_dialogs.h"
#include "support/entry_fixture.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

using testing::EntryFixture;

void openKb3(EntryFixture& f) { f.openExample("KB_3"); }

TEST(EntryOpenTest, ChoosingAnExposureReadsItsFilesAndShowsItsTabs) {
  EntryFixture f;
  openKb3(f);
  auto& s = f.session();
  EXPECT_EQ(s.state.activePage, Page::Site);
  EXPECT_EQ(s.open.exposureName, "KB_3");
  // The folder name KB_3 has an underscore, but the site page shows the exposure name with a
  // space.
  EXPECT_EQ(f.page(Page::Site).code(row::site::ExposureName), "KB 3");
  EXPECT_EQ(f.page(Page::Exposure).code(row::exposure::DepthTo), "3.00");
  // The deepest exposure depth is the leading number of the site page's end depth field.
  EXPECT_DOUBLE_EQ(s.state.deepestExposureDepth,
                   leadingNumber(f.page(Page::Site).code(row::site::ExposureEndDepth)));
  EXPECT_GT(s.stores.layers.recordCount(), 1);
  // Opening shows every data tab except the drawing tab. No pending save is left, so the opening
  // itself has nothing to write.
  for (Page page : {Page::Exposure, Page::Layer, Page::Groundwater, Page::Sample,
                    Page::Installation, Page::Backfill, Page::ExternalBackup, Page::Compilations})
    EXPECT_TRUE(s.window.tabVisible[page]) << pageIndex(page);
  EXPECT_FALSE(s.window.tabVisible[Page::Drawing]);
  EXPECT_EQ(s.state.pendingSave, PendingSave::None);
}

TEST(EntryOpenTest, LayerDepthsAreLockedUntilFreedAndCommandsMoveBetweenLayers) {
  EntryFixture f;
  openKb3(f);
  auto& s = f.session();
  auto& e = f.engine();
  e.changePage(Page::Layer);
  ASSERT_EQ(s.state.activePage, Page::Layer);
  // After opening, the layer page locks three rows, so selecting DepthTo leaves the selection on
  // row 3.
  EXPECT_EQ(s.editor.fixedRows[Page::Layer], 3);
  EXPECT_EQ(s.state.selectedRow[Page::Layer], 3);
  const std::string firstBottom = f.page(Page::Layer).code(row::layer::DepthTo);
  ASSERT_FALSE(firstBottom.empty());
  e.selectRow(row::layer::DepthTo);
  EXPECT_EQ(s.state.selectedRow[Page::Layer], 3);

  // Selecting the change-depths row and releasing the mouse drops the fixed rows to 1. After that,
  // DepthTo (row 2) can be selected.
  e.selectRow(row::layer::ChangeDepths);  // "TEUFE VON/BIS ÄNDERN"
  e.mouseReleaseOnGrid();
  EXPECT_EQ(s.editor.fixedRows[Page::Layer], 1);
  EXPECT_EQ(s.state.selectedRow[Page::Layer], 1);
  e.selectRow(row::layer::DepthTo);
  EXPECT_EQ(s.state.selectedRow[Page::Layer], 2);

  // The upper depth of layer 2 equals the lower depth of layer 1. previousLayer on layer 1 stays
  // on layer 1 and does not wrap around.
  e.nextLayer();
  EXPECT_EQ(s.stores.current.layer, 2);
  EXPECT_EQ(f.page(Page::Layer).code(row::layer::DepthFrom), firstBottom);
  e.previousLayer();
  EXPECT_EQ(s.stores.current.layer, 1);
  EXPECT_EQ(f.page(Page::Layer).code(row::layer::DepthTo), firstBottom);
  e.previousLayer();
  EXPECT_EQ(s.stores.current.layer, 1);
}

TEST(EntryOpenTest, GoToLayerNeitherMarksNorWrites) {
  EntryFixture f;
  openKb3(f);
  auto& s = f.session();
  f.engine().changePage(Page::Layer);
  // The depth rows are locked by hand here. Going to layer 99, more than the exposure holds, ends
  // on the last record, leaves no pending save and empties the field again.
  s.editor.fixedRows[Page::Layer] = 3;
  ASSERT_TRUE(f.typeInto(row::layer::GoToLayer, "99"));
  EXPECT_EQ(s.state.pendingSave, PendingSave::None);
  EXPECT_EQ(s.stores.current.layer, s.stores.layers.recordCount());
  EXPECT_EQ(f.page(Page::Layer).code(row::layer::GoToLayer), "");
}

TEST(EntryOpenTest, OtherPagesUseTheTextListAgain) {
  EntryFixture f;
  openKb3(f);
  auto& s = f.session();
  // The code list is switched on here, and opening a list on the groundwater page resets it to the
  // text list.
  f.engine().toggleCodeColumn();
  EXPECT_TRUE(s.editor.codeListInUse);
  f.engine().changePage(Page::Groundwater);
  f.engine().selectRow(row::groundwater::Kind);
  f.engine().mouseReleaseOnGrid();
  ASSERT_EQ(s.editor.open, OpenEditor::List);
  EXPECT_FALSE(s.editor.codeListInUse);
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

TEST(EntryOpenTest, LayerBoxShowsTheChosenFormOfTheDescription) {
  testing::EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  auto& s = f.session();
  f.engine().changePage(Page::Layer);
  // The first entry to the page composes the long form. With the flag cleared, entering the page
  // again composes the short form from the layer grid.
  const std::string longText = s.layerDescription;
  EXPECT_FALSE(longText.empty());
  s.state.layerTextForm = false;
  f.engine().changePage(Page::Layer);
  EXPECT_FALSE(s.layerDescription.empty());
  EXPECT_NE(s.layerDescription, longText);
  EXPECT_EQ(composeLayerText(s.pages[Page::Layer], LayerTextForm::Short), s.layerDescription);
}

}  // namespace
}  // namespace velda

// ---- files that could not be read completely ------------------------------------

namespace velda {
namespace {

namespace fs = std::filesystem;

// Project "P" with exposure "E" in a fresh data folder, opened straight
// through the engine's readers, with dialogs that keep unread-data reports
// apart.
class OpenReportFixture {
 public:
  // The start-up data are read from the program folder, and the open names are set directly to
  // daten/P/E. This lets openExposure and openProject read this folder without going through the
  // pages.
  OpenReportFixture() : app_(dialogs, temp_.path()) {
    EXPECT_TRUE(app_.readStartUpData({}, fs::path(VELDA_PROGRAM_DIR) / "velda"));
    app_.setUpEntrySession();
    session().open.dataFolder = data();
    session().open.projectName = "P";
    session().open.exposureName = "E";
    fs::create_directories(exposureFolder());
  }

  EntrySession& session() { return app_.session(); }
  PageGrid& page(Page page) { return session().pages[page]; }
  fs::path data() const { return temp_.path() / "daten"; }
  fs::path exposureFolder() const { return data() / "P" / "E"; }

  // Members are built in declaration order, so dialogs and temp_ exist before app_ receives them
  // in its constructor.
  testing::UnreadReportDialogs dialogs;

 private:
  testing::TempFolder temp_;
  Application app_;
};

// When readFileBytes gives no value, "(missing)" is returned, so a comparison fails with a
// readable value.
std::string bytesOf(const fs::path& file) { return readFileBytes(file).value_or("(missing)"); }

void put(const fs::path& file, const std::string& bytes) {
  // writeFileAtomic returns an empty string on success. A failed ASSERT ends only this helper.
  ASSERT_EQ(writeFileAtomic(file, bytes), "") << file;
}

// count field lines; line k (from 1) is set when listed.
std::string fieldFile(int count, std::initializer_list<std::pair<int, std::string>> set) {
  // As an example, fieldFile(3, {{2, "x"}}) gives the marker, then x, then the marker, each
  // followed by CRLF. If a row is listed twice, the last entry wins.
  std::string bytes;
  for (int k = 1; k <= count; ++k) {
    std::string line = "\xA7";
    for (const auto& [row, value] : set)
      if (row == k) line = value;
    bytes += line + "\r\n";
  }
  return bytes;
}

TEST(EntryOpenReportTest, InsaneNumbersAreLeftOutOfThePagesAndReported) {
  struct Case {
    const char* name;
    const char* extension;
    std::string bytes;
    Page page;
    int row;
    std::vector<std::string> reportParts;
  };
  const std::vector<Case> cases = {
      {"an exposure end depth of 1e308", ".auf",
       fieldFile(120, {{1, "0.00\xA7" "0.00"}, {2, "1e308\xA7" "1e308"}, {8, "3.50\xA7" "3.50"}}),
       Page::Exposure, 2, {"E.auf", "\"1e308\"", "\"Tiefe bis[m]\""}},
      {"inf as exposure end depth of the site", ".bst",
       fieldFile(30, {{2, "E\xA7" "E"}, {24, "inf\xA7inf"}}), Page::Site, 24,
       {"E.bst", "\"inf\"", "\"ENDTIEFE AUFSCHL.\""}},
      {"a ground level of 1e20", ".bst", fieldFile(30, {{2, "E\xA7" "E"}, {12, "1e20\xA7" "1e20"}}),
       Page::Site, 12, {"E.bst", "\"1e20\"", "\"GOK [mTN]\""}},
      {"nan as shaft diameter", ".abs", fieldFile(11, {{2, "nan\xA7nan"}}), Page::Security, 2,
       {"E.abs", "\"nan\"", "\"Durchm.[m]\""}},
  };
  // Each case gets a fresh fixture, so the unread reports of one case do not count towards the
  // next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenReportFixture f;
    const fs::path file = f.exposureFolder() / (std::string("E") + c.extension);
    put(file, c.bytes);

    openExposure(f.session());

    // A bad number gives exactly one unread report, naming the file, the quoted value and the
    // quoted field label. That cell stays empty in code and text, no ordinary message appears, and
    // the file keeps its bytes.
    EXPECT_TRUE(f.dialogs.reported(c.reportParts));
    EXPECT_EQ(f.dialogs.unread.size(), 1u);
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(f.page(c.page).code(c.row), "");
    EXPECT_EQ(f.page(c.page).text(c.row), "");
    EXPECT_EQ(bytesOf(file), c.bytes);
  }
}

TEST(EntryOpenReportTest, TheSaneRestOfAFileWithABadNumberIsTaken) {
  OpenReportFixture f;
  put(f.exposureFolder() / "E.auf",
      fieldFile(120, {{1, "0.00\xA7" "0.00"}, {2, "1e308\xA7" "1e308"}, {8, "3.50\xA7" "3.50"}}));
  put(f.exposureFolder() / "E.bst",
      fieldFile(30, {{2, "E\xA7" "E"}, {7, "341287.90\xA7" "341287.90"}, {12, "1e20\xA7" "1e20"}}));
  // The ground level starts at 0 and must stay 0 because its line holds 1e20. The northing in the
  // same file is still taken.
  f.session().memory.groundLevelTn = 0.0;

  openExposure(f.session());

  EXPECT_EQ(f.page(Page::Exposure).code(row::exposure::DepthFrom), "0.00");
  EXPECT_EQ(f.page(Page::Exposure).code(row::exposure::inSection(2, row::exposure::DepthTo)),
            "3.50");
  // The end depth comes from the sane section only.
  EXPECT_DOUBLE_EQ(f.session().state.deepestExposureDepth, 3.5);
  EXPECT_EQ(f.page(Page::Site).code(row::site::Northing), "341287.90");
  EXPECT_DOUBLE_EQ(f.session().memory.groundLevelTn, 0.0);
}

TEST(EntryOpenReportTest, AFileThatCannotBeReadIsReportedAsUnreadData) {
  for (const char* extension : {".bst", ".auf", ".abs"}) {
    SCOPED_TRACE(extension);
    OpenReportFixture f;
    // A directory in place of the file makes the read fail.
    fs::create_directory(f.exposureFolder() / (std::string("E") + extension));

    openExposure(f.session());

    EXPECT_TRUE(f.dialogs.reported({std::string("E") + extension, "kann nicht gelesen werden"}));
    EXPECT_TRUE(f.dialogs.messages.empty());
  }
}

TEST(EntryOpenReportTest, LinesPastWhatTheFileFormatKnowsAreReported) {
  OpenReportFixture f;
  // The exposure format knows 120 lines, so 125 lines give a report of the limit and the five
  // extra lines. The first value is still read, and the file is left unchanged.
  const std::string bytes = fieldFile(125, {{1, "0.00\xA7" "0.00"}});
  put(f.exposureFolder() / "E.auf", bytes);

  openExposure(f.session());

  EXPECT_TRUE(f.dialogs.reported({"E.auf", "bis Zeile 120", "5 weitere Zeilen"}));
  EXPECT_EQ(f.page(Page::Exposure).code(row::exposure::DepthFrom), "0.00");
  EXPECT_EQ(bytesOf(f.exposureFolder() / "E.auf"), bytes);
}

TEST(EntryOpenReportTest, TheEdvNumberLineOfASiteFileIsNoDamage) {
  OpenReportFixture f;
  // Although the site file format has 30 field lines, a 32nd line carrying the EDV number is read
  // without any report.
  put(f.exposureFolder() / "E.bst", fieldFile(32, {{2, "E\xA7" "E"}, {32, "4711\xA7"}}));

  openExposure(f.session());

  EXPECT_TRUE(f.dialogs.unread.empty()) << f.dialogs.unread.front();
  EXPECT_EQ(f.session().open.edvNumber, "4711");
}

TEST(EntryOpenReportTest, ADamagedProjectFileIsReportedAndNotRepaired) {
  OpenReportFixture f;
  // The project file of another short sign, saved as UTF-16: a repair would
  // put 14 lines in its place.
  std::string utf16 = "\xFF\xFE";
  // Every byte of a 14-line field file is followed by a zero byte after the two-byte prefix, which
  // gives little-endian UTF-16.
  for (const char c : fieldFile(14, {{1, "X\xA7X"}, {2, "X\xA7X"}})) {
    utf16 += c;
    utf16 += '\0';
  }
  const fs::path file = f.data() / "P" / "P.prj";
  put(file, utf16);

  openProject(f.session());

  // The damaged file is reported and left byte for byte, yet the project still opens under its
  // folder name P.
  EXPECT_TRUE(f.dialogs.reported({"P.prj", "beschädigt", "bleibt unverändert"}));
  EXPECT_TRUE(f.dialogs.messages.empty());
  EXPECT_EQ(bytesOf(file), utf16);
  EXPECT_EQ(f.session().open.projectName, "P");
  EXPECT_EQ(f.page(Page::Project).code(row::project::ShortName), "P");
}

TEST(EntryOpenReportTest, AnIntactProjectFileOfAnotherShortSignIsRepairedOnOpening) {
  OpenReportFixture f;
  const fs::path file = f.data() / "P" / "P.prj";
  put(file, fieldFile(14, {{1, "X\xA7X"}, {2, "X\xA7X"}, {3, "Neubau\xA7Neubau"}}));

  openProject(f.session());

  EXPECT_TRUE(f.dialogs.unread.empty()) << f.dialogs.unread.front();
  EXPECT_TRUE(f.dialogs.messages.empty());
  EXPECT_EQ(bytesOf(file), fieldFile(14, {{1, "P\xA7P"}, {2, "P\xA7P"}, {3, "Neubau\xA7Neubau"},
                                          {14, "0\xA7" "0"}}));
  EXPECT_EQ(f.page(Page::Project).code(row::project::Title), "Neubau");
}

TEST(EntryOpenReportTest, ARepairThatCannotBeWrittenIsShownAndTheOldFileKept) {
  OpenReportFixture f;
  const fs::path file = f.data() / "P" / "P.prj";
  const std::string bytes = fieldFile(14, {{1, "X\xA7X"}, {2, "X\xA7X"}});
  put(file, bytes);
  // The file system refuses the new file, as a read-only disk would.
  {
    // The fault lives only inside this block, so only openProject's rename fails with EROFS, and
    // the later byte comparisons read the file normally.
    const InjectedFileFault fault(FileStep::Rename, EROFS);
    openProject(f.session());
  }
  // The failed write gives one error message naming P.prj instead of an unread report, and the old
  // bytes are kept.
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].icon, MessageIcon::Error);
  EXPECT_NE(f.dialogs.messages[0].text.find("P.prj"), std::string::npos)
      << f.dialogs.messages[0].text;
  EXPECT_TRUE(f.dialogs.unread.empty());
  EXPECT_EQ(bytesOf(file), bytes);
  // The project is open all the same, under its folder's name.
  EXPECT_EQ(f.session().open.projectName, "P");
}

TEST(EntryOpenReportTest, AMissingProjectFileIsReportedAsUnreadData) {
  OpenReportFixture f;
  openProject(f.session());
  // A missing project file is reported as missing and is not created.
  EXPECT_TRUE(f.dialogs.reported({"P.prj", "fehlt"}));
  EXPECT_FALSE(fs::exists(f.data() / "P" / "P.prj"));
}

}  // namespace
}  // namespace velda
