// The entities wrapped in a minimal AutoCAD R2000 file (head and end in
// tests/drawing/data) must give a drawing that DXF readers open without
// repairs, checked by the project's drawing check (tools/dxf_check.py).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "drawing/dxf_number_format.h"
#include "drawing/drawing_run_dxf_tools.h"
#include "drawing/dxf_writer.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(VELDA_SOURCE_DIR) / "tests" / "drawing" / "data";

// The position of the handle seed value: two lines after "$HANDSEED".
std::size_t handleSeedLine(const std::vector<std::string>& head) {
  for (std::size_t i = 0; i + 2 < head.size(); ++i) {
    if (head[i] == "$HANDSEED") return i + 2;
  }
  return head.size();
}

void drawEveryKind(DrawingCanvas& canvas) {
  canvas.dxf_rechteck("KOPF", 0, 0, 180, -40);
  canvas.dxf_text("KOPF_TEXT", "Bohrung B 1 - Grundwasser über Gelände", 2, -5, 2.5, 0);
  canvas.dxf_text("KOPF_TEXT", "Maßstab 1:100", 170, -35, 1.8, 90);
  canvas.dxf_text("DECKBLATT", "ZK 41", 10, -60, 3.5, 0);
  canvas.dxf_linie("SIG_SCHICHT", LineType::Continuous, 0, -45, 20, -45);
  canvas.dxf_linie("SIG_SCHICHT", LineType::Verdeckt2, 0, -50, 20, -50);
  canvas.dxf_linie_rot("RAMMDIAGRAMM", LineType::Continuous, 30, -45, 35, -55);
  canvas.dxf_rechteck_voll("SIG_FARBE", 42, 0, -55, 20, -60);
  canvas.vertices().setCount(3);
  canvas.vertices().set(1, 50, -45);
  canvas.vertices().set(2, 54, -45);
  canvas.vertices().set(3, 52, -48.464);
  canvas.dxf_plinie_geschl("GW_SYMBOL");
  canvas.dxf_plinie("GW_SYMBOL", LineType::Verdeckt2);
  canvas.vertices().set(4, 52, -48.464);
  canvas.dxf_solid("GW_SYMBOL");
  canvas.dxf_kreis("PROBEN", 60, -50, 0.75);
  canvas.dxf_bogen("PROBEN", 70, -50, 2, 0, 180);
}

// Writes the entities of drawEveryKind wrapped in the minimal head and end.
fs::path writeSkeleton(const fs::path& folder) {
  auto head = readTextLines(kData / "minimal_head.dxf");
  auto end = readTextLines(kData / "minimal_end.dxf");
  if (!head || !end) return {};
  const std::size_t seedLine = handleSeedLine(*head);
  if (seedLine >= head->size()) return {};
  const auto seed = static_cast<std::uint32_t>(std::stoul((*head)[seedLine], nullptr, 16));

  DxfWriter writer(seed);
  drawEveryKind(writer);
  EXPECT_EQ(writer.handleCounter(), seed + 13);

  std::vector<std::string> lines = *head;
  lines[seedLine] = dxf_handle(writer.handleCounter());
  const auto entities = splitLines(writer.text());
  lines.insert(lines.end(), entities.begin(), entities.end());
  lines.insert(lines.end(), end->begin(), end->end());
  const fs::path drawing = folder / "skelett.dxf";
  EXPECT_EQ(writeTextLines(drawing, lines), "");
  return drawing;
}

TEST(DxfSkeletonFile, EntitiesInAMinimalR2000FilePassTheCheck) {
  testing::TempFolder folder;
  const fs::path drawing = writeSkeleton(folder.path());
  ASSERT_FALSE(drawing.empty());
  // Umlauts reach the file as single Windows-1252 bytes.
  const std::string bytes = readFileBytes(drawing).value_or("");
  EXPECT_NE(bytes.find("\xFC" "ber Gel\xE4nde\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("$HANDSEED\r\n  5\r\n2AD\r\n"), std::string::npos);

  const auto checked = testing::checkDxf(drawing);
  EXPECT_EQ(checked.exitCode, 0) << checked.report;
  EXPECT_EQ(checked.report.find("note "), std::string::npos) << checked.report;
}

// The check must see what a reader would quietly repair or misread: each
// damage of the clean file is found and named.
TEST(DxfSkeletonFile, TheCheckFindsEachDamageAndNamesIt) {
  struct Damage {
    const char* what;
    std::string from, to;  // the first occurrence after the entity section's start
    const char* named;     // part of the finding
  };
  const std::vector<Damage> damages{
      {"umlaut in UTF-8", "\xFC" "ber", "\xC3\xBC" "ber", "UTF-8"},
      {"coordinate not a number", " 10\r\n", " 10\r\nnan\r\n 10\r\n", "group 10 holds 'nan'"},
      {"no end of file", "  0\r\nEOF\r\n", "", "no EOF"},
      {"undefined line type", "  6\r\nVERDECKT2\r\n", "  6\r\nGIBTSNICHT\r\n", "line type"},
      {"handle twice", "  5\r\n2A1\r\n", "  5\r\n2A0\r\n", "used twice"},
  };
  testing::TempFolder folder;
  const fs::path clean = writeSkeleton(folder.path());
  ASSERT_FALSE(clean.empty());
  const std::string bytes = readFileBytes(clean).value_or("");
  const auto entities = bytes.find("ENTITIES\r\n");
  ASSERT_NE(entities, std::string::npos);
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.what);
    const auto at = bytes.find(damage.from, entities);
    ASSERT_NE(at, std::string::npos) << "the clean file has no " << damage.from;
    std::string damaged = bytes;
    damaged.replace(at, damage.from.size(), damage.to);
    const fs::path file = folder / "beschaedigt.dxf";
    ASSERT_EQ(writeFileAtomic(file, damaged), "");
    const auto checked = testing::checkDxf(file);
    EXPECT_EQ(checked.exitCode, 1) << checked.report;
    EXPECT_NE(checked.report.find(damage.named), std::string::npos) << checked.report;
  }
}

}  // namespace
}  // namespace velda
