// Writes the drawing templates (head templates of every drawing format and
// the end template "es.dxf") into a folder:
//
//   velda_templates OUTPUT_FOLDER
//
// The templates in data/templates are this tool's output; run it again after
// changing a sheet head, the tables or the layer list, and commit the result.
#include <filesystem>
#include <iostream>

#include "base/text_file.h"
#include "drawing/dxf_file_head.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: velda_templates OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  int failures = 0;
  for (const auto& file : velda::drawingTemplateFiles()) {
    const auto error = velda::writeFileAtomic(folder / file.fileName, file.bytes);
    if (!error.empty()) {
      std::cerr << file.fileName << ": " << error << '\n';
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
