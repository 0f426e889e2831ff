#pragma once
// The layout step before every profile drawing: wraps the layer texts for
// the chosen line length and moves layer texts, sample labels and
// groundwater labels apart so that none overlaps its neighbour.
//
// Layer texts and sample labels are laid out in centimetres on the sheet,
// measured downwards from ground level (a depth of t metres lies t * 100 /
// scale denominator cm down); groundwater labels in drawing millimetres,
// y upwards.
#include <string>
#include <string_view>
#include <vector>

#include "compile/drawing_tables.h"
#include "drawing/drawing_settings.h"
#include "drawing/text_metrics.h"

namespace velda {

inline constexpr std::string_view kNoRoomForLayerTexts =
    "Schichtbeschreibung in diesem Maßstab nicht möglich";
inline constexpr std::string_view kLayerLinesLost =
    "Im gewählten Zeichnungsformat wurde für eine/mehrere Schichte(n) mehr als 4 Textzeilen "
    "benötigt. Daher unvollständige Textausgabe. Bitte zuerst nochmals \"ZUSAMMENSTELLUNGEN-"
    "Gesamte Bohrstelle\" und dann das Zeichnungsformat ändern.";

inline constexpr int kLayerTextHeightCode = 18;
inline constexpr double kLayerLineHeightCm = 0.25;
inline constexpr int kMaxGroundwaterLabels = 24;

// A number of the drawing tables' text cells: numbers that are not numbers count as 0.
double tableNumber(std::string_view text);
// Two decimals, "." as decimal point, at least three characters wide.
std::string formatTableNumber(double value);

// ---- layer texts ----
struct LayerSpan {
  double depthFrom = 0.0;  // metres
  double depthTo = 0.0;
  int lineCount = 0;       // lines of the wrapped description
};

struct LayerShifts {
  // Room at this scale for all text lines above the end depth.
  bool enoughRoom = true;
  // S(0..n) in cm: S(i) > 0 moves the text below boundary i (the text of
  // layer i + 1) downwards; boundary 0 is the top of the first layer.
  std::vector<double> boundary;
};

// Computed even when the room is too small; the caller decides what to do.
LayerShifts layoutLayerTexts(const std::vector<LayerSpan>& layers, double endDepth,
                             int scaleDenominator);

// ---- sample labels ----
struct SampleLabelInput {
  std::string depthFrom;
  std::string depthTo;
  std::string kind;  // field "Probenart"; kind "15" hangs below its depth from
};

struct SampleLabel {  // cm downwards; top < bottom
  double firstTop = 0.0, firstBottom = 0.0;  // as first placed
  double shift = 0.0;
  double top = 0.0, bottom = 0.0;            // final
  double upTop = 0.0, upBottom = 0.0;        // after pushing upwards
};

std::vector<SampleLabel> layoutSampleLabels(const std::vector<SampleLabelInput>& samples,
                                            double endDepth, int scaleDenominator);

// ---- groundwater labels ----
struct GroundwaterEventInput {
  std::string identifier;  // record number, event number (and kind for event 1)
  std::string depth;       // empty: the event did not happen
  std::string date;
  std::string time;
};

struct GroundwaterLabel {  // mm, y upwards
  GroundwaterEventInput event;
  double top = 0.0, bottom = 0.0, y = 0.0;
  double shiftDown = 0.0, shiftUp = 0.0, shift = 0.0;
};

// Event y of a groundwater depth and its 6 mm label box.
GroundwaterLabel placeGroundwaterLabel(const GroundwaterEventInput& event,
                                       int scaleDenominator);

// One label per event with a depth (at most 24), sorted by depth, shifted apart.
std::vector<GroundwaterLabel> layoutGroundwaterLabels(
    const std::vector<GroundwaterEventInput>& events, int scaleDenominator);

// ---- the whole step ----
struct LayerTextInput {
  std::string depthFrom;
  std::string depthTo;
  std::string text;  // as composed by the compilation
};

struct TextLayoutInput {
  std::vector<LayerTextInput> layers;
  std::vector<SampleLabelInput> samples;
  std::vector<GroundwaterEventInput> groundwater;
  int lineLengthFieldValue = 83;  // the spin edit, used when the variable is unset
};

struct TextLayoutResult {
  std::vector<WrappedText> layerTexts;
  LayerShifts layerShifts;  // boundary empty when the room was too small
  std::vector<SampleLabel> samples;
  std::vector<GroundwaterLabel> groundwater;
  bool linesLost = false;   // a layer needed more than ten lines
  bool wrapFault = false;   // a wrapped text did not give back its text
  // The errors to show the user, in order: missing room, then lost lines.
  // Batch mode is told neither.
  std::vector<std::string> messages;
};

// Sets the scale denominator (and the line length when unset), wraps and
// places everything, and names lost lines and missing room in the messages
// (not in batch mode, which computes the shifts anyway).
TextLayoutResult runTextLayout(const TextLayoutInput& input, DrawingState& state,
                               bool batchMode);

// The layout step on the drawing tables: reads the input columns the
// compilation filled and writes the results into the layer table (shifts,
// line count, lines; S(0) into the header row), the sample table (columns 4
// to 10), groundwater table 1 (label top, bottom and event y) and builds
// groundwater table 2.
TextLayoutResult layoutDrawingTables(DrawingTables& tables, DrawingState& state,
                                     bool batchMode, int lineLengthFieldValue);

}  // namespace velda
