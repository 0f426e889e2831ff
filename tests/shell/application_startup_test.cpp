/*
 * Checks how Application::readStartUpData loads the reference files from the folder of the program
 * file, reports missing ones, and sets the start state. Missing files appear as dialog messages in
 * interactive mode, or as timestamped log lines in batch mode. It then checks that
 * setUpEntrySession fills the page grids and gives the entry engine the application's own grids
 * and state. Each test builds a fresh Application over ScriptedDialogs and a temporary work
 * folder. readStartUpData must run before setUpEntrySession, and a test copies reference files
 * from the build's program folder only where it needs them.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "base/error_log.h"
#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "dictionary/reference_files.h"
#include "shell/application.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedDialogs;
using testing::TempFolder;

// Builds a time point from local calendar fields through mktime, so a log written in local time
// prints the same fields back. For example, 2026-03-05 07:08:09 appears as "05.03.2026 07:08:09".
std::chrono::system_clock::time_point localTime(int y, int mo, int d, int h, int mi, int s) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // A value of -1 lets mktime decide whether daylight saving applies, so the hour is not shifted
  // by one in summer.
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

// A program folder holding the named reference files of the build.
void installReferenceFiles(const fs::path& folder, std::initializer_list<const char*> names) {
  // copy_file with default options throws if the name is missing in the build folder or already
  // exists in the target, so a mistyped name fails the test at once.
  for (const char* name : names)
    fs::copy_file(fs::path(VELDA_PROGRAM_DIR) / name, folder / name);
}

// The program file path is not checked to exist; only its parent folder is searched. An empty
// temporary folder therefore lacks both files, and the layer file is reported before the list
// file.
TEST(Startup, BothReferenceFilesMissingShowsTwoMessagesSchichtenFirstAndFails) {
  TempFolder program, work;
  ScriptedDialogs dialogs;
  Application app(dialogs, work.path());
  EXPECT_FALSE(app.readStartUpData({}, program / "velda"));
  EXPECT_EQ(dialogs.messageTexts(),
            (std::vector<std::string>{"Datei \"schichten.dat\" nicht gefunden!",
                                      "Datei \"listen.dat\" nicht gefunden!"}));
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
  // With no arguments the run is interactive, so the failures appear only as dialogs.
  EXPECT_FALSE(fs::exists(work / kErrorLogName)) << "only batch mode writes the log";
}

TEST(Startup, OneMissingFileIsEnoughToFail) {
  // Each pass installs exactly one of the two files. The single message must then name the other
  // file, which is why the present file's name must not occur in it.
  for (const char* present : {kLayerConditionsFile, kCodeListsFile}) {
    TempFolder program, work;
    installReferenceFiles(program.path(), {present});
    ScriptedDialogs dialogs;
    Application app(dialogs, work.path());
    EXPECT_FALSE(app.readStartUpData({"bgk"}, program / "velda"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.find(present), std::string::npos);
  }
}

// Four arguments start batch mode. The fixed time makes the log's timestamps predictable, each
// line ends in CR LF, and no dialog is shown.
TEST(Startup, BatchModeLogsBothFailuresAndShowsNothing) {
  TempFolder program, work;
  ScriptedDialogs dialogs;
  Application app(dialogs, work.path());
  const auto when = localTime(2026, 3, 5, 7, 8, 9);
  EXPECT_FALSE(app.readStartUpData({"PW1O1FIxD", "Projekt", "B1", "/daten"}, program / "velda", when));
  EXPECT_TRUE(dialogs.messages.empty());
  auto log = readFileBytes(work / kErrorLogName);
  ASSERT_TRUE(log.has_value());
  EXPECT_EQ(*log,
            "05.03.2026 07:08:09-Datei schichten.dat nicht gefunden\r\n"
            "05.03.2026 07:08:09-Datei listen.dat nicht gefunden\r\n");

  // The log is appended to, never replaced.
  Application again(dialogs, work.path());
  // The second run adds its two lines to the two already there, giving four, which shows the log
  // is appended to.
  EXPECT_FALSE(again.readStartUpData({"x", "y"}, program / "velda", when));
  EXPECT_EQ(splitLines(*readFileBytes(work / kErrorLogName)).size(), 4u);
}

TEST(Startup, SucceedsWithoutDrillMastersAndSetsTheStartState) {
  TempFolder program, work;
  installReferenceFiles(program.path(), {kLayerConditionsFile, kCodeListsFile});
  ScriptedDialogs dialogs;
  Application app(dialogs, work.path());
  // The date passed here becomes the picker's date label checked below.
  ASSERT_TRUE(app.readStartUpData({"bgk"}, program / "velda", localTime(2026, 12, 1, 10, 0, 0)));
  EXPECT_TRUE(dialogs.messages.empty());
  const WorkingState& s = app.state();
  EXPECT_TRUE(s.bgkMode);
  EXPECT_FALSE(s.batchMode);
  EXPECT_EQ(s.programFolder, program.path());
  EXPECT_TRUE(s.soilLists);
  EXPECT_EQ(s.activePage, Page::Folder);
  EXPECT_EQ(s.pendingSave, PendingSave::None);
  EXPECT_FALSE(s.codeColumnOn);
  // Every entry of selectedRow starts at row 1.
  for (int row : s.selectedRow) EXPECT_EQ(row, 1);
  EXPECT_EQ(app.window().pickerDateLabel, "01.12.2026");
  EXPECT_EQ(app.window().codeColumnMenuCaption, "Codespalte ein");
  EXPECT_EQ(app.references().lists.findList(49), nullptr) << "no bohrmeister.dat, no list 49";
  // BGK mode builds the BGK variants of the dictionary.
  EXPECT_EQ(app.dictionary().definition(Page::Site, 1).substr(0, 2), ".;");
  // The exposure-type list was prepared at start (list 3 in BGK mode).
  EXPECT_FALSE(app.lists().exposureTypeTable.empty());
}

TEST(Startup, FirstShowingComposesTheVersionLineAndInstallsTheDictionary) {
  TempFolder work;
  ScriptedDialogs dialogs;
  Application app(dialogs, work.path());
  // The build's program folder also holds bohrmeister.dat, so list 49 exists here, unlike in the
  // test before.
  ASSERT_TRUE(app.readStartUpData({}, fs::path(VELDA_PROGRAM_DIR) / "velda"));
  EXPECT_NE(app.references().lists.findList(49), nullptr);
  EXPECT_EQ(app.pages()[Page::Project].rowCount(), 0) << "grids stay empty until the window is shown";
  app.setUpEntrySession();
  // The version line is composed from the VELDA_VERSION macro only when the window is first set
  // up.
  EXPECT_EQ(app.state().versionLine, "VELDA V " VELDA_VERSION);
  EXPECT_EQ(app.pages()[Page::Project].rowCount(), 16);
  EXPECT_EQ(app.pages()[Page::Project].label(row::project::SelectProject), "Projekt auswählen");
  EXPECT_EQ(app.pages()[Page::Site].rowCount(), 31);
  // Row 0 of a page grid holds the column headings.
  EXPECT_EQ(app.pages()[Page::Project].cell(0, Col::Label), "Feldname");
  // The data-entry engine works on the application's own grids and state.
  ASSERT_TRUE(app.hasEngine());
  // Addresses are compared so the test fails if the session works on copies instead of the
  // application's own grids and state.
  EXPECT_EQ(&app.session().pages, &app.pages());
  EXPECT_EQ(&app.session().state, &app.state());
  EXPECT_EQ(app.session().picker.dateLabel, app.window().pickerDateLabel);
  EXPECT_EQ(&app.engine().session(), &app.session());
}

TEST(Startup, BatchModeGivesTheSitePageItsExtraRow) {
  TempFolder work;
  ScriptedDialogs dialogs;
  Application app(dialogs, work.path());
  ASSERT_TRUE(app.readStartUpData({"PW1O1FIxD", "Projekt", "B1", "/daten"},
                             fs::path(VELDA_PROGRAM_DIR) / "velda"));
  app.setUpEntrySession();
  EXPECT_TRUE(app.state().batchMode);
  EXPECT_EQ(app.state().batch.exposure, "B1");
  // The site page has 31 rows interactively; batch mode adds the check-mark row, giving 32.
  EXPECT_EQ(app.pages()[Page::Site].rowCount(), 32);
  EXPECT_EQ(app.pages()[Page::Site].label(row::site::CheckMark), "Prüfzeichen");
}

TEST(Startup, ProgramFolderIsTheFolderOfTheProgramFile) {
  EXPECT_EQ(programFolderOf("/opt/velda/bin/velda"), fs::path("/opt/velda/bin"));
  // A bare file name has no parent folder, and the name itself comes back, not an empty path.
  EXPECT_EQ(programFolderOf("velda"), fs::path("velda"));
}

}  // namespace
}  // namespace velda
