// Checks the layout of written drawings: every text measured with the
// program's Arial metrics, reported where it runs over another text, where a
// line runs through it, where it stands on a filled bar or symbol and where
// it runs past the edge of the drawing.
//
//   velda_layout_check DATEI.dxf [DATEI.dxf ...]
//
// One line per finding; exit status 0 without findings, 1 with findings,
// 2 when a file cannot be read.
#include <iostream>

#include "base/text_file.h"
#include "drawing/layout/layout_check.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: velda_layout_check DATEI.dxf [DATEI.dxf ...]\n";
    return 2;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    const auto bytes = velda::readFileBytes(argv[i]);
    if (!bytes) {
      std::cerr << argv[i] << ": nicht lesbar\n";
      status = 2;
      continue;
    }
    std::string error;
    const velda::LayoutDrawing drawing = velda::layoutDrawingOfDxf(*bytes, &error);
    if (!error.empty()) {
      std::cerr << argv[i] << ": keine DXF-Datei (" << error << ")\n";
      status = 2;
      continue;
    }
    const auto findings = velda::checkLayout(drawing);
    for (const auto& finding : findings)
      std::cout << argv[i] << ": " << velda::describeFinding(drawing, finding) << '\n';
    std::cout << argv[i] << ": " << drawing.texts.size() << " Texte, " << findings.size()
              << " Befunde\n";
    if (!findings.empty() && status == 0) status = 1;
  }
  return status;
}
