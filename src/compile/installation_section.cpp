// The installations with their pipe strings, and the installation security
// (shaft, cover, barrier or sign).
#include <algorithm>
#include <array>

#include "compile/compilation_sections.h"
#include "dictionary/field_rows.h"
#include "store/pipe_store.h"
#include "store/store_cell.h"

namespace velda::sections {
namespace {

// Rows 1 to 29 of an installation column are listed, each under its page label.
constexpr int kLastInstallationRow = 29;
// For each listed pipe, the rows from the upper-depth offset up to offset 10 are printed.
constexpr int kLastListedPipeOffset = 10;
// Installation rows that must be filled (designation, measuring point, pipe data).
constexpr std::array<int, 6> kRequiredRows = {
    row::installation::Designation,    row::installation::Point1Kind,
    row::installation::PositionMethod, row::installation::Easting,
    row::installation::Northing,       row::installation::HeightMethod};

std::string storeValue(const CompilationContext& c, std::string_view cell) {
  return cellValue(cell).in(c.settings.codeForm);
}

// Lists the pipe columns of one installation under a heading with its designation; installation is
// the store column plus one, as pipeStoreRow expects.
void pipeString(CompilationContext& c, int installation, const std::string& designation) {
  const auto& pipes = c.stores.pipes;
  const auto& pipePage = c.pages[Page::Pipe];
  c.blankLines(1);
  c.level2("ROHRKOLONNE: " + designation);
  c.blankLines(1);
  const auto listed = [&](int column, int offset) {
    return pipes.filled(column, pipeStoreRow(installation, offset));
  };
  // A pipe is listed when its designation or its upper-depth cell is filled. Its upper depth goes
  // through keyValue, so an empty one shows the marker and clears dataComplete, while other empty
  // rows are left out.
  for (int column = 0; column < pipes.columnCount(); ++column) {
    // The pipe file keeps every pipe with an upper depth cell, also an empty one.
    if (listed(column, kPipeDesignationOffset) || listed(column, kPipeUpperDepthOffset)) {
      for (int offset = kPipeUpperDepthOffset; offset <= kLastListedPipeOffset; ++offset) {
        const auto& cell = pipes.cell(column, pipeStoreRow(installation, offset));
        const std::string& label = pipePage.label(pipePageRow(offset));
        if (offset == kPipeUpperDepthOffset)
          c.level2(label + ":" + c.keyValue(cell).in(c.settings.codeForm));
        else if (!cellValue(cell).code.empty())
          c.level2(label + ":" + storeValue(c, cell));
      }
    }
    // This blank-space line follows every pipe column, listed or not, so skipped columns still add
    // one line each.
    c.blankLines(1, " ");
  }
}

// Prints one installation column: row 1 at level two, the other labelled rows at level three; rows
// without a label are skipped.
void installation(CompilationContext& c, int column) {
  const auto& store = c.stores.installations;
  const auto& page = c.pages[Page::Installation];
  c.blankLines(1);
  std::string designation;
  for (int row = 1; row <= kLastInstallationRow; ++row) {
    std::string value = storeValue(c, store.cell(column, row));
    // An empty required row prints the marker and clears dataComplete without naming a field, so
    // the drawing refusal gives no name for it.
    if (value.empty() && std::ranges::find(kRequiredRows, row) != kRequiredRows.end()) {
      value = kMissingInput;
      c.missingInput();
    }
    // The designation is taken after the marker check, so a missing designation heads the pipe
    // string with the marker.
    if (row == row::installation::Designation) designation = value;
    const std::string& label = page.label(row);
    if (row == 1) {
      c.level2(label + ":" + value);
    } else if (!label.empty()) {
      // A label that already ends in a colon does not get a second one.
      c.level3(label.ends_with(":") ? label + value : label + ":" + value);
    }
  }
  pipeString(c, column + 1, designation);
}

}  // namespace

void installations(CompilationContext& c) {
  const auto& store = c.stores.installations;
  c.level1("A U S B A U T E N:");
  // Installations beyond kMaxInstallations are never listed, whatever the store holds.
  const int count = std::min(store.columnCount(), kMaxInstallations);
  // Every stored installation is listed, also one whose designation is still empty.
  for (int column = 0; column < count; ++column)
    if (store.filled(column, row::installation::Designation)) installation(c, column);
}

// Reads the security page as display text directly, not through pageValue, so code form has no
// effect on this section.
void installationSecurity(CompilationContext& c) {
  namespace security = row::security;
  const auto& page = c.pages[Page::Security];
  const auto text = [&page](int row) { return page.text(row); };
  c.blankLines(2);
  c.level1("A U S B A U - S I C H E R U N G:");
  c.blankLines(1);
  c.level2("SCHACHT:");
  c.level2("Durchm. [m]:" + text(security::ShaftDiameter));
  c.level2("Höhe ab GOK [m]:" + text(security::ShaftHeight));
  // The depth line appears when a depth is given. Without one, the warning appears only if a
  // diameter is given, and no line appears when both are empty. The warning leaves dataComplete
  // untouched.
  if (!text(security::ShaftDepth).empty())
    c.level2("Tiefe ab GOK[m]:" + text(security::ShaftDepth));
  else if (!text(security::ShaftDiameter).empty())
    c.level2("Tiefe[m]: SCHACHTTIEFE  F E H L T !!!");
  c.blankLines(1);
  c.level2("DECKEL:");
  c.level2("Durchm./Länge[mm]:" + text(security::CoverDiameter));
  c.level2("Breite [mm]:" + text(security::CoverWidth));
  c.level2("Traglast [kN]:" + text(security::CoverLoad));
  c.blankLines(1);
  c.level2("ABSCHRANKUNG/HINWEISTAFEL:");
  const auto& barrier = text(security::BarrierNote);
  // "J" and "A" both count as a barrier and "H" as a sign; any other value, including an empty
  // one, prints "Nein".
  if (barrier == "J" || barrier == "A")
    c.level2("Abschrankung : Ja");
  else if (barrier == "H")
    c.level2("Hinweistafel : Ja");
  else
    c.level2("Abschrankung/Hinweistafel : Nein");
}

}  // namespace velda::sections
