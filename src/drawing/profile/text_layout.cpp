/*
 * Turns the drawing tables' layer, sample and groundwater rows into wrapped layer texts and
 * non-overlapping label positions, then writes the results back into the same tables.
 * layoutDrawingTables reads the text cells into a TextLayoutInput. runTextLayout wraps the layer
 * texts and hands depth spans to three separate placers, and the write functions store shifts and
 * label boxes as two-decimal text. Each placer pushes labels down from the top and up from the
 * bottom, then takes the point halfway between the two passes. Results are matched to table rows
 * by index, so the tables must keep their rows between reading and writing.
 */
#include "drawing/profile/text_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "base/plain_text.h"

namespace velda {
namespace {

// Shifts are sums of quarter centimetres and depth differences; a residue
// below this is rounding noise, not a shift.
constexpr double kNoise = 1e-9;
bool isZero(double value) { return std::fabs(value) < kNoise; }

double roundTwoDecimals(double value) { return std::round(value * 100.0) / 100.0; }

// cm on the sheet for a depth in metres.
double depthToCm(double depth, int scaleDenominator) { return depth * 100.0 / scaleDenominator; }

}  // namespace

// Leading blanks are trimmed before the sign check, so " +1.5" gives 1.5. "+ 1.5" gives 0, because
// the blank after the sign is refused rather than trimmed again. Anything decimalNumber cannot
// read also gives 0.
double tableNumber(std::string_view text) {
  text = trimmed(text);
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with(' ')) return 0.0;  // no blank between sign and digits
  }
  return decimalNumber(text).value_or(0.0);
}

std::string formatTableNumber(double value) {
  // The rounding serves only the zero test: -0.004 would otherwise print as "-0.00", so anything
  // that rounds to zero prints as "0.00".
  if (isZero(roundTwoDecimals(value))) value = 0.0;  // never "-0.00"
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  std::string text(buffer, result.ptr);
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  return text;
}

LayerShifts layoutLayerTexts(const std::vector<LayerSpan>& layers, double endDepth,
                             int scaleDenominator) {
  const std::size_t n = layers.size();
  // Index 1..n as the layers are numbered; index 0 and n + 1 are the edges.
  std::vector<double> from(n + 2, 0.0), to(n + 2, 0.0), th(n + 2, 0.0);
  double allLines = 0.0;
  for (std::size_t i = 1; i <= n; ++i) {
    // Depths are rounded to whole centimetres of depth before scaling, so boundaries agree with
    // the two-decimal table values; at 1:100, 0.5 m lies 0.5 cm down.
    from[i] = depthToCm(roundTwoDecimals(layers[i - 1].depthFrom), scaleDenominator);
    to[i] = depthToCm(roundTwoDecimals(layers[i - 1].depthTo), scaleDenominator);
    th[i] = kLayerLineHeightCm * layers[i - 1].lineCount;
    allLines += th[i];
  }
  LayerShifts result;
  result.enoughRoom = !(depthToCm(endDepth, scaleDenominator) < allLines);

  // How far the texts above overflow downwards, and those below upwards.
  std::vector<double> down(n + 2, 0.0), up(n + 2, 0.0);
  for (std::size_t i = 1; i <= n; ++i) {
    // down[i] is how far layer i's text, plus what the layers above pushed into it, reaches past
    // layer i's bottom. It is clamped at 0, so spare room absorbs overflow but is not carried
    // further down.
    down[i] = std::max(0.0, down[i - 1] + th[i] - (to[i] - from[i]));
  }
  for (std::size_t i = n; i >= 1; --i) {
    // This mirrors down from the bottom: a negative up[i] is how far the texts of layer i and
    // below reach above layer i's top.
    up[i] = std::min(0.0, up[i + 1] - th[i] + (to[i] - from[i]));
  }

  std::vector<double>& s = result.boundary;
  s.assign(n + 1, 0.0);
  // An inner boundary moves by half the overflow from above plus half the (negative) overflow from
  // below, which splits the conflict between the two sides; the outer boundaries see only one
  // side.
  s[0] = up[1] / 2.0;
  s[n] = down[n] / 2.0;
  for (std::size_t i = 1; i < n; ++i) s[i] = (down[i] + up[i + 1]) / 2.0;
  if (n == 0) return result;

  // Room left in each layer once its neighbours' shifts are applied.
  std::vector<double> free(n + 2, 0.0);
  for (std::size_t i = 1; i <= n; ++i) {
    // This is the gap left in layer i after its text and the shifts at both its boundaries.
    // free[0] and free[n + 1] stay 0, so the edges give no room. It is computed once and used by
    // both clamping passes.
    free[i] = to[i] - from[i] - th[i] - s[i - 1] + s[i];
  }

  // No text may start above ground level: push the top ones down into the
  // free room below.
  if (!isZero(s[0])) {
    // r is how far the first text sits above ground (negative). Each boundary from the top moves
    // down by r, and the room in the layer below reduces r until it is used up. Example at 1:100:
    // layers 0–0.5 m with 4 lines and 0.5–3.0 m with 2 lines give S = (-0.25, 0.25, 0) and free =
    // (0, 1.75). The pass sets S(0) to 0 and S(1) to 0.5, and layer 2's 1.75 cm absorbs the rest.
    // The second text then starts at 1.0 cm, right below the first.
    double r = s[0];
    for (std::size_t i = 0; !isZero(r) && i <= n; ++i) {
      s[i] -= r;
      if (!isZero(free[i + 1])) r += free[i + 1];
      if (r > 0.0) r = 0.0;
    }
  }
  // Nor end below the end depth: pull the bottom ones up into the room above.
  if (!isZero(s[n])) {
    // This mirrors the pass above. r is the overflow past the end depth, each boundary from the
    // bottom moves up by r, and the room in the layer above it reduces r. The test comes before
    // the decrement, so the unsigned k never wraps.
    double r = s[n];
    for (std::size_t k = n + 1; k-- > 0 && !isZero(r);) {
      s[k] -= r;
      if (!isZero(free[k])) r -= free[k];
      if (r < 0.0) r = 0.0;
    }
  }
  return result;
}

std::vector<SampleLabel> layoutSampleLabels(const std::vector<SampleLabelInput>& samples,
                                            double endDepth, int scaleDenominator) {
  std::vector<SampleLabel> labels;
  labels.reserve(samples.size());
  for (const auto& sample : samples) {
    const bool hanging = sample.kind == "15";
    // A hanging sample (and one without depth to) is labelled at its depth from.
    const std::string& reference =
        hanging || sample.depthTo.empty() ? sample.depthFrom : sample.depthTo;
    const double cm = depthToCm(tableNumber(reference), scaleDenominator);
    SampleLabel label;
    // A label is 0.35 cm tall and ends at its reference depth; a hanging label reaches a further
    // 0.2 cm down.
    label.firstTop = cm - 0.35;
    label.firstBottom = hanging ? cm + 0.2 : cm;
    label.top = label.upTop = label.firstTop;
    label.bottom = label.upBottom = label.firstBottom;
    labels.push_back(label);
  }
  const std::size_t n = labels.size();
  if (n == 0) return labels;

  // Each label is pushed below its predecessor's already moved box, so chains of overlaps
  // accumulate. Input order is taken as top-to-bottom order; nothing here sorts.
  for (std::size_t s = 0; s + 1 < n; ++s) {
    const double overlap = labels[s].bottom - labels[s + 1].top;
    if (overlap > 0.0) {
      labels[s + 1].top += overlap;
      labels[s + 1].bottom += overlap;
    }
  }
  for (std::size_t s = n - 1; s >= 1; --s) {
    const double overlap = labels[s - 1].upBottom - labels[s].upTop;
    if (overlap > 0.0) {
      labels[s - 1].upTop -= overlap;
      labels[s - 1].upBottom -= overlap;
    }
  }
  // Halfway between the downward and the upward placement.
  for (auto& label : labels) {
    // Example: labels at 1.0 and 1.1 cm give boxes 0.65–1.0 and 0.75–1.1. Down, the second moves
    // to 1.0–1.35; up, the first moves to 0.4–0.75. Halfway gives shifts of -0.125 and +0.125,
    // with boxes 0.525–0.875 and 0.875–1.225, just touching.
    label.shift = (label.top + label.upTop) / 2.0 - label.firstTop;
    label.top = label.firstTop + label.shift;
    label.bottom = label.firstBottom + label.shift;
  }
  auto moveBy = [](SampleLabel& label, double delta) {
    label.shift += delta;
    label.top += delta;
    label.bottom += delta;
  };
  // Not above ground level ...
  if (labels.front().top < 0.0) {
    double limit = 0.0;
    for (auto& label : labels) {
      if (label.top < limit) moveBy(label, limit - label.top);
      limit = label.bottom;
    }
  }
  // ... and not below the end of the exposure.
  const double end = depthToCm(endDepth, scaleDenominator);
  if (labels.back().bottom > end) {
    // Going from the last label up, each label ends no lower than 0.05 cm above the end depth or
    // the top of the label below it.
    double limit = end - 0.05;
    for (std::size_t s = n; s-- > 0;) {
      if (labels[s].bottom > limit) moveBy(labels[s], limit - labels[s].bottom);
      limit = labels[s].top;
    }
  }
  return labels;
}

GroundwaterLabel placeGroundwaterLabel(const GroundwaterEventInput& event,
                                       int scaleDenominator) {
  GroundwaterLabel label;
  label.event = event;
  label.y = depthToY(tableNumber(event.depth), scaleDenominator);
  label.top = label.y + 3.0;
  label.bottom = label.y - 3.0;
  return label;
}

std::vector<GroundwaterLabel> layoutGroundwaterLabels(
    const std::vector<GroundwaterEventInput>& events, int scaleDenominator) {
  std::vector<GroundwaterLabel> labels;
  for (const auto& event : events) {
    // Events without a depth neither get a label nor count toward the limit. The limit is applied
    // before sorting, so the labels kept are the first ones in input order.
    if (event.depth.empty()) continue;
    if (static_cast<int>(labels.size()) == kMaxGroundwaterLabels) break;
    labels.push_back(placeGroundwaterLabel(event, scaleDenominator));
  }
  // Shallowest first; equal depths keep their order.
  std::stable_sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) {
    return tableNumber(a.event.depth) < tableNumber(b.event.depth);
  });
  const std::size_t n = labels.size();
  for (std::size_t r = 0; r + 1 < n; ++r) {
    // y runs upwards, so shiftDown is zero or negative: each following label's top is lowered to
    // the shifted bottom of the label before it. Example: two events at the same y give the second
    // a shiftDown of -6 and the first a shiftUp of +6. Averaging gives +3 and -3, leaving the
    // boxes just touching.
    const double lowestAbove = labels[r].bottom + labels[r].shiftDown;
    if (labels[r + 1].top + labels[r + 1].shiftDown > lowestAbove) {
      labels[r + 1].shiftDown = lowestAbove - labels[r + 1].top;
    }
  }
  for (std::size_t r = n; r-- > 1;) {
    const double highestBelow = labels[r].top + labels[r].shiftUp;
    if (labels[r - 1].bottom + labels[r - 1].shiftUp < highestBelow) {
      labels[r - 1].shiftUp = highestBelow - labels[r - 1].bottom;
    }
  }
  for (auto& label : labels) label.shift = (label.shiftDown + label.shiftUp) / 2.0;
  return labels;
}

TextLayoutResult runTextLayout(const TextLayoutInput& input, DrawingState& state,
                               bool batchMode) {
  // The line length falls back to the field value only while the stored one is below 10, so a line
  // length already set survives later runs.
  state.scaleDenominator = scaleDenominatorOf(state.optionCode);
  if (state.maxTextLineLength < 10) state.maxTextLineLength = input.lineLengthFieldValue;

  TextLayoutResult result;
  std::vector<LayerSpan> spans;
  for (const auto& layer : input.layers) {
    WrappedText wrapped =
        textumbruch(layer.text, kLayerTextHeightCode, state.maxTextLineLength);
    // The span keeps the full line count, including lines that were lost, so the layout reserves
    // room for them.
    result.linesLost = result.linesLost || wrapped.count > kWrapLines;
    result.wrapFault = result.wrapFault || wrapped.wrapFault;
    spans.push_back({tableNumber(layer.depthFrom), tableNumber(layer.depthTo), wrapped.count});
    result.layerTexts.push_back(std::move(wrapped));
  }

  result.layerShifts = layoutLayerTexts(spans, state.endDepth, state.scaleDenominator);
  // Batch mode keeps the shifts even without room. Otherwise the boundary is emptied, and the
  // shift cells are then left blank in the table.
  if (!result.layerShifts.enoughRoom && !batchMode) {
    result.messages.emplace_back(kNoRoomForLayerTexts);
    result.layerShifts.boundary.clear();
  }
  result.samples = layoutSampleLabels(input.samples, state.endDepth, state.scaleDenominator);
  result.groundwater = layoutGroundwaterLabels(input.groundwater, state.scaleDenominator);

  if (result.linesLost && !batchMode) {
    result.messages.emplace_back(kLayerLinesLost);
  }
  return result;
}

namespace {

TextLayoutInput readTables(const DrawingTables& tables, int lineLengthFieldValue) {
  TextLayoutInput input;
  input.lineLengthFieldValue = lineLengthFieldValue;
  for (int row = 1; row < tables.layers.rowCount(); ++row) {
    input.layers.push_back({tables.layers.cell(layer_col::DepthFrom, row),
                            tables.layers.cell(layer_col::DepthTo, row),
                            tables.layers.cell(layer_col::Text, row)});
  }
  for (int row = 1; row < tables.samples.rowCount(); ++row) {
    input.samples.push_back({tables.samples.cell(sample_col::DepthFrom, row),
                             tables.samples.cell(sample_col::DepthTo, row),
                             tables.samples.cell(sample_col::Kind, row)});
  }
  return input;
}

// Events of groundwater table 1 in record order, each with its first row.
std::vector<std::pair<GroundwaterEventInput, std::pair<int, int>>> groundwaterEvents(
    const TextTable& table) {
  namespace gw = groundwater_table;
  std::vector<std::pair<GroundwaterEventInput, std::pair<int, int>>> events;
  for (int record = 0; record < gw::MaxRecords; ++record) {
    const int column = gw::valueColumn(record);
    for (int event = 1; event <= 3; ++event) {
      const int row = gw::eventRow(event);
      if (table.cell(column, row + gw::DepthOffset).empty()) continue;
      events.push_back({{table.cell(gw::identifierColumn(record), row),
                         table.cell(column, row + gw::DepthOffset),
                         table.cell(column, row + gw::DateOffset),
                         table.cell(column, row + gw::TimeOffset)},
                        {column, row}});
    }
  }
  return events;
}

void writeLayers(TextTable& table, const TextLayoutResult& result) {
  for (int row = 1; row < table.rowCount(); ++row) {
    const WrappedText& wrapped = result.layerTexts[static_cast<std::size_t>(row - 1)];
    // Clearing first means a run without room leaves no stale shifts from an earlier run.
    table.setCell(layer_col::ShiftAtBottom, row, "");
    table.setCell(layer_col::ShiftCopy, row, "");
    table.setCell(layer_col::LineCount, row, std::to_string(wrapped.count));
    for (int line = 1; line <= kWrapLines; ++line) {
      table.setCell(layer_col::Text + line - 1, row, wrapped.line(line));
    }
  }
  const auto& shifts = result.layerShifts.boundary;
  for (std::size_t i = 0; i < shifts.size(); ++i) {
    const std::string text = formatTableNumber(shifts[i]);
    // Boundary i goes into row i: S(0) lands in header row 0, and each S(i) lands in the row of
    // layer i, at its bottom.
    table.setCell(layer_col::ShiftAtBottom, static_cast<int>(i), text);
    table.setCell(layer_col::ShiftCopy, static_cast<int>(i), text);
  }
}

void writeSamples(TextTable& table, const std::vector<SampleLabel>& labels) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    const SampleLabel& label = labels[i];
    const double values[] = {label.firstTop, label.firstBottom, label.shift, label.top,
                             label.bottom, label.upTop, label.upBottom};
    for (int k = 0; k < 7; ++k) table.setCell(4 + k, row, formatTableNumber(values[k]));
  }
}

void writeGroundwater(DrawingTables& tables, const TextLayoutResult& result,
                      int scaleDenominator) {
  for (const auto& [event, place] : groundwaterEvents(tables.groundwater1)) {
    // Table 1 gets the unshifted box and event y; the shifts appear only in table 2.
    const GroundwaterLabel label = placeGroundwaterLabel(event, scaleDenominator);
    const auto [column, row] = place;
    tables.groundwater1.setCell(column, row + 3, formatTableNumber(label.top));
    tables.groundwater1.setCell(column, row + 4, formatTableNumber(label.bottom));
    tables.groundwater1.setCell(column, row + 5, formatTableNumber(label.y));
  }
  TextTable& events = tables.groundwater2;
  // Cutting table 2 back to its header row drops the events of an earlier run.
  events.setRowCount(1);
  int row = 1;
  for (const auto& label : result.groundwater) {
    const std::string cells[] = {
        label.event.identifier,         label.event.depth,
        label.event.date,               label.event.time,
        formatTableNumber(label.top),   formatTableNumber(label.bottom),
        formatTableNumber(label.y),     formatTableNumber(label.shiftDown),
        formatTableNumber(label.shiftUp), formatTableNumber(label.shift)};
    for (int column = 0; column < groundwater_events::Count; ++column) {
      events.setCell(column, row, cells[column]);
    }
    ++row;
  }
}

}  // namespace

TextLayoutResult layoutDrawingTables(DrawingTables& tables, DrawingState& state,
                                     bool batchMode, int lineLengthFieldValue) {
  TextLayoutInput input = readTables(tables, lineLengthFieldValue);
  for (const auto& entry : groundwaterEvents(tables.groundwater1)) {
    input.groundwater.push_back(entry.first);
  }
  TextLayoutResult result = runTextLayout(input, state, batchMode);
  writeLayers(tables.layers, result);
  writeSamples(tables.samples, result.samples);
  writeGroundwater(tables, result, state.scaleDenominator);
  return result;
}

}  // namespace velda
