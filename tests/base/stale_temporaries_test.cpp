// Temporary files of killed runs are cleared away; nothing else is touched.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "base/temporary_files.h"
#include "base/text_file.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// The id of a process that has ended and been reaped: no process has it now.
pid_t endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

void touch(const fs::path& path) { std::ofstream(path.string()) << "Rest"; }

// A leftover as a killed run of this age would have left it.
void makeOld(const fs::path& path, std::chrono::minutes age) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

TEST(StaleTemporaries, OnlyOurOwnNamingPatternNamesAnOwner) {
  const struct {
    const char* name;
    const char* host;  // nullptr: not our pattern
    pid_t pid;
  } cases[] = {
      {".KB_3.sht.tmp-rechner1-4711-123456", "rechner1", 4711},
      {".a.tmp-h-1-0", "h", 1},
      {".KB_3.sht.tmp-bau-server.lan-4711-9", "bau-server.lan", 4711},  // "-" in the host
      {".x.tmp-2.tmp-rechner-99-7", "rechner", 99},  // a name may itself hold the tag
      {".KB_3.sht.tmp-4711-123456", nullptr, 0},  // an earlier version's name, no host
      {"KB_3.sht.tmp-h-4711-123456", nullptr, 0},  // no leading dot
      {"..tmp-h-4711-1", nullptr, 0},              // no name
      {".KB_3.sht.tmp-h-4711", nullptr, 0},
      {".KB_3.sht.tmp-h-4711-", nullptr, 0},
      {".KB_3.sht.tmp-h--123", nullptr, 0},
      {".KB_3.sht.tmp-h-47a1-123", nullptr, 0},
      {".KB_3.sht.tmp-h-4711-12x", nullptr, 0},
      {".KB_3.sht.tmp-h/x-4711-12", nullptr, 0},
      {".KB_3.sht.tmp-h-0-123", nullptr, 0},  // 0 would mean our own process group
      {".KB_3.sht.tmp-h-99999999999999999999-1", nullptr, 0},
      {".KB_3.sht", nullptr, 0},
      {"KB_3.sht", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto owner = temporaryFileOwner(c.name);
    if (c.host == nullptr) {
      EXPECT_FALSE(owner.has_value());
    } else {
      ASSERT_TRUE(owner.has_value());
      EXPECT_EQ(owner->host, c.host);
      EXPECT_EQ(owner->pid, c.pid);
    }
  }
  const auto fresh = temporarySibling(fs::path("/daten/P/KB_3/KB_3.sht"));
  EXPECT_EQ(fresh.parent_path(), fs::path("/daten/P/KB_3"));
  const auto owner = temporaryFileOwner(fresh.filename().string());
  ASSERT_TRUE(owner.has_value());
  EXPECT_EQ(owner->host, temporaryHostTag());
  EXPECT_EQ(owner->pid, ::getpid());
}

TEST(StaleTemporaries, WritingIntoAFolderRemovesOnlyOldLeftoversOfThisHostsEndedRuns) {
  testing::TempFolder folder;
  const std::string host = temporaryHostTag();
  const auto dead = std::to_string(endedProcess());
  const auto alive = std::to_string(::getpid());
  const std::string stale = ".KB_3.sht.tmp-" + host + "-" + dead + "-2718281828";
  const std::string staleOther = ".KB_3.prj.tmp-" + host + "-" + dead + "-1";
  const std::string ours = ".KB_3.sht.tmp-" + host + "-" + alive + "-3141592653";
  const std::string young = ".KB_3.gwf.tmp-" + host + "-" + dead + "-7";
  // Another machine sharing the folder: its process ids mean nothing here.
  const std::string foreign = ".KB_3.sht.tmp-anderer-rechner-" + dead + "-12345";
  const std::string earlier = ".KB_3.sht.tmp-" + dead + "-12345";
  const std::string notOurs = ".KB_3.sht.tmp-" + host + "-" + dead + "-x1";
  const std::string linkNamed = ".KB_3.abd.tmp-" + host + "-" + dead + "-5";
  const std::string folderNamed = ".KB_3.paf.tmp-" + host + "-" + dead + "-6";
  for (const auto& name :
       {stale, staleOther, ours, young, foreign, earlier, notOurs, std::string("KB_3.bst")})
    touch(folder / name);
  for (const auto& name : {stale, staleOther, ours, foreign, earlier, notOurs})
    makeOld(folder / name, std::chrono::minutes(60));
  makeOld(folder / young, kStaleTemporaryAge - std::chrono::minutes(1));
  fs::create_symlink("KB_3.bst", folder / linkNamed);
  fs::create_directory(folder / folderNamed);
  // A subfolder is another folder: its leftovers wait for a write there.
  fs::create_directory(folder / "unter");
  touch(folder / "unter" / stale);
  makeOld(folder / "unter" / stale, std::chrono::minutes(60));

  ASSERT_EQ(writeFileAtomic(folder / "KB_3.sht", "neu"), "");

  EXPECT_EQ(namesIn(folder.path()),
            (std::set<std::string>{ours, young, foreign, earlier, notOurs, linkNamed, folderNamed,
                                   "KB_3.bst", "KB_3.sht", "unter"}));
  EXPECT_TRUE(fs::exists(folder / "unter" / stale));
  EXPECT_EQ(*readFileBytes(folder / "KB_3.bst"), "Rest");
}

TEST(StaleTemporaries, AReplaceableWriteClearsItsFolderToo) {
  testing::TempFolder folder;
  const std::string stale =
      ".Liste.txt.tmp-" + temporaryHostTag() + "-" + std::to_string(endedProcess()) + "-9";
  touch(folder / stale);
  makeOld(folder / stale, std::chrono::minutes(10));
  ASSERT_EQ(writeFileAtomic(folder / "Liste.txt", "Zeile\r\n", Durability::Replaceable),
            "");
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"Liste.txt"}));
}

}  // namespace
}  // namespace velda
