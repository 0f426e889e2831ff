// The folder tree: folder-safe names, listing projects and exposures, the
// lists 998 and 999, the data-folder test and folder creation.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "store/folder_safe_name.h"
#include "store/project_folder.h"
#include "store/project_folder_lists.h"
#include "single_record_test_support.h"

namespace velda {
namespace {
namespace fs = std::filesystem;
using testing::putFile;
using testing::ScratchFolder;

// One case: a name as given and the folder-safe form expected for it.
struct SafeNameCase {
  const char* name;
  const char* safe;
};

class FolderSafeNameTest : public ::testing::TestWithParam<SafeNameCase> {};

TEST_P(FolderSafeNameTest, ReplacesBlankSlashBackslashAndDotOnly) {
  EXPECT_EQ(folderSafeName(GetParam().name), GetParam().safe);
}

// Blank, "/", "\" and "." each become one "_", so ".." gives "__" and "..\..\etc" gives six
// underscores before "etc". Umlauts, "-", ":" and "ß" stay, and the empty name stays empty.
INSTANTIATE_TEST_SUITE_P(
    Names, FolderSafeNameTest,
    ::testing::Values(SafeNameCase{"B 1/2.a", "B_1_2_a"}, SafeNameCase{"..", "__"},
                      SafeNameCase{"U2 Nord", "U2_Nord"}, SafeNameCase{"B.1", "B_1"},
                      SafeNameCase{"B_1", "B_1"}, SafeNameCase{"..\\..\\etc", "______etc"},
                      SafeNameCase{"/abs", "_abs"}, SafeNameCase{"Bö-ß 3", "Bö-ß_3"},
                      SafeNameCase{"", ""}, SafeNameCase{"RKS-7:a", "RKS-7:a"}));

// For each name that tries to climb out, the project folder's parent must be the data folder
// itself. The exposure file must lie in a subfolder of that project folder, and its file name must
// hold no "/".
TEST(FolderPathsTest, NamesFromOutsideStayInsideTheDataFolder) {
  const fs::path data = "/daten";
  for (const char* name : {"..", "../..", "..\\x", "/etc", "a/../../b", "."}) {
    const auto project = projectFolderPath(data, name);
    EXPECT_EQ(project.parent_path(), data) << name;
    const auto file = exposureFilePath(project, name, ".bst");
    EXPECT_EQ(file.parent_path().parent_path(), project) << name;
    EXPECT_EQ(file.filename().string().find('/'), std::string::npos) << name;
  }
  // Both the folder and the file take the safe name: the project file is <data>/<safe>/<safe>.prj
  // and the exposure file is <project>/<safe>/<safe><extension>.
  EXPECT_EQ(projectFilePath(data, "U2 Nord"), fs::path("/daten/U2_Nord/U2_Nord.prj"));
  EXPECT_EQ(exposureFilePath("/daten/P", "B 1.a", ".auf"), fs::path("/daten/P/B_1_a/B_1_a.auf"));
}

// With "/" as the data folder the result must be "/X/X.prj", not "//X/X.prj".
TEST(FolderPathsTest, DriveRootGetsASingleSeparator) {
  EXPECT_EQ(projectFilePath("/", "X").string(), "/X/X.prj");
}

// A small data folder: listed projects need their marker file and a folder
// name without ".".
class FolderListingTest : public ::testing::Test {
 protected:
  // Only U5_Los1 and U2Nord are valid projects. Alt lacks its marker file, A.B has a "." in its
  // name, and lose.prj is a plain file. Inside U2Nord, B_1 and B_2 have their .bst site file,
  // while B_3 has only an .auf file.
  void SetUp() override {
    putFile(data() / "U5_Los1" / "U5_Los1.prj", "x\r\n");
    putFile(data() / "U2Nord" / "U2Nord.prj", "x\r\n");
    fs::create_directories(data() / "Alt");
    putFile(data() / "A.B" / "A.B.prj", "x\r\n");
    putFile(data() / "lose.prj", "x\r\n");  // a plain file is never an entry
    putFile(data() / "U2Nord" / "B_2" / "B_2.bst", "x\r\n");
    putFile(data() / "U2Nord" / "B_1" / "B_1.bst", "x\r\n");
    putFile(data() / "U2Nord" / "B_3" / "B_3.auf", "x\r\n");  // no site file
  }
  fs::path data() const { return scratch_.path() / "daten"; }
  ScratchFolder scratch_;
};

TEST_F(FolderListingTest, ListsOnlyFoldersWithTheirMarkerFile) {
  // Each listed name is preceded by "|" and the names come sorted: B_2 is created before B_1 yet
  // listed after it. A folder with no match, or a missing folder, gives the empty string.
  EXPECT_EQ(listEntries(data(), EntryKind::Project), "|U2Nord|U5_Los1");
  EXPECT_EQ(listEntries(data() / "U2Nord", EntryKind::Exposure), "|B_1|B_2");
  EXPECT_EQ(listEntries(data() / "U2Nord", EntryKind::Project), "");
  EXPECT_EQ(listEntries(data() / "fehlt", EntryKind::Project), "");
}

TEST_F(FolderListingTest, CountsExposures) {
  // Only B_1 and B_2 count, because B_3 lacks its .bst file. A project without exposure folders
  // gives 0.
  EXPECT_EQ(countExposures(data() / "U2Nord"), 2);
  EXPECT_EQ(countExposures(data() / "U5_Los1"), 0);
}

TEST_F(FolderListingTest, ListsEndWithTheirNewEntry) {
  // The found entries come first in listing order and the fixed new-entry text comes last. Codes
  // equal texts entry by entry.
  const auto projects = fillProjectList(data(), false);
  EXPECT_EQ(projects.texts, (std::vector<std::string>{"U2Nord", "U5_Los1", "neues Projekt"}));
  EXPECT_EQ(projects.codes, projects.texts);
  const auto exposures = fillExposureList(data() / "U2Nord");
  EXPECT_EQ(exposures.texts, (std::vector<std::string>{"B_1", "B_2", "neuer Aufschluss"}));
  EXPECT_EQ(exposures.codes, exposures.texts);
}

TEST(FolderListsTest, EmptyDataFolderOffersOnlyANewProject) {
  ScratchFolder scratch;
  // With an empty data folder the new-project entry is the only one in both codes and texts.
  const auto projects = fillProjectList(scratch.path(), true);
  EXPECT_EQ(projects.texts, std::vector<std::string>{"neues Projekt"});
  EXPECT_EQ(projects.codes, std::vector<std::string>{"neues Projekt"});
}

TEST(DataFolderTest, AFolderHoldingAProjectFileIsRefused) {
  ScratchFolder scratch;
  const auto project = scratch.path() / "P";
  // The marker is written with an upper-case extension and still makes the folder refused. The
  // status label then adds the reason to the path, while an accepted folder's label is its path
  // alone.
  putFile(project / "P.PRJ", "x\r\n");
  const auto refused = testDataFolder(project);
  EXPECT_FALSE(refused.accepted);
  EXPECT_EQ(refused.statusLabel, project.string() + " enthält eine *.prj Datei!");

  const auto accepted = testDataFolder(scratch.path());
  EXPECT_TRUE(accepted.accepted);
  EXPECT_EQ(accepted.statusLabel, scratch.path().string());
}

TEST(FolderCreationTest, CreatesOnlyTheLastLevel) {
  ScratchFolder scratch;
  EXPECT_FALSE(folderExists(scratch.path() / "P"));
  EXPECT_TRUE(createFolderIfMissing(scratch.path() / "P").ok());
  EXPECT_TRUE(folderExists(scratch.path() / "P"));
  // A second call on a folder that already exists still reports success.
  EXPECT_TRUE(createFolderIfMissing(scratch.path() / "P").ok());  // already there

  const auto deep = scratch.path() / "fehlt" / "E";
  // The parent "fehlt" does not exist, so creation fails with a message and leaves nothing behind.
  const auto created = createFolderIfMissing(deep);
  ASSERT_FALSE(created.ok());
  EXPECT_NE(created.message().find("kann nicht angelegt werden"), std::string::npos)
      << created.message();
  EXPECT_FALSE(folderExists(deep));
}

TEST(FolderCreationTest, AFileInTheWayIsReported) {
  ScratchFolder scratch;
  // A plain file at the path is not a folder and blocks the creation.
  putFile(scratch.path() / "P", "kein Ordner");
  EXPECT_FALSE(folderExists(scratch.path() / "P"));
  EXPECT_FALSE(createFolderIfMissing(scratch.path() / "P").ok());
}

}  // namespace
}  // namespace velda
