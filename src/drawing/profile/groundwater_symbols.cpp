/*
 * Draws the groundwater figures on the canvas. Triangles are a closed outline or a solid.
 * Water-table symbols are filled black rectangles taken from one of three bar tables, with each
 * row placed relative to the given point.
 */
#include "drawing/profile/groundwater_symbols.h"

#include <array>
#include <span>

#include "drawing/profile/polyline_drawing.h"

namespace velda {
namespace {

constexpr double kTriangleHalfWidth = 1.5;
constexpr double kTriangleHeight = 2.0;
constexpr int kBlack = 7;

// A filled bar from (x + left, y + top) to (x + right, y + top - thickness).
struct Bar {
  double left;
  double right;
  double top;
  double thickness;
};

constexpr double kThin = 0.2;
constexpr double kPdfThick = 0.5;
// A sentinel in the thickness column, which drawWaterBar replaces by 0.2, or by 0.5 on PDF pages;
// the exact comparison holds because the tables copy this same constant.
constexpr double kVariable = -1.0;  // thickness of the mode: thin, or thick on PDF pages

constexpr std::array<Bar, 4> kFullBars{{
    {0.0, 10.0, 0.0, 0.5},
    {1.5, 8.5, -1.0, kVariable},
    {3.0, 7.0, -2.0, kVariable},
    {4.5, 5.5, -3.0, kVariable},
}};
// The half symbol's lower bars stay at 0.2 even on PDF pages, unlike the full symbol's.
constexpr std::array<Bar, 4> kHalfBars{{
    {1.5, 10.0, 0.0, 0.5},
    {1.5, 8.5, -1.0, kThin},
    {3.0, 7.0, -2.0, kThin},
    {4.5, 5.5, -3.0, kThin},
}};
constexpr std::array<Bar, 12> kBrokenBars{{
    {0.0, 10.0, 0.0, 0.3},
    {0.0, 2.5, -0.3, 0.2},
    {3.5, 4.5, -0.3, 0.2},
    {5.5, 6.5, -0.3, 0.2},
    {7.5, 10.0, -0.3, 0.2},
    {1.5, 2.5, -1.0, 0.2},
    {3.0, 5.0, -1.0, 0.2},
    {5.5, 7.0, -1.0, 0.2},
    {7.5, 8.5, -1.0, 0.2},
    {3.0, 4.5, -2.0, 0.2},
    {5.0, 7.0, -2.0, 0.2},
    {4.5, 5.5, -3.0, 0.2},
}};

std::span<const Bar> barsOf(WaterBar bar) {
  switch (bar) {
    case WaterBar::Full:
      return kFullBars;
    case WaterBar::Half:
      return kHalfBars;
    case WaterBar::Broken:
      return kBrokenBars;
  }
  // Reached only for a value outside the enum; the empty span makes drawWaterBar draw nothing.
  return {};
}

}  // namespace

void drawOutlinedTriangle(DrawingCanvas& canvas, std::string_view layer, double x, double y) {
  drawClosedPolyline(canvas, layer,
                     {{x, y},
                      {x - kTriangleHalfWidth, y + kTriangleHeight},
                      {x + kTriangleHalfWidth, y + kTriangleHeight}});
}

void drawFilledTriangle(DrawingCanvas& canvas, std::string_view layer, double x, double y) {
  // The solid takes four corners, and repeating the tip turns them into a triangle.
  drawSolid(canvas, layer,
            {{x, y},
             {x, y},
             {x - kTriangleHalfWidth, y + kTriangleHeight},
             {x + kTriangleHalfWidth, y + kTriangleHeight}});
}

void drawWaterBar(DrawingCanvas& canvas, std::string_view layer, WaterBar bar, double x, double y,
                  bool pdfMode) {
  const double variable = pdfMode ? kPdfThick : kThin;
  for (const Bar& b : barsOf(bar)) {
    const double thickness = b.thickness == kVariable ? variable : b.thickness;
    // Example: the full symbol at x 33 draws its top bar from (33, y) down to (43, y - 0.5).
    canvas.dxf_rechteck_voll(layer, kBlack, x + b.left, y + b.top, x + b.right,
                             y + b.top - thickness);
  }
}

}  // namespace velda
