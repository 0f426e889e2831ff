// Copying a project folder elsewhere: a fresh copy of every file, drawings
// included, checked against the original; what cannot be copied named; an
// earlier copy replaced only as a whole, and no copy into the project itself.
#include "store/project_backup.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "base/file_faults.h"
#include "base/text_file.h"
#include "support/folder_bytes.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// The example project in the source tree is only read; exampleProject copies it before any test
// changes anything.
const fs::path kExampleProject =
    fs::path(VELDA_SOURCE_DIR) / "examples" / "daten" / "OU_Wendlach";

// A copy of the example project with drawings beside the data: profile DXF
// and PDF in the exposure folder, the cover sheet in the project folder.
fs::path exampleProject(const TempFolder& temp) {
  const fs::path project = temp / "daten" / "OU_Wendlach";
  fs::create_directories(project.parent_path());
  fs::copy(kExampleProject, project, fs::copy_options::recursive);
  // EXPECT is used here rather than ASSERT, because gtest's ASSERT macros can only be used in
  // functions returning void.
  EXPECT_EQ(writeFileAtomic(project / "KB_3" / "KB_3_schicht.dxf", "0\r\nEOF\r\n"), "");
  EXPECT_EQ(writeFileAtomic(project / "KB_3" / "KB_3_schicht.pdf", "%PDF-1.4\n"), "");
  EXPECT_EQ(writeFileAtomic(project / "deckblatt.dxf", "0\r\nEOF\r\n"), "");
  return project;
}

TEST(ProjectBackup, CopiesEveryFileDrawingsIncludedIntoANewFolder) {
  TempFolder temp;
  const fs::path project = exampleProject(temp);
  const fs::path target = temp / "Sicherung";
  // The target folder must already exist. backUpProject puts the copy in a subfolder named after
  // the project.
  fs::create_directories(target);

  const auto copy = backUpProject(project, target);

  ASSERT_TRUE(copy.ok()) << copy.message();
  const auto original = testing::filesBelow(project);
  // filesBelow is keyed by relative path and compared against file bytes, so equality means the
  // same files with the same contents.
  EXPECT_EQ(testing::filesBelow(target / "OU_Wendlach"), original);
  for (const char* drawing : {"KB_3/KB_3_schicht.dxf", "KB_3/KB_3_schicht.pdf", "deckblatt.dxf"})
    EXPECT_EQ(testing::filesBelow(target / "OU_Wendlach").count(drawing), 1u) << drawing;
  EXPECT_TRUE(copy->leftOut.empty());
  EXPECT_EQ(leftOutMessage(copy->leftOut), "");
  ASSERT_FALSE(copy->steps.empty());
  // The first step is the folder itself: copyStepLine marks it with "(D_)" and joins the source
  // and destination with "->".
  EXPECT_EQ(copyStepLine(copy->steps.front()),
            "(D_)" + project.string() + "->" + (target / "OU_Wendlach").string());
  // Counting the steps that are not folders against the original's file count shows exactly one
  // step per file.
  int files = 0;
  for (const auto& step : copy->steps)
    if (!step.folder) ++files;
  EXPECT_EQ(files, static_cast<int>(original.size()));
  // A single entry in the target means nothing besides the copy was left behind there.
  EXPECT_EQ(std::distance(fs::directory_iterator(target), fs::directory_iterator()), 1);
}

TEST(ProjectBackup, ALinkIsLeftOutAndNamedWithItsReason) {
  TempFolder temp;
  const fs::path project = exampleProject(temp);
  ASSERT_EQ(writeFileAtomic(temp / "aussen.txt", "aussen\r\n"), "");
  // The link points to a file outside the project, so the backup has to leave it out rather than
  // copy what it points to.
  fs::create_symlink(temp / "aussen.txt", project / "KB_3" / "verweis.txt");
  const fs::path target = temp / "Sicherung";
  fs::create_directories(target);

  const auto copy = backUpProject(project, target);

  ASSERT_TRUE(copy.ok()) << copy.message();
  ASSERT_EQ(copy->leftOut.size(), 1u);
  EXPECT_EQ(copy->leftOut[0].source, project / "KB_3" / "verweis.txt");
  EXPECT_EQ(leftOutMessage(copy->leftOut),
            "Die Sicherung ist angelegt, aber nicht vollständig. Nicht gesichert:\n\"" +
                (project / "KB_3" / "verweis.txt").string() +
                "\" (eine Verknüpfung, deren Ziel nicht mitgesichert wird)");
  // symlink_status looks at the link itself, so this checks that no link was created in the copy
  // either.
  EXPECT_FALSE(fs::exists(fs::symlink_status(target / "OU_Wendlach" / "KB_3" / "verweis.txt")));
  EXPECT_EQ(testing::filesBelow(target / "OU_Wendlach"), testing::filesBelow(project));
}

TEST(ProjectBackup, ReplacesAnEarlierCopyAsAWhole) {
  TempFolder temp;
  const fs::path project = exampleProject(temp);
  const fs::path target = temp / "Sicherung";
  fs::create_directories(target / "OU_Wendlach" / "Alt");
  ASSERT_EQ(writeFileAtomic(target / "OU_Wendlach" / "Alt" / "alt.txt", "alt\r\n"), "");
  // backupFolderExists sees the earlier copy before it is replaced.
  EXPECT_TRUE(backupFolderExists(project, target));

  const auto steps = backUpProject(project, target);

  ASSERT_TRUE(steps.ok()) << steps.message();
  // The old Alt folder and its file are gone: the copy equals the project, not the project merged
  // into the earlier copy.
  EXPECT_EQ(testing::filesBelow(target / "OU_Wendlach"), testing::filesBelow(project));
  EXPECT_EQ(std::distance(fs::directory_iterator(target), fs::directory_iterator()), 1);
}

TEST(ProjectBackup, RefusesTheProjectItselfAndEveryFolderBelowIt) {
  TempFolder temp;
  const fs::path project = exampleProject(temp);
  const auto before = testing::filesBelow(temp.path());
  // The third path names KB_3 but resolves through ".." to DPH_3, which is still below the
  // project. The parent is refused because the copy would land on the project's own path.
  const fs::path targets[] = {project, project / "KB_3", project / "KB_3" / ".." / "DPH_3",
                              project.parent_path()};  // the last one: the copy would be the project
  for (const auto& target : targets) {
    SCOPED_TRACE(target.string());
    const auto steps = backUpProject(project, target);
    ASSERT_FALSE(steps.ok());
    EXPECT_EQ(steps.message(),
              "Ein Projekt kann nicht in sich selbst oder in einen seiner Unterordner gesichert "
              "werden. Die Sicherung wurde nicht angelegt.");
    // A refused target leaves every file under the temporary folder as it was.
    EXPECT_EQ(testing::filesBelow(temp.path()), before);
  }
}

TEST(ProjectBackup, AMissingTargetDirectoryIsReported) {
  TempFolder temp;
  const fs::path project = exampleProject(temp);
  const auto steps = backUpProject(project, temp / "fehlt");
  ASSERT_FALSE(steps.ok());
  EXPECT_NE(steps.message().find("ist nicht vorhanden"), std::string::npos) << steps.message();
  // The missing target is reported, not created.
  EXPECT_FALSE(fs::exists(temp / "fehlt"));
}

TEST(ProjectBackup, AFileThatCannotBeCopiedLeavesNoCopyAndTheEarlierOneStands) {
  TempFolder temp;
  const fs::path project = exampleProject(temp);
  const fs::path target = temp / "Sicherung";
  fs::create_directories(target / "OU_Wendlach");
  ASSERT_EQ(writeFileAtomic(target / "OU_Wendlach" / "alt.txt", "alt\r\n"), "");
  const auto earlier = testing::filesBelow(target);
  // steps must hold a value before the block, so it starts as a failure that the call then
  // replaces.
  Result<ProjectCopy> steps = Status::failure("not run");
  {
    // The fault lives only inside this block, so the checks below run without it.
    InjectedFileFault full(FileStep::Write, ENOSPC);
    steps = backUpProject(project, target);
  }
  ASSERT_FALSE(steps.ok());
  EXPECT_NE(steps.message().find("konnte nicht gesichert werden"), std::string::npos)
      << steps.message();
  EXPECT_TRUE(steps.message().ends_with("Die Sicherung wurde nicht angelegt.")) << steps.message();
  // The earlier copy's files are unchanged, and no second folder remains beside it.
  EXPECT_EQ(testing::filesBelow(target), earlier);
  EXPECT_EQ(std::distance(fs::directory_iterator(target), fs::directory_iterator()), 1);
}

TEST(ProjectBackup, ACopyThatDiffersFromItsOriginalIsReported) {
  TempFolder temp;
  ASSERT_EQ(writeFileAtomic(temp / "a.sht", "SCHICHT0\r\n1.00\xA7\r\n"), "");
  ASSERT_EQ(writeFileAtomic(temp / "b.sht", "SCHICHT0\r\n1.00\xA7\r\n"), "");
  ASSERT_EQ(writeFileAtomic(temp / "c.sht", "SCHICHT0\r\n1.01\xA7\r\n"), "");
  ASSERT_EQ(writeFileAtomic(temp / "d.sht", "SCHICHT0\r\n"), "");
  // Two files with the same bytes compare equal. A changed value, a shorter file and a missing
  // copy all fail with the same message.
  EXPECT_TRUE(compareCopy(temp / "a.sht", temp / "b.sht").ok());
  for (const char* copy : {"c.sht", "d.sht", "fehlt.sht"}) {
    SCOPED_TRACE(copy);
    const Status compared = compareCopy(temp / "a.sht", temp / copy);
    ASSERT_FALSE(compared.ok());
    EXPECT_NE(compared.message().find("weicht vom Original ab"), std::string::npos);
  }
}

}  // namespace
}  // namespace velda
