#pragma once
// The application's session with the installed field dictionary and the
// real reference files, a copy of the commit-effects data folder in a
// temporary folder and a commit that runs the two halves of the commit
// effects the way the common commit does (without the field states of the
// committed row, which have their own tests).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/text_file.h"
#include "entry/commit_effects.h"
#include "entry/entry_session.h"
#include "entry/exposure_read_only_open.h"
#include "shell/application.h"
#include "store/exposure_file.h"
#include "store/pipe_file.h"
#include "store/project_file.h"
#include "store/project_folder.h"
#include "store/record_store_transfer.h"
#include "store/site_file.h"
#include "store/store_file.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace velda::testing {

inline const std::filesystem::path kEffectsFixtures =
    std::filesystem::path(VELDA_FIXTURES_DIR) / "commit_effects";

class CommitEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.readStartUpData({}, std::filesystem::path(VELDA_PROGRAM_DIR) / "velda"));
    app.setUpEntrySession();
    session = &app.session();
    std::filesystem::copy(kEffectsFixtures / "daten", temp / "daten",
                          std::filesystem::copy_options::recursive);
    session->open.dataFolder = temp / "daten";
  }

  // The fixture's drilling "KB 3" of project "OU_Wendlach", read in one call
  // and taken into the session as choosing it on page 1 would.
  void openFixtureExposure() {
    auto opened = openExposureReadOnly(session->open.dataFolder, "OU_Wendlach", "KB 3");
    ASSERT_TRUE(opened.ok()) << opened.message();
    ASSERT_TRUE(opened->unread.empty()) << opened->unread.messages.front();
    session->open.projectName = "OU_Wendlach";
    session->open.exposureName = "KB 3";
    session->pages = std::move(opened->pages);
    session->stores = std::move(opened->stores);
    session->memory.groundLevelTn = opened->site.groundLevel;
    session->open.edvNumber = opened->site.edvNumber;
    session->status.layers = opened->layerCheck.statusLine;
    session->layerDescription = opened->layerDescription;
  }

  // What the common commit does around the effects.
  bool commit(Page page, int row, const std::string& code, const std::string& text) {
    session->state.editingPage = page;
    session->state.selectedRow[page] = row;
    const std::string stored = code == " " ? std::string() : code;
    if (!(page == Page::Project && (row == 1 || row == 15)) && !(page == Page::Layer && row == 120))
      session->state.pendingSave = pendingSaveOf(page);
    applyEffectsBeforeWrite(*session, page, row, stored, text);
    if (session->commitStopped) return false;
    if (!(page == Page::Layer && (row == 1 || row == 2))) {
      session->pages[page].setCode(row, stored);
      session->pages[page].setText(row, text);
    }
    applyCommitEffects(*session, page, row);
    return !session->commitStopped;
  }
  bool commit(Page page, int row, const std::string& value) {
    return commit(page, row, value, value);
  }

  PageGrid& page(Page page) { return session->pages[page]; }
  std::filesystem::path exposureFile(const std::string& extension) const {
    return temp.path() / "daten" / "OU_Wendlach" / "KB_3" / ("KB_3" + extension);
  }
  // The file's lines as UTF-8, CR LF checked by the caller's byte comparisons.
  std::vector<std::string> linesOf(const std::filesystem::path& file) const {
    auto lines = readTextLines(file);
    return lines ? *lines : std::vector<std::string>{};
  }
  static std::string bytesOf(const std::filesystem::path& file) {
    auto bytes = readFileBytes(file);
    return bytes ? *bytes : std::string();
  }

  TempFolder temp;
  ScriptedDialogs dialogs;
  Application app{dialogs, temp.path()};
  EntrySession* session = nullptr;  // the application's own
};

}  // namespace velda::testing
