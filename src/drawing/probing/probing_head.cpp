/*
 * Draws the fixed head of the probing sheets from constant tables of lines and labels in sheet
 * millimetres. drawLines puts each segment on the frame layer, and drawLabels writes each text
 * through withHeightDatum on the label layer. drawProbingHead draws the 185 by 52 frame with its
 * dividing lines and labels. The diagram and table heads add only their own fixed parts below or
 * inside it, and no call depends on another having run first.
 */
#include "drawing/probing/probing_head.h"

#include <span>
#include <string>
#include <string_view>

namespace velda {
namespace {

constexpr std::string_view kFrameLayer = "KOPF_TEXT";
constexpr std::string_view kLabelLayer = "KOPF";
constexpr std::string_view kScaleLayer = "AUFSCHLUSS";

// A straight segment from (x1, y1) to (x2, y2) in sheet millimetres.
struct HeadLine {
  double x1, y1, x2, y2;
};

// A fixed text at (x, y); an entry that gives only text and position is drawn 2.0 high and
// unrotated.
struct HeadLabel {
  std::string_view text;
  double x, y;
  double height = 2.0;
  double angle = 0.0;
};

// Horizontals at y 45, 29, 25, 21 and 17, verticals at x 23, 60, 123 and 152; all lie inside the
// 185 by 52 rectangle of drawProbingHead.
constexpr HeadLine kFrameLines[] = {
    {0, 45, 185, 45},   {123, 29, 185, 29}, {0, 25, 185, 25},   {23, 21, 152, 21},
    {0, 17, 185, 17},   {23, 25, 23, 17},   {60, 45, 60, 17},   {123, 45, 123, 17},
    {152, 25, 152, 17},
};

constexpr HeadLabel kFrameLabels[] = {
    {"Adresse:", 61, 46},
    {"Projekt:", 0.5, 41},
    {"Auftraggeber:", 61, 41},
    {"Ausführende Firma:", 123.5, 41},
    {"Besteller:", 61, 34},
    {"M 1:", 2, 19.5, 3.5},
    {"GOK [mTN]:", 23.5, 21.5},
    {"GOK [müA]:", 23.5, 17.5},
    {"Koord. Y:", 60.5, 21.5},
    {"Koord. X:", 60.5, 17.5},
    {"AZr. von:", 123.5, 21.5},
    {"AZr bis:", 123.5, 17.5},
    {"Plan Nr.:", 152.5, 21.5},
    {"Geräteführer:", 123, 26},
    {"Spitzenquerschnitt[cm ]:", 33, 13},
    {"2", 57, 14, 1.5},
    {"Fallhöhe[cm]:", 82, 13},
    {"Bärmasse[kg]:", 132, 13},
};

// Three column dividers from y 0 up to the frame's lowest horizontal at y 17.
constexpr HeadLine kDiagramLines[] = {
    {10, 0, 10, 17},
    {20, 0, 20, 17},
    {30, 0, 30, 17},
};

// "Aufschluss" is the one label turned 90 degrees, so it runs upward along the first column.
constexpr HeadLabel kDiagramLabels[] = {
    {"Tiefe", 12, 13},
    {"Aufschluss", 4, 1, 2.0, 90},
    {"absolut", 11, 9},
    {"Tiefe", 22, 13},
    {"relativ", 21, 9},
    {"zu", 24, 5},
    {"GOK", 22, 1},
    {"Schlagzahlen N", 54, 7, 4.0},
    {"10", 93, 5},
};

constexpr HeadLabel kTableLabels[] = {
    {"Tabelle der Schlagzahlen N", 54, 3, 4.0},
    {"10", 121, 1},
};

void drawLines(DrawingCanvas& canvas, std::span<const HeadLine> lines) {
  for (const auto& line : lines) {
    // Lines of each table go to layer KOPF_TEXT with a continuous line type, whatever table they
    // come from.
    canvas.dxf_linie(kFrameLayer, LineType::Continuous, line.x1, line.y1, line.x2, line.y2);
  }
}

// Only drawProbingHead passes the project's datum; the diagram and table heads pass their texts
// with the default.
void drawLabels(DrawingCanvas& canvas, std::span<const HeadLabel> labels,
                HeightDatum datum = HeightDatum::Adriatic) {
  for (const auto& label : labels) {
    canvas.dxf_text(kLabelLayer, withHeightDatum(label.text, datum), label.x, label.y,
                    label.height, label.angle);
  }
}

}  // namespace

void drawProbingHead(DrawingCanvas& canvas, HeightDatum datum) {
  // The outer frame from the sheet origin, 185 mm wide and 52 mm high.
  canvas.dxf_rechteck(kFrameLayer, 0, 0, 185, 52);
  drawLines(canvas, kFrameLines);
  drawLabels(canvas, kFrameLabels, datum);
}

void drawProbingDiagramHead(DrawingCanvas& canvas) {
  drawLines(canvas, kDiagramLines);
  drawLabels(canvas, kDiagramLabels);
  // The blow-count scale above the bars: 10 blows per 10 mm from x = 30.
  for (int j = 1; j <= 10; ++j) {
    // j = 1 writes "10" at x 39.5, j = 10 writes "100" at x 129.5, each at y 2 and 1.8 high.
    canvas.dxf_text(kScaleLayer, std::to_string(10 * j), 29.5 + 10.0 * j, 2, 1.8, 0);
  }
}

// The table's grid and column headings are drawn by drawProbingTable, not here.
void drawProbingTableHead(DrawingCanvas& canvas) { drawLabels(canvas, kTableLabels); }

}  // namespace velda
