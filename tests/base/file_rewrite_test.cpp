// Rewriting a file keeps what the user set up around it: its mode and its
// owner; a symbolic link in its place is replaced, never written through;
// and a fault never costs the old file.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/file_faults.h"
#include "base/text_file.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

struct stat statOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

mode_t currentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

int entriesIn(const fs::path& folder) {
  return static_cast<int>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(FileRewrite, KeepsTheModeOfTheOldFile) {
  testing::TempFolder folder;
  const auto file = folder / "KB_3.bst";
  for (const mode_t mode : {0600, 0640, 0664, 0444}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(writeFileAtomic(file, "alt"), "");
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    ASSERT_EQ(writeFileAtomic(file, "neu"), "");
    EXPECT_EQ(statOf(file).st_mode & 07777, mode);
    EXPECT_EQ(*readFileBytes(file), "neu");
  }
}

TEST(FileRewrite, ANewFileGetsTheUsualModeLessTheUmask) {
  testing::TempFolder folder;
  const mode_t previous = ::umask(027);
  const auto error = writeFileAtomic(folder / "neu.prj", "x");
  ::umask(previous);
  ASSERT_EQ(error, "");
  EXPECT_EQ(statOf(folder / "neu.prj").st_mode & 07777, 0640u);
}

TEST(FileRewrite, KeepsTheOwnerWherePermitted) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
  testing::TempFolder folder;
  const auto file = folder / "KB_3.sht";
  ASSERT_EQ(writeFileAtomic(file, "alt"), "");
  ASSERT_EQ(::chown(file.c_str(), 4321, 8765), 0);
  ASSERT_EQ(writeFileAtomic(file, "neu"), "");
  const auto info = statOf(file);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 8765u);
}

// Anyone who may write into a shared data folder could put a link where a
// drawing or a data file goes; a run (possibly as root) must not then
// overwrite the file it leads to. The link itself is replaced by the new
// file, and whatever it led to stays as it was.
TEST(FileRewrite, ReplacesALinkInsteadOfWritingThroughIt) {
  testing::TempFolder folder;
  fs::create_directory(folder / "ablage");
  const auto outside = folder / "ablage" / "fremd.txt";
  ASSERT_EQ(writeFileAtomic(outside, "fremd"), "");
  ASSERT_EQ(::chmod(outside.c_str(), 0600), 0);
  fs::create_directory(folder / "KB_3");
  const fs::path kb3 = folder / "KB_3";
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link name -> what it names
  };
  const Case cases[] = {
      {"link to a file outside", {{"KB_3_schicht.dxf", "../ablage/fremd.txt"}}},
      {"chain of links",
       {{"zwischen.dxf", "../ablage/fremd.txt"}, {"KB_3_schicht.dxf", "zwischen.dxf"}}},
      {"link to a missing file", {{"KB_3_schicht.dxf", "../ablage/neu.txt"}}},
      {"link loop", {{"schleife.dxf", "KB_3_schicht.dxf"}, {"KB_3_schicht.dxf", "schleife.dxf"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(kb3)) fs::remove(entry.path());
    for (const auto& [link, named] : c.links) fs::create_symlink(named, kb3 / link);

    ASSERT_EQ(writeFileAtomic(kb3 / "KB_3_schicht.dxf", "neu"), "");

    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kb3 / "KB_3_schicht.dxf")));
    EXPECT_EQ(*readFileBytes(kb3 / "KB_3_schicht.dxf"), "neu");
    EXPECT_EQ(statOf(kb3 / "KB_3_schicht.dxf").st_mode & 0777, 0644u & ~currentUmask());
    EXPECT_EQ(*readFileBytes(outside), "fremd");
    EXPECT_EQ(statOf(outside).st_mode & 07777, 0600u);
    EXPECT_FALSE(fs::exists(folder / "ablage" / "neu.txt"));
    EXPECT_EQ(entriesIn(folder / "ablage"), 1) << "nothing new beside the link's target";
    EXPECT_EQ(entriesIn(kb3), static_cast<int>(c.links.size())) << "no temporary file";
  }
}

TEST(FileRewrite, AnAppendRefusesALink) {
  testing::TempFolder folder;
  const auto outside = folder / "fremd.txt";
  ASSERT_EQ(writeFileAtomic(outside, "fremd"), "");
  fs::create_symlink("fremd.txt", folder / "velda_error.log");
  EXPECT_NE(appendToFile(folder / "velda_error.log", "Zeile\r\n"), "");
  EXPECT_EQ(*readFileBytes(outside), "fremd");
}

// Every step of a rewrite may fail as a full or broken disk would: the old
// file stays whole and no temporary file is left.
TEST(FileRewrite, AFailingStepLeavesTheOldFileAndNoTemporaryFile) {
  const struct {
    FileStep step;
    Durability durability;
  } cases[] = {
      {FileStep::Write, Durability::Flushed},
      {FileStep::Write, Durability::Replaceable},
      {FileStep::Flush, Durability::Flushed},
      {FileStep::Rename, Durability::Flushed},
      {FileStep::Rename, Durability::Replaceable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    testing::TempFolder folder;
    const auto file = folder / "KB_3.gwf";
    ASSERT_EQ(writeFileAtomic(file, "alt"), "");
    {
      const InjectedFileFault fault(c.step, ENOSPC);
      EXPECT_EQ(writeFileAtomic(file, {"neu", " und länger"}, c.durability),
                std::strerror(ENOSPC));
    }
    EXPECT_EQ(*readFileBytes(file), "alt");
    EXPECT_EQ(entriesIn(folder.path()), 1);
  }
}

// Recorded data counts as saved only when the folder entry of the renamed
// file is on the disk too; a drawing does not wait for that.
TEST(FileRewrite, RecordedDataWaitsForTheFolderADrawingDoesNot) {
  testing::TempFolder folder;
  const InjectedFileFault fault(FileStep::FlushFolder, EIO);
  EXPECT_EQ(writeFileAtomic(folder / "KB_3.sht", "daten", Durability::Flushed),
            std::strerror(EIO));
  EXPECT_EQ(writeTextLines(folder / "KB_3.prj", {"KB"}), std::strerror(EIO));
  EXPECT_EQ(writeFileAtomic(folder / "Liste.txt", "Zeile", Durability::Replaceable),
            "");
}

TEST(FileRewrite, FaultsHoldOnlyWhileSet) {
  testing::TempFolder folder;
  {
    const InjectedFileFault outer(FileStep::Rename, EIO);
    {
      const InjectedFileFault inner(FileStep::Write, ENOSPC);
      EXPECT_EQ(injectedFileFault(FileStep::Write), ENOSPC);
      EXPECT_EQ(injectedFileFault(FileStep::Rename), EIO);
    }
    EXPECT_EQ(injectedFileFault(FileStep::Write), 0);
    EXPECT_EQ(injectedFileFault(FileStep::Rename), EIO);
  }
  EXPECT_EQ(injectedFileFault(FileStep::Rename), 0);
  EXPECT_EQ(writeFileAtomic(folder / "a.sht", "x"), "");
}

}  // namespace
}  // namespace velda
