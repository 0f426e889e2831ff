// Starts the real program as a process: what a user or a batch caller sees.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct ScratchFolder {
  ScratchFolder() {
    std::random_device rd;
    path = fs::temp_directory_path() / ("velda-proc-" + std::to_string(rd()));
    fs::create_directories(path);
  }
  ~ScratchFolder() { fs::remove_all(path); }
  fs::path path;
};

int run(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(VeldaProcess, BatchModeWithoutReferenceFilesLogsBothAndExitsWithOne) {
  ScratchFolder program, work;
  // A program folder without reference files beside the executable.
  fs::copy_file(fs::path(VELDA_PROGRAM_DIR) / "velda", program.path / "velda");
  fs::permissions(program.path / "velda", fs::perms::owner_all);
  const std::string command = "cd '" + work.path.string() + "' && env -u DISPLAY -u QT_QPA_PLATFORM '" +
                              (program.path / "velda").string() +
                              "' PW1O1FIxD Projekt B1 /nirgends >/dev/null 2>&1";
  EXPECT_EQ(run(command), 1);
  const std::string log = readAll(work.path / "velda_error.log");
  const auto first = log.find("-Datei schichten.dat nicht gefunden\r\n");
  const auto second = log.find("-Datei listen.dat nicht gefunden\r\n");
  ASSERT_NE(first, std::string::npos) << log;
  ASSERT_NE(second, std::string::npos) << log;
  EXPECT_LT(first, second);
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
}

TEST(VeldaProcess, BatchModeStartsWithoutAnyDisplay) {
  ScratchFolder work;
  const std::string command = "cd '" + work.path.string() + "' && env -u DISPLAY -u QT_QPA_PLATFORM '" +
                              (fs::path(VELDA_PROGRAM_DIR) / "velda").string() +
                              "' XX Projekt B1 '" + work.path.string() + "' >/dev/null 2>&1";
  // No drawing is asked for: the run ends normally. What would have been a
  // message box (the project that does not exist) is a line of the log, so
  // nothing waits for an answer; a PDF depth that is simply absent is no error.
  EXPECT_EQ(run(command), 0);
  const std::string log = readAll(work.path / "velda_error.log");
  EXPECT_NE(log.find("Projekt.prj\" fehlt.\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("Tiefenangabe ist keine Zahl"), std::string::npos) << log;
}

}  // namespace
