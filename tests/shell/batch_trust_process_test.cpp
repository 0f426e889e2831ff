// What a calling system may trust of a batch run: status 0 only for a
// drawing from complete data, status 3 for one that lacks a part or was made
// from a file read in part, and no data file written or reached through a
// link. Each run is the real program on a fresh copy of the example data,
// with one file damaged as it happens in the field.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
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

const fs::path kProgramDir = fs::path(VELDA_PROGRAM_DIR);
const fs::path kExample = fs::path(VELDA_SOURCE_DIR) / "examples" / "daten";

struct ProcessRun {
  int status = -1;
  std::string log;  // velda_error.log of the working folder, as UTF-8
};

// Public: the damage of each case is a function of the fixture.
class BatchTrust : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kProgramDir / "velda")) << "build the program first";
    freshData();
  }

  void freshData() {
    fs::remove_all(data());
    fs::copy(kExample, data(), fs::copy_options::recursive);
    fs::remove(work_.path() / "velda_error.log");
  }

  fs::path data() const { return work_.path() / "daten"; }
  fs::path exposure() const { return data() / "OU_Wendlach" / "KB_3"; }

  ProcessRun run(const std::string& options, const fs::path& program = kProgramDir / "velda",
                 const std::string& project = "OU_Wendlach") {
    const std::string command =
        "cd " + shellQuoted(work_.path().string()) +
        " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
        shellQuoted(program.string()) + " " + shellQuoted(options) + " " +
        shellQuoted(project) + " 'KB 3' " + shellQuoted(data().string()) + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ProcessRun result;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.log = cp1252ToUtf8(readFileBytes(work_.path() / "velda_error.log").value_or(""));
    return result;
  }

  // The file's bytes with `from` replaced once by `to` (Windows-1252).
  void replaceIn(const fs::path& file, const std::string& from, const std::string& to) {
    std::string bytes = *readFileBytes(file);
    const auto at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    bytes.replace(at, from.size(), to);
    ASSERT_EQ(writeFileAtomic(file, bytes), "");
  }

  // The data files below the data folder, drawings left aside.
  std::map<std::string, std::string> dataFiles() const {
    auto files = filesBelow(data());
    std::erase_if(files, [](const auto& entry) {
      const auto extension = fs::path(entry.first).extension();
      return extension == ".dxf" || extension == ".pdf";
    });
    return files;
  }

  TempFolder work_;
};

// A value no drawing can use, a file cut short and a file that is not there
// are named in the log, and the drawing that is still made says with 3 that
// it is not the whole data.
TEST_F(BatchTrust, DamagedDataDrawsWithThreeAndTheLogNamesWhatWasLeftOut) {
  struct Case {
    const char* name;
    std::string options;
    std::function<void(BatchTrust&)> damage;
    std::vector<std::string> logged;
  };
  const std::string sep = "\xA7";
  const Case cases[] = {
      {"decimal comma in a layer depth", "PW1O2FIxD",
       [&](BatchTrust& t) { t.replaceIn(t.exposure() / "KB_3.sht", "\r\n0.30" + sep, "\r\n0,30" + sep); },
       {"KB_3.sht", "\"0,30\"", "Datensatz 1, Zeile 2 des Datensatzes", "keine Zahl"}},
      {"letters in a layer depth", "PW1O2FIxD",
       [&](BatchTrust& t) { t.replaceIn(t.exposure() / "KB_3.sht", "\r\n0.30" + sep, "\r\nabc" + sep); },
       {"KB_3.sht", "\"abc\"", "keine Zahl"}},
      {"layer file cut short", "PW1O2FIxD",
       [](BatchTrust& t) {
         const auto file = t.exposure() / "KB_3.sht";
         ASSERT_EQ(writeFileAtomic(file, readFileBytes(file)->substr(0, 2000)), "");
       },
       {"KB_3.sht", "nur", "von 121 Zeilen", "nur zum Teil gelesen"}},
      {"site file of 3 lines", "PW1O2FIxD",
       [](BatchTrust& t) {
         const auto file = t.exposure() / "KB_3.bst";
         const auto lines = splitLines(*readFileBytes(file));
         ASSERT_EQ(writeFileAtomic(file, lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n"),
                   "");
       },
       {"KB_3.bst", "nur 3 von 30 Zeilen"}},
      {"layer file a dangling link", "PW1O2FIxD",
       [](BatchTrust& t) {
         fs::remove(t.exposure() / "KB_3.sht");
         fs::create_symlink("verschoben/KB_3.sht", t.exposure() / "KB_3.sht");
       },
       {"KB_3.sht", "Verweis auf eine Datei, die es nicht gibt"}},
      {"groundwater file a dangling link", "PW1O2FIxD",
       [](BatchTrust& t) {
         fs::remove(t.exposure() / "KB_3.gwf");
         fs::create_symlink("/nirgends/KB_3.gwf", t.exposure() / "KB_3.gwf");
       },
       {"KB_3.gwf", "Verweis auf eine Datei, die es nicht gibt"}},
      {"exposure file a dangling link", "PW1O2FIxD",
       [](BatchTrust& t) {
         fs::remove(t.exposure() / "KB_3.auf");
         fs::create_symlink("weg.auf", t.exposure() / "KB_3.auf");
       },
       {"KB_3.auf", "Verweis auf eine Datei, die es nicht gibt"}},
      {"backfill depth no number", "AW1O2FIxD",
       [&](BatchTrust& t) {
         t.replaceIn(t.exposure() / "KB_3.vef", "VERFUELLUNG_0\r\n0.00" + sep + "\r\n0.60" + sep,
                     "VERFUELLUNG_0\r\n0.00" + sep + "\r\n0.6m" + sep);
       },
       {"KB_3.vef", "\"0.6m\"", "keine Zahl"}},
      {"installation number outside 1 to 5", "AW1O2FIxD",
       [&](BatchTrust& t) {
         t.replaceIn(t.exposure() / "KB_3.abd", "AUSBAU_DETAIL0\r\n1" + sep + "1",
                     "AUSBAU_DETAIL0\r\n7" + sep + "7");
       },
       {"laufende Nummer", "nicht zwischen 1 und 5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshData();
    c.damage(*this);
    const auto before = dataFiles();
    const auto result = run(c.options);
    EXPECT_EQ(result.status, 3) << result.log;
    for (const auto& text : c.logged) EXPECT_NE(result.log.find(text), std::string::npos) << result.log;
    EXPECT_EQ(dataFiles(), before) << "a drawing run writes no data file";
  }
  // The same data whole: a complete drawing, an empty log.
  freshData();
  const auto whole = run("PW1O2FIxD");
  EXPECT_EQ(whole.status, 0) << whole.log;
  EXPECT_EQ(whole.log, "");
}

// Opening a project whose file names another short sign than its folder
// repairs the file in the window; a drawing run takes the folder's name in
// memory, says so and leaves the file byte for byte as it was.
TEST_F(BatchTrust, AProjectFileNeedingRepairIsNotRewrittenByADrawingRun) {
  const fs::path projectFile = data() / "OU_Wendlach" / "OU_Wendlach.prj";
  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> damage;
  };
  const Case cases[] = {
      {"UTF-8 byte order mark", [](const std::string& bytes) { return "\xEF\xBB\xBF" + bytes; }},
      {"lines reversed",
       [](const std::string& bytes) {
         std::string reversed;
         for (const auto& line : splitLines(bytes)) reversed = line + "\r\n" + reversed;
         return reversed;
       }},
      {"only a section sign", [](const std::string&) { return std::string("\xA7\r\n"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshData();
    ASSERT_EQ(writeFileAtomic(projectFile, c.damage(*readFileBytes(projectFile))), "");
    const auto before = dataFiles();
    const auto result = run("PW1O2FIxD");
    EXPECT_EQ(result.status, 3) << result.log;
    EXPECT_NE(result.log.find("OU_Wendlach.prj"), std::string::npos) << result.log;
    EXPECT_EQ(dataFiles(), before);
  }
}

// Whatever a run is asked to draw, the data files stay byte for byte as they
// were: an external drawing empties names in memory only.
TEST_F(BatchTrust, NoOptionMakesADrawingRunWriteADataFile) {
  for (const std::string options : {"PW1O2FEx2", "AA5O2SEx2020", "PW1M4FIxD"}) {
    SCOPED_TRACE(options);
    freshData();
    const auto before = dataFiles();
    const auto result = run(options);
    EXPECT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(dataFiles(), before);
  }
}

// A link where the drawing goes is replaced by the drawing; the file it led
// to, outside the data folder, keeps its bytes.
TEST_F(BatchTrust, ALinkInTheDrawingsPlaceIsReplacedNotWrittenThrough) {
  const fs::path outside = work_.path() / "fremd.txt";
  ASSERT_EQ(writeFileAtomic(outside, "nicht überschreiben\r\n"), "");
  for (const std::string& target : {outside.string(), std::string("../../../fremd.txt")}) {
    SCOPED_TRACE(target);
    freshData();
    fs::create_symlink(target, exposure() / "KB_3_schicht.dxf");
    const auto result = run("PW1O2FIxD");
    EXPECT_EQ(result.status, 0) << result.log;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(exposure() / "KB_3_schicht.dxf")));
    EXPECT_NE(readFileBytes(exposure() / "KB_3_schicht.dxf")->find("ENTITIES"), std::string::npos);
    EXPECT_EQ(*readFileBytes(outside), "nicht überschreiben\r\n");
  }
}

// A plan file of a million lines: the change index takes what it can hold,
// the run ends and says that the rest was not read.
TEST_F(BatchTrust, AHugePlanFileIsReadAsFarAsTheChangeIndexGoes) {
  std::string bytes = "P-1\r\nMayer\r\nHuber\r\n";
  for (int i = 0; i < 1000000; ++i) bytes += "A\xA7x\xA7" "01.01.2026\r\n";
  // The installation drawn beside the profile (18 cm) takes its plan file
  // ".ipa".
  ASSERT_EQ(writeFileAtomic(exposure() / "KB_3.ipa", bytes), "");
  const auto result = run("AW1O1FIxD");
  EXPECT_EQ(result.status, 3) << result.log.substr(0, 2000);
  EXPECT_NE(result.log.find("1000000 Zeilen des Änderungsindex; gelesen wurden die ersten 191"),
            std::string::npos)
      << result.log.substr(0, 2000);
}

// A head template holding a value no drawing can take is refused with its
// file and line: no drawing is written, status 2.
TEST_F(BatchTrust, ADamagedTemplateValueWritesNoDrawing) {
  TempFolder program;
  for (const auto& entry : fs::directory_iterator(kProgramDir)) {
    const auto extension = entry.path().extension();
    if (extension == ".dxf" || extension == ".logo" || extension == ".dat" ||
        entry.path().filename() == "velda")
      fs::copy_file(entry.path(), program.path() / entry.path().filename());
  }
  const fs::path head = program.path() / "4mp_kv.dxf";
  const std::string original = *readFileBytes(head);
  for (const std::string value : {"nan", "1e308", "1e8", "x"}) {
    SCOPED_TRACE(value);
    freshData();
    auto lines = splitLines(original);
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
      if (lines[i].find_first_not_of(' ') != std::string::npos &&
          lines[i].substr(lines[i].find_first_not_of(' ')) == "10")
        at = i + 1;  // the last coordinate: one of the copied entities
    ASSERT_GT(at, 0u);
    lines[at] = value;
    std::string damaged;
    for (const auto& line : lines) damaged += line + "\r\n";
    ASSERT_EQ(writeFileAtomic(head, damaged), "");
    const auto result = run("PW1O2FIxD", program.path() / "velda");
    EXPECT_EQ(result.status, 2) << result.log;
    EXPECT_NE(result.log.find("4mp_kv.dxf"), std::string::npos) << result.log;
    EXPECT_NE(result.log.find("Zeile " + std::to_string(at + 1)), std::string::npos)
        << result.log;
    EXPECT_FALSE(fs::exists(exposure() / "KB_3_schicht.dxf"));
  }
}

// A project name with a line break names no project: nothing is read or
// written, status 2.
TEST_F(BatchTrust, ANameWithALineBreakNamesNoProject) {
  const auto before = filesBelow(data());
  const auto result = run("PW1O2FIxD", kProgramDir / "velda", "OU_Wendlach\nKB_3");
  EXPECT_EQ(result.status, 2) << result.log;
  EXPECT_NE(result.log.find("Zeilenumbruch"), std::string::npos) << result.log;
  EXPECT_EQ(filesBelow(data()), before);
}

}  // namespace
}  // namespace velda
