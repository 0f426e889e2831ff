// velda_kataster: every exposure of a data folder into a ground cadastre,
// a GeoPackage file or a PostGIS database, kept up to date run by run.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cadastre/cadastre_run.h"

namespace {

// Printed for an unknown option and for any count of positional arguments other than two.
constexpr const char* kUsage =
    "Aufruf: velda_kataster DATENORDNER ZIEL [--crs EPSG:NNNN] [--alles]\n"
    "  ZIEL  eine GeoPackage-Datei (.gpkg) oder eine PostGIS-Datenbank \"PG:dbname=... host=...\"\n"
    "  --crs     Koordinatensystem (sonst kataster_crs.txt im Datenordner, sonst EPSG:31256)\n"
    "  --alles   den Kataster neu aufbauen statt nur Änderungen zu übernehmen\n";

// Prefers the /proc/self/exe link, so the result is the executable's real folder; if that fails,
// argv[0] is made absolute against the current directory.
std::filesystem::path programFolder(const char* argv0) {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) path = std::filesystem::absolute(argv0, error);
  return path.parent_path();
}

// A bar on the terminal, redrawn at most once per hundredth of the run.
class ProgressBar {
 public:
  explicit ProgressBar(bool shown) : shown_(shown) {}
  // For example, with total 250 and done 125, step is 50 and filled is 20 of 40 cells. The bar is
  // redrawn only when the percentage changes, or at the last item.
  void operator()(int done, int total) {
    if (!shown_ || total == 0) return;
    const int step = done * 100 / total;
    if (step == last_ && done != total) return;
    last_ = step;
    constexpr int kWidth = 40;
    const int filled = done * kWidth / total;
    std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(kWidth - filled), ' ').c_str(), done, total);
    // The finished bar ends its line, so the summary starts on a new one.
    if (done == total) std::fputc('\n', stderr);
    std::fflush(stderr);
  }

 private:
  bool shown_;
  // -1 matches no percentage, so the first call always draws.
  int last_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
  velda::CadastreRunOptions options;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--alles") {
      options.rebuild = true;
    } else if (arg == "--crs" && i + 1 < argc) {
      options.crs = argv[++i];
    } else if (arg.rfind("--crs=", 0) == 0) {
      options.crs = arg.substr(6);
    } else if (arg.rfind("--", 0) == 0) {
      std::cerr << "Unbekannte Option \"" << arg << "\".\n" << kUsage;
      return 1;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) {
    std::cerr << kUsage;
    return 1;
  }
  options.dataFolder = positional[0];
  options.target = positional[1];
  options.programFolder = programFolder(argv[0]);

  // The bar appears only when stderr is a terminal, so redirected runs stay free of carriage
  // returns.
  ProgressBar bar(::isatty(STDERR_FILENO) != 0);
  const auto report = velda::runCadastreExport(
      options, [&bar](int done, int total) { bar(done, total); });
  for (const auto& line : report.summary()) std::cout << line << '\n';
  std::cout.flush();
  // The exit status comes from the run's report; argument errors exit with 1 before any run.
  return report.exitStatus();
}
