#pragma once
// A started program (real reference files, installed field dictionary) with
// an entry session over it, for the field-state tests: fill rows, choose the
// selected row, run the rules, and compare the type letters of many rows at
// once.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "entry/entry_session.h"
#include "entry/field_states.h"
#include "shell/application.h"
#include "support/scripted_dialogs.h"

namespace velda::testing {

struct RowValue {
  RowValue(int row, std::string code, std::string text = {})
      : row(row), code(std::move(code)), text(std::move(text)) {}
  int row;
  std::string code;
  std::string text;  // empty: the same as the code
};

struct RowType {
  int row;
  std::string type;
};

class FieldStatesTest : public ::testing::Test {
 protected:
  void SetUp() override { startProgram(false); }

  void startProgram(bool bgk) {
    session = nullptr;
    app = std::make_unique<Application>(dialogs, std::filesystem::temp_directory_path());
    std::vector<std::string> args;
    if (bgk) args.push_back("bgk");
    ASSERT_TRUE(app->readStartUpData(args, std::filesystem::path(VELDA_PROGRAM_DIR) / "velda"));
    app->setUpEntrySession();
    session = &app->session();
  }

  PageGrid& grid(Page page) { return app->pages()[page]; }

  void enter(Page page, const std::vector<RowValue>& values) {
    for (const auto& v : values) {
      grid(page).setCode(v.row, v.code);
      grid(page).setText(v.row, v.text.empty() ? v.code : v.text);
    }
  }
  void select(Page page, int row) { app->state().selectedRow[page] = row; }
  void apply(Page page) { applyFieldStates(*session, page); }

  // Every listed row has the listed type letter ("" = hidden).
  void expectTypes(Page page, const std::vector<RowType>& expected) {
    for (const auto& [row, type] : expected)
      EXPECT_EQ(grid(page).type(row), type) << "page " << pageIndex(page) << " row " << row;
  }
  void expectHidden(Page page, int first, int last) {
    for (int row = first; row <= last; ++row)
      EXPECT_EQ(grid(page).rowHeight(row), 0) << "page " << pageIndex(page) << " row " << row;
  }
  void expectValue(Page page, int row, const std::string& code, const std::string& text) {
    EXPECT_EQ(grid(page).code(row), code) << "page " << pageIndex(page) << " row " << row;
    EXPECT_EQ(grid(page).text(row), text) << "page " << pageIndex(page) << " row " << row;
  }
  bool tab(Page page) const { return app->window().tabVisible[page]; }
  void setTab(Page page, bool shown) { app->window().tabVisible[page] = shown; }

  ScriptedDialogs dialogs;
  std::unique_ptr<Application> app;
  EntrySession* session = nullptr;  // the application's own
};

}  // namespace velda::testing
