#pragma once
// Runs velda_kataster as a process on a copy of the example data folder and
// reads what it wrote back through the GDAL API, as a GIS would.
#include <sys/wait.h>

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "base/text_file.h"
#include "cadastre/gdal_cadastre_target.h"
#include "support/shell_quoted.h"
#include "support/temp_folder.h"

namespace velda::testing {

namespace fs = std::filesystem;

inline const fs::path kExampleData = fs::path(VELDA_SOURCE_DIR) / "examples" / "daten";
inline const fs::path kKataster = fs::path(VELDA_PROGRAM_DIR) / "velda_kataster";

struct KatasterRun {
  int status = -1;
  std::string output;  // standard output and error
  bool has(const std::string& text) const { return output.find(text) != std::string::npos; }
};

inline KatasterRun runKataster(const std::vector<std::string>& args) {
  std::string command = shellQuoted(kKataster.string());
  for (const auto& arg : args) command += " " + shellQuoted(arg);
  command += " 2>&1";
  KatasterRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

// The example data folder in a temporary folder of its own.
class ExampleCopy {
 public:
  ExampleCopy() {
    fs::copy(kExampleData, data(), fs::copy_options::recursive);
  }
  fs::path data() const { return temp_.path() / "daten"; }
  fs::path file(const std::string& name) const { return temp_.path() / name; }
  fs::path exposure(const std::string& project, const std::string& exposure) const {
    return data() / project / exposure;
  }

  // A copy of KB 3 under another name, with its own coordinates.
  void copyExposure(const std::string& name, double easting, double northing) const {
    const auto from = exposure("OU_Wendlach", "KB_3");
    const auto to = exposure("OU_Wendlach", name);
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
      const auto file = entry.path().filename().string();
      fs::copy_file(entry.path(), to / (name + file.substr(4)));
    }
    setLine(to / (name + ".bst"), 2, name + "\xa7" + name);
    setLine(to / (name + ".bst"), 6, number(easting));
    setLine(to / (name + ".bst"), 7, number(northing));
  }

  static std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return std::string(text) + "\xa7" + text;
  }

  // Replaces line `line` (from 1) of a data file; `cp1252` is the new
  // line in the file's own encoding.
  static void setLine(const fs::path& file, int line, const std::string& cp1252) {
    const std::string bytes = readFileBytes(file).value_or("");
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
      const auto end = bytes.find("\r\n", start);
      lines.push_back(bytes.substr(start, end - start));
      start = end == std::string::npos ? bytes.size() : end + 2;
    }
    if (static_cast<int>(lines.size()) < line) lines.resize(static_cast<std::size_t>(line));
    lines[static_cast<std::size_t>(line - 1)] = cp1252;
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    writeFileAtomic(file, out);
  }

  static std::string cp1252(const std::string& utf8) { return utf8ToCp1252(utf8).value_or("?"); }

 private:
  TempFolder temp_;
};

// A finished cadastre opened read-only.
class Cadastre {
 public:
  // A GIS opens for update and so rolls back what an interrupted run left.
  explicit Cadastre(const std::string& target, bool update = false) {
    startGdal();
    dataset_.reset(GDALDataset::Open(
        target.c_str(), GDAL_OF_VECTOR | (update ? GDAL_OF_UPDATE : GDAL_OF_READONLY)));
  }
  bool ok() const { return dataset_ != nullptr; }
  GDALDataset& dataset() { return *dataset_; }
  OGRLayer* layer(const std::string& name) { return dataset_->GetLayerByName(name.c_str()); }
  long long count(const std::string& table) {
    OGRLayer* l = layer(table);
    return l == nullptr ? -1 : l->GetFeatureCount(TRUE);
  }
  std::vector<std::string> layerNames() {
    std::vector<std::string> names;
    for (int i = 0; i < dataset_->GetLayerCount(); ++i)
      names.push_back(dataset_->GetLayer(i)->GetName());
    return names;
  }
  // Every row of a table whose key is `key`, each as field name -> text.
  std::vector<std::map<std::string, std::string>> rows(const std::string& table,
                                                       const std::string& key) {
    std::vector<std::map<std::string, std::string>> out;
    OGRLayer* l = layer(table);
    if (l == nullptr) return out;
    l->SetAttributeFilter(nullptr);
    l->ResetReading();
    for (auto& feature : *l) {
      if (key != feature->GetFieldAsString(0)) continue;
      std::map<std::string, std::string> row;
      for (int i = 0; i < feature->GetFieldCount(); ++i)
        if (feature->IsFieldSetAndNotNull(i))
          row[feature->GetFieldDefnRef(i)->GetNameRef()] = feature->GetFieldAsString(i);
      row["fid"] = std::to_string(feature->GetFID());
      out.push_back(std::move(row));
    }
    return out;
  }

 private:
  GDALDatasetUniquePtr dataset_;
};

}  // namespace velda::testing
