// Temporary files of killed runs are cleared away; nothing else is touched.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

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

TEST(StaleTemporaries, OnlyOurOwnNamingPatternNamesAnOwner) {
  const struct {
    const char* name;
    pid_t owner;  // 0: not our pattern
  } cases[] = {
      {".KB_3.sht.tmp-4711-123456", 4711},
      {".a.tmp-1-0", 1},
      {".x.tmp-2.tmp-99-7", 99},  // a name may itself hold the tag
      {"KB_3.sht.tmp-4711-123456", 0},  // no leading dot
      {"..tmp-4711-1", 0},              // no name
      {".KB_3.sht.tmp-4711", 0},
      {".KB_3.sht.tmp-4711-", 0},
      {".KB_3.sht.tmp--123", 0},
      {".KB_3.sht.tmp-47a1-123", 0},
      {".KB_3.sht.tmp-4711-12x", 0},
      {".KB_3.sht.tmp-0-123", 0},  // 0 would mean our own process group
      {".KB_3.sht.tmp-99999999999999999999-1", 0},
      {".KB_3.sht", 0},
      {"KB_3.sht", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto owner = temporaryFileOwner(c.name);
    if (c.owner == 0) {
      EXPECT_FALSE(owner.has_value());
    } else {
      ASSERT_TRUE(owner.has_value());
      EXPECT_EQ(*owner, c.owner);
    }
  }
  const auto fresh = temporarySibling(fs::path("/daten/P/KB_3/KB_3.sht"));
  EXPECT_EQ(fresh.parent_path(), fs::path("/daten/P/KB_3"));
  EXPECT_EQ(temporaryFileOwner(fresh.filename().string()), ::getpid());
}

TEST(StaleTemporaries, WritingIntoAFolderRemovesOnlyTheLeftoversOfEndedRuns) {
  testing::TempFolder folder;
  const auto dead = std::to_string(endedProcess());
  const auto alive = std::to_string(::getpid());
  const std::string stale = ".KB_3.sht.tmp-" + dead + "-2718281828";
  const std::string staleOther = ".KB_3.prj.tmp-" + dead + "-1";
  const std::string ours = ".KB_3.sht.tmp-" + alive + "-3141592653";
  const std::string notOurs = ".KB_3.sht.tmp-" + dead + "-x1";
  const std::string linkNamed = ".KB_3.gwf.tmp-" + dead + "-5";
  const std::string folderNamed = ".KB_3.paf.tmp-" + dead + "-6";
  for (const auto& name : {stale, staleOther, ours, notOurs, std::string("KB_3.bst")})
    touch(folder / name);
  fs::create_symlink("KB_3.bst", folder / linkNamed);
  fs::create_directory(folder / folderNamed);
  // A subfolder is another folder: its leftovers wait for a write there.
  fs::create_directory(folder / "unter");
  touch(folder / "unter" / stale);

  ASSERT_EQ(writeFileAtomic(folder / "KB_3.sht", "neu"), "");

  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{ours, notOurs, linkNamed, folderNamed,
                                                           "KB_3.bst", "KB_3.sht", "unter"}));
  EXPECT_TRUE(fs::exists(folder / "unter" / stale));
  EXPECT_EQ(*readFileBytes(folder / "KB_3.bst"), "Rest");
}

TEST(StaleTemporaries, AReplaceableWriteClearsItsFolderToo) {
  testing::TempFolder folder;
  const std::string stale = ".Liste.txt.tmp-" + std::to_string(endedProcess()) + "-9";
  touch(folder / stale);
  ASSERT_EQ(writeFileAtomic(folder / "Liste.txt", "Zeile\r\n", Durability::Replaceable),
            "");
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"Liste.txt"}));
}

}  // namespace
}  // namespace velda
