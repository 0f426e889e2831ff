/*
 * Writes the cadastre tables to a GeoPackage file or a PostgreSQL dataset through GDAL/OGR behind
 * the CadastreTarget interface. openCadastreTarget starts GDAL and chooses database mode from a
 * "PG:" or "pg:" prefix. GdalTarget::open then either reuses tables whose names, columns and
 * spatial reference match the schema, and reads the exposures they hold, or creates the tables
 * anew. replace and remove delete an exposure's rows by key in every table, and replace then
 * inserts the new rows. A database wraps each such change in its own transaction, while a
 * GeoPackage keeps one transaction for the whole run. finish commits, closes the dataset and
 * renames a newly written GeoPackage over the target; if finish never runs, the destructor rolls
 * back and deletes the temporary file.
 */
#include "cadastre/gdal_cadastre_target.h"

#include <unistd.h>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <filesystem>
#include <mutex>

namespace velda {
namespace fs = std::filesystem;
namespace {

// open looks up this table to decide whether a target already holds a cadastre; the database
// refusal message names it literally as well.
constexpr const char* kPointTable = "aufschluesse";

// Gives GDAL's last message as " (message)", ready to go before the closing period of a German
// error text, or an empty string when GDAL recorded none.
std::string lastGdalError() {
  const char* message = CPLGetLastErrorMsg();
  return message != nullptr && *message != '\0' ? std::string(" (") + message + ")" : "";
}

// An SQL string literal: quotes doubled, nothing else changed.
std::string quoted(const std::string& text) {
  // For example, the key O'Hara becomes 'O''Hara', which is the form the attribute filter in
  // deleteRows needs.
  std::string out = "'";
  for (const char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

// Quotes identifiers the same way with double quotes, so a"b becomes "a""b". Names with umlauts,
// such as the key column, then work in the index statement and in filters.
std::string quotedName(const std::string& name) {
  std::string out = "\"";
  for (const char c : name) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

// Integer columns become 64-bit OGR fields; Text, and any value outside the enum, fall through to
// OFTString.
OGRFieldType fieldType(CadastreColumnType type) {
  switch (type) {
    case CadastreColumnType::Real: return OFTReal;
    case CadastreColumnType::Integer: return OFTInteger64;
    case CadastreColumnType::Text: break;
  }
  return OFTString;
}

// The 25D types carry Z values. Tables without geometry get wkbNone and are created without a
// spatial reference.
OGRwkbGeometryType geometryType(CadastreGeometry geometry) {
  switch (geometry) {
    case CadastreGeometry::PointZ: return wkbPoint25D;
    case CadastreGeometry::LineStringZ: return wkbLineString25D;
    case CadastreGeometry::None: break;
  }
  return wkbNone;
}

class GdalTarget final : public CadastreTarget {
 public:
  GdalTarget(const CadastreSchema& schema, bool database) : schema_(schema), database_(database) {}
  // Runs abandon, so a target destroyed before a successful finish rolls back its open transaction
  // and deletes its temporary file.
  ~GdalTarget() override { abandon(); }

  Status open(const std::string& target, int epsg, bool rebuild);
  const std::map<std::string, StoredExposure>& stored() const override { return stored_; }
  Status replace(const CadastreExposure& exposure) override;
  Status remove(const std::string& key) override;
  Status finish() override;
  bool commitsEachExposure() const override { return database_; }

 private:
  Status createTables(bool overwrite);
  bool holdsSchema(const OGRSpatialReference& srs);
  Status readStored();
  Status deleteRows(const std::string& key);
  Status insertRows(const CadastreExposure& exposure);
  Status begin();
  Status commit();
  // In a database one exposure's change is one transaction of its own; a
  // GeoPackage keeps the run's single transaction.
  template <class Change>
  Status perExposure(Change change);
  void abandon();

  // Held by reference: the schema passed to openCadastreTarget must outlive the target.
  const CadastreSchema& schema_;
  bool database_;
  GDALDatasetUniquePtr dataset_;
  OGRSpatialReference srs_;
  bool fresh_ = false;        // tables new: nothing to delete
  bool inTransaction_ = false;
  bool finished_ = false;
  std::string finalPath_;     // GeoPackage written new: renamed here at the end
  // Non-empty only while a new GeoPackage is being written; finish clears it once the rename
  // succeeds.
  std::string tempPath_;
  // Kept in schema table order, so index t matches both schema_.tables[t] and exposure.tables[t],
  // and front() is the point table.
  std::vector<OGRLayer*> layers_;
  std::map<std::string, StoredExposure> stored_;
};

// True only if every schema table exists with exactly the schema's column names in the same order,
// and each geometry table's spatial reference IsSame as srs. Column types are not compared. Any
// mismatch makes open recreate the tables.
bool GdalTarget::holdsSchema(const OGRSpatialReference& srs) {
  for (const auto& table : schema_.tables) {
    OGRLayer* layer = dataset_->GetLayerByName(table.name.c_str());
    if (layer == nullptr) return false;
    OGRFeatureDefn* defn = layer->GetLayerDefn();
    if (defn->GetFieldCount() != static_cast<int>(table.columns.size())) return false;
    for (int i = 0; i < defn->GetFieldCount(); ++i)
      if (table.columns[static_cast<std::size_t>(i)].name != defn->GetFieldDefn(i)->GetNameRef())
        return false;
    if (table.geometry != CadastreGeometry::None) {
      const OGRSpatialReference* held = layer->GetSpatialRef();
      if (held == nullptr || !held->IsSame(&srs)) return false;
    }
  }
  return true;
}

// Creates the tables in schema order, with an "fid" key and a "geom" geometry column. For a
// database, LAUNDER=NO keeps names exactly as written (case and umlauts), and OVERWRITE replaces
// same-named tables during a rebuild.
Status GdalTarget::createTables(bool overwrite) {
  layers_.clear();
  for (const auto& table : schema_.tables) {
    CPLStringList options;
    options.SetNameValue("FID", "fid");
    if (table.geometry != CadastreGeometry::None) options.SetNameValue("GEOMETRY_NAME", "geom");
    if (database_) {
      options.SetNameValue("LAUNDER", "NO");
      options.SetNameValue("PRECISION", "NO");
      if (overwrite) options.SetNameValue("OVERWRITE", "YES");
    }
    OGRLayer* layer = dataset_->CreateLayer(
        table.name.c_str(), table.geometry == CadastreGeometry::None ? nullptr : &srs_,
        geometryType(table.geometry), options.List());
    if (layer == nullptr)
      return Status::failure("Die Tabelle \"" + table.name + "\" kann nicht angelegt werden" +
                             lastGdalError() + ".");
    for (const auto& column : table.columns) {
      OGRFieldDefn field(column.name.c_str(), fieldType(column.type));
      if (layer->CreateField(&field, FALSE) != OGRERR_NONE)
        return Status::failure("Die Spalte \"" + column.name + "\" der Tabelle \"" + table.name +
                               "\" kann nicht angelegt werden" + lastGdalError() + ".");
    }
    // The key index serves the per-key filter in deleteRows; for the point table its name is
    // "aufschluesse_schluessel".
    const std::string index = "CREATE INDEX IF NOT EXISTS " +
                              quotedName(table.name + "_schluessel") + " ON " +
                              quotedName(table.name) + " (" + quotedName(kKeyColumn) + ")";
    // CREATE INDEX returns no rows, so the result set is released at once.
    dataset_->ReleaseResultSet(dataset_->ExecuteSQL(index.c_str(), nullptr, nullptr));
    layers_.push_back(layer);
  }
  // Rows in brand-new tables need no deletion, so deleteRows can skip its lookups.
  fresh_ = true;
  return Status::success();
}

// Records key, fingerprint, whether "Lesefehler" is set and non-null, and whether the geometry is
// missing for each point row. A later row with the same key overwrites an earlier one in stored_.
Status GdalTarget::readStored() {
  OGRLayer* points = layers_.front();
  const int keyField = 0;
  const int fingerprintField = schema_.columnIndex(CadastreTableId::Exposures, kFingerprintColumn);
  const int unreadField = schema_.columnIndex(CadastreTableId::Exposures, "Lesefehler");
  points->ResetReading();
  for (auto& feature : *points) {
    StoredExposure stored;
    stored.fingerprint = feature->GetFieldAsString(fingerprintField);
    stored.unread = feature->IsFieldSetAndNotNull(unreadField);
    stored.withoutGeometry = feature->GetGeometryRef() == nullptr;
    stored_[feature->GetFieldAsString(keyField)] = std::move(stored);
  }
  return Status::success();
}

Status GdalTarget::begin() {
  // FALSE requests a real transaction rather than an emulated one.
  if (dataset_->StartTransaction(FALSE) != OGRERR_NONE)
    return Status::failure("Die Änderung kann nicht begonnen werden" + lastGdalError() + ".");
  // Set only after GDAL accepts the start, so abandon never rolls back a transaction that was
  // never opened.
  inTransaction_ = true;
  return Status::success();
}

Status GdalTarget::commit() {
  // Cleared before the commit is attempted, so a failed commit is not rolled back again by
  // abandon.
  inTransaction_ = false;
  if (dataset_->CommitTransaction() != OGRERR_NONE)
    return Status::failure("Die Änderung kann nicht abgeschlossen werden" + lastGdalError() + ".");
  return Status::success();
}

Status GdalTarget::open(const std::string& target, int epsg, bool rebuild) {
  srs_.importFromEPSG(epsg);
  // Keeps x as easting and y as northing whatever axis order the EPSG definition declares, so
  // points go in exactly as they are given.
  srs_.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  const char* pgDrivers[] = {"PostgreSQL", nullptr};
  const char* gpkgDrivers[] = {"GPKG", nullptr};

  if (database_) {
    dataset_.reset(GDALDataset::Open(target.c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE, pgDrivers));
    if (!dataset_)
      return Status::failure("Die Datenbank kann nicht geöffnet werden" + lastGdalError() + ".");
    OGRLayer* points = dataset_->GetLayerByName(kPointTable);
    // A database without the point table gets new tables, unless one of the schema's table names
    // is already taken.
    if (points == nullptr) {
      for (const auto& table : schema_.tables)
        if (dataset_->GetLayerByName(table.name.c_str()) != nullptr)
          return Status::failure("Die Datenbank enthält schon eine Tabelle \"" + table.name +
                                 "\", aber keinen Kataster.");
      return createTables(false);
    }
    if (points->GetLayerDefn()->GetFieldIndex(kFingerprintColumn) < 0)
      return Status::failure("Die Tabelle \"aufschluesse\" der Datenbank ist kein Kataster.");
    // A database opens no transaction here; perExposure begins one for each change.
    if (rebuild || !holdsSchema(srs_)) return createTables(true);
    for (const auto& table : schema_.tables)
      layers_.push_back(dataset_->GetLayerByName(table.name.c_str()));
    return readStored();
  }

  std::error_code error;
  // An existing GeoPackage is reused inside one transaction begun now. It is written new when
  // --alles is given or its layout or coordinate system differs. An error from exists counts as
  // "file absent".
  if (fs::exists(target, error)) {
    dataset_.reset(GDALDataset::Open(target.c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE, gpkgDrivers));
    if (!dataset_)
      return Status::failure("\"" + target + "\" ist keine lesbare GeoPackage-Datei" +
                             lastGdalError() + ".");
    OGRLayer* points = dataset_->GetLayerByName(kPointTable);
    if (points == nullptr || points->GetLayerDefn()->GetFieldIndex(kFingerprintColumn) < 0)
      return Status::failure("\"" + target + "\" ist kein Kataster dieses Programms.");
    if (!rebuild && holdsSchema(srs_)) {
      for (const auto& table : schema_.tables)
        layers_.push_back(dataset_->GetLayerByName(table.name.c_str()));
      if (auto read = readStored(); !read) return read;
      return begin();
    }
    // Closes the old file before the new one is written beside it.
    dataset_.reset();
  }
  // Written new beside the old file and renamed over it at the end.
  finalPath_ = target;
  const fs::path final(target);
  // For example, /d/kataster.gpkg with process id 4711 gives /d/kataster.neu4711.gpkg. The same
  // folder keeps the final rename within one file system, and the process id keeps concurrent runs
  // apart.
  tempPath_ = (final.parent_path() / (final.stem().string() + ".neu" +
                                      std::to_string(::getpid()) + ".gpkg"))
                  .string();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GPKG");
  if (driver == nullptr) return Status::failure("GDAL kann keine GeoPackage-Dateien schreiben.");
  dataset_.reset(driver->Create(tempPath_.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
  if (!dataset_)
    return Status::failure("\"" + tempPath_ + "\" kann nicht angelegt werden" + lastGdalError() +
                           ".");
  // The transaction starts before any table exists, so table creation is part of it too.
  if (auto begun = begin(); !begun) return begun;
  return createTables(false);
}

Status GdalTarget::deleteRows(const std::string& key) {
  if (fresh_) return Status::success();
  // For example: "Schlüssel" = 'B 12'.
  const std::string filter = quotedName(kKeyColumn) + " = " + quoted(key);
  for (std::size_t t = 0; t < layers_.size(); ++t) {
    OGRLayer* layer = layers_[t];
    layer->SetAttributeFilter(filter.c_str());
    std::vector<GIntBig> fids;
    layer->ResetReading();
    // All FIDs are collected before any delete, so no row is deleted while the filtered read is
    // still walking the layer.
    for (auto& feature : *layer) fids.push_back(feature->GetFID());
    layer->SetAttributeFilter(nullptr);
    for (const auto fid : fids)
      if (layer->DeleteFeature(fid) != OGRERR_NONE)
        return Status::failure("Zeilen von \"" + key + "\" in \"" + schema_.tables[t].name +
                               "\" können nicht gelöscht werden" + lastGdalError() + ".");
  }
  return Status::success();
}

Status GdalTarget::insertRows(const CadastreExposure& exposure) {
  for (std::size_t t = 0; t < layers_.size(); ++t) {
    OGRLayer* layer = layers_[t];
    for (const auto& row : exposure.tables[t]) {
      OGRFeature feature(layer->GetLayerDefn());
      // Values go to fields by position; any variant alternative other than text, real or integer
      // is written as NULL.
      for (std::size_t i = 0; i < row.values.size(); ++i) {
        const int field = static_cast<int>(i);
        const auto& value = row.values[i];
        if (const auto* text = std::get_if<std::string>(&value))
          feature.SetField(field, text->c_str());
        else if (const auto* number = std::get_if<double>(&value))
          feature.SetField(field, *number);
        else if (const auto* whole = std::get_if<std::int64_t>(&value))
          feature.SetField(field, static_cast<GIntBig>(*whole));
        else
          feature.SetFieldNull(field);
      }
      // A row with no points gets no geometry, which readStored later reports as withoutGeometry.
      // A PointZ table uses only the first point; a line takes every point in order.
      if (!row.geometry.empty()) {
        if (schema_.tables[t].geometry == CadastreGeometry::PointZ) {
          const auto& p = row.geometry.front();
          OGRPoint point(p.x, p.y, p.z);
          point.assignSpatialReference(&srs_);
          feature.SetGeometry(&point);
        } else {
          OGRLineString line;
          for (const auto& p : row.geometry) line.addPoint(p.x, p.y, p.z);
          line.assignSpatialReference(&srs_);
          feature.SetGeometry(&line);
        }
      }
      if (layer->CreateFeature(&feature) != OGRERR_NONE)
        return Status::failure("Eine Zeile von \"" + exposure.entry.key() + "\" in \"" +
                               schema_.tables[t].name + "\" kann nicht geschrieben werden" +
                               lastGdalError() + ".");
    }
  }
  return Status::success();
}

template <class Change>
Status GdalTarget::perExposure(Change change) {
  if (database_) {
    if (auto begun = begin(); !begun) return begun;
  }
  auto done = change();
  if (!database_) return done;
  if (!done) {
    dataset_->RollbackTransaction();
    inTransaction_ = false;
    return done;
  }
  return commit();
}

Status GdalTarget::replace(const CadastreExposure& exposure) {
  return perExposure([&] {
    auto done = deleteRows(exposure.entry.key());
    // Rows are inserted only after the old rows of the key were deleted without error.
    if (done) done = insertRows(exposure);
    return done;
  });
}

Status GdalTarget::remove(const std::string& key) {
  return perExposure([&] { return deleteRows(key); });
}

Status GdalTarget::finish() {
  if (inTransaction_) {
    // If the commit fails, finish returns before finished_ is set, so the destructor still deletes
    // the temporary file.
    if (auto committed = commit(); !committed) return committed;
  }
  // The file must be closed before it is renamed.
  dataset_.reset();  // closes and flushes the file
  // From here on abandon does nothing, so the destructor neither rolls back nor deletes the
  // temporary file.
  finished_ = true;
  if (!tempPath_.empty()) {
    std::error_code error;
    fs::rename(tempPath_, finalPath_, error);
    if (error)
      return Status::failure("\"" + finalPath_ + "\" kann nicht ersetzt werden: " +
                             error.message() + ".");
    tempPath_.clear();
  }
  return Status::success();
}

void GdalTarget::abandon() {
  if (finished_) return;
  if (dataset_ && inTransaction_) dataset_->RollbackTransaction();
  dataset_.reset();
  if (!tempPath_.empty()) {
    std::error_code ignored;
    fs::remove(tempPath_, ignored);
  }
}

}  // namespace

void startGdal() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Rows go in one by one inside transactions; COPY would hold them back.
    CPLSetConfigOption("PG_USE_COPY", "NO");
    // Messages no longer print, but CPLGetLastErrorMsg still returns them for lastGdalError.
    CPLSetErrorHandler(CPLQuietErrorHandler);
    GDALAllRegister();
  });
}

bool knownEpsg(int epsg) {
  startGdal();
  OGRSpatialReference srs;
  // Codes of zero or below are rejected without an import attempt.
  return epsg > 0 && srs.importFromEPSG(epsg) == OGRERR_NONE;
}

Result<std::unique_ptr<CadastreTarget>> openCadastreTarget(const std::string& target,
                                                           const CadastreSchema& schema,
                                                           int epsg, bool rebuild) {
  startGdal();
  // Only the exact prefixes "PG:" and "pg:" select a database; any other target, "Pg:..."
  // included, is treated as a GeoPackage path.
  const bool database = target.size() >= 3 && (target.compare(0, 3, "PG:") == 0 ||
                                               target.compare(0, 3, "pg:") == 0);
  auto opened = std::make_unique<GdalTarget>(schema, database);
  // On failure the GdalTarget is destroyed here, and its abandon rolls back and deletes any
  // temporary file.
  if (auto status = opened->open(target, epsg, rebuild); !status) return status;
  return std::unique_ptr<CadastreTarget>(std::move(opened));
}

}  // namespace velda
