#pragma once
// The target of a cadastre export through GDAL/OGR: a GeoPackage file or a
// PostgreSQL/PostGIS database ("PG:dbname=... host=..."). A GeoPackage is
// changed in one transaction, or written new beside the old file and renamed
// over it, so an interrupted run leaves the previous state readable; in a
// database every exposure is replaced in a transaction of its own.
#include <map>
#include <memory>
#include <string>

#include "base/outcome.h"
#include "cadastre/cadastre_exposure.h"
#include "cadastre/cadastre_schema.h"

namespace velda {

// What the target holds of one exposure.
struct StoredExposure {
  std::string fingerprint;
  bool unread = false;          // exported from part of its data
  bool withoutGeometry = false;
};

class CadastreTarget {
 public:
  virtual ~CadastreTarget() = default;
  // The exposures the target holds, by key.
  virtual const std::map<std::string, StoredExposure>& stored() const = 0;
  // Replaces (or adds) every row of the exposure.
  virtual Status replace(const CadastreExposure& exposure) = 0;
  virtual Status remove(const std::string& key) = 0;
  // A database keeps each exposure's change at once; a GeoPackage only at
  // finish().
  virtual bool commitsEachExposure() const = 0;
  // Makes the run's changes the target's state; before it nothing is.
  virtual Status finish() = 0;
};

// Opens or creates the target. With `rebuild` (or when the target holds
// another coordinate system or an older layout) it starts empty. A target
// that exists but is no cadastre of this program is refused.
Result<std::unique_ptr<CadastreTarget>> openCadastreTarget(const std::string& target,
                                                           const CadastreSchema& schema,
                                                           int epsg, bool rebuild);

// Whether GDAL knows the EPSG code.
bool knownEpsg(int epsg);

// Makes GDAL's drivers ready; once per process.
void startGdal();

}  // namespace velda
