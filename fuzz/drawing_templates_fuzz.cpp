// The drawing templates as a drawing run reads and checks them: the bytes
// before the first NUL are the head template, the rest the end template.
// A few entities are drawn between them; the run either refuses the
// templates with a message or writes a drawing.
#include <string_view>

#include "drawing/drawing_run.h"
#include "fuzz_support.h"

namespace {

using namespace velda;

void drawSome(DrawingCanvas& canvas) {
  canvas.dxf_text("KOPF_TEXT", "Bohrung B 1 - Grundwasser über Gelände", 1.4, 36, 2.5, 0);
  canvas.dxf_linie("SIG_SCHICHT", LineType::Continuous, 0, -20, 60, -20);
  canvas.dxf_rechteck_voll("SIG_FARBE", 42, 23, 0, 33, -20);
  canvas.dxf_kreis("PROBEN", 158, -10, 1.5);
}

void runWithTemplates(std::string_view bytes) {
  const auto programFolder = fuzz::freshFolder("program");
  const auto siteFolder = fuzz::freshFolder("site");
  const auto split = bytes.find('\0');
  DrawingTarget target;
  target.optionCode = "4mpw100wf";
  const DrawingFiles files =
      drawingFileNames(target, {programFolder, siteFolder, siteFolder, "B_1"});
  fuzz::writeBytes(files.headTemplate, bytes.substr(0, split));
  fuzz::writeBytes(files.endTemplate,
                   split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1));
  if (!checkDrawingTemplatesExist(files)) return;
  const auto written = writeDxfDrawing(files, files.outputDxf, drawSome);
  static_cast<void>(written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  runWithTemplates(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
