// tools/draw_all.sh as a cadastre office runs it: every exposure of a data
// folder drawn by the real program through GNU parallel, one broken exposure
// among them, and a summary that names it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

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

// Folders the program never makes ("KB 3" beside "KB_3", a line break in a
// name) would be drawn from another folder's data, and a site file that is
// a folder cannot be read: each is named as not drawn and counts as failed.
TEST_F(CadastreRunner, FoldersThatCannotBeDrawnAreNamedNotLeftOut) {
  const fs::path from = project() / "KB_3";
  for (const std::string name : {"KB 3", "KB\\3", "KB\n3", "KB\t3"}) {
    fs::create_directory(project() / name);
    fs::copy_file(from / "KB_3.bst", project() / name / (name + ".bst"));
  }
  fs::create_directories(project() / "KB_5" / "KB_5.bst");
  const auto result = run("PW1O2FIxD010");
  EXPECT_EQ(result.status, 1) << result.output;
  EXPECT_NE(result.output.find("gezeichnet: 1, davon 0 aus teilweise gelesenen Daten; "
                               "fehlgeschlagen: 5 (von 6)"),
            std::string::npos)
      << result.output;
  for (const char* named : {"OU_Wendlach / KB\\ 3:", "OU_Wendlach / KB\\\\3:",
                            "OU_Wendlach / $'KB\\n3':", "OU_Wendlach / $'KB\\t3':",
                            "OU_Wendlach / KB_5: die Bohrstellendatei KB_5.bst ist keine lesbare"})
    EXPECT_NE(result.output.find(std::string("nicht gezeichnet: ") + named), std::string::npos)
        << named << "\n" << result.output;
  EXPECT_TRUE(fs::is_regular_file(from / "KB_3_schicht.dxf"));
  EXPECT_FALSE(fs::exists(project() / "KB 3" / "KB 3_schicht.dxf"));
}

// SIGTERM or SIGINT to the runner's process alone: every run it started is
// stopped, the summary names the drawings not made and the status says the
// run was stopped. The program is a stand-in that records its process id
// and waits, so the runs are certainly under way when the signal comes.
TEST_F(CadastreRunner, ASignalStopsEveryRunAndTheSummaryNamesWhatWasNotDrawn) {
  for (const std::string name : {"KB_4", "KB_5", "KB_6"}) {
    fs::create_directory(project() / name);
    fs::copy_file(project() / "KB_3" / "KB_3.bst", project() / name / (name + ".bst"));
  }
  const fs::path pids = work_.path() / "pids";
  const fs::path standIn = work_.path() / "zeichner.sh";
  ASSERT_EQ(writeFileAtomic(standIn, "#!/bin/sh\necho $$ >>" + shellQuoted(pids.string()) +
                                         "\nexec sleep 120\n"),
            "");
  fs::permissions(standIn, fs::perms::owner_all);
  for (const auto& [signal, status] : {std::pair{"TERM", 143}, std::pair{"INT", 130}}) {
    SCOPED_TRACE(signal);
    fs::remove(pids);
    const fs::path summary = work_.path() / "summary";
    const fs::path runnerPid = work_.path() / "runner.pid";
    // The runner in the background, its own process id written down; then,
    // once two runs are under way, the signal to that process alone.
    const std::string start =
        "cd " + shellQuoted(work_.path().string()) + " && { " + shellQuoted(kRunner.string()) +
        " " + shellQuoted(data().string()) + " PW1O2FIxD -j 2 -p " +
        shellQuoted(standIn.string()) + " >" + shellQuoted(summary.string()) +
        " 2>&1 & echo $! >" + shellQuoted(runnerPid.string()) + "; wait $!; echo \"status $?\" >>" +
        shellQuoted(summary.string()) + "; } &";
    ASSERT_EQ(std::system(start.c_str()), 0);
    const std::string signalWhenRunning =
        "for i in $(seq 600); do [ -f " + shellQuoted(pids.string()) + " ] && [ $(wc -l <" +
        shellQuoted(pids.string()) + ") -ge 2 ] && break; sleep 0.1; done; kill -" + signal +
        " $(cat " + shellQuoted(runnerPid.string()) + ")";
    ASSERT_EQ(std::system(signalWhenRunning.c_str()), 0);
    const std::string waitForSummary = "for i in $(seq 300); do grep -q '^status' " +
                                       shellQuoted(summary.string()) +
                                       " 2>/dev/null && exit 0; sleep 0.1; done; exit 1";
    ASSERT_EQ(std::system(waitForSummary.c_str()), 0) << "the runner did not end";
    const std::string output = readFileBytes(summary).value_or("");
    EXPECT_NE(output.find("status " + std::to_string(status)), std::string::npos) << output;
    EXPECT_NE(output.find(std::string("Abgebrochen durch SIG") + signal + "; nicht gezeichnet:"),
              std::string::npos)
        << output;
    for (const char* name : {"KB_3", "KB_4", "KB_5", "KB_6"})
      EXPECT_NE(output.find(std::string("  OU_Wendlach / ") + name), std::string::npos)
          << name << "\n" << output;
    // No run is left: every recorded process is gone (given a moment to
    // die once signalled).
    const std::string anyAlive = "for i in $(seq 50); do alive=0; for p in $(cat " +
                                 shellQuoted(pids.string()) +
                                 "); do kill -0 $p 2>/dev/null && alive=1; done; "
                                 "[ $alive = 0 ] && exit 0; sleep 0.1; done; exit 1";
    EXPECT_EQ(std::system(anyAlive.c_str()), 0) << "a run outlived the runner";
  }
}

}  // namespace
}  // namespace velda
