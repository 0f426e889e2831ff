#include "drawing/pdf/cairo_pdf_device.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstring>
#include <memory>
#include <numbers>

#include "drawing/pdf/pdf_units.h"

// Fontconfig keeps part of the configuration it parses on first use where
// nothing points to it any more, once per process. Sanitizer builds, whose
// leak check ends the process, are told that this leak is not the program's.
#if defined(__SANITIZE_ADDRESS__)
#define VELDA_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELDA_LEAK_CHECK 1
#endif
#endif
#ifdef VELDA_LEAK_CHECK
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace velda {
namespace {

// Cairo's PDF surface measures in points; the page operations in 1/7200 inch.
constexpr double kPointsPerDeviceUnit = 72.0 / kPdfUnitsPerInch;
// A font size in points as device units.
constexpr double kDeviceUnitsPerPoint = kPdfUnitsPerInch / 72.0;
// The dashes of a hidden line, as the drawing templates define "VERDECKT2":
// 3.75 mm drawn, 1.25 mm left out.
const std::array<double, 2> kDashes{static_cast<double>(CalcInPixel(3.75)),
                                    static_cast<double>(CalcInPixel(1.25))};

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

cairo_status_t appendToBytes(void* bytes, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void setColour(cairo_t* context, RgbColour colour) {
  cairo_set_source_rgb(context, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

bool hasFamily(FcPattern* font, const char* family) {
  FcChar8* name = nullptr;
  for (int index = 0; FcPatternGetString(font, FC_FAMILY, index, &name) == FcResultMatch;
       ++index) {
    if (std::strcmp(reinterpret_cast<const char*>(name), family) == 0) return true;
  }
  return false;
}

// The installed font of the family; fontconfig would quietly offer another
// family in its place, which would set the texts wider or narrower than the
// text layout measured them.
Result<cairo_font_face_t*> fontFaceByFontconfig(const char* family) {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (wanted == nullptr) return Result<cairo_font_face_t*>::failure("Fontconfig ist nicht nutzbar");
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  if (found == nullptr || !hasFamily(found, family)) {
    if (found != nullptr) FcPatternDestroy(found);
    return Result<cairo_font_face_t*>::failure(
        std::string("die Schrift \"") + family +
        "\" (für Arial) ist nicht installiert (Debian-Paket fonts-liberation)");
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(found);
  FcPatternDestroy(found);  // the face keeps its own reference
  return face;
}

// Where the Liberation packages put the regular face.
constexpr std::array<const char*, 3> kRegularFontFiles{
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/liberation-sans/LiberationSans-Regular.ttf",
};

// A FreeType face and its library, freed when cairo lets go of the face.
struct FreeTypeFont {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~FreeTypeFont() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};
constexpr cairo_user_data_key_t kFreeTypeFontKey{};

void releaseFreeTypeFont(void* font) { delete static_cast<FreeTypeFont*>(font); }

// The family's regular face straight from its file, when it lies where the
// font packages put it: reading fontconfig's whole configuration takes
// longer than drawing a profile.
cairo_font_face_t* fontFaceFromFile(const char* family) {
  for (const char* file : kRegularFontFiles) {
    auto font = std::make_unique<FreeTypeFont>();
    if (FT_Init_FreeType(&font->library) != 0) return nullptr;
    if (FT_New_Face(font->library, file, 0, &font->face) != 0) continue;
    if (font->face->family_name == nullptr || std::strcmp(font->face->family_name, family) != 0)
      continue;
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(font->face, 0);
    if (cairo_font_face_set_user_data(face, &kFreeTypeFontKey, font.get(), releaseFreeTypeFont) !=
        CAIRO_STATUS_SUCCESS) {
      cairo_font_face_destroy(face);
      continue;
    }
    font.release();  // cairo frees it with the face
    return face;
  }
  return nullptr;
}

Result<cairo_font_face_t*> fontFace(const char* family) {
  if (cairo_font_face_t* face = fontFaceFromFile(family)) return face;
  return fontFaceByFontconfig(family);
}

std::string cairoReason(cairo_status_t status) {
  return std::string("der PDF-Erzeuger meldet \"") + cairo_status_to_string(status) + "\"";
}

}  // namespace

struct CairoPdfDevice::Cairo {
  std::string bytes;  // the PDF file as cairo writes it
  cairo_surface_t* surface = nullptr;
  cairo_t* context = nullptr;
  cairo_font_face_t* face = nullptr;

  ~Cairo() {
    if (context != nullptr) cairo_destroy(context);
    if (surface != nullptr) cairo_surface_destroy(surface);
    if (face != nullptr) cairo_font_face_destroy(face);
  }
};

CairoPdfDevice::CairoPdfDevice(std::unique_ptr<Cairo> cairo) : cairo_(std::move(cairo)) {}

CairoPdfDevice::~CairoPdfDevice() = default;

Result<std::unique_ptr<CairoPdfDevice>> CairoPdfDevice::open() {
  auto face = fontFace(kPdfFontFamily);
  if (!face) return face.status();
  auto cairo = std::make_unique<Cairo>();
  cairo->face = *face;
  // Every page gets its own size in beginPage.
  cairo->surface = cairo_pdf_surface_create_for_stream(appendToBytes, &cairo->bytes, 595, 842);
  // Without a creation date the same drawing gives the same file.
  cairo_pdf_surface_set_metadata(cairo->surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
  cairo_pdf_surface_set_metadata(cairo->surface, CAIRO_PDF_METADATA_CREATOR, "VELDA");
  cairo->context = cairo_create(cairo->surface);
  cairo_t* context = cairo->context;
  if (const auto status = cairo_status(context); status != CAIRO_STATUS_SUCCESS)
    return Status::failure(cairoReason(status));

  cairo_scale(context, kPointsPerDeviceUnit, kPointsPerDeviceUnit);
  // The page canvas's wide pens end and join round; its polygons fill by
  // the alternate rule.
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_font_face(context, cairo->face);
  // Glyphs keep their unhinted widths, the ones the text layout measured.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(context, options);
  cairo_font_options_destroy(options);
  return std::unique_ptr<CairoPdfDevice>(new CairoPdfDevice(std::move(cairo)));
}

void CairoPdfDevice::beginPage(std::int32_t width, std::int32_t height) {
  if (cairo_->context == nullptr) return;
  cairo_pdf_surface_set_size(cairo_->surface, width * kPointsPerDeviceUnit,
                             height * kPointsPerDeviceUnit);
}

void CairoPdfDevice::endPage() {
  if (cairo_->context == nullptr) return;
  cairo_show_page(cairo_->context);
}

void CairoPdfDevice::moveTo(DevicePoint point) {
  if (cairo_->context == nullptr) return;
  cairo_move_to(cairo_->context, point.x, point.y);
}

void CairoPdfDevice::lineTo(DevicePoint point) {
  if (cairo_->context == nullptr) return;
  cairo_line_to(cairo_->context, point.x, point.y);
}

void CairoPdfDevice::ellipseArc(double centreX, double centreY, double radiusX, double radiusY,
                                double startDegrees, double endDegrees) {
  // An ellipse without extent is nothing to draw, and cairo cannot scale
  // to it.
  if (cairo_->context == nullptr || !(radiusX > 0.0) || !(radiusY > 0.0)) return;
  cairo_t* context = cairo_->context;
  cairo_save(context);
  cairo_translate(context, centreX, centreY);
  cairo_scale(context, radiusX, radiusY);
  // With y downwards, counter-clockwise on the page is the way of falling
  // angles for cairo.
  cairo_arc_negative(context, 0.0, 0.0, 1.0, -radians(startDegrees), -radians(endDegrees));
  cairo_restore(context);  // the path stays; only the scaling goes
}

void CairoPdfDevice::closePath() {
  if (cairo_->context == nullptr) return;
  cairo_close_path(cairo_->context);
}

void CairoPdfDevice::fill(RgbColour colour) {
  if (cairo_->context == nullptr) return;
  setColour(cairo_->context, colour);
  cairo_fill_preserve(cairo_->context);
}

void CairoPdfDevice::stroke(const PdfPen& pen) {
  if (cairo_->context == nullptr) return;
  cairo_t* context = cairo_->context;
  setColour(context, pen.colour);
  cairo_set_line_width(context, pen.width);
  if (pen.style == PenStyle::Dashed) {
    cairo_set_dash(context, kDashes.data(), static_cast<int>(kDashes.size()), 0.0);
  } else {
    cairo_set_dash(context, nullptr, 0, 0.0);
  }
  cairo_stroke(context);
}

void CairoPdfDevice::text(DevicePoint topLeft, int sizePoints, int angleDegrees,
                          std::string_view utf8) {
  // A size of nothing shows nothing, and cairo cannot scale a font to it.
  if (cairo_->context == nullptr || sizePoints <= 0 || utf8.empty()) return;
  cairo_t* context = cairo_->context;
  const std::string text(utf8);  // cairo wants the terminating zero
  cairo_save(context);
  cairo_translate(context, topLeft.x, topLeft.y);
  cairo_rotate(context, -radians(angleDegrees));
  cairo_set_font_size(context, sizePoints * kDeviceUnitsPerPoint);
  // The page places a text by the top of its character cell: the base
  // line lies the font's ascent below it.
  cairo_font_extents_t extents{};
  cairo_font_extents(context, &extents);
  cairo_move_to(context, 0.0, extents.ascent);
  setColour(context, kPdfBlack);
  cairo_show_text(context, text.c_str());
  cairo_restore(context);
  // The text leaves a current point behind; the next shape starts afresh.
  cairo_new_path(context);
}

Result<std::string> CairoPdfDevice::finish() {
  if (cairo_->context == nullptr) return Result<std::string>::failure("das PDF ist schon beendet");
  cairo_status_t status = cairo_status(cairo_->context);
  cairo_destroy(cairo_->context);
  cairo_->context = nullptr;
  cairo_surface_finish(cairo_->surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(cairo_->surface);
  if (status != CAIRO_STATUS_SUCCESS) return Status::failure(cairoReason(status));
  return std::move(cairo_->bytes);
}

}  // namespace velda
