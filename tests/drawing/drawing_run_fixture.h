#pragma once
// A program folder with the shipped drawing templates and an exposure
// folder beside it, for drawing runs from the templates to a written file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "drawing/drawing_assembly.h"
#include "drawing/drawing_run.h"
#include "support/temp_folder.h"

namespace velda::testing {

class DrawingRunFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path templates =
        std::filesystem::path(VELDA_SOURCE_DIR) / "data" / "templates";
    std::filesystem::create_directories(program());
    std::filesystem::create_directories(site());
    for (const auto& entry : std::filesystem::directory_iterator(templates)) {
      std::filesystem::copy_file(entry.path(), program() / entry.path().filename());
    }
  }

  std::filesystem::path program() const { return folder_ / "programm"; }
  std::filesystem::path project() const { return folder_ / "daten" / "P1"; }
  std::filesystem::path site() const { return project() / "B_1"; }

  DrawingFiles profileFiles() const {
    return drawingFileNames({"4mpw100wf", false, false}, {program(), project(), site(), "B_1"});
  }

  std::uint32_t templateSeed(const std::string& name) const {
    return readHandleSeed(splitLines(readFileBytes(program() / name).value_or("")));
  }

  static void drawSome(DrawingCanvas& canvas) {
    canvas.dxf_text("KOPF_TEXT", "Bohrung B 1 - Grundwasser über Gelände", 1.4, 36, 2.5, 0);
    canvas.dxf_linie("SIG_SCHICHT", LineType::Continuous, 0, -20, 60, -20);
    canvas.dxf_linie("SIG_SCHICHT", LineType::Verdeckt2, 0, -35, 60, -35);
    canvas.dxf_rechteck_voll("SIG_FARBE", 42, 23, 0, 33, -20);
    canvas.dxf_kreis("PROBEN", 158, -10, 1.5);
  }
  static constexpr std::uint32_t kDrawn = 5;

  TempFolder folder_;
};

// A template taken away and the message that names it.
struct MissingTemplate {
  std::filesystem::path removed;
  std::string message;
};

inline std::vector<MissingTemplate> missingTemplateCases(const DrawingFiles& files) {
  return {
      {files.headTemplate,
       "Kopf- und Vorlagedatei " + files.headTemplate.string() + " nicht gefunden!!"},
      {files.endTemplate, "End - Datei " + files.endTemplate.string() + " nicht gefunden!!"},
  };
}

// A message that starts as expected; the rest names what the platform said.
inline ::testing::AssertionResult startsWith(const std::string& text, const std::string& start) {
  if (text.starts_with(start)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << text << "\" does not start with \"" << start
                                       << "\"";
}

}  // namespace velda::testing
