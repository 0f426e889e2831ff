// The working folder deleted under the program: batch mode learns there is
// none, the window starts in the home folder.
#include "shell/working_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// Enters a folder that is then deleted; puts back the working folder and
// $HOME of the test afterwards.
class DeletedWorkingFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    original_ = fs::current_path();
    if (const char* home = std::getenv("HOME")) home_ = home;
    const fs::path gone = folder_ / "weg";
    fs::create_directories(gone);
    fs::current_path(gone);
    fs::remove(gone);
  }
  void TearDown() override {
    fs::current_path(original_);
    if (home_) {
      setenv("HOME", home_->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
  }

  fs::path original_;
  std::optional<std::string> home_;
  testing::TempFolder folder_;
};

TEST_F(DeletedWorkingFolder, BatchModeFindsNoWorkingFolder) {
  EXPECT_EQ(currentWorkingFolder(), std::nullopt);
}

TEST_F(DeletedWorkingFolder, WindowStartsInTheHomeFolder) {
  const fs::path home = folder_ / "heim";
  fs::create_directories(home);
  setenv("HOME", home.c_str(), 1);
  EXPECT_EQ(interactiveStartFolder(), home);
  EXPECT_EQ(fs::current_path(), home);
}

TEST_F(DeletedWorkingFolder, WithoutHomeTheWindowStartsAtTheRoot) {
  unsetenv("HOME");
  EXPECT_EQ(interactiveStartFolder(), fs::path("/"));
  EXPECT_EQ(fs::current_path(), fs::path("/"));
}

TEST(WorkingFolder, AnExistingWorkingFolderStaysWhereItIs) {
  const fs::path here = fs::current_path();
  EXPECT_EQ(currentWorkingFolder(), here);
  EXPECT_EQ(interactiveStartFolder(), here);
  EXPECT_EQ(fs::current_path(), here);
}

}  // namespace
}  // namespace velda
