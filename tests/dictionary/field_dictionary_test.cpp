/*
 * Checks the field dictionary that buildFieldDictionary makes for the BGK and batch flags. It
 * covers which rows of each page carry a definition, the grid row count per page, which rows the
 * modes change, the form of every definition string, single rows and the named row constants. It
 * then installs a dictionary into Pages and checks the header row, the definition columns, which
 * rows are shown and that existing code and text survive. Definitions are read back through
 * splitDefinition, so these tests rely on its splitting rules.
 */
#include "dictionary/field_dictionary.h"

#include <gtest/gtest.h>

#include <charconv>
#include <ostream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "dictionary/field_definition.h"
#include "dictionary/field_rows.h"
#include "store/pages.h"

namespace velda {
namespace {

// Built on first use with both modes off and shared by the tests that only read normal mode. The
// mode tests build their own dictionaries.
const FieldDictionary& normalDictionary() {
  static const FieldDictionary dictionary = buildFieldDictionary(false, false);
  return dictionary;
}

// An undefined row splits into empty parts, so labelOf returns "" there.
std::string labelOf(const FieldDictionary& d, Page page, int row) {
  return splitDefinition(d.definition(page, row)).label;
}
std::string typeOf(const FieldDictionary& d, Page page, int row) {
  return splitDefinition(d.definition(page, row)).type;
}

// Digits only, and empty text is not a number, so "3,2" or "-1" fail. Callers split number widths
// at the comma first.
bool isWholeNumber(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Succeeds only if the whole text is consumed, so "10x" or an empty half of a range fails, while
// "-25000" parses as a negative number.
bool parsesAsNumber(std::string_view text, double& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// ---- which rows are defined ---------------------------------------------------

std::set<int> rowsBetween(std::initializer_list<std::pair<int, int>> ranges) {
  // Ranges are inclusive, so {{1, 8}, {12, 13}} gives rows 1 to 8, 12 and 13.
  std::set<int> rows;
  for (auto [from, to] : ranges)
    for (int r = from; r <= to; ++r) rows.insert(r);
  return rows;
}

// Header row 0 is not scanned. A row counts as defined when its definition string is non-empty.
std::set<int> definedRows(const FieldDictionary& d, Page page) {
  std::set<int> rows;
  for (int row = 1; row <= kDictionaryRowsPerPage; ++row)
    if (!d.definition(page, row).empty()) rows.insert(row);
  return rows;
}

// The exposure page has 20 sections of six rows. Rows 1 to 5 of each carry fields and the sixth
// stays blank, so section 0 gives rows 1 to 5 and section 19 gives rows 115 to 119.
std::set<int> exposureSectionRows() {
  std::set<int> rows;
  for (int section = 0; section < 20; ++section)
    for (int r = 1; r <= 5; ++r) rows.insert(6 * section + r);
  return rows;
}

// The sets are compared exactly, so an extra definition fails just as a missing one does. The gaps
// on the layer page (41, 43, 79, 80) and the groundwater page (9 to 11) are the blank rows the
// next test checks.
TEST(FieldDictionary, DefinesExactlyTheRowsOfEveryPage) {
  const FieldDictionary& d = normalDictionary();
  const std::vector<std::pair<Page, std::set<int>>> expected = {
      {Page::Project, rowsBetween({{1, 15}})},
      {Page::Site, rowsBetween({{1, 30}})},
      {Page::Exposure, exposureSectionRows()},
      {Page::Layer, rowsBetween({{1, 40}, {42, 42}, {44, 78}, {81, 120}})},
      {Page::Groundwater, rowsBetween({{1, 8}, {12, 13}})},
      {Page::Sample, rowsBetween({{1, 9}, {12, 13}})},
      {Page::Installation, rowsBetween({{1, 33}})},
      {Page::Pipe, rowsBetween({{1, 11}, {14, 15}})},
      {Page::Backfill, rowsBetween({{1, 4}, {6, 7}})},
      {Page::Security, rowsBetween({{1, 11}})},
      {Page::WaterSample, rowsBetween({{1, 10}})},
      {Page::ExternalBackup, {}},
  };
  for (const auto& [page, rows] : expected)
    EXPECT_EQ(definedRows(d, page), rows) << "page " << pageIndex(page);
}

// All four combinations of BGK and batch mode are tried, and none may fill these rows. Layer row
// 121 comes after the last defined row 120. On the exposure page, every sixth row from 6 to 120
// closes a section.
TEST(FieldDictionary, RowsNamedBlankStayBlankInEveryMode) {
  for (bool bgk : {false, true}) {
    for (bool batch : {false, true}) {
      const FieldDictionary d = buildFieldDictionary(bgk, batch);
      for (int row : {41, 43, 79, 80, 121})
        EXPECT_EQ(d.definition(Page::Layer, row), "") << "page 4 row " << row;
      for (int row : {9, 10, 11})
        EXPECT_EQ(d.definition(Page::Groundwater, row), "") << "page 5 row " << row;
      for (int row = 6; row <= 120; row += 6)
        EXPECT_EQ(d.definition(Page::Exposure, row), "") << "page 3 row " << row;
    }
  }
}

// Pages without a dictionary, header row 0, row 151 and an out-of-range page index all read as ""
// and do not fail.
TEST(FieldDictionary, OutsideTheTableIsEmpty) {
  const FieldDictionary& d = normalDictionary();
  EXPECT_EQ(d.definition(Page::Folder, 1), "");
  EXPECT_EQ(d.definition(Page::Compilations, 1), "");
  EXPECT_EQ(d.definition(Page::Project, 0), "");
  EXPECT_EQ(d.definition(Page::Project, 151), "");
  EXPECT_EQ(d.definition(pageAt(-1), -1), "");
  EXPECT_EQ(d.rowCount(Page::Folder), 0);
  EXPECT_EQ(d.rowCount(Page::Compilations), 0);
}

// ---- row counts and mode variants ---------------------------------------------

TEST(FieldDictionary, GridRowCountsIncludeTheHeader) {
  const FieldDictionary& d = normalDictionary();
  // The list is indexed by pageIndex - 1, so it follows kDictionaryPages from index 1. Each count
  // is the grid height including header row 0. The project page defines rows 1 to 15 and has 16
  // rows. The layer page has 122 rows, so blank row 121 is part of its grid. The last page holds
  // only its header.
  const int expected[] = {16, 31, 121, 122, 14, 14, 34, 16, 8, 12, 11, 1};
  for (Page page : kDictionaryPages)
    EXPECT_EQ(d.rowCount(page), expected[pageIndex(page) - 1]) << pageIndex(page);
  // Every defined row fits into its page's grid.
  for (Page page : kDictionaryPages) {
    const auto rows = definedRows(d, page);
    if (!rows.empty()) {
      // rowCount includes row 0, so the highest defined row must be strictly lower, for example 15
      // < 16 on the project page.
      EXPECT_LT(*rows.rbegin(), d.rowCount(page)) << pageIndex(page);
    }
  }
}

// Expected definitions of the rows the mode flags change. siteRow31 is "" where row 31 is
// undefined, and siteRowCount follows from that.
struct ModeCase {
  bool bgk, batch;
  const char* siteRow1;
  const char* siteRow16;
  const char* siteRow31;
  int siteRowCount;
  const char* exposureType;
  const char* layerRow3;
  const char* layerRow36;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << "bgk " << c.bgk << " batch " << c.batch; }

class ModeVariants : public testing::TestWithParam<ModeCase> {};

TEST_P(ModeVariants, ChangeOnlyTheirRows) {
  const ModeCase& c = GetParam();
  const FieldDictionary d = buildFieldDictionary(c.bgk, c.batch);
  EXPECT_EQ(d.definition(Page::Site, 1), c.siteRow1);
  EXPECT_EQ(d.definition(Page::Site, 16), c.siteRow16);
  EXPECT_EQ(d.definition(Page::Site, 31), c.siteRow31);
  EXPECT_EQ(d.rowCount(Page::Site), c.siteRowCount);
  // Rows 3, 9, ..., 117 are the third row of each of the 20 sections.
  for (int row = 3; row <= 117; row += 6)
    EXPECT_EQ(d.definition(Page::Exposure, row), c.exposureType) << row;
  EXPECT_EQ(d.definition(Page::Layer, 3), c.layerRow3);
  EXPECT_EQ(d.definition(Page::Layer, 36), c.layerRow36);

  // Nothing else differs from normal mode.
  const FieldDictionary& normal = normalDictionary();
  // Every other row, and every page's row count except the site page's, must match normal mode
  // exactly. A flag that touches any further row fails here.
  const std::set<std::pair<Page, int>> variantRows = {
      {Page::Site, 1}, {Page::Site, 16}, {Page::Site, 31}, {Page::Layer, 3}, {Page::Layer, 36}};
  for (Page page : kDictionaryPages) {
    for (int row = 1; row <= kDictionaryRowsPerPage; ++row) {
      if (variantRows.count({page, row}) || (page == Page::Exposure && row % 6 == 3)) continue;
      EXPECT_EQ(d.definition(page, row), normal.definition(page, row))
          << pageIndex(page) << "/" << row;
    }
    if (page != Page::Site) {
      EXPECT_EQ(d.rowCount(page), normal.rowCount(page)) << pageIndex(page);
    }
  }
}

// BGK mode turns the hidden BGK NR row into a '.' row and narrows two list widths, site row 16
// from 2 to 1 and each section's third row from 4 to 3. It also gives Stratigraphy an L type and
// StructureSupplement a C type. Batch mode adds the CheckMark row 31 and grows the site grid from
// 31 to 32 rows. With both flags set, the two sets of changes combine.
INSTANTIATE_TEST_SUITE_P(
    NormalBgkBatchBoth, ModeVariants,
    testing::Values(
        ModeCase{false, false, ";4;BGK NR", "L;2;;Aufschlussart (gesamt)", "", 31, "L;4;;Aufschlussart",
                 ";20;;Stratigraphie", ";100;;Ergänz. Gefügem. (Schicht)"},
        ModeCase{true, false, ".;4;BGK NR", "L;1;;Aufschlussart (gesamt)", "", 31, "L;3;;Aufschlussart",
                 "L;20;;Stratigraphie", "C;100;;Ergänz. Gefügem. (Schicht)"},
        ModeCase{false, true, ";4;BGK NR", "L;2;;Aufschlussart (gesamt)", "C;10;;Prüfzeichen", 32,
                 "L;4;;Aufschlussart", ";20;;Stratigraphie", ";100;;Ergänz. Gefügem. (Schicht)"},
        ModeCase{true, true, ".;4;BGK NR", "L;1;;Aufschlussart (gesamt)", "C;10;;Prüfzeichen", 32,
                 "L;3;;Aufschlussart", "L;20;;Stratigraphie", "C;100;;Ergänz. Gefügem. (Schicht)"}));

// ---- the form of every definition ----------------------------------------------

void forEveryDefinition(const std::function<void(Page page, int row, const std::string&)>& check) {
  // Runs the check over every non-empty row of all four mode dictionaries, so rows defined in only
  // one mode are checked too.
  for (bool bgk : {false, true})
    for (bool batch : {false, true}) {
      const FieldDictionary d = buildFieldDictionary(bgk, batch);
      for (Page page : kDictionaryPages)
        for (int row = 1; row <= kDictionaryRowsPerPage; ++row)
          if (!d.definition(page, row).empty()) check(page, row, d.definition(page, row));
    }
}

TEST(FieldDictionary, EveryDefinitionIsShortAndWellFormed) {
  // The empty type marks rows that start hidden. No label may be empty or contain ';', so no
  // definition has more than four fields.
  const std::set<std::string> knownTypes = {"", "L", "C", "N", "D", "T", "H", "F", "."};
  forEveryDefinition([&](Page page, int row, const std::string& definition) {
    SCOPED_TRACE(testing::Message()
                 << "page " << pageIndex(page) << " row " << row << ": " << definition);
    EXPECT_LE(utf8Length(definition), kMaxDefinitionLength);
    const FieldDefinition f = splitDefinition(definition);
    EXPECT_TRUE(knownTypes.count(f.type));
    EXPECT_FALSE(f.label.empty());
    EXPECT_EQ(f.label.find(';'), std::string::npos);
  });
}

TEST(FieldDictionary, ListWidthsAreListNumbersAndNumberWidthsAreDigits) {
  // Rows with a type carry the width their editor needs; rows that start
  // hidden carry the width of the list, text or number they become later.
  forEveryDefinition([&](Page page, int row, const std::string& definition) {
    SCOPED_TRACE(testing::Message()
                 << "page " << pageIndex(page) << " row " << row << ": " << definition);
    const FieldDefinition f = splitDefinition(definition);
    if (f.type == "L" || f.type == "C") {
      EXPECT_TRUE(isWholeNumber(f.width));
    } else if (f.type == "N") {
      // With no comma, substr(0, npos) keeps the whole width, so both "8" and "8,2" pass.
      const auto comma = f.width.find(',');
      EXPECT_TRUE(isWholeNumber(f.width.substr(0, comma)));
      if (comma != std::string::npos) {
        EXPECT_TRUE(isWholeNumber(f.width.substr(comma + 1)));
      }
    } else if (f.type.empty()) {
      const auto comma = f.width.find(',');
      EXPECT_TRUE(f.width.empty() || isWholeNumber(f.width.substr(0, comma)));
      if (comma != std::string::npos) {
        EXPECT_TRUE(isWholeNumber(f.width.substr(comma + 1)));
      }
    } else {
      // Dates, durations, colours and headings have no width; only the BGK
      // register number keeps its length as a display row.
      EXPECT_TRUE(f.width.empty() || f.label == "BGK NR");
    }
  });
}

// A range is either the yes/no range, allowed only on groundwater row 8, or two numbers low/high
// with low <= high, such as "320000/365000".
TEST(FieldDictionary, RangesAreOrderedNumberPairsOrYesNo) {
  forEveryDefinition([&](Page page, int row, const std::string& definition) {
    SCOPED_TRACE(testing::Message()
                 << "page " << pageIndex(page) << " row " << row << ": " << definition);
    const FieldDefinition f = splitDefinition(definition);
    if (f.range.empty()) return;
    if (f.range == "j/n") {
      EXPECT_EQ(page, Page::Groundwater);
      EXPECT_EQ(row, 8);
      return;
    }
    const auto slash = f.range.find('/');
    // A fatal assertion returns only from this lambda. A range without '/' therefore stops the
    // checks of this one definition, and the others still run.
    ASSERT_NE(slash, std::string::npos);
    double low = 0, high = 0;
    EXPECT_TRUE(parsesAsNumber(f.range.substr(0, slash), low));
    EXPECT_TRUE(parsesAsNumber(f.range.substr(slash + 1), high));
    EXPECT_LE(low, high);
  });
}

// ---- spot checks of single rows --------------------------------------------------

struct RowCase {
  Page page;
  int row;
  const char* definition;
};

// Names each case in gtest output by page index and row.
void PrintTo(const RowCase& c, std::ostream* os) {
  *os << "page " << pageIndex(c.page) << " row " << c.row;
}

class NamedRows : public testing::TestWithParam<RowCase> {};

TEST_P(NamedRows, HoldTheirDefinition) {
  const RowCase& c = GetParam();
  EXPECT_EQ(normalDictionary().definition(c.page, c.row), c.definition);
}

// Row 64 is row 4 of section 11 (6 × 10 + 4), and row 70 is row 4 of section 12. The two
// core-diameter rows differ only in their hidden, empty type. Whole strings are compared, blanks
// included.
INSTANTIATE_TEST_SUITE_P(
    SpotChecks, NamedRows,
    testing::Values(RowCase{Page::Project, 1, "L;998;;Projekt auswählen"},
                    RowCase{Page::Project, 4, ";6;;Ausführende Firma"},
                    RowCase{Page::Project, 14, ".;;;EINGEGEBENE AUFSCHLÜSSE:"},
                    RowCase{Page::Project, 15, ";999;;Aufschluss auswählen"},
                    RowCase{Page::Site, 2, "C;20;Aufschlussbezeichnung"},
                    RowCase{Page::Site, 3, "N;5;;PLZ"},
                    RowCase{Page::Site, 6, "N;8,2;-25000/25000;Y-Koord. (GK)rechts"},
                    RowCase{Page::Site, 7, "N;8,2;320000/365000;X-Koord. (GK)hoch"},
                    RowCase{Page::Site, 19, ";49;;Bohrmeister"},
                    RowCase{Page::Site, 30, "C;250;;Anmerkung"},
                    // exposure page: sections 1 and 11 start with the core diameter hidden
                    RowCase{Page::Exposure, 1, "N;3,2;0/500;Tiefe von[m]"},
                    RowCase{Page::Exposure, 4, ";4,0;10/5000;Kerndurchm. [mm]"},
                    RowCase{Page::Exposure, 10, "N;4,0;10/5000;Kerndurchm. [mm]"},
                    RowCase{Page::Exposure, 64, ";4,0;10/5000;Kerndurchm. [mm]"},
                    RowCase{Page::Exposure, 70, "N;4,0;10/5000;Kerndurchm. [mm]"},
                    RowCase{Page::Exposure, 115, "N;3,2;0/500;Tiefe von[m]"},
                    RowCase{Page::Exposure, 116, "N;3,2;0/500;Tiefe bis[m]"},
                    RowCase{Page::Exposure, 119, "N;4,0;10/5000;Bohrlochdurchm. [mm]"},
                    // layer page: indented labels keep their leading blanks
                    RowCase{Page::Layer, 5, "L;52;; Größenattr. 1.HA."},
                    RowCase{Page::Layer, 6, "N;4,0;0/200;  Größe 1.HA.[mm]"},
                    RowCase{Page::Layer, 13, "N;4,0;0/200;   Größe 1.NA.[mm]"},
                    RowCase{Page::Layer, 45, ";50;; 1.HA Einl.1"},
                    RowCase{Page::Layer, 65, "L;55;;1.Form  (Einl.1)"},
                    RowCase{Page::Layer, 76, ";100;;Ergänz. Gefügem. (Einl.1)"},
                    RowCase{Page::Layer, 77, "N;3,0;;Stärke [mm] (Einl.1)"},
                    RowCase{Page::Layer, 78, ";7;;Winkel (Einl.1)"},
                    RowCase{Page::Layer, 102, "L;55;;1.Form  (Einl.2)"},
                    RowCase{Page::Layer, 114, "N;3,0;;Stärke [mm](Einl.2)"},
                    RowCase{Page::Layer, 115, "C;7;;Winkel (Einl.2)"},
                    RowCase{Page::Layer, 120, "N;3,2;;GEHE ZU SCHICHT(Teufe von)"},
                    RowCase{Page::Groundwater, 3, ";;;Datum+Zeit angtroffenen GW"},
                    RowCase{Page::Groundwater, 8, ";1;j/n;Sandauftrieb"},
                    RowCase{Page::Sample, 3, ";3,2;0/999;Teufe bis [m]"},
                    RowCase{Page::Installation, 27, "T;;;Datum des Ruhespiegels"},
                    RowCase{Page::Installation, 30, "H;;;Dauer des Versuches"},
                    RowCase{Page::Pipe, 6, ";11;Rohrmaterial"},
                    RowCase{Page::Backfill, 1, ";3,2;-10/999;Verfüllung Teufe von:"},
                    RowCase{Page::Security, 11, "C;1;;Abschrank.-A(J)/Hinw.-H"},
                    RowCase{Page::WaterSample, 1, "L;997;;WP in AUSBAU:"}));

// Rows 44 to 78 of the first embedded layer are compared with rows 81 to 115 of the second. Only
// the first "Einl.1" or "1.Einlagerung" in a label is renumbered. At offset 33 (rows 77 and 114)
// the second label is taken as it stands.
TEST(FieldDictionary, EmbeddedLayersRepeatTheLayerComponentsWithTheSameIndents) {
  const FieldDictionary& d = normalDictionary();
  // The component rows of the two embedded layers are laid out alike.
  for (int offset = 0; offset <= 34; ++offset) {
    const std::string first = labelOf(d, Page::Layer, 44 + offset);
    const std::string second = labelOf(d, Page::Layer, 81 + offset);
    std::string expectedSecond = first;
    if (auto at = expectedSecond.find("Einl.1"); at != std::string::npos) expectedSecond.replace(at, 6, "Einl.2");
    if (auto at = expectedSecond.find("1.Einlagerung"); at != std::string::npos)
      expectedSecond.replace(at, 13, "2.Einlagerung");
    if (offset == 33) expectedSecond = "Stärke [mm](Einl.2)";  // the label lacks the blank here
    EXPECT_EQ(second, expectedSecond) << "offset " << offset;
  }
}

// CheckMark exists only in batch mode, so it is looked up in a batch dictionary. inSection counts
// sections from 1: section 2 starts after six rows, so its DepthFrom is row 7, and
// BoreholeDiameter in section 20 is row 119.
TEST(FieldDictionary, NamedRowConstantsPointAtTheirFields) {
  const FieldDictionary& d = normalDictionary();
  EXPECT_EQ(labelOf(d, Page::Project, row::project::SelectExposure), "Aufschluss auswählen");
  EXPECT_EQ(labelOf(d, Page::Site, row::site::ExposureName), "Aufschlussbezeichnung");
  EXPECT_EQ(labelOf(d, Page::Site, row::site::GroundLevelTarner), "GOK [mTN]");
  EXPECT_EQ(labelOf(d, Page::Site, row::site::ExposureEndDepth), "ENDTIEFE AUFSCHL.");
  EXPECT_EQ(labelOf(d, Page::Site, row::site::InstallationCount), "ANZAHL AUSBAUTEN");
  EXPECT_EQ(labelOf(buildFieldDictionary(false, true), Page::Site, row::site::CheckMark),
            "Prüfzeichen");
  EXPECT_EQ(
      labelOf(d, Page::Exposure, row::exposure::inSection(20, row::exposure::BoreholeDiameter)),
      "Bohrlochdurchm. [mm]");
  EXPECT_EQ(row::exposure::inSection(2, row::exposure::DepthFrom), 7);
  EXPECT_EQ(labelOf(d, Page::Layer, row::layer::DepthTo), "Teufe_bis");
  EXPECT_EQ(labelOf(d, Page::Layer, row::layer::MainComponent2), "2.Hauptanteil");
  EXPECT_EQ(labelOf(d, Page::Layer, row::layer::Embedded2Colours), "Farben Einl.2");
  EXPECT_EQ(labelOf(d, Page::Layer, row::layer::Embedded2Attribute), "Attribut (2.Einlagerung)");
  EXPECT_EQ(labelOf(d, Page::Layer, row::layer::GoToLayer), "GEHE ZU SCHICHT(Teufe von)");
  EXPECT_EQ(labelOf(d, Page::Groundwater, row::groundwater::SandRise), "Sandauftrieb");
  EXPECT_EQ(labelOf(d, Page::Sample, row::sample::DepthTo), "Teufe bis [m]");
  EXPECT_EQ(labelOf(d, Page::Installation, row::installation::PipeBottom),
            "Ausbau Rohr UK (ab GOK)");
  EXPECT_EQ(labelOf(d, Page::Pipe, row::pipe::DepthTo), "Teufe bis [m]");
  EXPECT_EQ(labelOf(d, Page::Backfill, row::backfill::Material), "Verfüllmaterial");
  EXPECT_EQ(labelOf(d, Page::Security, row::security::ShaftDiameter), "Durchm.[m]");
  EXPECT_EQ(labelOf(d, Page::WaterSample, row::water_sample::DepthFrom), "Teufe von [m] ab 1.MP.");
  EXPECT_EQ(typeOf(d, Page::Layer, row::layer::LayerColours), "F");
}

// ---- installing into the page grids ---------------------------------------------

TEST(InstallFieldDictionary, WritesHeadersAndDefinitionColumns) {
  // Install sizes each dictionary page's grid to its rowCount and writes the headers into row 0.
  // Page::Folder is not a dictionary page and keeps zero rows.
  Pages pages;
  installFieldDictionary(normalDictionary(), pages);
  for (Page page : kDictionaryPages) {
    SCOPED_TRACE(pageIndex(page));
    const PageGrid& grid = pages[page];
    EXPECT_EQ(grid.rowCount(), normalDictionary().rowCount(page));
    EXPECT_EQ(grid.cell(0, Col::Label), "Feldname");
    EXPECT_EQ(grid.cell(0, Col::Code), "Code");
    EXPECT_EQ(grid.cell(0, Col::Text), "Auswahl");
    EXPECT_EQ(grid.cell(0, Col::Marker), "");
  }
  const PageGrid& layer = pages[Page::Layer];
  EXPECT_EQ(layer.type(row::layer::DepthFrom), "N");
  EXPECT_EQ(layer.width(1), "3,2");
  EXPECT_EQ(layer.range(1), "0/999");
  EXPECT_EQ(layer.label(row::layer::DepthFrom), "Teufe_von");
  EXPECT_EQ(layer.label(13), "   Größe 1.NA.[mm]");
  EXPECT_EQ(pages[Page::Pipe].label(row::pipe::Material), "Rohrmaterial");
  EXPECT_EQ(pages[Page::Pipe].width(row::pipe::Material), "11");
  EXPECT_EQ(pages[Page::Pipe].range(row::pipe::Material), "");
  // Slot 0 has no dictionary and is left alone.
  EXPECT_EQ(pages[Page::Folder].rowCount(), 0);
}

// A row is shown only when its definition has a type. In normal mode the untyped BGK NR row and
// layer row 3 are hidden, while BGK mode's '.' type makes site row 1 shown.
TEST(InstallFieldDictionary, HidesRowsWithoutTypeAndShowsTheOthers) {
  Pages normal;
  installFieldDictionary(normalDictionary(), normal);
  EXPECT_FALSE(normal[Page::Site].isShown(1));  // BGK NR hidden
  EXPECT_TRUE(normal[Page::Site].isShown(2));
  EXPECT_FALSE(normal[Page::Layer].isShown(41));  // blank row
  EXPECT_FALSE(normal[Page::Layer].isShown(3));
  EXPECT_EQ(normal[Page::Site].rowCount(), 31);

  Pages both;
  installFieldDictionary(buildFieldDictionary(true, true), both);
  EXPECT_TRUE(both[Page::Site].isShown(1));
  EXPECT_EQ(both[Page::Site].type(row::site::BgkNumber), ".");
  EXPECT_EQ(both[Page::Site].width(16), "1");
  EXPECT_EQ(both[Page::Exposure].width(9), "3");
  EXPECT_EQ(both[Page::Layer].type(row::layer::Stratigraphy), "L");
  EXPECT_EQ(both[Page::Layer].type(row::layer::StructureSupplement), "C");
  EXPECT_EQ(both[Page::Site].rowCount(), 32);
  EXPECT_EQ(both[Page::Site].label(row::site::CheckMark), "Prüfzeichen");
}

TEST(InstallFieldDictionary, LeavesCodeAndTextAlone) {
  // The grids are filled before installing. Installing rewrites the definition columns and the
  // header row but keeps code and text, so the 2.50 depth survives while row 0's text becomes
  // "Auswahl".
  Pages pages;
  pages[Page::Layer].setRowCount(122);
  pages[Page::Layer].setCode(row::layer::DepthTo, "2.50");
  pages[Page::Layer].setText(row::layer::DepthTo, "2.50");
  pages[Page::Layer].setCode(41, "x");  // a blank row keeps what it holds as well
  pages[Page::Groundwater].setRowCount(14);
  pages[Page::Groundwater].setText(0, "old header");
  installFieldDictionary(normalDictionary(), pages);
  EXPECT_EQ(pages[Page::Layer].code(row::layer::DepthTo), "2.50");
  EXPECT_EQ(pages[Page::Layer].text(row::layer::DepthTo), "2.50");
  EXPECT_EQ(pages[Page::Layer].label(row::layer::DepthTo), "Teufe_bis");
  EXPECT_EQ(pages[Page::Layer].code(41), "x");
  // Blank row 41 keeps its code but gets an empty type, the same as the hidden rows above.
  EXPECT_EQ(pages[Page::Layer].type(41), "");
  EXPECT_EQ(pages[Page::Groundwater].text(0), "Auswahl");
}

}  // namespace
}  // namespace velda
