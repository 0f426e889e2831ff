/*
 * Checks the data folder and the reference files, picks and validates the coordinate system, opens
 * the target, then lets ParallelReading read or fingerprint-match the exposures on worker threads
 * while the calling thread takes the results in list order and adds, replaces or refuses each in
 * the target. Stored keys that the listing no longer yields are removed afterwards, and finish
 * runs last. A failure at any step ends the run at once with report.failure set.
 */
#include "cadastre/cadastre_run.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "cadastre/cadastre_crs.h"
#include "cadastre/cadastre_exposure.h"
#include "cadastre/gdal_cadastre_target.h"
#include "dictionary/reference_files.h"
#include "store/project_folder.h"

namespace velda {
namespace fs = std::filesystem;
namespace {

std::string joined(const std::vector<std::string>& messages) {
  std::string out;
  for (const auto& message : messages) out += (out.empty() ? "" : " ") + message;
  return out;
}

// The data folder as batch mode accepts it: a folder that holds project
// folders, never a project folder itself.
std::string dataFolderProblem(const fs::path& folder) {
  // Returns an empty string when the folder is usable; the first problem found ends the check, and
  // the error codes keep filesystem errors from throwing.
  std::error_code error;
  if (!fs::is_directory(folder, error))
    return "Der Datenordner \"" + utf8FromPath(folder) + "\" fehlt.";
  fs::directory_iterator it(folder, error);
  if (error) return "Der Datenordner \"" + utf8FromPath(folder) + "\" kann nicht gelesen werden.";
  // One *.prj entry is enough to reject the folder, and a read error during the walk is reported
  // the same way as one when opening it.
  for (fs::directory_iterator end; it != end; it.increment(error)) {
    if (error) return "Der Datenordner \"" + utf8FromPath(folder) + "\" kann nicht gelesen werden.";
    if (it->path().extension() == ".prj")
      return "Der Datenordner \"" + utf8FromPath(folder) +
             "\" enthält eine *.prj Datei: er ist ein Projektordner.";
  }
  return {};
}

struct Handled {
  bool unchanged = false;
  CadastreExposure exposure;
};

// Reads the exposures on worker threads, in order, at most `window` ahead
// of the writer, which takes them one by one.
class ParallelReading {
 public:
  // Workers start at once on the first entries; results_ has one empty slot per entry, which a
  // worker fills and take empties.
  ParallelReading(const CadastreReader& reader, const std::vector<CadastreEntry>& entries,
                  const std::map<std::string, StoredExposure>& stored, bool rebuild, int threads)
      : reader_(reader), entries_(entries), stored_(stored), rebuild_(rebuild),
        results_(entries.size()) {
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
  }
  // Setting stop_ under the lock wakes the waiting workers so they leave, while a worker already
  // reading finishes that entry first. An early return from the reading scope therefore still
  // joins every thread before the reader and the entries go away.
  ~ParallelReading() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    for (auto& worker : workers_) worker.join();
  }

  // Blocks until entry index is ready, moves it out and frees its slot; taken_ becomes index + 1,
  // so with a window of 64, taking entry 9 lets workers start entries up to 73.
  Handled take(std::size_t index) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return results_[index].has_value(); });
    Handled handled = std::move(*results_[index]);
    results_[index].reset();
    taken_ = index + 1;
    changed_.notify_all();
    return handled;
  }

 private:
  static constexpr std::size_t kWindow = 64;

  // Each index is claimed atomically before the wait, so every entry is handed out exactly once
  // and in ascending order, but a worker may hold a claimed index while it waits for the window to
  // move.
  void work() {
    for (;;) {
      const std::size_t index = next_++;
      if (index >= entries_.size()) return;
      {
        std::unique_lock lock(mutex_);
        // The window bounds memory: an entry is read only when it lies fewer than kWindow places
        // past the next entry the writer will take.
        changed_.wait(lock, [&] { return stop_ || index < taken_ + kWindow; });
        if (stop_) return;
      }
      Handled handled;
      const auto& entry = entries_[index];
      const auto stored = stored_.find(entry.key());
      // With rebuild set, every exposure is read again, whatever its fingerprint.
      if (!rebuild_ && stored != stored_.end() &&
          stored->second.fingerprint == reader_.fingerprint(entry)) {
        handled.unchanged = true;
        handled.exposure.entry = entry;
      } else {
        handled.exposure = reader_.read(entry);
      }
      std::lock_guard lock(mutex_);
      results_[index] = std::move(handled);
      changed_.notify_all();
    }
  }

  const CadastreReader& reader_;
  const std::vector<CadastreEntry>& entries_;
  const std::map<std::string, StoredExposure>& stored_;
  bool rebuild_;
  std::vector<std::optional<Handled>> results_;
  std::atomic<std::size_t> next_{0};
  std::size_t taken_ = 0;
  bool stop_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::thread> workers_;
};

}  // namespace

// A failure or any refusal gives 1, even when other exposures were exported; partly read data
// gives 3 only when nothing was refused.
int CadastreRunReport::exitStatus() const {
  if (!failure.empty() || refused > 0) return 1;
  if (!partlyRead.empty()) return 3;
  return 0;
}

std::vector<std::string> CadastreRunReport::summary() const {
  std::vector<std::string> lines;
  if (!failure.empty()) {
    lines.push_back("Kataster nicht geschrieben: " + failure);
    return lines;
  }
  lines.push_back("hinzugefügt: " + std::to_string(added) + ", geändert: " +
                  std::to_string(changed) + ", entfernt: " + std::to_string(removed) +
                  ", unverändert: " + std::to_string(unchanged) +
                  ", abgelehnt: " + std::to_string(refused));
  for (const auto& line : partlyRead) lines.push_back("teilweise gelesen: " + line);
  for (const auto& key : withoutCoordinates) lines.push_back("ohne Koordinaten: " + key);
  for (const auto& line : refusals) lines.push_back("abgelehnt: " + line);
  return lines;
}

CadastreRunReport runCadastreExport(const CadastreRunOptions& options,
                                    const std::function<void(int, int)>& progress) {
  CadastreRunReport report;
  if (auto problem = dataFolderProblem(options.dataFolder); !problem.empty()) {
    report.failure = problem;
    return report;
  }
  ReferenceTables references;
  // Layer conditions and code lists are required and stop the run; the drill masters are added to
  // the same lists without stopping it.
  if (!readLayerConditions(options.programFolder, references.matrix)) {
    report.failure = "Datei \"schichten.dat\" nicht gefunden!";
    return report;
  }
  if (!readCodeLists(options.programFolder, references.lists)) {
    report.failure = "Datei \"listen.dat\" nicht gefunden!";
    return report;
  }
  readDrillMasters(options.programFolder, references.lists);

  const auto epsg = chooseEpsg(options.crs, options.dataFolder);
  if (!epsg) {
    report.failure = epsg.message();
    return report;
  }
  if (!knownEpsg(*epsg)) {
    report.failure = "Das Koordinatensystem EPSG:" + std::to_string(*epsg) + " ist unbekannt.";
    return report;
  }
  report.epsg = *epsg;

  // The EPSG text is the reader's settings, so choosing another coordinate system changes every
  // fingerprint and replaces every exposure.
  const CadastreReader reader(options.dataFolder, references, "EPSG:" + std::to_string(*epsg));
  const auto entries = listCadastreEntries(options.dataFolder);
  auto opened = openCadastreTarget(options.target, reader.schema(), *epsg, options.rebuild);
  if (!opened) {
    report.failure = opened.message();
    return report;
  }
  CadastreTarget& target = **opened;
  const auto& stored = target.stored();

  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int threads = options.readers > 0 ? options.readers : cores;
  std::set<std::string> present;
  {
    ParallelReading reading(reader, entries, stored, options.rebuild, threads);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      Handled handled = reading.take(i);
      const std::string key = entries[i].key();
      // present holds every listed key, refused ones included, so a refused exposure keeps its
      // stored rows instead of being removed below.
      present.insert(key);
      if (progress) progress(static_cast<int>(i + 1), static_cast<int>(entries.size()));
      const auto before = stored.find(key);
      // An unchanged result is only produced when the key was found in stored, so before is valid
      // here; its notes come from the flags kept with the stored rows.
      if (handled.unchanged) {
        ++report.unchanged;
        if (before->second.unread)
          report.partlyRead.push_back(key + ": beim letzten Export nicht vollständig gelesen");
        if (before->second.withoutGeometry) report.withoutCoordinates.push_back(key);
        continue;
      }
      const CadastreExposure& exposure = handled.exposure;
      if (exposure.refusal) {
        ++report.refused;
        report.refusals.push_back(key + ": " + *exposure.refusal);
        continue;
      }
      if (auto written = target.replace(exposure); !written) {
        // A database keeps every exposure committed so far and the old rows
        // of this one; a GeoPackage is left as it was before the run.
        if (!target.commitsEachExposure()) {
          report.failure = written.message();
          return report;
        }
        // Where each exposure is committed on its own, a failed replace counts as a refusal and
        // the run goes on with the next exposure.
        ++report.refused;
        report.refusals.push_back(key + ": " + written.message());
        continue;
      }
      if (before == stored.end()) ++report.added;
      else ++report.changed;
      if (!exposure.unread.empty()) report.partlyRead.push_back(key + ": " + joined(exposure.unread));
      if (exposure.withoutCoordinates) report.withoutCoordinates.push_back(key);
    }
  }
  // This runs after the reading scope has ended, so every worker has stopped; each stored key not
  // among the listed entries is removed, and the first failed removal ends the run.
  for (const auto& [key, held] : stored) {
    if (present.contains(key)) continue;
    if (auto removed = target.remove(key); !removed) {
      report.failure = removed.message();
      return report;
    }
    ++report.removed;
  }
  if (auto finished = target.finish(); !finished) {
    report.failure = finished.message();
    return report;
  }
  return report;
}

}  // namespace velda
