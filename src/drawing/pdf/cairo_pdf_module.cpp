// The PDF module's side of the table: every entry hands on to the cairo
// device. Built into libvelda_pdf.so only, never into the program.
#include <memory>

#include "drawing/pdf/cairo_pdf_device.h"
#include "drawing/pdf/pdf_module.h"

namespace velda {
namespace {

// The opaque document handle is the CairoPdfDevice pointer itself. Any handle passed in must come
// from open and not yet be closed.
CairoPdfDevice& device(VeldaPdfDocument* document) {
  return *reinterpret_cast<CairoPdfDevice*>(document);
}

// Text crosses the module boundary as pointer and length through the caller's callback, never as a
// std::string.
void report(VeldaPdfBytes to, void* target, const std::string& bytes) {
  to(target, bytes.data(), bytes.size());
}

// On failure the reason goes through the callback and the caller gets nullptr.
VeldaPdfDocument* open(VeldaPdfBytes to, void* target) {
  auto opened = CairoPdfDevice::open();
  if (!opened) {
    report(to, target, opened.message());
    return nullptr;
  }
  // release() hands ownership to the handle; the device lives until close deletes it.
  return reinterpret_cast<VeldaPdfDocument*>(opened->release());
}

// Ends the device that open released; the handle must not be used afterwards.
void close(VeldaPdfDocument* document) { delete &device(document); }

void beginPage(VeldaPdfDocument* document, std::int32_t width, std::int32_t height) {
  device(document).beginPage(width, height);
}

void endPage(VeldaPdfDocument* document) { device(document).endPage(); }

void moveTo(VeldaPdfDocument* document, std::int32_t x, std::int32_t y) {
  device(document).moveTo({x, y});
}

void lineTo(VeldaPdfDocument* document, std::int32_t x, std::int32_t y) {
  device(document).lineTo({x, y});
}

void ellipseArc(VeldaPdfDocument* document, double centreX, double centreY, double radiusX,
                double radiusY, double startDegrees, double endDegrees) {
  device(document).ellipseArc(centreX, centreY, radiusX, radiusY, startDegrees, endDegrees);
}

void closePath(VeldaPdfDocument* document) { device(document).closePath(); }

void fill(VeldaPdfDocument* document, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  device(document).fill({red, green, blue});
}

void stroke(VeldaPdfDocument* document, std::int32_t width, std::uint8_t red,
            std::uint8_t green, std::uint8_t blue, int dashed) {
  // The C-side flag is an int, and any nonzero value selects the dashed pen.
  device(document).stroke(
      {width, {red, green, blue}, dashed != 0 ? PenStyle::Dashed : PenStyle::Solid});
}

void text(VeldaPdfDocument* document, std::int32_t x, std::int32_t y, int sizePoints,
          int angleDegrees, const char* utf8, std::size_t length) {
  device(document).text({x, y}, sizePoints, angleDegrees, std::string_view(utf8, length));
}

// Both outcomes go through the same callback: the PDF bytes on success, the message otherwise. The
// return value, 1 or 0, tells the caller which one it received.
int finish(VeldaPdfDocument* document, VeldaPdfBytes to, void* target) {
  auto bytes = device(document).finish();
  report(to, target, bytes ? *bytes : bytes.message());
  return bytes ? 1 : 0;
}

// Positional aggregate initialisation, so the order must match the VeldaPdfModule fields. The
// version lets a loader reject a module built for another program.
constexpr VeldaPdfModule kTable{kPdfModuleVersion, open,      close,      beginPage, endPage,
                                moveTo,            lineTo,    ellipseArc, closePath, fill,
                                stroke,            text,      finish};

}  // namespace
}  // namespace velda

// The single exported function, with C linkage and default visibility so its unmangled name can be
// looked up in the loaded library. The table is constexpr with static storage, so the pointer
// stays valid while the library is mapped.
extern "C" __attribute__((visibility("default"))) const VeldaPdfModule* velda_pdf_module() {
  return &velda::kTable;
}
