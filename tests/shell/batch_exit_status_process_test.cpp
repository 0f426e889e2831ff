// Batch mode as a calling system sees it: the real program started in a
// working folder of its own, its exit status, its log, and the files it
// must not write. Each run works on a fresh copy of the example data.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "base/text_file.h"
#include "support/folder_bytes.h"
#include "support/shell_quoted.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;
using testing::filesBelow;
using testing::shellQuoted;
using testing::TempFolder;

const fs::path kProgram = fs::path(VELDA_PROGRAM_DIR) / "velda";

struct ProcessRun {
  int status = -1;
  std::string log;     // velda_error.log of the working folder, as UTF-8
  std::string errors;  // what went to standard error
};

// A working folder holding a copy of the example data in "daten".
class BatchProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kProgram)) << "build the program first: " << kProgram;
    fs::copy(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten", data(),
             fs::copy_options::recursive);
  }

  fs::path data() const { return work_.path() / "daten"; }
  fs::path project() const { return data() / "OU_Wendlach"; }

  // Runs the program with `args` in `folder` (the working folder by
  // default), without any display. `before` is shell text run first there.
  ProcessRun run(const std::vector<std::string>& args, std::optional<fs::path> folder = {},
                 const std::string& before = {}) {
    const fs::path in = folder.value_or(work_.path());
    std::string command = "cd " + shellQuoted(in.string()) + " && " + before +
                          "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                          shellQuoted(kProgram.string());
    for (const auto& arg : args) command += " " + shellQuoted(arg);
    command += " >/dev/null 2>" + shellQuoted(errorsFile().string());
    const int status = std::system(command.c_str());
    ProcessRun result;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::error_code ignored;
    if (fs::exists(in / "velda_error.log", ignored))
      result.log = cp1252ToUtf8(readFileBytes(in / "velda_error.log").value_or(""));
    result.errors = readFileBytes(errorsFile()).value_or("");
    return result;
  }

  // The files the run wrote or changed below `folder`, the log left aside.
  static std::vector<std::string> changes(const std::map<std::string, std::string>& before,
                                          const fs::path& folder) {
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : filesBelow(folder)) {
      if (fs::path(name).filename() == "velda_error.log") continue;
      const auto old = before.find(name);
      if (old == before.end() || old->second != bytes) changed.push_back(name);
    }
    return changed;
  }

  fs::path errorsFile() const { return output_.path() / "stderr.txt"; }

  TempFolder work_;
  TempFolder output_;  // beside the working folder, so it is no change there
};

// ---- a drawing needs an open exposure (exit status 2) -----------------------

TEST_F(BatchProcess, ProjectOrExposureNotThereWritesNothingAndGivesTwo) {
  fs::create_directories(data() / "Ordner" / "Ordner.prj");  // a folder, not a file
  fs::create_directories(data() / "Kaputt");
  fs::create_symlink(data() / "Kaputt" / "nirgends.prj", data() / "Kaputt" / "Kaputt.prj");
  fs::create_directories(data() / "Kreis");
  fs::create_symlink(data() / "Kreis" / "Kreis.prj", data() / "Kreis" / "Kreis.prj");
  struct Case {
    std::string project, exposure, logged;
  };
  const Case cases[] = {
      {"Gibtsnicht", "KB 3", "Projekt \"Gibtsnicht\" nicht gefunden: Die Projektdatei"},
      {"Ordner", "KB 3", "Projekt \"Ordner\" nicht gefunden: Die Projektdatei"},
      {"Kaputt", "KB 3", "Projekt \"Kaputt\" nicht gefunden: Die Projektdatei"},
      {"Kreis", "KB 3", "Projekt \"Kreis\" nicht gefunden: Die Projektdatei"},
      {"", "KB 3", "Kein Projekt angegeben."},
      {"neues Projekt", "KB 3", "Projekt \"neues Projekt\" nicht gefunden"},
      {"OU_Wendlach", "KB 9", "Aufschluss \"KB 9\" im Projekt \"OU_Wendlach\" nicht gefunden"},
      {"OU_Wendlach", "", "Kein Aufschluss angegeben"},
      {"OU_Wendlach", "neuer Aufschluss", "Aufschluss \"neuer Aufschluss\" im Projekt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.project + " / " + c.exposure);
    fs::remove(work_.path() / "velda_error.log");
    const auto before = filesBelow(work_.path());
    const auto result = run({"PW1O2FIxD", c.project, c.exposure, data().string()});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.log.find(c.logged), std::string::npos) << result.log;
    EXPECT_EQ(changes(before, work_.path()), std::vector<std::string>{});
  }
}

TEST_F(BatchProcess, NoDrawingAskedForOfAMissingProjectLogsItAndEndsNormally) {
  const auto before = filesBelow(work_.path());
  const auto result = run({"XW1O2FIxD", "Gibtsnicht", "KB 3", data().string()});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.log.find("Projekt \"Gibtsnicht\" nicht gefunden"), std::string::npos)
      << result.log;
  EXPECT_EQ(changes(before, work_.path()), std::vector<std::string>{});
}

// ---- PDF outputs: "P" and "2" of position 9 ---------------------------------

TEST_F(BatchProcess, PdfOutputsAreWrittenAndAPdfThatCannotBeGivesTwo) {
  const fs::path exposure = project() / "KB_3";
  struct Case {
    std::string options;
    bool pdfBlocked;  // a folder stands where the PDF goes
    int status;
    std::vector<std::string> written;
  };
  const Case cases[] = {
      {"PW1O2FIxP", false, 0, {"KB_3/KB_3_schicht.pdf"}},
      {"PW1O2FIx2", false, 0, {"KB_3/KB_3_schicht.dxf", "KB_3/KB_3_schicht.pdf"}},
      {"PW1O2FIx2", true, 2, {"KB_3/KB_3_schicht.dxf"}},
      {"PW1O2FIxP", true, 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options + (c.pdfBlocked ? " blocked" : ""));
    fs::remove(work_.path() / "velda_error.log");
    for (const char* name : {"KB_3_schicht.dxf", "KB_3_schicht.pdf"}) fs::remove_all(exposure / name);
    if (c.pdfBlocked) fs::create_directory(exposure / "KB_3_schicht.pdf");
    const auto before = filesBelow(project());
    const auto result = run({c.options, "OU_Wendlach", "KB 3", data().string()});
    EXPECT_EQ(result.status, c.status) << result.log;
    EXPECT_EQ(changes(before, project()), c.written);
    const std::string logged = "Die PDF-Datei " + (exposure / "KB_3_schicht.pdf").string() +
                               " kann nicht geschrieben werden: ";
    EXPECT_EQ(result.log.find(logged) != std::string::npos, c.pdfBlocked) << result.log;
  }
}

// ---- a refused data folder ends the run (exit status 2) ---------------------

// The runs start inside the data folder, where the names would be found if
// the run fell back to its working folder.
TEST_F(BatchProcess, RefusedDataFolderReadsAndWritesNothingAndGivesTwo) {
  fs::create_directories(work_.path() / "leer");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string logged;
  };
  const Case cases[] = {
      {"folder holding a project file",
       {"PW1O2FIxD", "OU_Wendlach", "KB 3", project().string()},
       "Datenordner abgelehnt: " + project().string() + " enthält eine *.prj Datei!"},
      {"empty folder parameter", {"PW1O2FIxD", "OU_Wendlach", "KB 3", ""},
       "Kein Datenordner angegeben."},
      {"no folder parameter", {"PW1O2FIxD", "OU_Wendlach", "KB 3"},
       "Kein Datenordner angegeben."},
      {"missing folder", {"PW1O2FIxD", "OU_Wendlach", "KB 3", (work_.path() / "fehlt").string()},
       "Datenordner \"" + (work_.path() / "fehlt").string() + "\" nicht gefunden."},
      {"nothing to draw, folder refused", {"XW1O2FIxD", "OU_Wendlach", "KB 3", ""},
       "Kein Datenordner angegeben."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(data() / "velda_error.log");
    const auto before = filesBelow(work_.path());
    const auto result = run(c.args, data());
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.log.find(c.logged), std::string::npos) << result.log;
    EXPECT_EQ(changes(before, work_.path()), std::vector<std::string>{});
  }
}

// ---- numbers no sheet can hold (exit status 2) ------------------------------

TEST_F(BatchProcess, AbsurdEndDepthWritesNoDrawing) {
  const fs::path exposureFile = project() / "KB_3" / "KB_3.auf";
  const std::string original = *readFileBytes(exposureFile);
  for (const std::string depth : {"1e308", "1e20"}) {
    SCOPED_TRACE(depth);
    std::string bytes = original;
    const auto at = bytes.rfind("15.00\xA7" "15.00");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 11, depth + "\xA7" + depth);
    ASSERT_EQ(writeFileAtomic(exposureFile, bytes), "");
    const auto before = filesBelow(work_.path());
    const auto result = run({"PW1O2FIxD", "OU_Wendlach", "KB 3", data().string()});
    // The data is refused when it is read or the drawing when it is made;
    // either way no drawing with such a number appears.
    EXPECT_NE(result.status, 0) << result.log;
    EXPECT_FALSE(result.log.empty());
    for (const auto& name : changes(before, work_.path())) {
      if (!name.ends_with(".dxf")) continue;
      const std::string drawn = *readFileBytes(work_.path() / name);
      EXPECT_EQ(drawn.find("INF"), std::string::npos) << name;
      EXPECT_EQ(drawn.find("00000000000"), std::string::npos) << name;
    }
  }
}

// ---- data read only in part (exit status 3) ---------------------------------

// A bad marker line in the layer file: the layers before it are read and
// drawn, the log names the file, and the status tells the calling system
// that the drawing is not the whole data.
TEST_F(BatchProcess, DrawingOfDataReadInPartGivesThree) {
  const fs::path layerFile = project() / "KB_3" / "KB_3.sht";
  std::string bytes = *readFileBytes(layerFile);
  const auto at = bytes.find("SCHICHT2\r\n");
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 8, "SCHICHTx");
  ASSERT_EQ(writeFileAtomic(layerFile, bytes), "");
  const auto result = run({"PW1O2FIxD", "OU_Wendlach", "KB 3", data().string()});
  EXPECT_EQ(result.status, 3) << result.log;
  EXPECT_NE(result.log.find("KB_3.sht"), std::string::npos) << result.log;
  EXPECT_TRUE(fs::exists(project() / "KB_3" / "KB_3_schicht.dxf"));
  EXPECT_EQ(*readFileBytes(layerFile), bytes) << "the damaged file is left as it is";

  // The same data whole again: a complete drawing says so with 0.
  ASSERT_EQ(fs::copy_file(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten" / "OU_Wendlach" /
                              "KB_3" / "KB_3.sht",
                          layerFile, fs::copy_options::overwrite_existing),
            true);
  fs::remove(work_.path() / "velda_error.log");
  const auto whole = run({"PW1O2FIxD", "OU_Wendlach", "KB 3", data().string()});
  EXPECT_EQ(whole.status, 0) << whole.log;
}

// ---- no working folder -----------------------------------------------------

TEST_F(BatchProcess, DeletedWorkingFolderIsReportedOnStandardErrorAndGivesTwo) {
  const fs::path gone = work_.path() / "weg";
  fs::create_directories(gone);
  const auto before = filesBelow(work_.path());
  const auto result = run({"PW1O2FIxD", "OU_Wendlach", "KB 3", data().string()}, gone,
                          "rmdir " + shellQuoted(gone.string()) + " && ");
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.errors.find("Arbeitsordner ist nicht mehr vorhanden"), std::string::npos)
      << result.errors;
  EXPECT_EQ(changes(before, work_.path()), std::vector<std::string>{});
}

// The window cannot be driven from here; it must start and keep running
// rather than abort at once. `timeout` ends it after a while (status 124).
TEST_F(BatchProcess, DeletedWorkingFolderStillStartsTheWindow) {
  const fs::path gone = work_.path() / "weg";
  fs::create_directories(gone);
  const std::string command = "cd " + shellQuoted(gone.string()) + " && rmdir " +
                              shellQuoted(gone.string()) + " && HOME=" +
                              shellQuoted(work_.path().string()) +
                              " QT_QPA_PLATFORM=offscreen timeout 3 " +
                              shellQuoted(kProgram.string()) + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 124) << "the window did not keep running";
}

}  // namespace
}  // namespace velda
