// "Daten sichern" through the engine: the folder is chosen through the
// dialogs, an existing copy is replaced only after Yes, the project itself
// is refused.
#include <gtest/gtest.h>

#include <string>

#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "support/entry_fixture.h"
#include "support/folder_bytes.h"

namespace velda {
namespace {

using testing::EntryFixture;
namespace fs = std::filesystem;

// The open project's files, keyed by their path below the project folder, to compare against the
// copy.
std::map<std::string, std::string> projectFiles(const EntryFixture& f) {
  return testing::filesBelow(f.dataFolder() / "OU_Wendlach");
}

// The backup folder lies beside the data folder, outside the project.
fs::path targetOf(const EntryFixture& f) { return f.dataFolder().parent_path() / "Sicherung"; }

// The target folder must exist before the dialog picks it. expectFile queues the answer the folder
// dialog will give.
TEST(ProjectBackupRunTest, CopiesTheOpenProjectIntoTheChosenFolder) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  // Drawings are project files like any other: the cover sheet, a profile,
  // a probing diagram.
  const fs::path project = f.dataFolder() / "OU_Wendlach";
  // The drawings are added before the backup, so the full comparison shows they are copied too.
  ASSERT_EQ(writeFileAtomic(project / "deckblatt.dxf", "0\r\nEOF\r\n"), "");
  ASSERT_EQ(writeFileAtomic(project / "KB_3" / "KB_3_schicht.dxf", "0\r\nEOF\r\n"), "");
  ASSERT_EQ(writeFileAtomic(project / "DPH_3" / "DPH_3_ramm_d.pdf", "%PDF-1.4\n"), "");
  fs::create_directories(targetOf(f));
  f.dialogs.expectFile(targetOf(f).string());

  const BackupRunResult run = f.engine().backUpProject();

  EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front().text;
  EXPECT_TRUE(run.secured);
  EXPECT_EQ(testing::filesBelow(targetOf(f) / "OU_Wendlach"), projectFiles(f));
  ASSERT_FALSE(run.steps.empty());
  // The first recorded step is the copy from the project folder to the folder of the same name in
  // the target.
  EXPECT_EQ(run.steps.front(), "(D_)" + (f.dataFolder() / "OU_Wendlach").string() + "->" +
                                   (targetOf(f) / "OU_Wendlach").string());
}

// A directory link inside the project is not followed. The copy is still made, but run.secured is
// false and one message names the link.
TEST(ProjectBackupRunTest, ACopyThatLeftSomethingOutIsNotCalledSecured) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  const fs::path link = f.dataFolder() / "OU_Wendlach" / "KB_3" / "Fotos";
  fs::create_directory_symlink(f.dataFolder().parent_path(), link);
  fs::create_directories(targetOf(f));
  f.dialogs.expectFile(targetOf(f).string());

  const BackupRunResult run = f.engine().backUpProject();

  EXPECT_FALSE(run.secured);
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].text,
            "Die Sicherung ist angelegt, aber nicht vollständig. Nicht gesichert:\n\"" +
                link.string() + "\" (eine Verknüpfung, deren Ziel nicht mitgesichert wird)");
  EXPECT_FALSE(run.steps.empty());
}

// An existing copy of the project in the target raises one question. With No the target stays
// exactly as it was, alt.txt included.
TEST(ProjectBackupRunTest, AnExistingCopyIsReplacedOnlyAfterYes) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  fs::create_directories(targetOf(f) / "OU_Wendlach");
  ASSERT_EQ(writeFileAtomic(targetOf(f) / "OU_Wendlach" / "alt.txt", "alt\r\n"), "");
  const auto earlier = testing::filesBelow(targetOf(f));

  f.dialogs.expectFile(targetOf(f).string());
  f.dialogs.expectQuestion(Answer::No);
  EXPECT_FALSE(f.engine().backUpProject().secured);
  ASSERT_EQ(f.dialogs.questions.size(), 1u);
  EXPECT_EQ(f.dialogs.questions[0].text,
            "Im Zielordner gibt es schon \"" + (targetOf(f) / "OU_Wendlach").string() +
                "\". Wollen Sie diese Sicherung durch die neue ersetzen?");
  EXPECT_EQ(testing::filesBelow(targetOf(f)), earlier);

  f.dialogs.expectFile(targetOf(f).string());
  f.dialogs.expectQuestion(Answer::Yes);
  // With Yes the copy is replaced, and it then matches the project exactly, so the old alt.txt is
  // gone.
  EXPECT_TRUE(f.engine().backUpProject().secured);
  EXPECT_EQ(testing::filesBelow(targetOf(f) / "OU_Wendlach"), projectFiles(f));
}

// A folder inside the project is refused with a message. A nullopt answer stands for Cancel, which
// adds no message and changes no file.
TEST(ProjectBackupRunTest, TheProjectItselfIsRefusedAndACancelDoesNothing) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  const auto before = testing::filesBelow(f.dataFolder());
  f.dialogs.expectFile((f.dataFolder() / "OU_Wendlach" / "KB_3").string());
  EXPECT_FALSE(f.engine().backUpProject().secured);
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].text,
            "Ein Projekt kann nicht in sich selbst oder in einen seiner Unterordner gesichert "
            "werden. Die Sicherung wurde nicht angelegt.");
  f.dialogs.expectFile(std::nullopt);
  EXPECT_FALSE(f.engine().backUpProject().secured);
  EXPECT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(testing::filesBelow(f.dataFolder()), before);
}

}  // namespace
}  // namespace velda
