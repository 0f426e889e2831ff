#pragma once
// The seven record stores: which page each mirrors, how many rows it has,
// how its records are written to their file and which row of the site page
// shows their number.
#include <array>
#include <string_view>

#include "dictionary/field_rows.h"

namespace velda {

enum class StoreKind { Layer, Groundwater, Sample, Installation, Pipe, Backfill, WaterSample };

struct StoreLayout {
  StoreKind kind;
  std::string_view name;         // what the store holds, as the code names it
  Page page;                     // data page that shows one record
  int pageLastRow;               // last field row of that page
  int storeLastRow;              // last row of the store
  int fileLinesPerRecord;        // store rows 1.. written per record
  std::string_view extension;    // file name ending
  std::string_view markerWord;   // starts every record's marker line
  int countRow;                  // row of the site page showing the count, 0 = none
};

// clang-format off
inline constexpr std::array<StoreLayout, 7> kStoreLayouts = {{
  // kind                   name             page               last store lines ext     marker           count on the site page
  {StoreKind::Layer,        "layers",        Page::Layer,        121, 122, 121, ".sht", "SCHICHT",       row::site::LayerEndDepth},
  {StoreKind::Groundwater,  "groundwater",   Page::Groundwater,   13,  13,  13, ".gwf", "GW_AUF",        row::site::GroundwaterCount},
  {StoreKind::Sample,       "samples",       Page::Sample,        13,  13,  13, ".paf", "PROBE_AUF",     row::site::SampleCount},
  {StoreKind::Installation, "installations", Page::Installation,  33,  33,  33, ".abd", "AUSBAU_DETAIL", row::site::InstallationCount},
  {StoreKind::Pipe,         "pipes",         Page::Pipe,          15,  80,  15, ".peg", "AUSBAU_",        0},
  {StoreKind::Backfill,     "backfill",      Page::Backfill,       7,   7,   7, ".vef", "VERFUELLUNG_",   0},
  {StoreKind::WaterSample,  "waterSamples",  Page::WaterSample,   10,  10,  10, ".pab", "PROBE_AUS",     row::site::WaterSampleCount},
}};
// clang-format on

constexpr const StoreLayout& storeLayout(StoreKind kind) {
  return kStoreLayouts[static_cast<std::size_t>(kind)];
}

}  // namespace velda
