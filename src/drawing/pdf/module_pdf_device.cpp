/*
 * Loads the PDF module that lies beside the executable and presents its table of C functions as a
 * PdfDevice. open() finds and checks the module, then asks it for a document handle. Every drawing
 * call passes that handle to the matching table entry. finish() gathers the PDF bytes through the
 * appendBytes callback into a string. The destructor closes the handle, so each device owns
 * exactly one document. Load failures come back as German messages built by notLoaded.
 */
#include "drawing/pdf/module_pdf_device.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace velda {
namespace {

// The byte callback handed to the module. `to` must point at a std::string (here the local reason
// or bytes string), and repeated calls append in order.
void appendBytes(void* to, const char* bytes, std::size_t length) {
  static_cast<std::string*>(to)->append(bytes, length);
}

std::string notLoaded(const std::string& reason) {
  return std::string("der PDF-Baustein (") + kPdfModuleName +
         " neben dem Programm) kann nicht geladen werden: " + reason;
}

// The module beside the running executable. It stays loaded to the end of
// the process (cairo and fontconfig keep state of their own), so a second
// PDF finds it already mapped and only looks up its table.
Result<const VeldaPdfModule*> loadModule() {
  // The error_code overload turns an unreadable /proc/self/exe into a failure result instead of an
  // exception.
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return Status::failure(notLoaded("der Programmordner ist unbekannt"));
  const auto file = program.parent_path() / kPdfModuleName;
  // RTLD_NOW resolves every symbol at load time, so a module with missing symbols fails here and
  // not in the middle of a drawing.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror can return null, hence the fallback text.
    const char* reason = dlerror();
    return Status::failure(notLoaded(reason != nullptr ? reason : "unbekannter Grund"));
  }
  const auto entry = reinterpret_cast<VeldaPdfModuleEntry>(dlsym(handle, kPdfModuleEntryName));
  const VeldaPdfModule* table = entry != nullptr ? entry() : nullptr;
  // A missing entry point, a null table and a version mismatch all give the same "other program
  // version" message.
  if (table == nullptr || table->version != kPdfModuleVersion)
    return Status::failure(notLoaded("er gehört zu einer anderen Programmversion"));
  return table;
}

}  // namespace

ModulePdfDevice::ModulePdfDevice(const VeldaPdfModule& module, VeldaPdfDocument* document)
    : module_(module), document_(document) {}

// Only open() constructs a device, and only after the module returned a non-null document, so
// document_ here is always a live handle.
ModulePdfDevice::~ModulePdfDevice() { module_.close(document_); }

Result<std::unique_ptr<ModulePdfDevice>> ModulePdfDevice::open() {
  const auto module = loadModule();
  if (!module) return module.status();
  std::string reason;
  // reason receives whatever the module reports on failure and stays empty on success.
  VeldaPdfDocument* document = (*module)->open(appendBytes, &reason);
  if (document == nullptr) return Status::failure(reason);
  // module_ refers into the module's static table, which stays valid because the library is kept
  // loaded.
  return std::unique_ptr<ModulePdfDevice>(new ModulePdfDevice(**module, document));
}

void ModulePdfDevice::beginPage(std::int32_t width, std::int32_t height) {
  module_.beginPage(document_, width, height);
}

void ModulePdfDevice::endPage() { module_.endPage(document_); }

void ModulePdfDevice::moveTo(DevicePoint point) { module_.moveTo(document_, point.x, point.y); }

void ModulePdfDevice::lineTo(DevicePoint point) { module_.lineTo(document_, point.x, point.y); }

void ModulePdfDevice::ellipseArc(double centreX, double centreY, double radiusX, double radiusY,
                                 double startDegrees, double endDegrees) {
  module_.ellipseArc(document_, centreX, centreY, radiusX, radiusY, startDegrees, endDegrees);
}

void ModulePdfDevice::closePath() { module_.closePath(document_); }

void ModulePdfDevice::fill(RgbColour colour) {
  module_.fill(document_, colour.red, colour.green, colour.blue);
}

void ModulePdfDevice::stroke(const PdfPen& pen) {
  module_.stroke(document_, pen.width, pen.colour.red, pen.colour.green, pen.colour.blue,
                 pen.style == PenStyle::Dashed ? 1 : 0);
}

void ModulePdfDevice::text(DevicePoint topLeft, int sizePoints, int angleDegrees,
                           std::string_view utf8) {
  module_.text(document_, topLeft.x, topLeft.y, sizePoints, angleDegrees, utf8.data(),
               utf8.size());
}

Result<std::string> ModulePdfDevice::finish() {
  std::string bytes;
  // The same string receives either the PDF or the failure reason; the 0 or 1 from finish decides
  // which it holds.
  if (module_.finish(document_, appendBytes, &bytes) == 0) return Status::failure(bytes);
  return bytes;
}

}  // namespace velda
