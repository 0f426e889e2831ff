// What a batch run loads: the dynamic loader's own account (LD_DEBUG) of
// every shared object a real batch run maps. The window's libraries stay out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/text_file.h"
#include "support/shell_quoted.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;
using testing::shellQuoted;
using testing::TempFolder;

const fs::path kProgramDir = fs::path(VELDA_PROGRAM_DIR);

// Runs `velda args` in `work` under LD_DEBUG=files and returns the loader's
// report; `status` gets the exit status.
std::string loaderReport(const TempFolder& work, const std::string& args, int& status,
                         const std::string& environment = "env -u DISPLAY -u WAYLAND_DISPLAY") {
  const fs::path report = work.path() / "loader.txt";
  const std::string command = "cd " + shellQuoted(work.path().string()) +
                              " && LD_DEBUG=files " + environment + " " +
                              shellQuoted((kProgramDir / "velda").string()) + " " + args +
                              " >/dev/null 2>" + shellQuoted(report.string());
  const int raw = std::system(command.c_str());
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return readFileBytes(report).value_or("");
}

TEST(BatchLibraries, ABatchDrawingMapsNoQtLibraryAndNoWindowModule) {
  TempFolder work;
  fs::copy(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten", work.path() / "daten",
           fs::copy_options::recursive);
  int status = -1;
  const std::string report = loaderReport(
      work, "PW1O2FIxD010 OU_Wendlach 'KB 3' " + shellQuoted((work.path() / "daten").string()),
      status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(fs::exists(work.path() / "daten" / "OU_Wendlach" / "KB_3" / "KB_3_schicht.dxf"));
  // The report is the program's: the PDF library it links is in it.
  ASSERT_NE(report.find("file=libcairo.so"), std::string::npos) << report.substr(0, 2000);
  EXPECT_EQ(report.find("libQt6"), std::string::npos) << report;
  EXPECT_EQ(report.find("libvelda_window"), std::string::npos) << report;
}

// The interactive start loads the window module, which brings Qt; `timeout`
// ends the window after a while.
TEST(BatchLibraries, AnInteractiveStartLoadsTheWindowModule) {
  TempFolder work;
  int status = -1;
  const std::string report = loaderReport(
      work, "", status,
      "HOME=" + shellQuoted(work.path().string()) + " QT_QPA_PLATFORM=offscreen timeout 3");
  EXPECT_EQ(status, 124) << "the window did not keep running";
  EXPECT_NE(report.find("libvelda_window.so"), std::string::npos);
  EXPECT_NE(report.find("libQt6Widgets"), std::string::npos);
}

// Without the module beside it the program still draws in batch mode, and
// an interactive start says what is missing instead of crashing.
TEST(BatchLibraries, AMissingWindowModuleIsNamedOnStandardError) {
  TempFolder program;
  TempFolder work;
  for (const char* name : {"velda", "listen.dat", "schichten.dat", "bohrmeister.dat"})
    fs::copy_file(kProgramDir / name, program.path() / name);
  const fs::path errors = work.path() / "errors.txt";
  const std::string command = "cd " + shellQuoted(work.path().string()) + " && HOME=" +
                              shellQuoted(work.path().string()) +
                              " QT_QPA_PLATFORM=offscreen timeout 3 " +
                              shellQuoted((program.path() / "velda").string()) + " >/dev/null 2>" +
                              shellQuoted(errors.string());
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  EXPECT_NE(readFileBytes(errors).value_or("").find("libvelda_window.so"), std::string::npos);
}

}  // namespace
}  // namespace velda
