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

const FieldDictionary& normalDictionary() {
  static const FieldDictionary dictionary = buildFieldDictionary(false, false);
  return dictionary;
}

std::string labelOf(const FieldDictionary& d, int page, int row) {
  return splitDefinition(d.definition(page, row)).label;
}
std::string typeOf(const FieldDictionary& d, int page, int row) {
  return splitDefinition(d.definition(page, row)).type;
}

bool isWholeNumber(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool parsesAsNumber(std::string_view text, double& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// ---- which rows are defined ---------------------------------------------------

std::set<int> rowsBetween(std::initializer_list<std::pair<int, int>> ranges) {
  std::set<int> rows;
  for (auto [from, to] : ranges)
    for (int r = from; r <= to; ++r) rows.insert(r);
  return rows;
}

std::set<int> definedRows(const FieldDictionary& d, int page) {
  std::set<int> rows;
  for (int row = 1; row <= kDictionaryRowsPerPage; ++row)
    if (!d.definition(page, row).empty()) rows.insert(row);
  return rows;
}

std::set<int> exposureSectionRows() {
  std::set<int> rows;
  for (int section = 0; section < 20; ++section)
    for (int r = 1; r <= 5; ++r) rows.insert(6 * section + r);
  return rows;
}

TEST(FieldDictionary, DefinesExactlyTheRowsOfEveryPage) {
  const FieldDictionary& d = normalDictionary();
  const std::vector<std::pair<int, std::set<int>>> expected = {
      {1, rowsBetween({{1, 15}})},
      {2, rowsBetween({{1, 30}})},
      {3, exposureSectionRows()},
      {4, rowsBetween({{1, 40}, {42, 42}, {44, 78}, {81, 120}})},
      {5, rowsBetween({{1, 8}, {12, 13}})},
      {6, rowsBetween({{1, 9}, {12, 13}})},
      {7, rowsBetween({{1, 33}})},
      {8, rowsBetween({{1, 11}, {14, 15}})},
      {9, rowsBetween({{1, 4}, {6, 7}})},
      {10, rowsBetween({{1, 11}})},
      {11, rowsBetween({{1, 10}})},
      {12, {}},
  };
  for (const auto& [page, rows] : expected) EXPECT_EQ(definedRows(d, page), rows) << "page " << page;
}

TEST(FieldDictionary, RowsNamedBlankStayBlankInEveryMode) {
  for (bool bgk : {false, true}) {
    for (bool batch : {false, true}) {
      const FieldDictionary d = buildFieldDictionary(bgk, batch);
      for (int row : {41, 43, 79, 80, 121}) EXPECT_EQ(d.definition(4, row), "") << "page 4 row " << row;
      for (int row : {9, 10, 11}) EXPECT_EQ(d.definition(5, row), "") << "page 5 row " << row;
      for (int row = 6; row <= 120; row += 6) EXPECT_EQ(d.definition(3, row), "") << "page 3 row " << row;
    }
  }
}

TEST(FieldDictionary, OutsideTheTableIsEmpty) {
  const FieldDictionary& d = normalDictionary();
  EXPECT_EQ(d.definition(0, 1), "");
  EXPECT_EQ(d.definition(13, 1), "");
  EXPECT_EQ(d.definition(1, 0), "");
  EXPECT_EQ(d.definition(1, 151), "");
  EXPECT_EQ(d.definition(-1, -1), "");
  EXPECT_EQ(d.rowCount(0), 0);
  EXPECT_EQ(d.rowCount(13), 0);
}

// ---- row counts and mode variants ---------------------------------------------

TEST(FieldDictionary, GridRowCountsIncludeTheHeader) {
  const FieldDictionary& d = normalDictionary();
  const int expected[] = {16, 31, 121, 122, 14, 14, 34, 16, 8, 12, 11, 1};
  for (int page = 1; page <= 12; ++page) EXPECT_EQ(d.rowCount(page), expected[page - 1]) << page;
  // Every defined row fits into its page's grid.
  for (int page = 1; page <= 12; ++page) {
    const auto rows = definedRows(d, page);
    if (!rows.empty()) {
      EXPECT_LT(*rows.rbegin(), d.rowCount(page)) << page;
    }
  }
}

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
  EXPECT_EQ(d.definition(2, 1), c.siteRow1);
  EXPECT_EQ(d.definition(2, 16), c.siteRow16);
  EXPECT_EQ(d.definition(2, 31), c.siteRow31);
  EXPECT_EQ(d.rowCount(2), c.siteRowCount);
  for (int row = 3; row <= 117; row += 6) EXPECT_EQ(d.definition(3, row), c.exposureType) << row;
  EXPECT_EQ(d.definition(4, 3), c.layerRow3);
  EXPECT_EQ(d.definition(4, 36), c.layerRow36);

  // Nothing else differs from normal mode.
  const FieldDictionary& normal = normalDictionary();
  const std::set<std::pair<int, int>> variantRows = {{2, 1}, {2, 16}, {2, 31}, {4, 3}, {4, 36}};
  for (int page = 1; page <= 12; ++page) {
    for (int row = 1; row <= kDictionaryRowsPerPage; ++row) {
      if (variantRows.count({page, row}) || (page == 3 && row % 6 == 3)) continue;
      EXPECT_EQ(d.definition(page, row), normal.definition(page, row)) << page << "/" << row;
    }
    if (page != 2) {
      EXPECT_EQ(d.rowCount(page), normal.rowCount(page)) << page;
    }
  }
}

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

void forEveryDefinition(const std::function<void(int page, int row, const std::string&)>& check) {
  for (bool bgk : {false, true})
    for (bool batch : {false, true}) {
      const FieldDictionary d = buildFieldDictionary(bgk, batch);
      for (int page = 1; page <= 12; ++page)
        for (int row = 1; row <= kDictionaryRowsPerPage; ++row)
          if (!d.definition(page, row).empty()) check(page, row, d.definition(page, row));
    }
}

TEST(FieldDictionary, EveryDefinitionIsShortAndWellFormed) {
  const std::set<std::string> knownTypes = {"", "L", "C", "N", "D", "T", "H", "F", "."};
  forEveryDefinition([&](int page, int row, const std::string& definition) {
    SCOPED_TRACE(testing::Message() << "page " << page << " row " << row << ": " << definition);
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
  forEveryDefinition([&](int page, int row, const std::string& definition) {
    SCOPED_TRACE(testing::Message() << "page " << page << " row " << row << ": " << definition);
    const FieldDefinition f = splitDefinition(definition);
    if (f.type == "L" || f.type == "C") {
      EXPECT_TRUE(isWholeNumber(f.width));
    } else if (f.type == "N") {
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

TEST(FieldDictionary, RangesAreOrderedNumberPairsOrYesNo) {
  forEveryDefinition([&](int page, int row, const std::string& definition) {
    SCOPED_TRACE(testing::Message() << "page " << page << " row " << row << ": " << definition);
    const FieldDefinition f = splitDefinition(definition);
    if (f.range.empty()) return;
    if (f.range == "j/n") {
      EXPECT_EQ(page, 5);
      EXPECT_EQ(row, 8);
      return;
    }
    const auto slash = f.range.find('/');
    ASSERT_NE(slash, std::string::npos);
    double low = 0, high = 0;
    EXPECT_TRUE(parsesAsNumber(f.range.substr(0, slash), low));
    EXPECT_TRUE(parsesAsNumber(f.range.substr(slash + 1), high));
    EXPECT_LE(low, high);
  });
}

// ---- spot checks of single rows --------------------------------------------------

struct RowCase {
  int page, row;
  const char* definition;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << "page " << c.page << " row " << c.row; }

class NamedRows : public testing::TestWithParam<RowCase> {};

TEST_P(NamedRows, HoldTheirDefinition) {
  const RowCase& c = GetParam();
  EXPECT_EQ(normalDictionary().definition(c.page, c.row), c.definition);
}

INSTANTIATE_TEST_SUITE_P(
    SpotChecks, NamedRows,
    testing::Values(
        RowCase{1, 1, "L;998;;Projekt auswählen"}, RowCase{1, 4, ";6;;Ausführende Firma"},
        RowCase{1, 14, ".;;;EINGEGEBENE AUFSCHLÜSSE:"}, RowCase{1, 15, ";999;;Aufschluss auswählen"},
        RowCase{2, 2, "C;20;Aufschlussbezeichnung"},
        RowCase{2, 7, "N;6,2;320000/365000;X-Koord. (GK)hoch"}, RowCase{2, 19, ";49;;Bohrmeister"},
        RowCase{2, 30, "C;250;;Anmerkung"},
        // page 3: sections 1 and 11 start with the core diameter hidden
        RowCase{3, 1, "N;3,2;0/500;Tiefe von[m]"}, RowCase{3, 4, ";4,0;10/5000;Kerndurchm. [mm]"},
        RowCase{3, 10, "N;4,0;10/5000;Kerndurchm. [mm]"}, RowCase{3, 64, ";4,0;10/5000;Kerndurchm. [mm]"},
        RowCase{3, 70, "N;4,0;10/5000;Kerndurchm. [mm]"}, RowCase{3, 115, "N;3,2;0/500;Tiefe von[m]"},
        RowCase{3, 116, "N;3,2;0/500;Tiefe bis[m]"},
        RowCase{3, 119, "N;4,0;10/5000;Bohrlochdurchm. [mm]"},
        // page 4: indented labels keep their leading blanks
        RowCase{4, 5, "L;52;; Größenattr. 1.HA."}, RowCase{4, 6, "N;4,0;0/200;  Größe 1.HA.[mm]"},
        RowCase{4, 13, "N;4,0;0/200;   Größe 1.NA.[mm]"}, RowCase{4, 45, ";50;; 1.HA Einl.1"},
        RowCase{4, 65, "L;55;;1.Form  (Einl.1)"}, RowCase{4, 76, ";100;;Ergänz. Gefügem. (Einl.1)"},
        RowCase{4, 77, "N;3,0;;Stärke [mm] (Einl.1)"}, RowCase{4, 78, ";7;;Winkel (Einl.1)"},
        RowCase{4, 102, "L;55;;1.Form  (Einl.2)"}, RowCase{4, 114, "N;3,0;;Stärke [mm](Einl.2)"},
        RowCase{4, 115, "C;7;;Winkel (Einl.2)"}, RowCase{4, 120, "N;3,2;;GEHE ZU SCHICHT(Teufe von)"},
        RowCase{5, 3, ";;;Datum+Zeit angtroffenen GW"}, RowCase{5, 8, ";1;j/n;Sandauftrieb"},
        RowCase{6, 3, ";3,2;0/999;Teufe bis [m]"}, RowCase{7, 27, "T;;;Datum des Ruhespiegels"},
        RowCase{7, 30, "H;;;Dauer des Versuches"}, RowCase{8, 6, ";11;Rohrmaterial"},
        RowCase{9, 1, ";3,2;-10/999;Verfüllung Teufe von:"},
        RowCase{10, 11, "C;1;;Abschrank.-A(J)/Hinw.-H"}, RowCase{11, 1, "L;997;;WP in AUSBAU:"}));

TEST(FieldDictionary, EmbeddedLayersRepeatTheLayerComponentsWithTheSameIndents) {
  const FieldDictionary& d = normalDictionary();
  // The component rows of the two embedded layers are laid out alike.
  for (int offset = 0; offset <= 34; ++offset) {
    const std::string first = labelOf(d, 4, 44 + offset);
    const std::string second = labelOf(d, 4, 81 + offset);
    std::string expectedSecond = first;
    if (auto at = expectedSecond.find("Einl.1"); at != std::string::npos) expectedSecond.replace(at, 6, "Einl.2");
    if (auto at = expectedSecond.find("1.Einlagerung"); at != std::string::npos)
      expectedSecond.replace(at, 13, "2.Einlagerung");
    if (offset == 33) expectedSecond = "Stärke [mm](Einl.2)";  // the label lacks the blank here
    EXPECT_EQ(second, expectedSecond) << "offset " << offset;
  }
}

TEST(FieldDictionary, NamedRowConstantsPointAtTheirFields) {
  const FieldDictionary& d = normalDictionary();
  EXPECT_EQ(labelOf(d, page_no::Project, row::project::SelectExposure), "Aufschluss auswählen");
  EXPECT_EQ(labelOf(d, page_no::Site, row::site::ExposureName), "Aufschlussbezeichnung");
  EXPECT_EQ(labelOf(d, page_no::Site, row::site::GokMtn), "GOK [mTN]");
  EXPECT_EQ(labelOf(d, page_no::Site, row::site::ExposureEndDepth), "ENDTIEFE AUFSCHL.");
  EXPECT_EQ(labelOf(d, page_no::Site, row::site::InstallationCount), "ANZAHL AUSBAUTEN");
  EXPECT_EQ(labelOf(buildFieldDictionary(false, true), page_no::Site, row::site::CheckMark), "Prüfzeichen");
  EXPECT_EQ(labelOf(d, page_no::Exposure, row::exposure::inSection(20, row::exposure::Bohrlochdurchmesser)),
            "Bohrlochdurchm. [mm]");
  EXPECT_EQ(row::exposure::inSection(2, row::exposure::TiefeVon), 7);
  EXPECT_EQ(labelOf(d, page_no::Layer, row::layer::TeufeBis), "Teufe_bis");
  EXPECT_EQ(labelOf(d, page_no::Layer, row::layer::Hauptanteil2), "2.Hauptanteil");
  EXPECT_EQ(labelOf(d, page_no::Layer, row::layer::FarbenEinlagerung2), "Farben Einl.2");
  EXPECT_EQ(labelOf(d, page_no::Layer, row::layer::AttributEinlagerung2), "Attribut (2.Einlagerung)");
  EXPECT_EQ(labelOf(d, page_no::Layer, row::layer::GeheZuSchicht), "GEHE ZU SCHICHT(Teufe von)");
  EXPECT_EQ(labelOf(d, page_no::Groundwater, row::groundwater::Sandauftrieb), "Sandauftrieb");
  EXPECT_EQ(labelOf(d, page_no::Sample, row::sample::TeufeBis), "Teufe bis [m]");
  EXPECT_EQ(labelOf(d, page_no::Installation, row::installation::RohrUk), "Ausbau Rohr UK (ab GOK)");
  EXPECT_EQ(labelOf(d, page_no::Pipe, row::pipe::TeufeBis), "Teufe bis [m]");
  EXPECT_EQ(labelOf(d, page_no::Backfill, row::backfill::Material), "Verfüllmaterial");
  EXPECT_EQ(labelOf(d, page_no::Security, row::security::SchachtDurchmesser), "Durchm.[m]");
  EXPECT_EQ(labelOf(d, page_no::WaterSample, row::water_sample::TeufeVon), "Teufe von [m] ab 1.MP.");
  EXPECT_EQ(typeOf(d, page_no::Layer, row::layer::FarbenSchicht), "F");
}

// ---- installing into the page grids ---------------------------------------------

TEST(InstallFieldDictionary, WritesHeadersAndDefinitionColumns) {
  Pages pages;
  installFieldDictionary(normalDictionary(), pages);
  for (int page = 1; page <= 12; ++page) {
    SCOPED_TRACE(page);
    const PageGrid& grid = pages[page];
    EXPECT_EQ(grid.rowCount(), normalDictionary().rowCount(page));
    EXPECT_EQ(grid.cell(0, Col::Label), "Feldname");
    EXPECT_EQ(grid.cell(0, Col::Code), "Code");
    EXPECT_EQ(grid.cell(0, Col::Text), "Auswahl");
    EXPECT_EQ(grid.cell(0, Col::Marker), "");
  }
  const PageGrid& layer = pages[4];
  EXPECT_EQ(layer.type(1), "N");
  EXPECT_EQ(layer.width(1), "3,2");
  EXPECT_EQ(layer.range(1), "0/999");
  EXPECT_EQ(layer.label(1), "Teufe_von");
  EXPECT_EQ(layer.label(13), "   Größe 1.NA.[mm]");
  EXPECT_EQ(pages[8].label(6), "Rohrmaterial");
  EXPECT_EQ(pages[8].width(6), "11");
  EXPECT_EQ(pages[8].range(6), "");
  // Slot 0 has no dictionary and is left alone.
  EXPECT_EQ(pages[0].rowCount(), 0);
}

TEST(InstallFieldDictionary, HidesRowsWithoutTypeAndShowsTheOthers) {
  Pages normal;
  installFieldDictionary(normalDictionary(), normal);
  EXPECT_FALSE(normal[2].isShown(1));   // BGK NR hidden
  EXPECT_TRUE(normal[2].isShown(2));
  EXPECT_FALSE(normal[4].isShown(41));  // blank row
  EXPECT_FALSE(normal[4].isShown(3));
  EXPECT_EQ(normal[2].rowCount(), 31);

  Pages both;
  installFieldDictionary(buildFieldDictionary(true, true), both);
  EXPECT_TRUE(both[2].isShown(1));
  EXPECT_EQ(both[2].type(1), ".");
  EXPECT_EQ(both[2].width(16), "1");
  EXPECT_EQ(both[3].width(9), "3");
  EXPECT_EQ(both[4].type(3), "L");
  EXPECT_EQ(both[4].type(36), "C");
  EXPECT_EQ(both[2].rowCount(), 32);
  EXPECT_EQ(both[2].label(31), "Prüfzeichen");
}

TEST(InstallFieldDictionary, LeavesCodeAndTextAlone) {
  Pages pages;
  pages[4].setRowCount(122);
  pages[4].setCode(2, "2.50");
  pages[4].setText(2, "2.50");
  pages[4].setCode(41, "x");  // a blank row keeps what it holds as well
  pages[5].setRowCount(14);
  pages[5].setText(0, "old header");
  installFieldDictionary(normalDictionary(), pages);
  EXPECT_EQ(pages[4].code(2), "2.50");
  EXPECT_EQ(pages[4].text(2), "2.50");
  EXPECT_EQ(pages[4].label(2), "Teufe_bis");
  EXPECT_EQ(pages[4].code(41), "x");
  EXPECT_EQ(pages[4].type(41), "");
  EXPECT_EQ(pages[5].text(0), "Auswahl");
}

}  // namespace
}  // namespace velda
