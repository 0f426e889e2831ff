// tools/draw_all.sh as a cadastre office runs it: every exposure of a data
// folder drawn by the real program through GNU parallel, one broken exposure
// among them, and a summary that names it.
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

const fs::path kProgram = fs::path(VELDA_PROGRAM_DIR) / "velda";
const fs::path kRunner = fs::path(VELDA_SOURCE_DIR) / "tools" / "draw_all.sh";

struct RunnerRun {
  int status = -1;
  std::string output;  // the summary on standard output
};

class CadastreRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kProgram)) << "build the program first: " << kProgram;
    ASSERT_EQ(std::system("command -v parallel >/dev/null"), 0)
        << "GNU parallel is missing (tools/setup.sh installs it)";
    fs::copy(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten", data(),
             fs::copy_options::recursive);
  }

  fs::path data() const { return work_.path() / "daten"; }
  fs::path project() const { return data() / "OU_Wendlach"; }

  // A second borehole "KB 4", a copy of KB 3 whose profile drawing cannot be
  // written: a folder stands where the file would go.
  void addUnwritableExposure() {
    const fs::path from = project() / "KB_3";
    const fs::path to = project() / "KB_4";
    fs::create_directory(to);
    for (const auto& entry : fs::directory_iterator(from)) {
      const std::string name = entry.path().filename().string();
      fs::copy_file(entry.path(), to / ("KB_4" + name.substr(4)));
    }
    fs::create_directory(to / "KB_4_schicht.dxf");
  }

  RunnerRun run(const std::string& options, const std::string& more = {}) {
    const std::string command = "cd " + shellQuoted(work_.path().string()) + " && " +
                                shellQuoted(kRunner.string()) + " " +
                                shellQuoted(data().string()) + " " + shellQuoted(options) +
                                " -j 2 -p " + shellQuoted(kProgram.string()) + " " + more +
                                " >" + shellQuoted((work_.path() / "summary").string()) +
                                " 2>&1";
    const int status = std::system(command.c_str());
    RunnerRun result;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = readFileBytes(work_.path() / "summary").value_or("");
    return result;
  }

  TempFolder work_;
};

TEST_F(CadastreRunner, DrawsTheOthersAndNamesTheBrokenExposureWithItsLog) {
  addUnwritableExposure();
  const auto result = run("PW1O2FIxD010");
  EXPECT_EQ(result.status, 1) << result.output;
  EXPECT_NE(result.output.find("gezeichnet: 1, davon 0 aus teilweise gelesenen Daten; "
                               "fehlgeschlagen: 1 (von 2)"),
            std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("fehlgeschlagen: OU_Wendlach / KB_4 (Status 2)"),
            std::string::npos)
      << result.output;
  // The program's own log line of the failed run follows it.
  EXPECT_NE(result.output.find("KB_4_schicht.dxf kann nicht geschrieben werden"),
            std::string::npos)
      << result.output;
  EXPECT_TRUE(fs::is_regular_file(project() / "KB_3" / "KB_3_schicht.dxf"));
  // A profile option string leaves the probing exposure alone.
  EXPECT_FALSE(fs::exists(project() / "DPH_3" / "DPH_3_schicht.dxf"));
  // Each run logs in a folder of its own; nothing is left in the caller's.
  EXPECT_FALSE(fs::exists(work_.path() / "velda_error.log"));
}

TEST_F(CadastreRunner, ProbingKindDrawsOnlyTheProbingExposures) {
  const auto result = run("DW1O2FIxD010");
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("fehlgeschlagen: 0 (von 1)"), std::string::npos) << result.output;
  EXPECT_TRUE(fs::is_regular_file(project() / "DPH_3" / "DPH_3_ramm_d.dxf"));
  EXPECT_FALSE(fs::exists(project() / "KB_3" / "KB_3_schicht.dxf"));
}

TEST_F(CadastreRunner, ListNamesTheExposuresToDraw) {
  addUnwritableExposure();
  ASSERT_TRUE(writeFileAtomic(work_.path() / "liste", "OU_Wendlach/KB 3\r\n\nOU_Wendlach\tDPH_3\n")
                  .empty());
  const auto result = run("PW1O2FIxD010", "-l " + shellQuoted((work_.path() / "liste").string()));
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("gezeichnet: 2, davon 0 aus teilweise gelesenen Daten; "
                               "fehlgeschlagen: 0 (von 2)"),
            std::string::npos)
      << result.output;
  EXPECT_TRUE(fs::is_regular_file(project() / "KB_3" / "KB_3_schicht.dxf"));
  // The list decides, not the kind: the probing exposure gets its profile.
  EXPECT_TRUE(fs::is_regular_file(project() / "DPH_3" / "DPH_3_schicht.dxf"));
}

TEST_F(CadastreRunner, WrongCallsAreRefused) {
  for (const std::string more : {"-j 0", "-j", "-x", "-l /nicht/da"}) {
    SCOPED_TRACE(more);
    const auto result = run("PW1O2FIxD010", more);
    EXPECT_NE(result.status, 0) << result.output;
    EXPECT_FALSE(fs::exists(project() / "KB_3" / "KB_3_schicht.dxf"));
  }
}

}  // namespace
}  // namespace velda
