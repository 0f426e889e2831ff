#pragma once
// The PDF writer lives in a module of its own beside the program, loaded on
// the first PDF drawing: cairo and the dozen libraries it brings (fonts,
// images, X) are then mapped only by a run that writes a PDF, not by every
// DXF batch run. The module and the program meet through this table of
// plain C functions only, so neither depends on how the other was built
// (its own copy of the C++ library, other compiler flags).
#include <cstddef>
#include <cstdint>

extern "C" {

// One PDF document being drawn inside the module.
struct VeldaPdfDocument;

// Receives bytes from the module: the reason for a failure, or the finished
// file. `to` is the pointer passed along with the function.
using VeldaPdfBytes = void (*)(void* to, const char* bytes, std::size_t length);

struct VeldaPdfModule {
  // kPdfModuleVersion of the module's build; another number is another table.
  int version;
  // A new document, or null with the reason given to `report`.
  VeldaPdfDocument* (*open)(VeldaPdfBytes report, void* to);
  void (*close)(VeldaPdfDocument* document);
  void (*beginPage)(VeldaPdfDocument* document, std::int32_t width, std::int32_t height);
  void (*endPage)(VeldaPdfDocument* document);
  void (*moveTo)(VeldaPdfDocument* document, std::int32_t x, std::int32_t y);
  void (*lineTo)(VeldaPdfDocument* document, std::int32_t x, std::int32_t y);
  void (*ellipseArc)(VeldaPdfDocument* document, double centreX, double centreY, double radiusX,
                     double radiusY, double startDegrees, double endDegrees);
  void (*closePath)(VeldaPdfDocument* document);
  void (*fill)(VeldaPdfDocument* document, std::uint8_t red, std::uint8_t green,
               std::uint8_t blue);
  void (*stroke)(VeldaPdfDocument* document, std::int32_t width, std::uint8_t red,
                 std::uint8_t green, std::uint8_t blue, int dashed);
  void (*text)(VeldaPdfDocument* document, std::int32_t x, std::int32_t y, int sizePoints,
               int angleDegrees, const char* utf8, std::size_t length);
  // Ends the document: 1 with the file's bytes given to `report`, or 0 with
  // the reason.
  int (*finish)(VeldaPdfDocument* document, VeldaPdfBytes report, void* to);
};

// The module's one exported function.
using VeldaPdfModuleEntry = const VeldaPdfModule* (*)();

}  // extern "C"

namespace velda {

inline constexpr int kPdfModuleVersion = 1;
// File name of the module in the program folder.
inline constexpr const char* kPdfModuleName = "libvelda_pdf.so";
inline constexpr const char* kPdfModuleEntryName = "velda_pdf_module";

}  // namespace velda
