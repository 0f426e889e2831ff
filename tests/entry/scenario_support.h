#pragma once
// What the whole-session scenarios share: a session started with a command
// line of their own (BGK mode shows rows that the normal mode hides, among
// them the results list of the sample page), the user's steps, and the
// reviewed files the sessions are compared with.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "base/text_file.h"
#include "entry/entry_engine.h"
#include "entry/entry_session.h"
#include "shell/application.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace velda::testing {

enum class Mode { Normal, Bgk };

class ScenarioFixture {
 public:
  explicit ScenarioFixture(Mode mode = Mode::Normal) : app_(dialogs, temp_.path()) {
    std::vector<std::string> args;
    if (mode == Mode::Bgk) args.push_back("bgk");
    const bool started = app_.startUp(args, std::filesystem::path(VELDA_PROGRAM_DIR) / "velda");
    EXPECT_TRUE(started) << "the reference files next to the test program are missing";
    app_.startEngine();
    session_.emplace(app_.state(), app_.window(), app_.pages(), app_.references(), app_.lists(),
                     dialogs);
    engine_.emplace(*session_);
    std::filesystem::create_directories(dataFolder());
  }

  EntrySession& session() { return *session_; }
  EntryEngine& engine() { return *engine_; }
  PageGrid& page(Page page) { return session_->pages[page]; }
  std::filesystem::path dataFolder() const { return temp_.path() / "daten"; }

  // Selects the row, opens the edit field, types the text over it and
  // leaves the field; false when the value was refused.
  bool typeInto(int row, const std::string& text) {
    engine_->selectRow(row);
    EXPECT_EQ(session_->state.selectedRow[session_->state.activePage], row) << "row " << row;
    engine_->mouseReleaseOnGrid();
    EXPECT_EQ(session_->editor.open, OpenEditor::EditField) << "row " << row;
    engine_->replaceEditText(text);
    return engine_->leaveEditField();
  }

  // Opens the row's list and clicks the entry with the code.
  bool chooseCode(int row, const std::string& code) {
    openRow(row);
    const auto& codes = session_->lists.codes;
    const auto found = std::find(codes.begin(), codes.end(), code);
    EXPECT_NE(found, codes.end()) << "no entry " << code << " in the list of row " << row;
    if (found == codes.end()) return false;
    return engine_->clickListEntry(static_cast<int>(found - codes.begin()));
  }

  // Opens the row's list and clicks the entry with the text.
  bool chooseText(int row, const std::string& text) {
    openRow(row);
    const auto& texts = session_->lists.texts;
    const auto found = std::find(texts.begin(), texts.end(), text);
    EXPECT_NE(found, texts.end()) << "no entry " << text << " in the list of row " << row;
    if (found == texts.end()) return false;
    return engine_->clickListEntry(static_cast<int>(found - texts.begin()));
  }

  // A command row: selected and clicked.
  void choose(int row) { openRow(row); }

  // A date (and time) row: the picker is opened, set and its value taken.
  void pickDate(int row, int year, int month, int day) {
    openRow(row);
    EXPECT_EQ(session_->editor.open, OpenEditor::DatePicker) << "row " << row;
    engine_->pickerSetDate(year, month, day);
    engine_->pickerTakeDate();
  }
  void pickDateAndTime(int row, int year, int month, int day, int hours, int minutes) {
    openRow(row);
    EXPECT_EQ(session_->editor.open, OpenEditor::DatePicker) << "row " << row;
    engine_->pickerSetDate(year, month, day);
    engine_->pickerSetTime(hours, minutes, 0);
    engine_->pickerTakeDateAndTime();
  }

  std::vector<std::string> messages() const { return dialogs.messageTexts(); }
  std::string lastMessage() const {
    const auto texts = dialogs.messageTexts();
    return texts.empty() ? std::string() : texts.back();
  }

  ScriptedDialogs dialogs;

 private:
  void openRow(int row) {
    engine_->selectRow(row);
    EXPECT_EQ(session_->state.selectedRow[session_->state.activePage], row) << "row " << row;
    engine_->mouseReleaseOnGrid();
  }

  TempFolder temp_;
  Application app_;
  std::optional<EntrySession> session_;
  std::optional<EntryEngine> engine_;
};

inline std::filesystem::path reviewedFolder(const std::string& scenario) {
  return std::filesystem::path(VELDA_FIXTURES_DIR) / "scenario" / scenario;
}

// Every named file of the folder must equal its reviewed copy byte for byte
// (Windows-1252, CR LF).
inline void expectFilesAsReviewed(const std::filesystem::path& written,
                                  const std::filesystem::path& reviewed,
                                  const std::vector<std::string>& names) {
  for (const auto& name : names) {
    const auto actual = readFileBytes(written / name);
    EXPECT_TRUE(actual.has_value()) << "not written: " << name;
    if (!actual) continue;
    const auto expected = readFileBytes(reviewed / name);
    EXPECT_TRUE(expected.has_value()) << "no reviewed file for " << name;
    if (expected) {
      EXPECT_EQ(*actual, *expected) << name;
    }
  }
}

}  // namespace velda::testing
