#pragma once
// The TEXT entities of a DXF file, read pair by pair, as a reader of the
// drawing sees them: layer, insertion point, height and the text (UTF-8).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "base/text_file.h"

namespace velda::testing {

struct DxfText {
  std::string layer;
  double x = 0, y = 0, height = 0;
  std::string text;
};

inline std::vector<DxfText> readDxfTexts(const std::filesystem::path& file) {
  std::vector<DxfText> texts;
  const auto bytes = readFileBytes(file);
  if (!bytes) return texts;
  std::vector<std::string> lines = splitLines(*bytes);
  auto trimmed = [](std::string s) {
    while (!s.empty() && (s.front() == ' ')) s.erase(s.begin());
    return s;
  };
  DxfText* current = nullptr;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    const std::string code = trimmed(lines[i]);
    const std::string& value = lines[i + 1];
    if (code == "0") {
      current = nullptr;
      if (value == "TEXT") current = &texts.emplace_back();
      continue;
    }
    if (!current) continue;
    if (code == "8") current->layer = value;
    if (code == "10") current->x = std::atof(value.c_str());
    if (code == "20") current->y = std::atof(value.c_str());
    if (code == "40") current->height = std::atof(value.c_str());
    if (code == "1") current->text = cp1252ToUtf8(value);
  }
  return texts;
}

}  // namespace velda::testing
