// What a batch run loads: the dynamic loader's own account (LD_DEBUG) of
// every shared object a real batch run maps. The window's libraries stay
// out, and so does the PDF module with cairo unless a PDF is drawn.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/text_file.h"
#include "drawing/pdf_tools.h"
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

// A working folder with a copy of the example data in "daten".
void copyExampleData(const TempFolder& work) {
  fs::copy(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten", work.path() / "daten",
           fs::copy_options::recursive);
}

std::string exampleArgs(const TempFolder& work, const std::string& options) {
  return options + " OU_Wendlach 'KB 3' " + shellQuoted((work.path() / "daten").string());
}

fs::path exampleDrawing(const TempFolder& work, const std::string& extension) {
  return work.path() / "daten" / "OU_Wendlach" / "KB_3" / ("KB_3_schicht." + extension);
}

TEST(BatchLibraries, ABatchDrawingMapsNoQtLibraryNoWindowModuleAndNoCairo) {
  TempFolder work;
  copyExampleData(work);
  int status = -1;
  const std::string report = loaderReport(work, exampleArgs(work, "PW1O2FIxD010"), status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(fs::exists(exampleDrawing(work, "dxf")));
  // The report is the program's: the C library is in it.
  ASSERT_NE(report.find("file=libc.so"), std::string::npos) << report.substr(0, 2000);
  EXPECT_EQ(report.find("libQt6"), std::string::npos) << report;
  EXPECT_EQ(report.find("libvelda_window"), std::string::npos) << report;
  EXPECT_EQ(report.find("libcairo"), std::string::npos) << report;
  EXPECT_EQ(report.find("libvelda_pdf"), std::string::npos) << report;
  EXPECT_EQ(report.find("libfontconfig"), std::string::npos) << report;
}

// A PDF drawing loads the PDF module, which brings cairo, and the file it
// writes is a sound PDF; a drawing of both kinds writes both.
TEST(BatchLibraries, ABatchPdfDrawingLoadsThePdfModuleAndWritesASoundPdf) {
  VELDA_PDF_TOOL(qpdf, "qpdf");
  for (const char* options : {"PW1O2FIxP", "PW1O2FIx2"}) {
    SCOPED_TRACE(options);
    TempFolder work;
    copyExampleData(work);
    int status = -1;
    const std::string report = loaderReport(work, exampleArgs(work, options), status);
    EXPECT_EQ(status, 0) << readFileBytes(work.path() / "velda_error.log").value_or("");
    EXPECT_NE(report.find("libvelda_pdf.so"), std::string::npos);
    EXPECT_NE(report.find("file=libcairo.so"), std::string::npos);
    EXPECT_EQ(report.find("libQt6"), std::string::npos) << report;
    const fs::path pdf = exampleDrawing(work, "pdf");
    ASSERT_TRUE(fs::exists(pdf));
    const auto check =
        testing::runPdfTool(qpdf, {"--check", pdf.string()}, work.path() / "qpdf.txt");
    EXPECT_EQ(check.exitCode, 0) << check.output;
    EXPECT_EQ(fs::exists(exampleDrawing(work, "dxf")), std::string(options) == "PW1O2FIx2");
  }
}

// Without the PDF module beside the program a PDF drawing fails with a
// message naming the module, writes no PDF and still draws the DXF; a DXF
// drawing does not miss it at all.
TEST(BatchLibraries, AMissingPdfModuleIsNamedInTheErrorLog) {
  TempFolder program;
  for (const char* name : {"velda", "listen.dat", "schichten.dat", "bohrmeister.dat"})
    fs::copy_file(kProgramDir / name, program.path() / name);
  for (const auto& entry : fs::directory_iterator(kProgramDir)) {
    const auto extension = entry.path().extension();
    if (extension == ".dxf" || extension == ".logo")
      fs::copy_file(entry.path(), program.path() / entry.path().filename());
  }
  struct Case {
    const char* options;
    int status;
    bool dxfWritten;
    bool moduleNamed;
  };
  const Case cases[] = {
      {"PW1O2FIxP", 2, false, true},
      {"PW1O2FIx2", 2, true, true},
      {"PW1O2FIxD010", 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    TempFolder work;
    copyExampleData(work);
    const std::string command = "cd " + shellQuoted(work.path().string()) +
                                " && env -u DISPLAY -u WAYLAND_DISPLAY " +
                                shellQuoted((program.path() / "velda").string()) + " " +
                                exampleArgs(work, c.options) + " >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << "the program did not end by itself";
    EXPECT_EQ(WEXITSTATUS(raw), c.status);
    const std::string log = readFileBytes(work.path() / "velda_error.log").value_or("");
    EXPECT_EQ(log.find("libvelda_pdf.so neben dem Programm) kann nicht geladen werden") !=
                  std::string::npos,
              c.moduleNamed)
        << log;
    EXPECT_FALSE(fs::exists(exampleDrawing(work, "pdf")));
    EXPECT_EQ(fs::exists(exampleDrawing(work, "dxf")), c.dxfWritten);
  }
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
