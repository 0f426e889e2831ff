/*
 * Draws the head frame of a sheet on layer KOPF from one of four fixed layouts, chosen by
 * HeadFrameKind. Each layout is an outline rectangle, a list of straight lines and up to three
 * lists of labels, all in millimetres from fixed tables. drawHeadFrame draws the outline, then the
 * lines, then the labels, column headings and format headings, in that order. Both profile layouts
 * share the headings of the left columns, while the installation layouts carry only the upper
 * labels and lie between y 50 and 85 instead of 0 and 52.
 */
#include "drawing/profile/head_frame.h"

#include <span>
#include <string_view>

namespace velda {
namespace {

constexpr std::string_view kLayer = "KOPF";
// The text height of every label that does not give its own, such as the 3.5 of "M 1:" and of the
// "SCHICHTBESCHREIBUNG" heading.
constexpr double kLabelHeight = 1.8;

struct FrameLine {
  double x1, y1, x2, y2;
};

// The tables fill the fields in order, so {"M 1:", 3, 19.5, 3.5} sets the height to 3.5 and keeps
// angle 0, and the column headings with a fifth value of 90 are drawn rotated.
struct FrameLabel {
  std::string_view text;
  double x, y;
  double height = kLabelHeight;
  double angle = 0.0;
};

// The spans point into the constexpr tables below, which have static storage duration; an empty
// span draws nothing.
struct FrameLayout {
  double left, bottom, right, top;  // the outline
  std::span<const FrameLine> lines;
  std::span<const FrameLabel> labels;
  std::span<const FrameLabel> columnHeadings;
  std::span<const FrameLabel> formatHeadings;
};

// ---- profile, A4 portrait ---------------------------------------------------
constexpr FrameLine kProfilePortraitLines[] = {
    {0, 45, 185, 45},  {0, 25, 185, 25},  {0, 17, 185, 17},  {23, 21, 152, 21},
    {122, 28, 185, 28}, {24, 7, 31, 7},
    {60, 0, 60, 45},   {122, 17, 122, 45}, {23, 17, 23, 25},  {97, 17, 97, 25},
    {152, 17, 152, 25}, {23, 0, 23, 14},
    {8, 0, 8, 17},     {33, 0, 33, 17},   {43, 0, 43, 17},   {47, 0, 47, 17},
    {51, 0, 51, 17},   {69, 0, 69, 17},   {155, 0, 155, 17},
};

// The upper labels of the portrait profile head. In the landscape table the middle and right
// labels move right with the wider sheet; "Adresse:", for example, moves from 61 to 91.
constexpr FrameLabel kProfilePortraitLabels[] = {
    {"Adresse:", 61, 47},          {"Projekt:", 1.4, 41.5},
    {"Auftraggeber:", 61, 41.5},   {"Ausführende Firma:", 123, 41.5},
    {"Besteller:", 61, 35},        {"Geräteführer:", 123, 26},
    {"M 1:", 3, 19.5, 3.5},        {"GOK [mTN]:", 23.5, 22},
    {"GOK [müA]:", 23.5, 18},      {"Koord. Y:", 60.5, 22},
    {"Koord. X:", 60.5, 18},       {"Neig. zu Lot:", 97.5, 22},
    {"geot.B.:", 97.5, 18},        {"AZr. von:", 122.5, 22},
    {"AZr. bis:", 122.5, 18},      {"Plan Nr.:", 153, 22},
};

// The left columns of the profile head are the same in both formats.
constexpr FrameLabel kProfileColumnHeadings[] = {
    {"Aufschluss", 4, 2, kLabelHeight, 90},
    // Above the end of the line at x 23 (y 14), so its "g" clears it.
    {"Wasserbeobachtung", 9.1, 14.7},
    {"Zeit", 9.1, 9.3},
    {"Datum", 9.1, 4.7},
    {"TIEFE", 24.2, 11.5},
    {"relativ", 24.9, 9.3},
    {"absolut", 23.8, 4.7},
    {"Boden-", 35, 5, kLabelHeight, 90},
    {"signatur", 38, 5, kLabelHeight, 90},
    {"L", 44.4, 9.1},
    {"K", 48.1, 9.1},
    {"V", 44.4, 4.2},
    {"Z", 48.1, 4.2},
    {"TIEFE", 52, 13.4},
    {"relativ", 52.2, 9.3},
    {"zu", 54, 6},
    {"GOK", 52.5, 2.4},
    {"TIEFE", 61, 13.4},
    {"absolut", 60.5, 9.3},
};

// Headings of the description and sample columns, which sit at different x in the two widths.
constexpr FrameLabel kProfilePortraitHeadings[] = {
    {"SCHICHTBESCHREIBUNG", 80, 9, 3.5},
    {"Bodenarten, Formen, Eigenschaften, Gefügemerkmale, Farben", 78, 5},
    {"Proben", 158, 10},
    {"Versuche", 158, 5.8},
};

// ---- profile, A4 landscape --------------------------------------------------
constexpr FrameLine kProfileLandscapeLines[] = {
    {0, 45, 270, 45},  {0, 25, 270, 25},  {0, 17, 270, 17},  {23, 21, 170, 21},
    {170, 28, 270, 28}, {24, 7, 31, 7},
    {60, 0, 60, 17},   {90, 25, 90, 45},  {170, 17, 170, 45}, {23, 17, 23, 25},
    {123, 17, 123, 25}, {220, 17, 220, 25}, {23, 0, 23, 14},
    {8, 0, 8, 17},     {33, 0, 33, 17},   {43, 0, 43, 17},   {47, 0, 47, 17},
    {51, 0, 51, 17},   {69, 0, 69, 25},   {240, 0, 240, 17},
};

constexpr FrameLabel kProfileLandscapeLabels[] = {
    {"Adresse:", 91, 47},          {"Projekt:", 1.4, 41.5},
    {"Auftraggeber:", 91, 41.5},   {"Ausführende Firma:", 171, 41.5},
    {"Besteller:", 91, 35},        {"Geräteführer:", 171, 26},
    {"M 1:", 3, 19.5, 3.5},        {"GOK [mTN]:", 23.5, 22},
    {"GOK [müA]:", 23.5, 18},      {"Koord. Y:", 70.5, 22},
    {"Koord. X:", 70.5, 18},       {"Neig. zu Lot:", 123.5, 22},
    {"geot.B.:", 123.5, 18},       {"AZr. von:", 171.5, 22},
    {"AZr. bis:", 171.5, 18},      {"Plan Nr.:", 221, 22},
};

constexpr FrameLabel kProfileLandscapeHeadings[] = {
    {"SCHICHTBESCHREIBUNG", 117, 9, 3.5},
    {"Bodenarten, Formen, Eigenschaften, Gefügemerkmale, Farben", 115, 5},
    {"Proben", 242, 10},
    {"Versuche", 242, 5.8},
};

// ---- installation, A4 portrait (head base 33) -------------------------------
// The labels of the upper row sit on the line at y 54; "Neig. zu Lot:" stands
// a little higher, so its "g" stays above the line.
constexpr FrameLine kInstallationPortraitLines[] = {
    {0, 77.5, 185, 77.5}, {0, 57, 185, 57},   {23, 54, 152, 54},  {122, 62, 185, 62},
    {23, 50, 23, 57},     {97, 50, 97, 57},   {152, 50, 152, 57},
    {60, 50, 60, 77.5},   {122, 50, 122, 77.5},
};

// The field row lies between y 50 and 57, and the outline top is at 85.
constexpr FrameLabel kInstallationPortraitLabels[] = {
    {"Adresse:", 62, 80},          {"Projekt:", 1.4, 74},
    {"Auftraggeber:", 61, 74},     {"Ausführende Firma:", 123, 74},
    {"Geräteführer:", 123, 59},    {"Besteller:", 61, 68},
    {"M 1:", 3, 52.5, 3.5},        {"GOK [mTN]:", 23.5, 54},
    {"GOK [müA]:", 23.5, 50.5},    {"Koord. Y:", 60.5, 54},
    {"Koord. X:", 60.5, 50.5},     {"Neig. zu Lot:", 97.5, 54.6},
    {"geot.B.:", 97.5, 50.5},      {"AZr. von:", 122.5, 54},
    {"AZr. bis:", 122.5, 50.5},    {"Plan Nr.:", 153, 54},
};

// ---- installation, A4 landscape ---------------------------------------------
constexpr FrameLine kInstallationLandscapeLines[] = {
    {0, 77.5, 270, 77.5}, {0, 57, 270, 57},   {23, 54, 220, 54},  {170, 62, 270, 62},
    {23, 50, 23, 57},     {69, 50, 69, 57},   {123, 50, 123, 57}, {220, 50, 220, 57},
    {90, 57, 90, 77.5},   {170, 57, 170, 77.5},
};

constexpr FrameLabel kInstallationLandscapeLabels[] = {
    {"Adresse:", 91, 80},          {"Projekt:", 1.4, 74},
    {"Auftraggeber:", 91, 74},     {"Ausführende Firma:", 171, 74},
    {"Geräteführer:", 171, 59},    {"Besteller:", 91, 68},
    {"M 1:", 3, 52.5, 3.5},        {"GOK [mTN]:", 23.5, 54},
    {"GOK [müA]:", 23.5, 50.5},    {"Koord. Y:", 70.5, 54},
    {"Koord. X:", 70.5, 50.5},     {"Neig. zu Lot:", 123.5, 54.6},
    {"geot.B.:", 123.5, 50.5},     {"AZr. von:", 170.5, 54},
    {"AZr. bis:", 170.5, 50.5},    {"Plan Nr.:", 221, 54},
};

// The outline is given as left, bottom, right, top; both installation kinds leave the two heading
// spans empty.
FrameLayout layoutOf(HeadFrameKind kind) {
  switch (kind) {
    case HeadFrameKind::ProfilePortrait:
      return {0, 0, 185, 52, kProfilePortraitLines, kProfilePortraitLabels,
              kProfileColumnHeadings, kProfilePortraitHeadings};
    case HeadFrameKind::ProfileLandscape:
      return {0, 0, 270, 52, kProfileLandscapeLines, kProfileLandscapeLabels,
              kProfileColumnHeadings, kProfileLandscapeHeadings};
    case HeadFrameKind::InstallationPortrait:
      return {0, 50, 185, 85, kInstallationPortraitLines, kInstallationPortraitLabels, {}, {}};
    case HeadFrameKind::InstallationLandscape:
      return {0, 50, 270, 85, kInstallationLandscapeLines, kInstallationLandscapeLabels, {}, {}};
  }
  // Only for a kind outside the enum: a zero outline at the origin and no lines or labels.
  return {};
}

// Every label text first passes through withHeightDatum with the drawing's datum, so the same
// tables serve each datum; each label is then drawn with its own height and angle.
void drawLabels(DrawingCanvas& canvas, std::span<const FrameLabel> labels, HeightDatum datum) {
  for (const auto& label : labels) {
    canvas.dxf_text(kLayer, withHeightDatum(label.text, datum), label.x, label.y, label.height,
                    label.angle);
  }
}

}  // namespace

void drawHeadFrame(DrawingCanvas& canvas, HeadFrameKind kind, HeightDatum datum) {
  const FrameLayout layout = layoutOf(kind);
  // The outline is drawn as a rectangle from (left, bottom) to (right, top), for example from 0, 0
  // to 185, 52 for the portrait profile.
  canvas.dxf_rechteck(kLayer, layout.left, layout.bottom, layout.right, layout.top);
  for (const auto& line : layout.lines) {
    canvas.dxf_linie(kLayer, LineType::Continuous, line.x1, line.y1, line.x2, line.y2);
  }
  drawLabels(canvas, layout.labels, datum);
  // Empty for installation heads, so only the profile heads get their column headings.
  drawLabels(canvas, layout.columnHeadings, datum);
  drawLabels(canvas, layout.formatHeadings, datum);
}

}  // namespace velda
