// A new folder and a renamed file are safe only once their folder is on the
// disk: a folder that cannot be flushed is reported, never taken as done.
#include "base/folder_flush.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "base/file_faults.h"
#include "store/project_folder.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

TEST(FolderFlush, FlushesAnExistingFolderAndReportsAMissingOne) {
  testing::TempFolder folder;
  EXPECT_EQ(flushFolder(folder.path()), "");
  EXPECT_EQ(flushFolder(folder / "fehlt"), std::strerror(ENOENT));
  EXPECT_EQ(containingFolder("KB_3.sht"), std::filesystem::path("."));
  EXPECT_EQ(containingFolder(folder / "KB_3.sht"), folder.path());
}

TEST(FolderFlush, ANewProjectFolderIsReportedWhenItsParentCannotBeFlushed) {
  testing::TempFolder folder;
  {
    const InjectedFileFault fault(FileStep::FlushFolder, EIO);
    const auto created = createFolderIfMissing(folder / "OU_Wendlach");
    ASSERT_FALSE(created.ok());
    const auto& error = created.message();
    EXPECT_NE(error.find("OU_Wendlach"), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(EIO)), std::string::npos) << error;
    // A folder that was there already needs nothing flushed.
    EXPECT_TRUE(createFolderIfMissing(folder / "OU_Wendlach").ok());
  }
  EXPECT_TRUE(createFolderIfMissing(folder / "OU_Wendlach" / "KB_3").ok());
  EXPECT_TRUE(folderExists(folder / "OU_Wendlach" / "KB_3"));
}

}  // namespace
}  // namespace velda
