// Values that cannot reach a file intact are refused before anything is
// written: "§" separates code and text in every data file, and a character
// outside the Windows character set cannot be stored at all. Whichever way
// such a value comes in, the row keeps its value, the files keep their
// bytes and the user stays in the editor.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "entry/commit_field.h"
#include "support/entry_fixture.h"
#include "support/folder_bytes.h"

namespace velda {
namespace {

namespace fs = std::filesystem;
using testing::filesBelow;
using testing::EntryFixture;

const std::string kSectionSignMessage =
    "Das Zeichen \"§\" kann nicht gespeichert werden, weil es in den Projektdateien Code und "
    "Text trennt. Der bisherige Wert bleibt erhalten.";

void openKb3(EntryFixture& f) {
  f.copyIntoDataFolder(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten");
  ASSERT_TRUE(f.engine().takeDataFolder(f.dataFolder()).accepted);
  ASSERT_TRUE(f.chooseCode(row::project::SelectProject, "OU_Wendlach"));
  ASSERT_TRUE(f.chooseCode(row::project::SelectExposure, "KB_3"));
  ASSERT_EQ(f.session().state.activePage, Page::Site);
}

// Opens the edit field of a row of the active page.
void openEditField(EntryFixture& f, int row) {
  f.engine().selectRow(row);
  f.engine().mouseReleaseOnGrid();
  ASSERT_EQ(f.session().editor.open, OpenEditor::EditField) << "row " << row;
}

// Opens the list of a row and puts the value into its first real entry, as
// a list file holding that entry would.
int openListWithEntry(EntryFixture& f, int row, const std::string& text) {
  f.engine().selectRow(row);
  f.engine().mouseReleaseOnGrid();
  EXPECT_EQ(f.session().editor.open, OpenEditor::List) << "row " << row;
  auto& lists = f.session().lists;
  for (std::size_t i = 0; i < lists.codes.size(); ++i) {
    if (lists.codes[i] == " " || lists.texts[i].empty() || lists.texts[i][0] == '_') continue;
    lists.texts[i] = text;
    return static_cast<int>(i);
  }
  ADD_FAILURE() << "no entry in the list of row " << row;
  return -1;
}

struct WayIn {
  const char* name;
  Page page;
  int row;
  OpenEditor editorAfter;  // where the user stays
  // Brings the value in; returns what the engine answered.
  std::function<bool(EntryFixture&, const std::string& value)> enter;
};

bool typeKeyByKey(EntryFixture& f, int row, const std::string& value) {
  openEditField(f, row);
  f.engine().replaceEditText("");
  for (std::size_t i = 0; i < value.size();) {
    std::size_t length = 1;
    while (i + length < value.size() &&
           (static_cast<unsigned char>(value[i + length]) & 0xC0) == 0x80)
      ++length;
    f.engine().typeKeys(value.substr(i, length));
    i += length;
  }
  return f.engine().pressEditKey(EditKey::Enter);
}

bool pasteAtOnce(EntryFixture& f, int row, const std::string& value) {
  openEditField(f, row);
  f.engine().replaceEditText(value);
  return f.engine().leaveEditField();
}

const WayIn kWaysIn[] = {
    {"typed street", Page::Site, row::site::Street, OpenEditor::EditField,
     [](EntryFixture& f, const std::string& v) { return typeKeyByKey(f, row::site::Street, v); }},
    {"pasted remark", Page::Site, row::site::Remark, OpenEditor::EditField,
     [](EntryFixture& f, const std::string& v) { return pasteAtOnce(f, row::site::Remark, v); }},
    // A new exposure name is written into the site file before its commit.
    {"typed exposure name", Page::Site, row::site::ExposureName, OpenEditor::EditField,
     [](EntryFixture& f, const std::string& v) {
       return pasteAtOnce(f, row::site::ExposureName, v);
     }},
    {"typed project title", Page::Project, row::project::Title, OpenEditor::EditField,
     [](EntryFixture& f, const std::string& v) {
       f.engine().changePage(Page::Project);
       return pasteAtOnce(f, row::project::Title, v);
     }},
    {"list entry", Page::Site, row::site::ExposurePurpose, OpenEditor::List,
     [](EntryFixture& f, const std::string& v) {
       return f.engine().clickListEntry(openListWithEntry(f, row::site::ExposurePurpose, v));
     }},
    // The layer list empties the row before it writes a new choice.
    {"layer list entry", Page::Layer, row::layer::MainComponent1, OpenEditor::List,
     [](EntryFixture& f, const std::string& v) {
       f.engine().changePage(Page::Layer);
       return f.engine().clickListEntry(openListWithEntry(f, row::layer::MainComponent1, v));
     }},
};

void PrintTo(const WayIn& way, std::ostream* out) { *out << way.name; }

class ValueRefusalTest : public ::testing::TestWithParam<WayIn> {};

TEST_P(ValueRefusalTest, SectionSignIsRefusedAndNothingChanges) {
  const WayIn& way = GetParam();
  EntryFixture f;
  openKb3(f);
  const auto project = f.dataFolder() / "OU_Wendlach";
  const auto filesBefore = filesBelow(project);
  const std::string codeBefore = f.page(way.page).code(way.row);
  const std::string textBefore = f.page(way.page).text(way.row);
  ASSERT_FALSE(codeBefore.empty()) << "the example has a value to keep";

  // Short enough for the 20 characters of the exposure name.
  const std::string value = "Zufahrt \xC2\xA7 7 BauO";
  EXPECT_FALSE(way.enter(f, value));

  EXPECT_EQ(f.dialogs.messageTexts(), std::vector<std::string>{kSectionSignMessage});
  EXPECT_TRUE(f.dialogs.questions.empty());
  EXPECT_EQ(f.page(way.page).code(way.row), codeBefore);
  EXPECT_EQ(f.page(way.page).text(way.row), textBefore);
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::None);
  EXPECT_EQ(f.session().editor.open, way.editorAfter);
  if (way.editorAfter == OpenEditor::EditField) {
    EXPECT_EQ(f.session().editor.editText, value);
    EXPECT_TRUE(f.session().editor.editEnabled);
  }
  EXPECT_EQ(f.session().open.exposureName, "KB_3");
  EXPECT_EQ(f.engine().quit(), "");
  EXPECT_EQ(filesBelow(project), filesBefore);
}

INSTANTIATE_TEST_SUITE_P(WaysIn, ValueRefusalTest, ::testing::ValuesIn(kWaysIn),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

// The colour picker and the building blocks commit through the common
// commit directly; it refuses the value by itself.
TEST(ValueRefusalCommitTest, CommonCommitRefusesAValueItCannotStore) {
  struct Case {
    std::string code;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"\xC2\xA7", "Anderer", kSectionSignMessage},
      {"99", "Zufahrt \xC2\xA7 7", kSectionSignMessage},
      {"Ohm \xCE\xA9", "Ohm \xCE\xA9",
       "Das Zeichen \"\xCE\xA9\" kann nicht gespeichert werden, weil der Windows-Zeichensatz es "
       "nicht enthält. Der bisherige Wert bleibt erhalten."},
      {"zwei\nZeilen", "zwei\nZeilen",
       "Ein Zeilenumbruch kann nicht gespeichert werden. Der bisherige Wert bleibt erhalten."},
  };
  for (const Case& c : cases) {
    EntryFixture f;
    openKb3(f);
    const auto project = f.dataFolder() / "OU_Wendlach";
    const auto filesBefore = filesBelow(project);
    f.engine().selectRow(row::site::Remark);
    f.session().state.editingPage = Page::Site;
    const std::string before = f.page(Page::Site).code(row::site::Remark);

    EXPECT_FALSE(commitField(f.session(), c.code, c.text)) << c.code;
    EXPECT_EQ(f.dialogs.messageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(f.page(Page::Site).code(row::site::Remark), before);
    EXPECT_EQ(f.session().state.pendingSave, PendingSave::None);
    EXPECT_EQ(filesBelow(project), filesBefore);
  }
}

// A folder name reaches the project file through list 998.
TEST(ValueRefusalCommitTest, ProjectFolderWithSectionSignCannotBeChosen) {
  EntryFixture f;
  openKb3(f);
  const fs::path odd = f.dataFolder() / "A\xC2\xA7" "B";
  fs::create_directories(odd);
  ASSERT_EQ(writeFileAtomic(odd / "A\xC2\xA7" "B.prj", "A\xA7" "B\xA7" "A\xA7" "B\r\n"), "");
  const auto filesBefore = filesBelow(f.dataFolder());
  f.engine().changePage(Page::Project);
  f.engine().selectRow(row::project::SelectProject);
  f.engine().mouseReleaseOnGrid();
  const int index = f.entryWithCode("A\xC2\xA7" "B");
  ASSERT_GE(index, 0);

  EXPECT_FALSE(f.engine().clickListEntry(index));
  EXPECT_EQ(f.dialogs.messageTexts(), std::vector<std::string>{kSectionSignMessage});
  EXPECT_EQ(f.page(Page::Project).code(row::project::SelectProject), "OU_Wendlach");
  EXPECT_EQ(f.session().open.projectName, "OU_Wendlach");
  EXPECT_EQ(f.session().open.exposureName, "KB_3");
  EXPECT_EQ(f.session().editor.open, OpenEditor::List);
  EXPECT_EQ(filesBelow(f.dataFolder()), filesBefore);
}

}  // namespace
}  // namespace velda
