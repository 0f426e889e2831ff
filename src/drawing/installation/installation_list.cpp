/*
 * Builds the installation list from the site page and the installation and pipe stores.
 * installationCount caps the entries. readEntry turns each store column into an entry or drops it
 * with notes. The entries are then sorted deepest first, given table positions, given drawn
 * diameters from their first partial pipe, and fitted into the casing for variant 0 at full
 * factor. Last, each is given a centre x. drawInstallationHeadings then writes the list headings
 * from the count.
 */
#include "drawing/installation/installation_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dictionary/field_rows.h"
#include "store/store_cell.h"

namespace velda {
namespace {

namespace inst = row::installation;

constexpr std::string_view kHeadingLayer = "AUSBAU_RWSP_TEXT";
// The fitting lowers the factor in tenths and stops at the smallest factor
// the user could choose, where even hair-thin pipes would not fit.
constexpr double kFactorStep = 0.1;
constexpr double kSmallestFactor = 0.1;

// clang-format off
// Table columns of entries 1..n: variant 0 puts the deepest string in the
// middle, variant 1 right to left, the cover-sheet variant in list order.
constexpr std::array<std::array<std::array<int, 5>, 3>, 6> kPositions{{
  {},
  {{{1}, {1}, {1}}},
  {{{1, 2}, {2, 1}, {1, 2}}},
  {{{2, 3, 1}, {3, 2, 1}, {1, 2, 3}}},
  {{{2, 3, 1, 4}, {4, 3, 2, 1}, {1, 2, 3, 4}}},
  {{{3, 4, 2, 5, 1}, {5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}}},
}};
// clang-format on

class InstallationRecord {
 public:
  InstallationRecord(const RecordStore& store, int column) : store_(store), column_(column) {}
  std::string code(int row) const { return splitStoreCell(store_.cell(column_, row)).code; }

 private:
  const RecordStore& store_;
  int column_;
};

// An empty text gives a space, so a missing number becomes ' ' - '0', which is out of range and
// gets noted.
char firstCharacter(const std::string& text) { return text.empty() ? ' ' : text.front(); }

// A number of the record; empty gives `missing`, no number a note and nullopt.
std::optional<double> recordNumber(const InstallationRecord& record, int row, double missing,
                                   const std::string& name, std::string_view label,
                                   DrawingNotes& notes) {
  const std::string text = record.code(row);
  const FieldNumber number = readFieldNumber(text);
  if (number.notANumber()) {
    notes.add(notANumberMessage("Ausbau " + name + ": " + std::string(label), text,
                                "der Ausbau wurde nicht gezeichnet."));
  }
  // An empty field gives `missing`; a field that is no number gives nullopt and one note.
  return number.orIfEmpty(missing);
}

// A height in mTN: the mTN field, else the müA field less the offset.
std::optional<double> recordHeight(const InstallationRecord& record, int tarnerRow, int adriaticRow,
                                   double missing, const std::string& name, std::string_view label,
                                   DrawingNotes& notes) {
  // A filled mTN field wins. Only when it is empty is the müA field used, less kAdriaticOffset;
  // both empty gives `missing`.
  if (!readFieldNumber(record.code(tarnerRow)).empty)
    return recordNumber(record, tarnerRow, missing, name, label, notes);
  if (readFieldNumber(record.code(adriaticRow)).empty) return missing;
  const auto adriatic = recordNumber(record, adriaticRow, missing, name, label, notes);
  if (!adriatic) return std::nullopt;
  return *adriatic - kAdriaticOffset;
}

std::optional<InstallationEntry> readEntry(const InstallationSources& sources, int column,
                                           double groundLevel, DrawingNotes& notes) {
  const InstallationRecord record(sources.installations, column);
  InstallationEntry entry;
  entry.name = record.code(inst::Designation);
  // Only the first character counts: "12" gives 1.
  entry.number = firstCharacter(record.code(inst::Number)) - '0';
  const auto top = recordNumber(record, inst::PipeTop, 0.0, entry.name, "Rohr OK", notes);
  const auto bottom = recordNumber(record, inst::PipeBottom, 0.0, entry.name, "Rohr UK", notes);
  const auto h1 = recordHeight(record, inst::Point1Tarner, inst::Point1Adriatic, 0.0, entry.name,
                               "1.Höhe", notes);
  // A bad first height ends the entry before the other fields are read, so their notes are not
  // added.
  if (!h1) return std::nullopt;
  // An empty second height takes the first height.
  const auto h2 = recordHeight(record, inst::Point2Tarner, inst::Point2Adriatic, *h1, entry.name,
                               "2.Höhe", notes);
  const auto rest =
      recordNumber(record, inst::RestWaterLevel, 1000.0, entry.name, "Ruhespiegel", notes);
  const auto closure = recordNumber(record, inst::TopClosureDiameter, 0.0, entry.name,
                                    "Ob. Abschluss Durchm.", notes);
  // The remaining fields were all read first, so every bad field among them is noted before the
  // entry is dropped.
  if (!top || !bottom || !h2 || !rest || !closure) return std::nullopt;
  entry.pipeTop = *top;
  entry.pipeBottom = *bottom;
  entry.height1 = *h1;
  entry.height2 = *h2;
  entry.restWaterDepth = *rest;
  entry.closureDiameter = *closure;
  entry.closureDiameterText = record.code(inst::TopClosureDiameter);
  entry.restWaterDate = record.code(inst::RestWaterLevelAt);
  const char test = firstCharacter(record.code(inst::Tests));
  entry.testKind = test == '1' ? 'A' : test == '2' ? 'P' : ' ';
  entry.usage = firstCharacter(record.code(inst::Use));
  entry.testRate = record.code(inst::TestRate);
  entry.closureCode = record.code(inst::TopClosure);
  entry.point2Kind = record.code(inst::Point2Kind);
  entry.point2Tarner = record.code(inst::Point2Tarner);
  entry.point2Adriatic = record.code(inst::Point2Adriatic);
  // Example: ground 100, height1 100.5 and closure "32…" give a sleeve depth of 1.0 m.
  if (entry.closureCode.starts_with("32")) entry.sleeveDepth = groundLevel + 1.5 - entry.height1;
  if (entry.closureCode.starts_with("37")) entry.sleeveDepth = groundLevel + 2.0 - entry.height1;
  entry.easting = record.code(inst::Easting);
  entry.northing = record.code(inst::Northing);
  // An out-of-range number is noted, but the entry is kept and its pipes are still read with that
  // number.
  if (entry.number < 1 || entry.number > kMaxInstallationEntries) {
    notes.add("Ausbau " + entry.name + ": die laufende Nummer \"" + record.code(inst::Number) +
              "\" liegt nicht zwischen 1 und 5; seine Teilrohre wurden nicht gezeichnet.");
  }
  entry.pipes = readPartialPipes(sources.pipes, entry.number, entry.name, notes);
  return entry;
}

int installationCount(const PageGrid& sitePage, DrawingNotes& notes) {
  const std::string& text = sitePage.code(row::site::InstallationCount);
  const FieldNumber count = readFieldNumber(text);
  if (count.notANumber()) {
    notes.add(notANumberMessage("Die Anzahl der Ausbauten", text,
                                "es wurden keine Ausbauten gezeichnet."));
    return 0;
  }
  // Truncated toward zero; an empty field gives 0, and a negative count is clamped to 0 below.
  const int n = static_cast<int>(count.value.value_or(0.0));
  if (n > kMaxInstallationEntries) {
    notes.add("Die Anzahl der Ausbauten " + text + " ist größer als " +
              std::to_string(kMaxInstallationEntries) + "; gezeichnet wurden die ersten " +
              std::to_string(kMaxInstallationEntries) + ".");
    return kMaxInstallationEntries;
  }
  return std::max(n, 0);
}

// Room entry i (from 0) needs from the axis outward, deepest string in the axis.
double roomNeeded(const std::vector<InstallationEntry>& entries, std::size_t i) {
  // Entries past the end count as diameter 0, so fewer than five entries never index out of range.
  const auto d = [&](std::size_t k) { return k < entries.size() ? entries[k].drawnDiameter : 0; };
  switch (i) {
    case 0:
      // Room is half the axis pipe plus the full width of each pipe between, plus 1 mm per gap.
      // Example: d0 200, d1 100 gives 4 + 4 + 2 = 10 mm for entry 1.
      return d(0) / 50.0 + 1.0;
    case 1:
      return d(0) / 50.0 + d(1) / 25.0 + 2.0;
    case 2:
      return d(0) / 50.0 + d(2) / 25.0 + 2.0;
    case 3:
      return d(0) / 50.0 + d(1) / 25.0 + d(3) / 25.0 + 3.0;
    default:
      return d(0) / 50.0 + d(2) / 25.0 + d(4) / 25.0 + 3.0;
  }
}

bool pipesFit(const std::vector<InstallationEntry>& entries,
              const std::vector<CasingSection>& casing) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (const CasingSection& section : casing) {
      const double bottom = entries[i].pipeBottom;
      // A bottom exactly on a section boundary is checked against both sections.
      if (section.depthFrom <= bottom && bottom <= section.depthTo &&
          section.halfWidth() < roomNeeded(entries, i))
        return false;
    }
  }
  return true;
}

// Lowers the factor in tenths until every string fits into the casing
// section its bottom lies in.
void fitDiameters(InstallationList& list, const std::vector<CasingSection>& casing,
                  DrawingState& state) {
  // Stops once every string fits or the factor reaches 0.1: from 0.2 it still steps to 0.1, from
  // 0.1 it stops. Rounding to one decimal keeps repeated subtraction from drifting.
  while (!pipesFit(list.entries, casing) &&
         state.diameterFactor - kFactorStep > kSmallestFactor - 1e-9) {
    const double old = state.diameterFactor;
    state.diameterFactor = std::round((old - kFactorStep) * 10.0) / 10.0;
    for (InstallationEntry& entry : list.entries) {
      // Recovers the undivided diameter from the drawn one and rescales it. Example: 115 at 1.0
      // becomes 103.5 at 0.9, which rounds half to even to 104.
      const double full = nearestHalfEven(entry.drawnDiameter / old);
      entry.drawnDiameter = static_cast<int>(nearestHalfEven(full * state.diameterFactor));
    }
  }
  list.fittedDiameters = state.diameterFactor < 0.99;
}

// Entry 0 sits on the axis; 1 and 3 go right of it, 2 and 4 left, with 1 mm gaps. Example: d0 200,
// d1 100 put entry 1 at axis + 4 + 2 + 1 = axis + 7.
void placeStandard(InstallationList& list, double axis) {
  auto& e = list.entries;
  const auto d = [&](std::size_t k) { return e[k].drawnDiameter; };
  const std::size_t n = e.size();
  if (n > 0) e[0].centreX = axis;
  if (n > 1) e[1].centreX = axis + d(0) / 50.0 + d(1) / 50.0 + 1.0;
  if (n > 2) e[2].centreX = axis - d(0) / 50.0 - d(2) / 50.0 - 1.0;
  if (n > 3) e[3].centreX = axis + d(0) / 50.0 + d(1) / 25.0 + d(3) / 50.0 + 2.0;
  if (n > 4) e[4].centreX = axis - d(0) / 50.0 - d(2) / 25.0 - d(4) / 50.0 - 2.0;
}

// Side by side from the left wall of the deepest casing section.
void placeSideBySide(InstallationList& list, double leftWall) {
  const std::size_t n = list.entries.size();
  double start = leftWall + 1.0;
  for (std::size_t j = 0; j < n; ++j) {
    // Placed in table order: order[j] is the entry shown in column j + 1.
    InstallationEntry& entry = list.entries[static_cast<std::size_t>(list.order[j])];
    entry.centreX = start + entry.drawnDiameter / 50.0;
    // Two strings keep 3 mm between them, more strings 1 mm.
    start += entry.drawnDiameter / 25.0 + ((j == 0 && n == 2) ? 3.0 : 1.0);
  }
}

}  // namespace

std::vector<int> installationPositions(int count, int variant) {
  if (count < 1 || count > kMaxInstallationEntries) return {};
  // Out-of-range variants are clamped to 0–2.
  const auto& row = kPositions[static_cast<std::size_t>(count)]
                              [static_cast<std::size_t>(std::clamp(variant, 0, 2))];
  return std::vector<int>(row.begin(), row.begin() + count);
}

double groundLevelTarner(const PageGrid& sitePage, const DrawingState& state) {
  if (state.at(CodePosition::Datum) == 'w')
    return readFieldNumber(sitePage.text(row::site::GroundLevelTarner)).value.value_or(0.0);
  return readFieldNumber(sitePage.text(row::site::GroundLevelAdriatic)).value.value_or(0.0) -
         kAdriaticOffset;
}

InstallationList buildInstallationList(const InstallationSources& sources,
                                       const std::vector<CasingSection>& casing,
                                       DrawingState& state, DrawingNotes& notes) {
  InstallationList list;
  list.groundLevel = groundLevelTarner(sources.sitePage, state);
  const int n = installationCount(sources.sitePage, notes);
  for (int column = 0; column < n; ++column) {
    auto entry = readEntry(sources, column, list.groundLevel, notes);
    if (entry) list.entries.push_back(std::move(*entry));
  }
  // Deepest pipe bottom first; strings of equal depth keep their store order.
  std::stable_sort(list.entries.begin(), list.entries.end(),
                   [](const InstallationEntry& a, const InstallationEntry& b) {
                     return a.pipeBottom > b.pipeBottom;
                   });
  // No entries give no positions and an empty order.
  const std::vector<int> positions = installationPositions(list.count(), state.installationVariant);
  list.order.assign(positions.size(), 0);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    list.entries[i].position = positions[i];
    // Makes order the inverse of the positions: column to entry index.
    list.order[static_cast<std::size_t>(positions[i] - 1)] = static_cast<int>(i);
  }
  for (InstallationEntry& entry : list.entries) {
    const double first = entry.pipes.empty() ? 0.0 : entry.pipes.front().diameter;
    entry.drawnDiameter = static_cast<int>(nearestHalfEven(first * state.diameterFactor));
  }
  // Fitting runs only for variant 0 at full factor; other variants keep the chosen factor.
  if (state.diameterFactor > 0.99 && state.installationVariant == 0)
    fitDiameters(list, casing, state);
  const double axis = state.xOffset + kBoreholeAxis;
  if (state.installationVariant == 1) {
    // Side-by-side placement starts from the deepest casing section, or 6 mm left of the axis
    // without casing.
    const double deepest = casing.empty() ? 6.0 : casing.back().halfWidth();
    placeSideBySide(list, axis - deepest);
  } else {
    placeStandard(list, axis);
  }
  return list;
}

void drawInstallationHeadings(DrawingCanvas& canvas, int count, const DrawingState& state) {
  if (count <= 0) return;
  // The headings and their vertical line move 4 mm right per entry.
  const double x = state.xOffset + 4.0 * count;
  canvas.dxf_text(kHeadingLayer, "Ruhewasserspiegel    Rohrkolonne", x + 86.0, 45.0, 1.8, 0.0);
  canvas.dxf_linie(kHeadingLayer, LineType::Continuous, x + 109.0, 48.0, x + 109.0, 10.0);
}

}  // namespace velda
