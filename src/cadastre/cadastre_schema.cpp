/*
 * Builds the cadastre schema from the program's entry pages: each table gets a key column and
 * fixed leading columns, then, for every data row of its page, one text column and, where the row
 * names a code list, a second column for the code's text. schema.fields records each such row with
 * its list, in the order the columns are appended. ColumnNames keeps names unique per table
 * without regard to ASCII case, and codeListOf decides from a row's width and type whether it
 * holds reference codes.
 */
#include "cadastre/cadastre_schema.h"

#include <charconv>
#include <set>
#include <string_view>

#include "dictionary/field_rows.h"
#include "store/pages.h"
#include "store/pipe_store.h"
#include "store/record_store_layout.h"

namespace velda {
namespace {

using Type = CadastreColumnType;

// Column names are unique within a table: a label that repeats (the two
// survey dates of the site page) gets its count in brackets.
class ColumnNames {
 public:
  // Seeded with the columns already in the table, so a page label equal to a leading column, or to
  // a column added from an earlier page of the same table, gets a count.
  explicit ColumnNames(CadastreTable& table) : table_(table) {
    for (const auto& column : table.columns) used_.insert(folded(column.name));
  }
  void add(std::string label, Type type) {
    // A page pads some labels with blanks; a column name does not need them.
    while (!label.empty() && label.front() == ' ') label.erase(0, 1);
    while (!label.empty() && label.back() == ' ') label.pop_back();
    // PostgreSQL keeps 63 bytes of a name; room is left for a count.
    constexpr std::size_t kLongest = 57;
    // Cuts at 57 bytes, then steps back over UTF-8 continuation bytes (10xxxxxx) so that no
    // character is split: if byte 57 continues a two-byte letter that began at byte 56, the name
    // keeps 56 bytes.
    if (label.size() > kLongest) {
      std::size_t cut = kLongest;
      while (cut > 0 && (static_cast<unsigned char>(label[cut]) & 0xc0) == 0x80) --cut;
      label.resize(cut);
    }
    std::string name = label;
    // Counting starts at 2, so a second "Datum" becomes "Datum (2)" and a third "Datum (3)"; the
    // count is added after the cut, which is why the cut leaves room for it.
    for (int n = 2; used_.contains(folded(name)); ++n)
      name = label + " (" + std::to_string(n) + ")";
    used_.insert(folded(name));
    table_.columns.push_back({name, type});
  }

 private:
  // SQLite and PostgreSQL compare column names without case.
  static std::string folded(std::string name) {
    // Only ASCII letters are folded, so "Ä" and "ä" remain distinct names.
    for (auto& c : name)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
  }
  CadastreTable& table_;
  std::set<std::string> used_;
};

// Returns -1 unless the whole text is a number: "12" gives 12, while "12a", " 12" and "" give -1.
int wholeNumber(std::string_view text) {
  int value = 0;
  const auto end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc{} && ptr == end ? value : -1;
}

// The rows of a page that hold data: headings, commands, the selection
// fields of the project page and the computed pipe length are left out;
// the site page's computed depths and counts are kept, they are stored.
bool isDataRow(const Pages& pages, Page page, int row) {
  // The checks run in order and the first that applies decides, so a site row past its layout's
  // last row is dropped before the exception for depths and counts is tested.
  const PageGrid& grid = pages[page];
  if (grid.label(row).find_first_not_of(' ') == std::string::npos) return false;
  if (page == Page::Project &&
      (row == row::project::SelectProject || row == row::project::SelectExposure))
    return false;
  // On the exposure page, every labelled row up to RowsPerSection - 1 is a data row, whatever its
  // type.
  if (page == Page::Exposure) return row <= row::exposure::RowsPerSection - 1;
  if (page == Page::Pipe && row == 3) return false;
  for (const auto& layout : kStoreLayouts)
    if (layout.page == page && row > layout.pageLastRow) return false;
  if (page == Page::Site && row >= row::site::ExposureEndDepth &&
      row <= row::site::WaterSampleCount)
    return true;
  return grid.type(row) != ".";
}

void addFieldColumns(CadastreSchema& schema, CadastreTable& table, const Pages& pages,
                     Page page) {
  ColumnNames names(table);
  auto& fields = schema.fields[page];
  const PageGrid& grid = pages[page];
  // Row 0 never becomes a column. An F row without a code list is marked with
  // FieldColumns::kShownText instead of 0.
  for (int row = 1; row < grid.rowCount(); ++row) {
    if (!isDataRow(pages, page, row)) continue;
    int list = codeListOf(pages, page, row);
    if (list == 0 && grid.type(row) == "F") list = FieldColumns::kShownText;
    // Field entries and columns are appended in step, but an entry's position is not its column
    // index, because a list row adds two columns.
    fields.push_back({row, list});
    names.add(grid.label(row), Type::Text);
    if (list != 0) names.add(grid.label(row) + kCodeTextSuffix, Type::Text);
  }
}

// The key column always comes first and the geometry is None; tables that carry geometry set it
// after they are built.
CadastreTable recordTable(std::string name, std::vector<CadastreColumn> leading) {
  CadastreTable table{std::move(name), CadastreGeometry::None, {{kKeyColumn, Type::Text}}};
  for (auto& column : leading) table.columns.push_back(std::move(column));
  return table;
}

}  // namespace

// For example, width "5" with type "L" gives list 5; width "5" with an empty type gives 5 on most
// rows; width "1" with an empty type gives 0; width "998" or a width that is not a number gives 0
// on any row.
int codeListOf(const Pages& pages, Page page, int row) {
  const PageGrid& grid = pages[page];
  const int list = wholeNumber(grid.width(row));
  const std::string& type = grid.type(row);
  if (list < 1 || list > 57) return 0;  // 997 to 999 list records, not reference codes
  if (type == "L") return list;
  // Rows that start hidden get their type from the entry rules; a width that
  // names a list makes them list fields, except the project's short sign,
  // a text of 20 characters.
  if (!type.empty()) return 0;
  if (page == Page::Project && row == row::project::ShortName) return 0;
  // The site's first row holds the project name outside BGK mode.
  if (page == Page::Site && row == row::site::BgkNumber) return 0;
  if (list < 2) return 0;  // "j/n" answers of one character
  return list;
}

// Linear search with an exact, case-sensitive match; returns -1 when no column has the name.
int CadastreSchema::columnIndex(CadastreTableId id, const std::string& name) const {
  const auto& columns = table(id).columns;
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i].name == name) return static_cast<int>(i);
  return -1;
}

CadastreSchema buildCadastreSchema(const Pages& pages) {
  CadastreSchema schema;
  auto& t = schema.tables;
  // Tables are placed by tableIndex, so each id gets its own slot whatever order the tables are
  // built in.
  const auto at = [&](CadastreTableId id) -> CadastreTable& {
    return t[static_cast<std::size_t>(tableIndex(id))];
  };

  at(CadastreTableId::Exposures) = recordTable(
      "aufschluesse", {{"Projekt", Type::Text},
                       {"Aufschluss", Type::Text},
                       {kFingerprintColumn, Type::Text},
                       {"Rechtswert", Type::Real},
                       {"Hochwert", Type::Real},
                       {"Höhe GOK [müA]", Type::Real},
                       {"Höhe GOK [mTN]", Type::Real},
                       {"Endtiefe [m]", Type::Real},
                       {"Lesefehler", Type::Text},
                       {"Spitze [cm2]", Type::Text},
                       {"Fallhöhe [cm]", Type::Text},
                       {"Bärmasse [kg]", Type::Text},
                       {"Rammsondierung Anmerkung", Type::Text}});
  at(CadastreTableId::Exposures).geometry = CadastreGeometry::PointZ;
  addFieldColumns(schema, at(CadastreTableId::Exposures), pages, Page::Project);
  // Project and site fields share the exposures table; a site label that repeats a project label
  // gets a count.
  addFieldColumns(schema, at(CadastreTableId::Exposures), pages, Page::Site);

  at(CadastreTableId::ExposureLines) = recordTable(
      "aufschluss_linien", {{"GOK [müA]", Type::Real}, {"Endtiefe [m]", Type::Real}});
  at(CadastreTableId::ExposureLines).geometry = CadastreGeometry::LineStringZ;

  // Sections, samples and backfill share the Nr, von and bis leading columns, followed by their
  // page's fields.
  const auto depthTable = [&](CadastreTableId id, const char* name, Page page) {
    at(id) = recordTable(name, {{"Nr", Type::Integer},
                                {"von [m]", Type::Real},
                                {"bis [m]", Type::Real}});
    addFieldColumns(schema, at(id), pages, page);
  };
  depthTable(CadastreTableId::Sections, "aufschlussabschnitte", Page::Exposure);
  at(CadastreTableId::Layers) = recordTable("schichten", {{"Nr", Type::Integer},
                                                          {"von [m]", Type::Real},
                                                          {"bis [m]", Type::Real},
                                                          {"Langtext", Type::Text},
                                                          {"Kurztext", Type::Text}});
  addFieldColumns(schema, at(CadastreTableId::Layers), pages, Page::Layer);
  at(CadastreTableId::Groundwater) =
      recordTable("grundwasser", {{"Nr", Type::Integer}, {"Tiefe [m]", Type::Real}});
  addFieldColumns(schema, at(CadastreTableId::Groundwater), pages, Page::Groundwater);
  depthTable(CadastreTableId::Samples, "proben", Page::Sample);
  at(CadastreTableId::Installations) = recordTable("ausbauten", {{"Nr", Type::Integer}});
  addFieldColumns(schema, at(CadastreTableId::Installations), pages, Page::Installation);
  at(CadastreTableId::Pipes) = recordTable("teilrohre", {{"Ausbau-Nr", Type::Integer},
                                                         {"Ausbaubezeichnung", Type::Text},
                                                         {"Nr", Type::Integer},
                                                         {"von [m]", Type::Real},
                                                         {"bis [m]", Type::Real}});
  addFieldColumns(schema, at(CadastreTableId::Pipes), pages, Page::Pipe);
  depthTable(CadastreTableId::Backfill, "verfuellungen", Page::Backfill);
  at(CadastreTableId::WaterSamples) = recordTable(
      "wasserproben", {{"Nr", Type::Integer}, {"Tiefe [m]", Type::Real}});
  addFieldColumns(schema, at(CadastreTableId::WaterSamples), pages, Page::WaterSample);
  // Holds only the key column and the fields of the security page.
  at(CadastreTableId::Security) = recordTable("ausbausicherung", {});
  addFieldColumns(schema, at(CadastreTableId::Security), pages, Page::Security);
  // Probing steps and drawings have fixed columns only and no page fields.
  at(CadastreTableId::ProbingSteps) =
      recordTable("rammsondierung", {{"Nr", Type::Integer},
                                     {"bis Tiefe [m]", Type::Real},
                                     {"Schläge / 10cm", Type::Integer}});
  at(CadastreTableId::Drawings) = recordTable("zeichnungen", {{"Datei", Type::Text}});
  return schema;
}

}  // namespace velda
