// Deleting a whole exposure through the engine: after Yes its folder lies,
// byte for byte, in the Papierkorb of the data folder and can be brought
// back; No, a failed move and a missing exposure change nothing.
#include <gtest/gtest.h>

#include <cerrno>

#include "base/file_faults.h"
#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "support/entry_fixture.h"
#include "support/folder_bytes.h"

namespace velda {
namespace {

using testing::EntryFixture;
namespace fs = std::filesystem;

fs::path project(const EntryFixture& f) { return f.dataFolder() / "OU_Wendlach"; }
// Deleted exposures go to a per-project folder below "Papierkorb" in the data folder.
fs::path wastebin(const EntryFixture& f) {
  return f.dataFolder() / "Papierkorb" / "OU_Wendlach";
}

TEST(ExposureDeleteTest, YesMovesTheFolderIntoThePapierkorbAndRestoreBringsItBack) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  // The PDF is added so the folder holds the one drawing the question names; the file count in the
  // question includes it.
  ASSERT_EQ(writeFileAtomic(project(f) / "KB_3" / "KB_3_schicht.pdf", "%PDF-1.4\n"), "");
  const auto files = testing::filesBelow(project(f) / "KB_3");
  const auto others = testing::filesBelow(project(f) / "DPH_3");
  // The Yes answer must be queued before deleteOpenExposure asks.
  f.dialogs.expectQuestion(Answer::Yes);

  EXPECT_TRUE(f.engine().deleteOpenExposure());

  ASSERT_EQ(f.dialogs.questions.size(), 1u);
  EXPECT_EQ(f.dialogs.questions[0].icon, MessageIcon::Warning);
  // The question is built from the exposure folder, its file count and the wastebin path.
  EXPECT_EQ(f.dialogs.questions[0].text,
            "Wollen Sie den Aufschluss \"KB 3\" wirklich löschen?\n\nDer Ordner \"" +
                (project(f) / "KB_3").string() + "\" mit " + std::to_string(files.size()) +
                " Dateien, darunter 1 Zeichnung wird in den Papierkorb \"" +
                wastebin(f).string() + "\" verschoben und kann von dort zurückgeholt werden.");
  EXPECT_FALSE(fs::exists(project(f) / "KB_3"));
  EXPECT_EQ(testing::filesBelow(wastebin(f) / "KB_3"), files);
  // The other exposure of the project must stay untouched.
  EXPECT_EQ(testing::filesBelow(project(f) / "DPH_3"), others);
  auto& s = f.session();
  // After the deletion no exposure is open: the Project page is active, the Site tab is hidden and
  // the layer store is empty.
  EXPECT_EQ(s.open.exposureName, "");
  EXPECT_EQ(s.open.projectName, "OU_Wendlach");
  EXPECT_EQ(s.state.activePage, Page::Project);
  EXPECT_FALSE(s.window.tabVisible[Page::Site]);
  EXPECT_EQ(f.page(Page::Site).code(row::site::ExposureName), "");
  EXPECT_EQ(f.page(Page::Project).code(row::project::SelectExposure), "");
  EXPECT_EQ(s.stores.layers.recordCount(), 0);

  // The Papierkorb is no project, and the deleted exposure is no choice.
  f.engine().selectRow(row::project::SelectExposure);
  f.engine().mouseReleaseOnGrid();
  // The deleted exposure no longer appears in the exposure list, while DPH_3 can still be opened.
  EXPECT_EQ(f.entryWithCode("KB_3"), -1);
  ASSERT_GE(f.entryWithCode("DPH_3"), 0);
  f.engine().clickListEntry(f.entryWithCode("DPH_3"));
  EXPECT_EQ(f.session().open.exposureName, "DPH_3");

  // expectFile queues the folder that the next file dialog returns.
  f.dialogs.expectFile((wastebin(f) / "KB_3").string());
  EXPECT_TRUE(f.engine().restoreDeletedExposure());
  // The restore dialog starts in the project's wastebin folder.
  EXPECT_EQ(f.dialogs.fileRequests.back().initialPath, wastebin(f).string());
  EXPECT_EQ(testing::filesBelow(project(f) / "KB_3"), files);
  EXPECT_FALSE(fs::exists(wastebin(f) / "KB_3"));
  f.engine().changePage(Page::Project);
  ASSERT_TRUE(f.chooseCode(row::project::SelectExposure, "KB_3"));
  // The restored exposure loads again with its 8 layer records.
  EXPECT_EQ(f.session().stores.layers.recordCount(), 8);
}

TEST(ExposureDeleteTest, AnEditNotYetWrittenGoesIntoTheKeptCopy) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  f.engine().changePage(Page::Site);
  // The street edit is not written before the deletion; the test shows it ends up in the copy in
  // the wastebin.
  ASSERT_TRUE(f.typeInto(row::site::Street, "Mühlweg 3"));
  f.dialogs.expectQuestion(Answer::Yes);
  EXPECT_TRUE(f.engine().deleteOpenExposure());
  const std::string site = readFileBytes(wastebin(f) / "KB_3" / "KB_3.bst").value_or("");
  // The street is searched for in the byte form the site file stores, not in the typed UTF-8 form.
  EXPECT_NE(site.find("M\xFChlweg 3"), std::string::npos);
}

TEST(ExposureDeleteTest, ASecondDeletionOfTheSameNameKeepsTheFirst) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  // A KB_3 folder is already in the wastebin, so the new deletion must take the name "KB_3 (2)"
  // and leave the earlier file untouched.
  fs::create_directories(wastebin(f) / "KB_3");
  ASSERT_EQ(writeFileAtomic(wastebin(f) / "KB_3" / "KB_3.bst", "frueher\r\n"), "");
  f.dialogs.expectQuestion(Answer::Yes);
  EXPECT_TRUE(f.engine().deleteOpenExposure());
  EXPECT_EQ(readFileBytes(wastebin(f) / "KB_3" / "KB_3.bst").value_or(""), "frueher\r\n");
  EXPECT_TRUE(fs::exists(wastebin(f) / "KB_3 (2)" / "KB_3.sht"));
  // Brought back under the name its site file carries.
  f.dialogs.expectFile((wastebin(f) / "KB_3 (2)").string());
  EXPECT_TRUE(f.engine().restoreDeletedExposure());
  // The restore uses the name from the site file, so "KB_3 (2)" comes back as KB_3.
  EXPECT_TRUE(fs::exists(project(f) / "KB_3" / "KB_3.sht"));
}

TEST(ExposureDeleteTest, NothingChangesWhenTheDeletionCannotOrMustNotHappen) {
  struct Case {
    const char* name;
    bool openExposure;
    Answer answer;
    bool asked;
    bool renameFails;
    // A null message means the case expects no message at all.
    const char* message;  // nullptr: none
  };
  const Case cases[] = {
      {"No", true, Answer::No, true, false, nullptr},
      {"the folder cannot be moved", true, Answer::Yes, true, true,
       "kann nicht in den Papierkorb verschoben werden"},
      {"no exposure open", false, Answer::Yes, false, false,
       "Es ist kein Aufschluss geöffnet, der gelöscht werden könnte."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EntryFixture f;
    ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
    if (!c.openExposure) {
      f.engine().changePage(Page::Project);
      // Choosing a new exposure leaves none open to delete.
      ASSERT_TRUE(f.chooseCode(row::project::SelectExposure, "neuer Aufschluss"));
    }
    const auto before = testing::filesBelow(f.dataFolder());
    // The answer is queued only in the cases where a question is expected.
    if (c.asked) f.dialogs.expectQuestion(c.answer);
    {
      // The fault object lives only inside this block, around the single deletion call; with
      // Rename and EACCES the move fails.
      std::unique_ptr<InjectedFileFault> fault;
      if (c.renameFails) fault = std::make_unique<InjectedFileFault>(FileStep::Rename, EACCES);
      EXPECT_FALSE(f.engine().deleteOpenExposure());
    }
    EXPECT_EQ(f.dialogs.questions.size(), c.asked ? 1u : 0u);
    if (c.message) {
      ASSERT_EQ(f.dialogs.messages.size(), 1u);
      EXPECT_NE(f.dialogs.messages[0].text.find(c.message), std::string::npos)
          << f.dialogs.messages[0].text;
    } else {
      EXPECT_TRUE(f.dialogs.messages.empty());
    }
    // In every case the whole data folder must keep its files.
    EXPECT_EQ(testing::filesBelow(f.dataFolder()), before);
    if (c.openExposure) {
      EXPECT_EQ(f.session().open.exposureName, "KB_3");
    }
  }
}

TEST(ExposureDeleteTest, RestoreRefusesATakenNameAndAFolderWithoutExposure) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  fs::create_directories(wastebin(f) / "KB_3");
  ASSERT_EQ(writeFileAtomic(wastebin(f) / "KB_3" / "KB_3.bst", "alt\r\n"), "");
  // "Leer" is a wastebin folder without any .bst file.
  fs::create_directories(wastebin(f) / "Leer");
  const auto before = testing::filesBelow(f.dataFolder());
  const struct {
    fs::path chosen;
    std::string message;
  } cases[] = {
      {wastebin(f) / "KB_3", "Im Projekt gibt es schon den Ordner \"" +
                                 (project(f) / "KB_3").string() +
                                 "\". Der Aufschluss wurde nicht zurückgeholt."},
      {wastebin(f) / "Leer", "Im Ordner \"" + (wastebin(f) / "Leer").string() +
                                 "\" liegt kein Aufschluss (genau eine .bst-Datei). Der "
                                 "Aufschluss wurde nicht zurückgeholt."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen.string());
    // The fixture is shared by both cases, so earlier messages are cleared first.
    f.dialogs.messages.clear();
    f.dialogs.expectFile(c.chosen.string());
    EXPECT_FALSE(f.engine().restoreDeletedExposure());
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].text, c.message);
    // A refused restore leaves the data folder as it was.
    EXPECT_EQ(testing::filesBelow(f.dataFolder()), before);
  }
}

}  // namespace
}  // namespace velda
