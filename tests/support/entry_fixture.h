#pragma once
// A data-entry session as the program has it after start-up: the shipped
// reference files read, the field dictionary installed into the page grids,
// dialogs answered from a script, and a fresh data folder to work in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "base/text_codec.h"
#include "dictionary/field_rows.h"
#include "entry/entry_engine.h"
#include "entry/entry_session.h"
#include "shell/application.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace velda::testing {

inline const std::filesystem::path kExampleDataFolder =
    std::filesystem::path(VELDA_SOURCE_DIR) / "examples" / "daten";

class EntryFixture {
 public:
  // args: the command line ("bgk" for BGK mode).
  explicit EntryFixture(const std::vector<std::string>& args = {})
      : app_(dialogs, temp_.path()) {
    const bool started = app_.readStartUpData(args, std::filesystem::path(VELDA_PROGRAM_DIR) / "velda");
    EXPECT_TRUE(started) << "the reference files next to the test program are missing";
    app_.setUpEntrySession();
    std::filesystem::create_directories(dataFolder());
  }

  // The application's own session and engine, as the window drives them.
  EntrySession& session() { return app_.session(); }
  const EntrySession& session() const { return app_.session(); }
  EntryEngine& engine() { return app_.engine(); }
  PageGrid& page(Page page) { return session().pages[page]; }
  std::filesystem::path dataFolder() const { return temp_.path() / "daten"; }

  // Copies a folder (a fixture's data folder) into the data folder.
  void copyIntoDataFolder(const std::filesystem::path& from) {
    std::filesystem::copy(from, dataFolder(), std::filesystem::copy_options::recursive |
                                                  std::filesystem::copy_options::overwrite_existing);
  }

  // A copy of the example data folder taken, its project chosen and the
  // exposure (by its folder name, "KB_3" or "DPH_3") chosen, as a user does.
  void openExample(const std::string& exposure) {
    copyIntoDataFolder(kExampleDataFolder);
    ASSERT_TRUE(engine().takeDataFolder(dataFolder()).accepted);
    ASSERT_TRUE(chooseCode(row::project::SelectProject, "OU_Wendlach"));
    ASSERT_TRUE(chooseCode(row::project::SelectExposure, exposure));
  }

  // The row must be selectable; then the edit field is opened, the text
  // typed over it and the field left.
  bool typeInto(int row, const std::string& text) {
    engine().selectRow(row);
    EXPECT_EQ(session().state.selectedRow[session().state.activePage], row) << "row " << row;
    engine().mouseReleaseOnGrid();
    EXPECT_EQ(session().editor.open, OpenEditor::EditField) << "row " << row;
    engine().replaceEditText(text);
    return engine().leaveEditField();
  }

  // Opens the row's list and clicks the entry with the code.
  bool chooseCode(int row, const std::string& code) {
    engine().selectRow(row);
    engine().mouseReleaseOnGrid();
    const int index = entryWithCode(code);
    EXPECT_GE(index, 0) << "no entry " << code << " in the list of row " << row;
    if (index < 0) return false;
    return engine().clickListEntry(index);
  }

  // Opens the row's list and clicks the entry with the text.
  bool chooseText(int row, const std::string& text) {
    engine().selectRow(row);
    engine().mouseReleaseOnGrid();
    const auto& texts = session().lists.texts;
    const auto found = std::find(texts.begin(), texts.end(), text);
    EXPECT_NE(found, texts.end()) << "no entry " << text << " in the list of row " << row;
    if (found == texts.end()) return false;
    return engine().clickListEntry(static_cast<int>(found - texts.begin()));
  }

  int entryWithCode(const std::string& code) const {
    const auto& codes = session().lists.codes;
    for (std::size_t i = 0; i < codes.size(); ++i)
      if (codes[i] == code) return static_cast<int>(i);
    return -1;
  }

  // A file as UTF-8 lines, for comparing with what a test expects.
  static std::vector<std::string> fileLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    for (const auto& line : splitLines(readFileBytes(file).value_or(std::string())))
      lines.push_back(cp1252ToUtf8(line));
    return lines;
  }

  ScriptedDialogs dialogs;

 private:
  TempFolder temp_;
  Application app_;
};

}  // namespace velda::testing
