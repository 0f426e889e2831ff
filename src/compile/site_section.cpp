// The site page row by row, then the casing sections of the exposure page.
#include <algorithm>
#include <array>

#include "base/plain_text.h"
#include "compile/compilation_sections.h"
#include "dictionary/field_rows.h"

namespace velda::sections {
namespace {

// Site rows that must be filled; the working period not in BGK mode.
constexpr std::array<int, 8> kRequiredSiteRows = {
    row::site::Postcode,     row::site::Town,           row::site::Easting,
    row::site::Northing,     row::site::PositionMethod, row::site::GroundLevelAdriatic,
    row::site::HeightMethod, row::site::ExposureKind};
constexpr std::array<int, 2> kRequiredUnlessBgk = {row::site::WorkFrom, row::site::WorkTo};

constexpr int kLastCasingRow = 120;
// "Tiefe von[m]" of sections 2 to 8 is left out while their "Tiefe bis[m]" is empty.
constexpr int kLastSectionWithHiddenStart = 8;

void site(CompilationContext& c) {
  const auto& page = c.pages[Page::Site];
  c.level1("B O H R S T E L L E:");
  c.blankLines(1, " ");
  for (int row = 1; row < page.rowCount(); ++row) {
    std::string value = c.pageValue(Page::Site, row);
    const bool required = isOneOf(row, kRequiredSiteRows) ||
                          (isOneOf(row, kRequiredUnlessBgk) && !c.settings.bgkMode);
    if (page.code(row).empty() && required) {
      value = kMissingInput;
      c.missingInput("Bohrstelle: " + page.label(row));
    }
    c.level2(page.label(row) + ": " + value);
  }
}

void casing(CompilationContext& c) {
  using namespace row::exposure;
  const auto& page = c.pages[Page::Exposure];
  c.blankLines(2, " ");
  c.level1("V E R R O H R U N G:");
  c.blankLines(1, " ");
  for (int row = 1; row <= kLastCasingRow; ++row) {
    const int section = (row - 1) / RowsPerSection + 1;
    const bool sectionStart = row == inSection(section, DepthFrom);
    const bool hidden = sectionStart && section >= 2 && section <= kLastSectionWithHiddenStart &&
                        page.code(row + 1).empty();
    if (!page.code(row).empty() && !hidden)
      c.level2(page.label(row) + ": " + c.pageValue(Page::Exposure, row));
    const bool sectionEnd = row % RowsPerSection == 0 && row < kLastCasingRow;
    if (sectionEnd && !page.code(row + 1).empty()) c.blankLines(1, " ");
  }
  c.blankLines(2, " ");
}

}  // namespace

void siteAndCasing(CompilationContext& c) {
  site(c);
  casing(c);
}

}  // namespace velda::sections
