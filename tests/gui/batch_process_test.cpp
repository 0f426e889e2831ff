// Batch drawing as a calling system runs it: the real program, no display,
// several processes at once.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/text_file.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using velda::testing::TempFolder;

// Runs the command through the shell and returns its exit code, or -1 when the shell did not exit
// normally, for example when a signal killed it.
int run(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Wraps the path in single quotes so folders with spaces survive the shell.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The command line of one batch run in `work` without any display.
std::string batchCommand(const fs::path& work, const std::string& options,
                         const std::string& exposure, const fs::path& data) {
  // The display variables are removed from the environment so the program finds no display, and
  // all its output is discarded; only the exit code and the files show the result.
  return "cd " + quoted(work) + " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
         quoted(fs::path(VELDA_PROGRAM_DIR) / "velda") + " " + options + " OU_Wendlach '" +
         exposure + "' " + quoted(data) + " >/dev/null 2>&1";
}

// The example data with a second drilling "KB 4", a copy of "KB 3".
fs::path exampleDataWithTwoDrillings(const fs::path& folder) {
  // A full copy of the example data, so each test draws in a folder of its own.
  const fs::path data = folder / "daten";
  fs::copy(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten", data, fs::copy_options::recursive);
  const fs::path project = data / "OU_Wendlach";
  fs::create_directory(project / "KB_4");
  for (const auto& entry : fs::directory_iterator(project / "KB_3")) {
    std::string name = entry.path().filename().string();
    // The first four characters of each file name are swapped, so "KB_3.bst" becomes "KB_4.bst".
    name.replace(0, 4, "KB_4");
    std::string bytes = *velda::readFileBytes(entry.path());
    // Each "KB 3" inside the bytes becomes "KB 4". The search resumes at the replaced spot, which
    // no longer matches because the replacement has the same length but different text.
    for (auto at = bytes.find("KB 3"); at != std::string::npos; at = bytes.find("KB 3", at))
      bytes.replace(at, 4, "KB 4");
    // writeFileAtomic reports success with an empty string.
    EXPECT_TRUE(velda::writeFileAtomic(project / "KB_4" / name, bytes).empty());
  }
  return data;
}

TEST(BatchProcess, DrawsWithoutAnyDisplayAndExitsWithZero) {
  TempFolder work;
  const fs::path data = exampleDataWithTwoDrillings(work.path());
  // A successful run leaves the drawing in the exposure folder and writes no error log in the
  // working folder.
  EXPECT_EQ(run(batchCommand(work.path(), "PW1O2FIxD010", "KB 3", data)), 0);
  EXPECT_TRUE(fs::exists(data / "OU_Wendlach" / "KB_3" / "KB_3_schicht.dxf"));
  EXPECT_FALSE(fs::exists(work.path() / "velda_error.log"));
}

TEST(BatchProcess, FailedDrawingGivesNonZeroStatusAndALogLine) {
  TempFolder work;
  const fs::path data = exampleDataWithTwoDrillings(work.path());
  // An output the drawing cannot replace: a folder of its name.
  fs::create_directories(data / "OU_Wendlach" / "DPH_3" / "DPH_3_ramm_d.dxf" / "inhalt");
  // The run must fail, and the log in the working folder must name the exposure folder.
  EXPECT_NE(run(batchCommand(work.path(), "DW2O2FIxD", "DPH 3", data)), 0);
  const auto log = velda::readFileBytes(work.path() / "velda_error.log");
  ASSERT_TRUE(log.has_value());
  EXPECT_NE(log->find("DPH_3"), std::string::npos) << *log;
}

TEST(BatchProcess, ParallelRunsGiveTheSameFilesAsRunsOneAfterTheOther) {
  TempFolder oneByOne, together;
  // Two separate copies, one for runs in sequence and one for runs at the same time, so the
  // results can be compared file by file.
  const fs::path dataA = exampleDataWithTwoDrillings(oneByOne.path());
  const fs::path dataB = exampleDataWithTwoDrillings(together.path());
  const std::string options = "PW1O2FIxD010";

  ASSERT_EQ(run(batchCommand(oneByOne.path(), options, "KB 3", dataA)), 0);
  ASSERT_EQ(run(batchCommand(oneByOne.path(), options, "KB 4", dataA)), 0);

  // Four processes at once: two exposures, each drawn twice into the same folder.
  std::string parallel = "(";
  // Each run starts in the background inside a subshell. A failing run appends a line to the file
  // "failures", because the exit codes of background jobs are lost once wait returns.
  for (int round = 0; round < 2; ++round) {
    for (const char* exposure : {"KB 3", "KB 4"}) {
      parallel += "(" + batchCommand(together.path(), options, exposure, dataB) +
                  " || echo failed >> " + quoted(together.path() / "failures") + ") & ";
    }
  }
  parallel += "wait)";
  // The status of the combined command is ignored; the failures file checked next is what the test
  // relies on.
  run(parallel);
  EXPECT_FALSE(fs::exists(together.path() / "failures"));

  for (const char* drawing : {"KB_3/KB_3_schicht.dxf", "KB_4/KB_4_schicht.dxf"}) {
    SCOPED_TRACE(drawing);
    const auto first = velda::readFileBytes(dataA / "OU_Wendlach" / drawing);
    const auto second = velda::readFileBytes(dataB / "OU_Wendlach" / drawing);
    ASSERT_TRUE(first && second);
    // More than 1000 bytes rules out passing with two equal but empty or cut-off files.
    EXPECT_GT(first->size(), 1000u);
    EXPECT_TRUE(*first == *second) << "the drawings differ";
  }
  // No temporary file is left behind in the exposure folders.
  for (const auto& entry : fs::recursive_directory_iterator(dataB)) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    EXPECT_EQ(name.find("_d.dxf"), std::string::npos) << name;
  }
}

}  // namespace
