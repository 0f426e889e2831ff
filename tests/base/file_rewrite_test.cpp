// Rewriting a file keeps what the user set up around it: its mode, its
// owner, the symbolic link that leads to it; and a fault never costs the old
// file.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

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

TEST(FileRewrite, WritesThroughLinksAndKeepsThem) {
  testing::TempFolder folder;
  fs::create_directory(folder / "ablage");
  const auto target = folder / "ablage" / "KB_3.sht";
  ASSERT_EQ(writeFileAtomic(target, "alt"), "");
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  fs::create_directory(folder / "KB_3");
  // A relative link to a relative link: the chain is followed to its end.
  fs::create_symlink("../ablage/KB_3.sht", folder / "KB_3" / "zwischen.sht");
  fs::create_symlink("zwischen.sht", folder / "KB_3" / "KB_3.sht");

  ASSERT_EQ(writeFileAtomic(folder / "KB_3" / "KB_3.sht", "neu"), "");

  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "KB_3" / "KB_3.sht")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "KB_3" / "zwischen.sht")));
  EXPECT_EQ(*readFileBytes(target), "neu");
  EXPECT_EQ(statOf(target).st_mode & 07777, 0600u);
  EXPECT_EQ(entriesIn(folder / "ablage"), 1) << "no temporary file beside the target";
  EXPECT_EQ(entriesIn(folder / "KB_3"), 2) << "nothing but the two links";
}

TEST(FileRewrite, ALinkToAMissingFileCreatesItALinkLoopWritesNothing) {
  testing::TempFolder folder;
  fs::create_symlink("neu.sht", folder / "link.sht");
  ASSERT_EQ(writeFileAtomic(folder / "link.sht", "erste"), "");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "link.sht")));
  EXPECT_EQ(*readFileBytes(folder / "neu.sht"), "erste");

  fs::create_symlink("b.sht", folder / "a.sht");
  fs::create_symlink("a.sht", folder / "b.sht");
  EXPECT_EQ(writeFileAtomic(folder / "a.sht", "x"), std::strerror(ELOOP));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "a.sht")));
  EXPECT_EQ(entriesIn(folder.path()), 4);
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
