/*
 * Collects the partial pipes of one installation from the pipe store. It scans every store column
 * and keeps those whose installation name matches. A pipe is dropped with a note when its diameter
 * is missing, fractional or no number, or when any of its four depths is no number. Empty depths
 * are allowed and read as 0. Inclinometer kinds are named by their cell text, and filter pipes
 * default their filter range to the pipe's own range.
 */
#include "drawing/installation/partial_pipes.h"

#include <array>
#include <cmath>

#include "dictionary/field_rows.h"
#include "store/pipe_store.h"
#include "store/store_cell.h"

namespace velda {
namespace {

// Inclinometer pipes are named by their entry's text, not their code.
constexpr std::array<std::string_view, 4> kInclinometerKinds{"alu48", "abs50", "pvc60", "abs74"};

// The store offset of a pipe page row: the computed length (row 3) is not stored.
constexpr int offsetOf(int pageRow) { return pageRow <= 2 ? pageRow : pageRow - 1; }

// Reads one store column of the block that the installation number selects, translating page rows
// into store offsets.
class PipeColumnReader {
 public:
  PipeColumnReader(const RecordStore& pipes, int number, int column)
      : pipes_(pipes), number_(number), column_(column) {}
  CellParts parts(int pageRow) const {
    // Each cell splits into a code and a text part; most fields use only the code.
    return splitStoreCell(pipes_.cell(column_, pipeStoreRow(number_, offsetOf(pageRow))));
  }
  std::string code(int pageRow) const { return parts(pageRow).code; }

 private:
  const RecordStore& pipes_;
  int number_;
  int column_;
};

std::string pipeName(const std::string& name, int column) {
  // Columns are 0-based in the store but counted from 1 in messages.
  return "Ausbau " + name + ", Teilrohr " + std::to_string(column + 1);
}

}  // namespace

std::vector<PartialPipe> readPartialPipes(const RecordStore& pipes, int number,
                                          const std::string& name, DrawingNotes& notes) {
  std::vector<PartialPipe> found;
  // Installation numbers outside 1..5 yield no pipes without a note.
  if (number < 1 || number > 5) return found;
  for (int column = 0; column < pipes.columnCount(); ++column) {
    const PipeColumnReader cell(pipes, number, column);
    // An empty installation name matches no column.
    if (name.empty() || cell.code(row::pipe::InstallationName) != name) continue;
    PartialPipe pipe;
    pipe.fromText = cell.code(row::pipe::DepthFrom);
    pipe.toText = cell.code(row::pipe::DepthTo);
    const std::string diameterText = cell.code(row::pipe::Diameter);
    const FieldNumber from = readFieldNumber(pipe.fromText);
    const FieldNumber to = readFieldNumber(pipe.toText);
    const FieldNumber diameter = readFieldNumber(diameterText);
    // The diameter must be a whole number below a million in size, so the cast to int below fits.
    // A value like 50.5 is rejected as no number.
    const bool whole = diameter.value && *diameter.value == std::floor(*diameter.value) &&
                       std::abs(*diameter.value) < 1e6;
    if (!whole) {
      // An empty diameter reports "fehlt"; any other rejected text quotes the text.
      notes.add(diameter.empty
                    ? pipeName(name, column) +
                          ": Rohrdurchmesser fehlt; das Teilrohr wurde "
                          "nicht gezeichnet."
                    : notANumberMessage(pipeName(name, column) + ": Rohrdurchmesser", diameterText,
                                        "das Teilrohr wurde nicht gezeichnet."));
      continue;
    }
    pipe.kind = cell.code(row::pipe::Kind);
    for (std::string_view inclinometer : kInclinometerKinds)
      if (pipe.kind == inclinometer) pipe.kind = cell.parts(row::pipe::Kind).text;
    std::string filterTopText = cell.code(row::pipe::FilterFrom);
    std::string filterBottomText = cell.code(row::pipe::FilterTo);
    if (pipe.isFilterPipe()) {
      // Filter pipes with an empty filter bound take the pipe's own bound as text, and it is then
      // parsed like the others.
      if (filterTopText.empty()) filterTopText = pipe.fromText;
      if (filterBottomText.empty()) filterBottomText = pipe.toText;
    }
    const FieldNumber filterTop = readFieldNumber(filterTopText);
    const FieldNumber filterBottom = readFieldNumber(filterBottomText);
    bool usable = true;
    // All four depths are checked together, so one bad depth drops the whole pipe with a single
    // note.
    for (const auto* number : {&from, &to, &filterTop, &filterBottom})
      usable &= !number->notANumber();
    if (!usable) {
      notes.add(pipeName(name, column) +
                ": eine Tiefe ist keine Zahl; das Teilrohr wurde nicht gezeichnet.");
      continue;
    }
    pipe.from = from.value.value_or(0.0);
    pipe.to = to.value.value_or(0.0);
    pipe.diameter = static_cast<int>(*diameter.value);
    pipe.material = cell.code(row::pipe::Material);
    pipe.remark = cell.code(row::pipe::Remark);
    pipe.slotWidth = cell.code(row::pipe::SlotWidth);
    // A filter range is kept only when its top is a number; an empty bottom then reads as 0.
    if (filterTop.value) {
      pipe.filterTop = filterTop.value;
      pipe.filterBottom = filterBottom.value.value_or(0.0);
      pipe.filterTopText = filterTopText;
      pipe.filterBottomText = filterBottomText;
    }
    found.push_back(std::move(pipe));
  }
  return found;
}

}  // namespace velda
