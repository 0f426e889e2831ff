/*
 * Turns each project/exposure pair of the data folder into features of the cadastre tables.
 * CadastreReader builds the field dictionary, the schema and a base digest of the settings and
 * reference tables once, and reads every project file up front. read loads one exposure's files
 * and refuses it when its project failed or its site file is missing. Otherwise it fills a point,
 * an optional depth line, and section, record-store, pipe, security, probing-step and drawing
 * features, each keyed by the entry in column 0 and given further columns by FieldFill.
 * fingerprint hashes what an export reads, so a caller can tell that an exposure changed.
 */
#include "cadastre/cadastre_exposure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/height_datum.h"
#include "base/text_file.h"
#include "dictionary/field_dictionary.h"
#include "dictionary/field_rows.h"
#include "layer/layer_text.h"
#include "store/exposure_files_read.h"
#include "store/pipe_store.h"
#include "store/probing_file.h"
#include "store/project_file.h"
#include "store/project_folder.h"
#include "store/record_store_layout.h"
#include "store/store_cell.h"

namespace velda {
namespace fs = std::filesystem;
namespace {

// 64-bit FNV-1a: a change detector, not a seal.
struct Digest {
  // The FNV-1a offset basis. Each add continues from the current value, so both the content and
  // the order of the pieces change the result.
  std::uint64_t value = 14695981039346656037ull;
  void add(std::string_view bytes) {
    for (const unsigned char c : bytes) {
      value ^= c;
      value *= 1099511628211ull;
    }
    value ^= 0xff;  // ends the piece, so "ab"+"c" differs from "a"+"bc"
    value *= 1099511628211ull;
  }
};

// Always zero-padded to 16 lowercase hex digits, so two joined digests always make 32.
std::string hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// Expects a '|' before each entry: "|P1|P2" gives P1 and P2. The first character of the list is
// always skipped as a separator.
std::vector<std::string> splitEntries(const std::string& list) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start < list.size()) {
    const auto bar = list.find('|', start + 1);
    names.push_back(list.substr(start + 1, bar == std::string::npos ? bar : bar - start - 1));
    start = bar == std::string::npos ? list.size() : bar;
  }
  return names;
}

// A whole number as a data file holds it ("-3412.55"); nothing else counts.
std::optional<double> wholeDecimal(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  // from_chars accepts no leading '+', so one is dropped first. Infinities and NaN are parsed but
  // then refused by the isfinite check.
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A missing number becomes the default-constructed value, so the column stays unset instead of 0.
CadastreValue real(std::optional<double> value) {
  if (!value) return {};
  return *value;
}

// An empty text likewise becomes the default-constructed value and not an empty string.
CadastreValue text(std::string value) {
  if (value.empty()) return {};
  return value;
}

bool isDrawingFile(const fs::path& path) {
  // Only these two spellings of each ending count, so a ".Pdf" file is no drawing.
  const auto ext = path.extension().string();
  return ext == ".dxf" || ext == ".pdf" || ext == ".DXF" || ext == ".PDF";
}

// The files an export reads, in name order: E plus a data file ending, and
// the drawings, of which only the names count.
struct FolderFiles {
  std::vector<fs::path> data;
  std::vector<fs::path> drawings;
};

// A folder that cannot be listed, or fails part way, yields the files found so far. A data file
// must equal the exposure name plus one of the endings exactly, while every .dxf or .pdf counts as
// a drawing whatever its name.
FolderFiles filesOf(const fs::path& folder, const std::string& exposure) {
  static constexpr std::array<std::string_view, 14> kEndings = {
      ".bst", ".auf", ".sht", ".gwf", ".paf", ".abd", ".peg",
      ".vef", ".pab", ".abs", ".rso", ".ipm", ".iam", ".ipa"};
  FolderFiles files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    const auto& path = it->path();
    const auto name = utf8FromPath(path.filename());
    if (isDrawingFile(path)) {
      files.drawings.push_back(path);
      continue;
    }
    for (const auto ending : kEndings)
      if (name == exposure + std::string(ending)) files.data.push_back(path);
  }
  // Sorted so that the order of files in the fingerprint does not depend on directory order.
  std::sort(files.data.begin(), files.data.end());
  std::sort(files.drawings.begin(), files.drawings.end());
  return files;
}

// Fills a feature's field columns from a page's rows or a store column.
class FieldFill {
 public:
  FieldFill(const CodeTexts& texts, CadastreFeature& feature, std::size_t firstColumn)
      : texts_(texts), feature_(feature), column_(firstColumn) {}

  // Writes one column with the code, or the shown text when there is no code. A list field takes a
  // second column: the shown text for kShownText, otherwise the reference text of the code,
  // falling back to the shown text when the list has none.
  void add(const FieldColumns& field, std::string_view code, std::string_view shown) {
    const std::string value(code.empty() ? shown : code);
    put(text(value));
    if (field.list == 0) return;
    if (field.list == FieldColumns::kShownText) {
      put(text(std::string(shown)));
      return;
    }
    // With no code, the second column stays empty even when shown text exists.
    if (code.empty()) {
      put({});
      return;
    }
    // "99" turns a list field into a text field: the text is the user's.
    auto reference = code == "99" ? std::nullopt : texts_.text(field.list, code);
    put(text(reference ? *reference : std::string(shown)));
  }
  void addCell(const FieldColumns& field, std::string_view cell) {
    const auto parts = splitStoreCellViews(cell);
    add(field, parts.code, parts.text);
  }

 private:
  // Columns past the feature's size are counted but dropped, so the counter keeps step with the
  // schema's field order.
  void put(CadastreValue value) {
    if (column_ < feature_.values.size()) feature_.values[column_] = std::move(value);
    ++column_;
  }
  const CodeTexts& texts_;
  CadastreFeature& feature_;
  std::size_t column_;
};

CadastreFeature emptyFeature(const CadastreSchema& schema, CadastreTableId id,
                             const std::string& key) {
  CadastreFeature feature;
  feature.values.resize(schema.table(id).columns.size());
  // Column 0 holds the entry key in every table, so the schema must give each table at least one
  // column.
  feature.values[0] = key;
  return feature;
}

bool anyCell(const RecordStore& store, int column, int firstRow, int lastRow) {
  for (int row = firstRow; row <= lastRow; ++row)
    if (holdsValue(store.cell(column, row))) return true;
  return false;
}

// Only the code part of a store cell is read as a number.
std::optional<double> cellNumber(const RecordStore& store, int column, int row) {
  return wholeDecimal(splitStoreCellViews(store.cell(column, row)).code);
}

}  // namespace

std::vector<CadastreEntry> listCadastreEntries(const fs::path& dataFolder) {
  std::vector<CadastreEntry> entries;
  // Gives one entry per exposure of each project, in listing order.
  for (const auto& project : splitEntries(listEntries(dataFolder, EntryKind::Project))) {
    const auto folder = dataFolder / pathFromUtf8(project);
    for (const auto& exposure : splitEntries(listEntries(folder, EntryKind::Exposure)))
      entries.push_back({project, exposure});
  }
  return entries;
}

CadastreReader::CadastreReader(fs::path dataFolder, const ReferenceTables& references,
                               std::string settings)
    : dataFolder_(std::move(dataFolder)), codeTexts_(references) {
  installFieldDictionary(buildFieldDictionary(false, false), dictionaryPages_);
  schema_ = buildCadastreSchema(dictionaryPages_);

  // A change to the settings or to any reference list or matrix cell changes the base digest, and
  // with it every fingerprint.
  Digest base;
  base.add("velda_kataster 1");
  base.add(settings);
  for (int i = 0; i < references.lists.pairCount(); ++i)
    for (const auto& entry : references.lists.pair(i)) {
      base.add(entry.code);
      base.add(entry.text);
    }
  for (int row = 0; row < references.matrix.rowCount(); ++row)
    for (int col = 0; col < references.matrix.columnCount(); ++col)
      base.add(references.matrix.cell(row, col));
  baseDigest_ = base.value;

  for (const auto& name : splitEntries(listEntries(dataFolder_, EntryKind::Project))) {
    // operator[] creates the record first, so a project whose file fails still stays listed,
    // carrying its failure and digest.
    ProjectRead& read = projects_[name];
    read.page = dictionaryPages_[Page::Project];
    const auto opened = readProjectFile(read.page, dataFolder_, name);
    Digest digest;
    // Hashes the raw bytes of the project file; an unreadable file hashes as empty.
    digest.add(readFileBytes(projectFilePath(dataFolder_, name)).value_or(""));
    read.digest = digest.value;
    if (!opened) {
      read.failure = opened.message();
      continue;
    }
    read.ok = true;
    read.folder = opened->projectFolder;
    read.unread = opened->unread.messages;
  }
}

const CadastreReader::ProjectRead& CadastreReader::project(const std::string& name) const {
  // Unknown names share this not-ok record, and its failure text becomes the refusal in read.
  static const ProjectRead kMissing{false, "Das Projekt fehlt.", {}, {}, {}, 0};
  const auto found = projects_.find(name);
  return found == projects_.end() ? kMissing : found->second;
}

std::string CadastreReader::fingerprint(const CadastreEntry& entry) const {
  Digest digest;
  // Seeds the digest by XORing the base digest into the FNV start, so reference or settings
  // changes reach every entry.
  digest.value ^= baseDigest_;
  // The project digest enters as hex text, so it is hashed like any other piece.
  digest.add(hex(project(entry.project).digest));
  const auto folder = dataFolder_ / pathFromUtf8(entry.project) / pathFromUtf8(entry.exposure);
  const auto files = filesOf(folder, entry.exposure);
  for (const auto& path : files.data) {
    digest.add(utf8FromPath(path.filename()));
    // An unreadable file hashes as a marker that an empty file cannot produce.
    digest.add(readFileBytes(path).value_or("\x01unreadable"));
  }
  // Drawings count by name only: editing a drawing leaves the fingerprint as it was, while adding,
  // removing or renaming one changes it.
  for (const auto& path : files.drawings) digest.add(utf8FromPath(path.filename()));
  // A second pass with another start makes a chance collision of two
  // different states practically impossible.
  Digest second;
  second.value = digest.value ^ 0x9e3779b97f4a7c15ull;
  second.add(entry.key());
  // Gives 32 hex digits: the file digest, then a second digest seeded from it and hashing the
  // entry key.
  return hex(digest.value) + hex(second.value);
}

CadastreExposure CadastreReader::read(const CadastreEntry& entry) const {
  CadastreExposure out;
  out.entry = entry;
  const std::string key = entry.key();
  const ProjectRead& proj = project(entry.project);
  // A refused exposure comes back with no tables and no fingerprint.
  if (!proj.ok) {
    out.refusal = proj.failure;
    return out;
  }
  out.fingerprint = fingerprint(entry);
  out.unread = proj.unread;

  // Works on a copy of the dictionary pages, with the project page replaced by the one read up
  // front.
  Pages pages = dictionaryPages_;
  pages[Page::Project] = proj.page;
  RecordStores stores;
  auto files = readExposureFiles(pages, stores, proj.folder, entry.exposure);
  if (!files.siteFound) {
    out.refusal = "Die Bohrstellendatei fehlt.";
    return out;
  }
  for (auto& message : files.unread.messages) out.unread.push_back(std::move(message));

  const CadastreSchema& s = schema_;
  const auto add = [&](CadastreTableId id, CadastreFeature feature) {
    out.tables[static_cast<std::size_t>(tableIndex(id))].push_back(std::move(feature));
  };

  // ---- the exposure as a point ---------------------------------------------
  const PageGrid& site = pages[Page::Site];
  const auto easting = wholeDecimal(site.code(row::site::Easting));
  const auto northing = wholeDecimal(site.code(row::site::Northing));
  const auto adriatic = wholeDecimal(site.code(row::site::GroundLevelAdriatic));
  const auto tarner = wholeDecimal(site.code(row::site::GroundLevelTarner));
  std::optional<double> height = adriatic;
  // Example: with no Adriatic level but a Tarner level of 180, the height becomes 180 +
  // kAdriaticOffset.
  if (!height && tarner) height = *tarner + kAdriaticOffset;
  std::optional<double> endDepth = wholeDecimal(site.code(row::site::ExposureEndDepth));
  // An end depth that is missing, zero or negative falls back to the layer end depth.
  if (!endDepth || *endDepth <= 0) endDepth = wholeDecimal(site.code(row::site::LayerEndDepth));

  std::optional<ProbingSheet> probing;
  const auto probingPath = exposureFilePath(proj.folder, entry.exposure, ".rso");
  std::error_code exists;
  // The probing file is optional. Its read failure, or any part it could not read, only adds to
  // the unread messages.
  if (fs::exists(probingPath, exists)) {
    probing.emplace();
    const auto read = readProbingFile(*probing, proj.folder, entry.exposure, {});
    if (!read) out.unread.push_back(read.message());
    else
      for (const auto& message : read->unread.messages) out.unread.push_back(message);
  }

  // Columns 1 to 13 of the point are fixed, and column 9 receives the unread messages at the end.
  // Project fields and then site fields follow from column 14.
  auto point = emptyFeature(s, CadastreTableId::Exposures, key);
  point.values[1] = entry.project;
  point.values[2] = entry.exposure;
  point.values[3] = out.fingerprint;
  point.values[4] = real(easting);
  point.values[5] = real(northing);
  point.values[6] = real(height);
  point.values[7] = real(tarner);
  point.values[8] = real(endDepth);
  if (probing) {
    point.values[10] = text(probing->tipArea);
    point.values[11] = text(probing->dropHeight);
    point.values[12] = text(probing->hammerMass);
    point.values[13] = text(probing->freeText);
  }
  {
    FieldFill fill(codeTexts_, point, 14);
    for (const auto& field : s.fields[Page::Project])
      fill.add(field, pages[Page::Project].code(field.row), pages[Page::Project].text(field.row));
    for (const auto& field : s.fields[Page::Site])
      fill.add(field, site.code(field.row), site.text(field.row));
  }
  const bool located = easting && northing;
  out.withoutCoordinates = !located;
  // Without a height the point still gets z = 0. If either coordinate is missing, the point has no
  // geometry and is flagged as being without coordinates.
  if (located) point.geometry.push_back({*easting, *northing, height.value_or(0.0)});

  // ---- the exposure as a line down to its end depth ------------------------
  if (located && height && endDepth && *endDepth > 0) {
    auto line = emptyFeature(s, CadastreTableId::ExposureLines, key);
    line.values[1] = *height;
    line.values[2] = *endDepth;
    // Example: height 200.5 with end depth 12 gives a vertical line from 200.5 down to 188.5 at
    // the same position.
    line.geometry = {{*easting, *northing, *height}, {*easting, *northing, *height - *endDepth}};
    add(CadastreTableId::ExposureLines, std::move(line));
  }

  // ---- depth sections of the exposure page ---------------------------------
  const PageGrid& sections = pages[Page::Exposure];
  // A section is written only when one of its fields has a code or text. Its from and to depths go
  // to columns 2 and 3, and its fields follow from column 4.
  for (int section = 1; section <= row::exposure::Sections; ++section) {
    bool filled = false;
    for (const auto& field : s.fields[Page::Exposure])
      filled = filled || !sections.code(row::exposure::inSection(section, field.row)).empty() ||
               !sections.text(row::exposure::inSection(section, field.row)).empty();
    if (!filled) continue;
    auto feature = emptyFeature(s, CadastreTableId::Sections, key);
    feature.values[1] = std::int64_t{section};
    feature.values[2] = real(wholeDecimal(
        sections.code(row::exposure::inSection(section, row::exposure::DepthFrom))));
    feature.values[3] = real(wholeDecimal(
        sections.code(row::exposure::inSection(section, row::exposure::DepthTo))));
    FieldFill fill(codeTexts_, feature, 4);
    for (const auto& field : s.fields[Page::Exposure]) {
      const int r = row::exposure::inSection(section, field.row);
      fill.add(field, sections.code(r), sections.text(r));
    }
    add(CadastreTableId::Sections, std::move(feature));
  }

  // ---- record stores -------------------------------------------------------
  struct RecordTable {
    CadastreTableId id;
    const RecordStore& store;
    Page page;
    int fromRow;  // the depth columns, 0 for none
    int toRow;
  };
  const std::array<RecordTable, 6> recordTables{{
      {CadastreTableId::Layers, stores.layers, Page::Layer, 1, 2},
      {CadastreTableId::Groundwater, stores.groundwater, Page::Groundwater, 1, 0},
      {CadastreTableId::Samples, stores.samples, Page::Sample, 1, 3},
      {CadastreTableId::Installations, stores.installations, Page::Installation, 0, 0},
      {CadastreTableId::Backfill, stores.backfill, Page::Backfill, 1, 2},
      {CadastreTableId::WaterSamples, stores.waterSamples, Page::WaterSample, 2, 0},
  }};
  for (const auto& table : recordTables) {
    // The table whose page is the layer layout's page reads up to that layout's pageLastRow; every
    // other table uses its store's last row.
    const int lastRow = storeLayout(StoreKind::Layer).page == table.page
                            ? storeLayout(StoreKind::Layer).pageLastRow
                            : table.store.lastRow();
    for (int column = 0; column < table.store.columnCount(); ++column) {
      // Writes one feature per store column that holds any value, numbered from 1.
      if (!anyCell(table.store, column, 1, lastRow)) continue;
      auto feature = emptyFeature(s, table.id, key);
      std::size_t next = 1;
      feature.values[next++] = std::int64_t{column + 1};
      if (table.fromRow != 0) feature.values[next++] = real(cellNumber(table.store, column, table.fromRow));
      if (table.toRow != 0) feature.values[next++] = real(cellNumber(table.store, column, table.toRow));
      // For layers the columns are number, from depth, to depth, long text and short text, with
      // fields from column 6. Groundwater has only number and depth, so its fields start at column
      // 3.
      if (table.id == CadastreTableId::Layers) {
        const LayerTexts texts = composeLayerTexts(table.store, column);
        feature.values[next++] = text(texts.longText);
        feature.values[next++] = text(texts.shortText);
      }
      FieldFill fill(codeTexts_, feature, next);
      for (const auto& field : s.fields[table.page])
        fill.addCell(field, table.store.cell(column, field.row));
      add(table.id, std::move(feature));
    }
  }

  // ---- partial pipes, by installation --------------------------------------
  for (int installation = 1; installation <= kMaxInstallations; ++installation) {
    for (int column = 0; column < stores.pipes.columnCount(); ++column) {
      // A pipe column counts for an installation only when some row of that installation's block
      // holds a value.
      if (!anyCell(stores.pipes, column, pipeStoreRow(installation, 1),
                   pipeStoreRow(installation, kPipeFileOffsets)))
        continue;
      auto feature = emptyFeature(s, CadastreTableId::Pipes, key);
      feature.values[1] = std::int64_t{installation};
      // The designation is the code of the installations store cell in column installation - 1.
      feature.values[2] = text(std::string(splitStoreCellViews(stores.installations.cell(
                                               installation - 1, row::installation::Designation))
                                               .code));
      feature.values[3] = std::int64_t{column + 1};
      feature.values[4] = real(cellNumber(stores.pipes, column,
                                          pipeStoreRow(installation, kPipeUpperDepthOffset)));
      feature.values[5] = real(cellNumber(stores.pipes, column,
                                          pipeStoreRow(installation, kPipeLowerDepthOffset)));
      FieldFill fill(codeTexts_, feature, 6);
      for (const auto& field : s.fields[Page::Pipe]) {
        // Page rows up to 2 read the same offset, and rows above 2 read one offset lower; for
        // example, page row 4 reads offset 3.
        const int offset = field.row <= 2 ? field.row : field.row - 1;
        fill.addCell(field, stores.pipes.cell(column, pipeStoreRow(installation, offset)));
      }
      add(CadastreTableId::Pipes, std::move(feature));
    }
  }

  // ---- installation security, one record -----------------------------------
  {
    const PageGrid& security = pages[Page::Security];
    bool filled = false;
    for (const auto& field : s.fields[Page::Security])
      filled = filled || !security.code(field.row).empty() || !security.text(field.row).empty();
    // Writes at most one security record per exposure, and only when one of its fields is filled.
    if (filled) {
      auto feature = emptyFeature(s, CadastreTableId::Security, key);
      FieldFill fill(codeTexts_, feature, 1);
      for (const auto& field : s.fields[Page::Security])
        fill.add(field, security.code(field.row), security.text(field.row));
      add(CadastreTableId::Security, std::move(feature));
    }
  }

  // ---- probing steps -------------------------------------------------------
  if (probing) {
    // Index 0 of the probing rows is skipped, and each step is numbered by its row index.
    for (std::size_t row = 1; row < probing->rows.size(); ++row) {
      const auto& step = probing->rows[row];
      if (step.depth.empty() && step.blows.empty()) continue;
      auto feature = emptyFeature(s, CadastreTableId::ProbingSteps, key);
      feature.values[1] = static_cast<std::int64_t>(row);
      feature.values[2] = real(wholeDecimal(step.depth));
      // Blows are stored only as a whole number: "12" gives 12, while "12.5" leaves the column
      // empty.
      if (const auto blows = wholeDecimal(step.blows); blows && *blows == std::floor(*blows))
        feature.values[3] = static_cast<std::int64_t>(*blows);
      add(CadastreTableId::ProbingSteps, std::move(feature));
    }
  }

  // ---- drawings, relative to the data folder -------------------------------
  const auto folder = exposureFolderPath(proj.folder, entry.exposure);
  for (const auto& path : filesOf(folder, entry.exposure).drawings) {
    auto feature = emptyFeature(s, CadastreTableId::Drawings, key);
    // The path is joined with '/' from the project name, the exposure name and the file name.
    feature.values[1] = entry.project + "/" + entry.exposure + "/" + utf8FromPath(path.filename());
    add(CadastreTableId::Drawings, std::move(feature));
  }

  if (!out.unread.empty()) {
    std::string joined;
    for (const auto& message : out.unread) joined += (joined.empty() ? "" : "\n") + message;
    // The unread messages are joined one per line into column 9.
    point.values[9] = joined;
  }
  // The point is added only now, after column 9 has been set.
  add(CadastreTableId::Exposures, std::move(point));
  return out;
}

}  // namespace velda
