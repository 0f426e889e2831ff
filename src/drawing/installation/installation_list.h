#pragma once
// The installation list (`ausbauliste_aufbauen`): one entry per installed
// pipe string of the exposure, deepest first, with the table column it is
// labelled in, its drawn diameter and where its axis stands in the borehole.
// Every later step of the installation drawing reads it.
#include <string>
#include <vector>

#include "base/height_datum.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "drawing/installation/casing.h"
#include "drawing/installation/installation_values.h"
#include "drawing/installation/partial_pipes.h"
#include "store/page_grid.h"
#include "store/record_store.h"

namespace velda {

inline constexpr int kMaxInstallationEntries = 5;

struct InstallationEntry {
  int number = 0;    // selects the block in the pipe store
  int position = 0;  // column of the pipe column table, 1..n
  std::string name;
  double pipeTop = 0.0;            // metres below ground, negative above
  double pipeBottom = 0.0;         // metres below ground
  int drawnDiameter = 0;           // millimetres, the diameter factor applied
  double centreX = 0.0;            // sheet millimetres
  double height1 = 0.0;            // mTN, first measuring point
  double height2 = 0.0;            // mTN, second measuring point
  double restWaterDepth = 1000.0;  // below the first measuring point; 1000: none
  std::string restWaterDate;       // "Datum des Ruhespiegels" as stored
  char testKind = ' ';             // 'A' filling test, 'P' pumping test
  char usage = ' ';                // '1' gauge, '2' well, '3' measuring pipe, '5' drainage
  std::string testRate;
  double closureDiameter = 0.0;              // millimetres, 0 when not given
  std::string closureDiameterText;           // as stored
  std::string closureCode;                   // "Oberer Abschluss"
  std::string point2Kind;                    // "2.Messpunkt Art"
  std::string point2Tarner, point2Adriatic;  // "2.Höhe" as stored
  double sleeveDepth = 0.0;                  // metres the sleeve pipe reaches below ground
  std::string easting, northing;             // "Lage Y (GK)rechts", "Lage X (GK)hoch"
  std::vector<PartialPipe> pipes;

  double halfWidth() const { return drawnDiameter / 50.0; }
  double leftEdge() const { return centreX - halfWidth(); }
  double rightEdge() const { return centreX + halfWidth(); }
};

struct InstallationList {
  std::vector<InstallationEntry> entries;  // list order: deepest pipe bottom first
  std::vector<int> order;                  // indices of entries, left to right
  double groundLevel = 0.0;                // mTN
  bool fittedDiameters = false;            // the fitting lowered the factor

  int count() const { return static_cast<int>(entries.size()); }
  const InstallationEntry& leftToRight(int j) const {
    return entries[static_cast<std::size_t>(order[static_cast<std::size_t>(j)])];
  }
};

struct InstallationSources {
  const PageGrid& sitePage;
  const RecordStore& installations;
  const RecordStore& pipes;
};

// Table columns of entries 1..n (deepest first) by count and display variant.
std::vector<int> installationPositions(int count, int variant);

// The ground level in mTN: "GOK [mTN]" with datum "w", else "GOK [müA]" - 156.68.
double groundLevelTarner(const PageGrid& sitePage, const DrawingState& state);

// Reads, sorts and places the installations. Lowers state.diameterFactor
// when the pipes do not fit into the borehole at full size. At most five
// installations are read; more, a count that is no number and installations
// whose depths or heights are no number are left out and noted.
InstallationList buildInstallationList(const InstallationSources& sources,
                                       const std::vector<CasingSection>& casing,
                                       DrawingState& state, DrawingNotes& notes);

// "Ruhewasserspiegel    Rohrkolonne" and the line beside it, for n > 0.
void drawInstallationHeadings(DrawingCanvas& canvas, int count, const DrawingState& state);

}  // namespace velda
