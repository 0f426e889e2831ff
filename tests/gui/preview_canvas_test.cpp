// The painter canvas draws each primitive where the sheet has it (y
// upwards), in the colour of the PDF colour table, and a text with its
// capitals as high as the drawing's text height, whether laid out afresh or
// taken from the text cache.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>

#include "gui/qt_app.h"
#include "shell/gui/preview_canvas.h"

namespace velda::gui {
namespace {

// A 100 x 100 mm sheet at 4 pixels per millimetre, its origin at the
// bottom left corner of the image.
constexpr int kPixelsPerMm = 4;
// 100 mm at 4 pixels per millimetre: 400 pixels square.
constexpr int kSize = 100 * kPixelsPerMm;

// Paints on a white image through a transform from sheet millimetres to pixels, y flipped: sheet
// (10, 40) lands on pixel (40, 240). The canvas uses the text cache only when one is passed.
QImage paint(const std::function<void(DrawingCanvas&)>& draw, PreviewTextCache* texts = nullptr) {
  testing::qtApp();
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QTransform sheet;
  sheet.translate(0, kSize);
  sheet.scale(kPixelsPerMm, -kPixelsPerMm);
  painter.setTransform(sheet);
  PreviewCanvas canvas(painter, texts);
  draw(canvas);
  return image;
}

// The pixel of a sheet point.
QColor at(const QImage& image, double x, double y) {
  // Sheet point to pixel, truncated towards zero: (20, 70) gives pixel (80, 120).
  return image.pixelColor(static_cast<int>(x * kPixelsPerMm),
                          static_cast<int>(kSize - y * kPixelsPerMm));
}

// The rows (sheet millimetres from the bottom) that hold dark pixels.
std::pair<double, double> darkRows(const QImage& image) {
  // Scans every pixel with lightness below 128; the smallest pixel row is the top in sheet terms.
  // Pixel rows 200 to 240 give (40, 50) mm; an image with no dark pixel gives (100.25, 0).
  int lowest = kSize, highest = -1;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (image.pixelColor(x, y).lightness() < 128) {
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
      }
  return {(kSize - highest) / double(kPixelsPerMm), (kSize - lowest) / double(kPixelsPerMm)};
}

TEST(PreviewCanvas, FiguresStandWhereTheSheetHasThemInTheTableColours) {
  struct Case {
    const char* what;
    std::function<void(DrawingCanvas&)> draw;
    double x, y;  // a sheet point inside the figure
    QColor colour;
    double outsideX, outsideY;  // a point beside it, left white
  };
  // Each case draws one primitive, then checks a point inside for the expected colour and a point
  // beside it for white.
  const Case cases[] = {
      {"filled rectangle in colour 141",
       [](DrawingCanvas& c) { c.dxf_rechteck_voll("L", 141, 10, 80, 30, 60); }, 20, 70,
       QColor(128, 222, 255), 20, 50},
      {"colour outside the table is white",
       [](DrawingCanvas& c) { c.dxf_rechteck_voll("L", 77, 10, 80, 30, 60); }, 20, 70,
       Qt::white, 20, 50},
      {"solid, corners 3 and 4 crosswise",
       [](DrawingCanvas& c) {
         // The solid's corners go 1, 2 along the bottom and 3, 4 along the top, so (30, 25) lies
         // inside and (30, 45) above it.
         c.vertices().setCount(4);
         c.vertices().set(1, 10, 10);
         c.vertices().set(2, 50, 10);
         c.vertices().set(3, 10, 40);
         c.vertices().set(4, 50, 40);
         c.dxf_solid_farbig("L", 5);
       },
       30, 25, QColor(0, 0, 255), 30, 45},
      {"red line", [](DrawingCanvas& c) { c.dxf_linie_rot("L", LineType::Continuous, 0, 50, 100, 50); },
       50, 50, QColor(255, 0, 0), 50, 55},
      {"black line upwards",
       [](DrawingCanvas& c) { c.dxf_linie("L", LineType::Continuous, 70, 5, 70, 95); }, 70, 90,
       Qt::black, 75, 90},
      {"closed polyline",
       [](DrawingCanvas& c) {
         c.vertices().setCount(3);
         c.vertices().set(1, 10, 10);
         c.vertices().set(2, 90, 10);
         c.vertices().set(3, 90, 90);
         c.dxf_plinie_geschl("L");
       },
       50, 50, Qt::black, 20, 80},
  };
  // Every case paints a fresh image; the trace names the failing case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QImage image = paint(c.draw);
    EXPECT_EQ(at(image, c.x, c.y), c.colour);
    EXPECT_EQ(at(image, c.outsideX, c.outsideY), QColor(Qt::white));
  }
}

TEST(PreviewCanvas, ADashedLineHasGapsASolidOneHasNone) {
  // Samples the line at y = 50 from x = 1 to 99 in steps of 0.25 mm, 392 samples, and counts the
  // white ones.
  const auto gaps = [](LineType type) {
    const QImage image =
        paint([type](DrawingCanvas& c) { c.dxf_linie("L", type, 0, 50, 100, 50); });
    int white = 0;
    for (double x = 1; x < 99; x += 0.25) white += at(image, x, 50) == QColor(Qt::white);
    return white;
  };
  EXPECT_EQ(gaps(LineType::Continuous), 0);
  // 1.25 mm of every 5 mm is gap: about a quarter.
  EXPECT_NEAR(gaps(LineType::Verdeckt2) / 392.0, 0.25, 0.05);
}

TEST(PreviewCanvas, ATextsCapitalsAreAsHighAsItsHeightFromItsBaseLine) {
  // Both paths must give the same glyph extent; only the cached one leaves one entry in the cache.
  for (const bool cached : {false, true}) {
    SCOPED_TRACE(cached ? "from the cache" : "laid out afresh");
    PreviewTextCache texts;
    const QImage image = paint(
        [](DrawingCanvas& c) { c.dxf_text("L", "HEBEL", 10, 40, 10, 0); },
        cached ? &texts : nullptr);
    const auto [bottom, top] = darkRows(image);
    // Base line at 40 and height 10 put the capitals from 40 to 50 mm, within 0.5 mm, that is 2
    // pixels.
    EXPECT_NEAR(bottom, 40, 0.5);
    EXPECT_NEAR(top, 50, 0.5);
    EXPECT_EQ(texts.size(), cached ? 1u : 0u);
  }
}

TEST(PreviewCanvas, ATextTurnedByNinetyDegreesRunsUpwards) {
  // Text at (50, 10), 5 mm high, turned by 90 degrees, so its base line runs up along x = 50.
  const QImage image = paint([](DrawingCanvas& c) { c.dxf_text("L", "HEBEL", 50, 10, 5, 90); });
  const auto [bottom, top] = darkRows(image);
  EXPECT_NEAR(bottom, 10, 1.0) << "the H's side bearing lies between";
  EXPECT_GT(top, 25) << "five capitals 5 mm high run some 15 mm upwards";
  EXPECT_EQ(at(image, 52, 15), QColor(Qt::white)) << "right of the base line stays white";
}

TEST(PreviewCanvas, ANarrowedTextEndsSooner) {
  // The rightmost dark pixel in millimetres minus the start x of 10 is the text's length; a factor
  // of 0.5 must halve it within 1 mm.
  const auto rightmost = [](double widthFactor) {
    const QImage image = paint(
        [widthFactor](DrawingCanvas& c) { c.dxf_text("L", "HEBEL", 10, 40, 10, 0, widthFactor); });
    int right = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (image.pixelColor(x, y).lightness() < 128) right = std::max(right, x);
    return (right / double(kPixelsPerMm)) - 10;
  };
  EXPECT_NEAR(rightmost(0.5), rightmost(1.0) / 2, 1.0);
}

TEST(PreviewCanvas, CountsEveryPrimitive) {
  // A small image is enough: this test only counts calls, one per primitive drawn.
  testing::qtApp();
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter painter(&image);
  PreviewCanvas canvas(painter);
  canvas.dxf_kreis("L", 1, 1, 1);
  canvas.dxf_bogen("L", 1, 1, 1, 0, 90);
  canvas.dxf_rechteck("L", 0, 0, 1, 1);
  canvas.dxf_ellipse("L", 1, {1, 1, 1, 0, 0.5, 0, 3});
  canvas.dxf_text_farbig("L", "A", 0, 0, 1, 0, 1);
  EXPECT_EQ(canvas.primitiveCount(), 5);
}

}  // namespace
}  // namespace velda::gui
