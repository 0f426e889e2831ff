// A new designation for an existing exposure, through the engine on a copy
// of the example drilling KB 3: after Yes its folder and files carry the new
// name; every failure leaves every file where it was and says why.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/file_faults.h"
#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "support/entry_fixture.h"
#include "support/folder_bytes.h"

namespace velda {
namespace {

using testing::EntryFixture;

constexpr const char* kAskRename = "Wollen Sie die Aufschlussbezeichnung wirklich ändern?";

std::filesystem::path project(const EntryFixture& f) { return f.dataFolder() / "OU_Wendlach"; }

void openKb3Site(EntryFixture& f) {
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  f.engine().changePage(Page::Site);
  ASSERT_EQ(f.session().state.activePage, Page::Site);
}

// The files of folder KB_3 as they must be in folder KB_3a.
std::map<std::string, std::string> movedTo3a(const std::map<std::string, std::string>& before) {
  std::map<std::string, std::string> moved;
  for (const auto& [name, bytes] : before) {
    const std::string prefix = "KB_3/KB_3";
    if (name.rfind(prefix, 0) == 0)
      moved["KB_3a/KB_3a" + name.substr(prefix.size())] = bytes;
    else if (name.rfind("KB_3/", 0) == 0)  // a file of the user's keeps its name
      moved["KB_3a/" + name.substr(5)] = bytes;
    else
      moved[name] = bytes;
  }
  return moved;
}

TEST(ExposureRenameTest, YesMovesTheFolderAndEveryFileToTheNewName) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(openKb3Site(f));
  // A plan number file, drawings and their PDFs and a file of the user's lie
  // beside the data.
  writeFileAtomic(project(f) / "KB_3" / "KB_3.ipm", "7\r\n");
  writeFileAtomic(project(f) / "KB_3" / "KB_3_schicht.dxf", "0\r\nEOF\r\n");
  writeFileAtomic(project(f) / "KB_3" / "KB_3_ausbau.dxf", "0\r\nEOF\r\n");
  writeFileAtomic(project(f) / "KB_3" / "KB_3_schicht.pdf", "%PDF-1.4 Profil\n");
  writeFileAtomic(project(f) / "KB_3" / "KB_3_ausbau.pdf", "%PDF-1.4 Ausbau\n");
  writeFileAtomic(project(f) / "KB_3" / "Foto Bohrkern.jpg", "JFIF");
  auto expected = movedTo3a(testing::filesBelow(project(f)));
  f.dialogs.expectQuestion(Answer::Yes);

  EXPECT_TRUE(f.typeInto(row::site::ExposureName, "KB 3a"));

  ASSERT_EQ(f.dialogs.questions.size(), 1u);
  EXPECT_EQ(f.dialogs.questions[0].text, kAskRename);
  // Nothing deleted: the drawings carry the new name, and the user is told
  // that they still show the old designation.
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].icon, MessageIcon::Information);
  EXPECT_EQ(f.dialogs.messages[0].text,
            "Die Zeichnungen \"KB_3a_schicht.dxf\", \"KB_3a_ausbau.dxf\", \"KB_3a_schicht.pdf\", "
            "\"KB_3a_ausbau.pdf\" tragen jetzt den neuen Namen, zeigen aber noch die alte "
            "Bezeichnung \"KB 3\", bis sie neu gezeichnet werden.");
  EXPECT_EQ(expected.count("KB_3a/Foto Bohrkern.jpg"), 1u);
  EXPECT_FALSE(std::filesystem::exists(project(f) / "KB_3"));
  auto after = testing::filesBelow(project(f));
  // The site file names the exposure anew; every other byte is as it was.
  const std::string site = after["KB_3a/KB_3a.bst"];
  EXPECT_NE(site.find("\r\nKB 3a\xA7KB 3a\r\n"), std::string::npos);
  EXPECT_EQ(site.size(), expected["KB_3a/KB_3a.bst"].size() + 2);
  after.erase("KB_3a/KB_3a.bst");
  expected.erase("KB_3a/KB_3a.bst");
  EXPECT_EQ(after, expected);
  auto& s = f.session();
  EXPECT_EQ(s.open.exposureName, "KB 3a");
  EXPECT_EQ(f.page(Page::Site).code(row::site::ExposureName), "KB 3a");
  EXPECT_EQ(f.page(Page::Project).code(row::project::SelectExposure), "KB 3a");
  EXPECT_FALSE(s.memory.exposureRenameMarked);
  // The renamed exposure opens from its new folder.
  EntryFixture again;
  again.copyIntoDataFolder(f.dataFolder());
  ASSERT_TRUE(again.engine().takeDataFolder(again.dataFolder()).accepted);
  ASSERT_TRUE(again.chooseCode(row::project::SelectProject, "OU_Wendlach"));
  ASSERT_TRUE(again.chooseCode(row::project::SelectExposure, "KB_3a"));
  EXPECT_EQ(again.session().stores.layers.recordCount(), 8);
}

TEST(ExposureRenameTest, WithoutDrawingsNothingIsSaidAfterTheQuestion) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(openKb3Site(f));
  f.dialogs.expectQuestion(Answer::Yes);
  EXPECT_TRUE(f.typeInto(row::site::ExposureName, "KB 3a"));
  EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front().text;
  EXPECT_TRUE(std::filesystem::exists(project(f) / "KB_3a" / "KB_3a.sht"));
}

TEST(ExposureRenameTest, NoKeepsTheOldName) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(openKb3Site(f));
  const auto files = testing::filesBelow(f.dataFolder());
  f.dialogs.expectQuestion(Answer::No);
  EXPECT_TRUE(f.typeInto(row::site::ExposureName, "KB 3a"));
  EXPECT_EQ(f.dialogs.questions.size(), 1u);
  EXPECT_EQ(f.page(Page::Site).code(row::site::ExposureName), "KB 3");
  EXPECT_EQ(f.session().open.exposureName, "KB_3");  // as chosen from the list
  EXPECT_EQ(f.session().editor.open, OpenEditor::None);
  EXPECT_EQ(testing::filesBelow(f.dataFolder()), files);
}

TEST(ExposureRenameTest, ANameNoFolderCanHaveIsRefusedBeforeTheQuestion) {
  for (const char* name : {"KB<3", "KB|3", "CON", "lpt1"}) {
    SCOPED_TRACE(name);
    EntryFixture f;
    ASSERT_NO_FATAL_FAILURE(openKb3Site(f));
    const auto files = testing::filesBelow(f.dataFolder());
    EXPECT_FALSE(f.typeInto(row::site::ExposureName, name));  // a question would fail
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].text, "\"" + std::string(name) +
                                              "\" kann kein Ordnername werden. Der Aufschluss "
                                              "wurde nicht umbenannt.");
    EXPECT_EQ(f.session().editor.open, OpenEditor::EditField);  // the user stays in the field
    EXPECT_EQ(f.page(Page::Site).code(row::site::ExposureName), "KB 3");
    EXPECT_EQ(testing::filesBelow(f.dataFolder()), files);
  }
}

// Failures after the user's Yes: the move is undone and the user is told.
struct FailureCase {
  const char* name;
  std::function<std::unique_ptr<InjectedFileFault>()> fault;
  const char* blockingFile;  // put into the old folder first; nullptr: none
  const char* messagePart;
};

TEST(ExposureRenameTest, AMoveThatFailsPartWayLeavesEveryFileWhereItWas) {
  const FailureCase cases[] = {
      {"a file whose new name is taken", [] { return nullptr; }, "KB_3a.sht",
       "\"KB_3.sht\" konnte nicht verschoben werden"},
      {"a folder that cannot be moved",
       [] { return std::make_unique<InjectedFileFault>(FileStep::Rename, EACCES); }, nullptr,
       "\"KB_3\" konnte nicht verschoben werden"},
      {"a site file that cannot be written",
       [] { return std::make_unique<InjectedFileFault>(FileStep::Write, ENOSPC); }, nullptr,
       "KB_3a.bst"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EntryFixture f;
    ASSERT_NO_FATAL_FAILURE(openKb3Site(f));
    if (c.blockingFile) {
      ASSERT_EQ(writeFileAtomic(project(f) / "KB_3" / c.blockingFile, "x\r\n"), "");
    }
    const auto files = testing::filesBelow(f.dataFolder());
    f.dialogs.expectQuestion(Answer::Yes);
    {
      const auto fault = c.fault();
      EXPECT_FALSE(f.typeInto(row::site::ExposureName, "KB 3a"));
    }
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    const std::string& message = f.dialogs.messages[0].text;
    EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
    EXPECT_NE(message.find("Der Aufschluss wurde nicht umbenannt."), std::string::npos) << message;
    EXPECT_EQ(testing::filesBelow(f.dataFolder()), files);
    EXPECT_FALSE(std::filesystem::exists(project(f) / "KB_3a"));
    // Nothing else (a temporary folder) was left in the project folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(project(f))) ++entries;
    EXPECT_EQ(entries, 3);
    EXPECT_EQ(f.page(Page::Site).code(row::site::ExposureName), "KB 3");
    EXPECT_EQ(f.session().open.exposureName, "KB_3");
    EXPECT_FALSE(f.session().memory.exposureRenameMarked);
  }
}

}  // namespace
}  // namespace velda
