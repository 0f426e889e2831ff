// The export into PostGIS: a private cluster started for the test, the
// example and two copies exported, counted and asked which exposures lie
// within 100 m of a point; then one exposure changed, exported again, and
// exactly that one replaced. Under CI the test must run; elsewhere it says
// why it skips when the server is not installed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cadastre_fixture.h"

namespace velda {
namespace {

using namespace velda::testing;

// The script is called with "start" or "stop" and the cluster folder; whatever it prints on start
// is read as the port.
const fs::path kClusterScript = fs::path(VELDA_SOURCE_DIR) / "tests/cadastre/pg_cluster.sh";

// Runs the command through the shell and collects its standard output in 1 KiB chunks until fread
// returns 0. Trailing newlines are cut, so a psql result such as "4\n" compares equal to "4". If
// popen fails, the result is empty and *status is left unchanged.
std::string commandOutput(const std::string& command, int* status = nullptr) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string output;
  char buffer[1024];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int raw = ::pclose(pipe);
  // pclose returns a wait status, not the exit code. A normal exit yields its code; a process
  // ended by a signal yields -1.
  if (status != nullptr) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

// Each ls prints a path only when its glob matches, and its errors are discarded, so no match
// gives an empty string. Both initdb and the PostGIS extension must be found.
bool serverInstalled() {
  return commandOutput("ls /usr/lib/postgresql/*/bin/initdb 2>/dev/null").size() > 0 &&
         commandOutput("ls /usr/share/postgresql/*/extension/postgis.control 2>/dev/null").size() >
             0;
}

// Starts a cluster in its own temporary folder on construction and stops it on destruction, but
// only if the start succeeded. temp_ is declared first, so it exists when the constructor calls
// folder() and still exists while the destructor stops the cluster.
class PostgisCluster {
 public:
  PostgisCluster() {
    int status = 0;
    // Standard error is merged into the output. On success port_ therefore holds the printed port;
    // on failure it holds the script's messages, which log() hands to the failed assertion.
    port_ = commandOutput(shellQuoted(kClusterScript.string()) + " start " +
                              shellQuoted(folder().string()) + " 2>&1",
                          &status);
    started_ = status == 0;
  }
  ~PostgisCluster() {
    if (started_)
      commandOutput(shellQuoted(kClusterScript.string()) + " stop " +
                    shellQuoted(folder().string()) + " 2>&1");
  }
  bool started() const { return started_; }
  const std::string& log() const { return port_; }
  // The same folder is passed to psql with -h and appears in the connection string as host.
  fs::path folder() const { return temp_.path() / "pg"; }
  std::string connection() const {
    return "PG:dbname=kataster host=" + folder().string() + " port=" + port_ + " user=postgres";
  }
  // -qAt prints bare values without headers or alignment, and -F '|' separates columns. With 2>&1,
  // an SQL error comes back as text and shows in the failed comparison.
  std::string query(const std::string& sql) const {
    return commandOutput("psql -h " + shellQuoted(folder().string()) + " -p " + port_ +
                         " -U postgres -d kataster -qAt -F '|' -c " + shellQuoted(sql) + " 2>&1");
  }

 private:
  TempFolder temp_;
  std::string port_;
  bool started_ = false;
};

TEST(CadastrePostgisTest, ExportsCountsFindsNearbyAndReplacesOnlyTheChangedExposure) {
  // Under CI a missing server fails the test; anywhere else the test is skipped and states the
  // reason.
  if (!serverInstalled()) {
    if (const char* ci = std::getenv("CI"); ci != nullptr && std::string(ci) == "true")
      FAIL() << "PostgreSQL/PostGIS must be installed under CI (tools/setup.sh)";
    GTEST_SKIP() << "PostgreSQL-Server mit PostGIS nicht installiert "
                    "(Debian: postgresql, postgis; tools/setup.sh)";
  }
  PostgisCluster cluster;
  ASSERT_TRUE(cluster.started()) << cluster.log();

  ExampleCopy copy;
  // Together with the example's two exposures, these copies make the four added in the first run.
  // KB 4 lies 112.55 m east and 12.10 m north of the query point below, outside the 100 m radius.
  copy.copyExposure("KB_4", -3300.00, 341300.00);  // some 113 m east of KB 3
  copy.copyExposure("KB_5", -2000.00, 341000.00);
  const auto data = copy.data().string();
  auto run = runKataster({data, cluster.connection()});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.has("hinzugefügt: 4, geändert: 0, entfernt: 0, unverändert: 0")) << run.output;

  EXPECT_EQ(cluster.query("SELECT count(*) FROM aufschluesse"), "4");
  // KB 3's own layer count is queried first, so the expected total of three times that count does
  // not depend on the example's data.
  const std::string layers = cluster.query(
      "SELECT count(*) FROM schichten WHERE \"Schlüssel\" = 'OU_Wendlach/KB_3'");
  EXPECT_EQ(cluster.query("SELECT count(*) FROM schichten"), std::to_string(3 * std::stoi(layers)));
  EXPECT_EQ(cluster.query("SELECT Find_SRID('public', 'aufschluesse', 'geom')"), "31256");
  EXPECT_EQ(cluster.query("SELECT count(*) FROM rammsondierung"), "80");

  // Exposures within 100 m of KB 3: KB 3 itself and DPH 3 beside it.
  EXPECT_EQ(cluster.query("SELECT string_agg(\"Schlüssel\", ',' ORDER BY \"Schlüssel\") "
                          "FROM aufschluesse WHERE ST_DWithin(geom, "
                          "ST_SetSRID(ST_MakePoint(-3412.55, 341287.90), 31256), 100)"),
            "OU_Wendlach/DPH_3,OU_Wendlach/KB_3");
  EXPECT_EQ(cluster.query("SELECT round(ST_Z(geom)::numeric, 2) FROM aufschluesse "
                          "WHERE \"Schlüssel\" = 'OU_Wendlach/KB_3'"),
            "469.13");

  // Comparing this string before and after a run shows whether any row's fid or fingerprint
  // changed.
  const std::string rowsById =
      "SELECT string_agg(\"Schlüssel\" || ':' || fid || ':' || \"Fingerabdruck\", ',' "
      "ORDER BY \"Schlüssel\") FROM aufschluesse";
  const auto before = cluster.query(rowsById);

  // Unchanged.
  run = runKataster({data, cluster.connection()});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.has("hinzugefügt: 0, geändert: 0, entfernt: 0, unverändert: 4")) << run.output;
  // Exporting unchanged data must leave every fid and fingerprint as it was.
  EXPECT_EQ(cluster.query(rowsById), before);

  // KB 4 moves next to KB 3 and is the only exposure replaced.
  const auto kb4 = copy.exposure("OU_Wendlach", "KB_4") / "KB_4.bst";
  ExampleCopy::setLine(kb4, 6, ExampleCopy::number(-3400.00));
  ExampleCopy::setLine(kb4, 7, ExampleCopy::number(341280.00));
  run = runKataster({data, cluster.connection()});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.has("hinzugefügt: 0, geändert: 1, entfernt: 0, unverändert: 3")) << run.output;
  const auto after = cluster.query(rowsById);
  // Splits the joined rows at commas into a map from key (the text before the first ':') to the
  // whole entry. For example, "a:1:x,b:2:y" gives a → "a:1:x" and b → "b:2:y". An empty string
  // gives one entry with an empty key.
  const auto entries = [](const std::string& joined) {
    std::map<std::string, std::string> byKey;
    std::size_t start = 0;
    while (start <= joined.size()) {
      const auto comma = joined.find(',', start);
      const auto item = joined.substr(start, comma - start);
      byKey[item.substr(0, item.find(':'))] = item;
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    return byKey;
  };
  const auto old = entries(before);
  const auto now = entries(after);
  ASSERT_EQ(now.size(), 4u);
  // KB 4's entry must differ and every other entry must stay identical.
  for (const auto& [key, item] : old) {
    if (key == "OU_Wendlach/KB_4") EXPECT_NE(now.at(key), item);
    else EXPECT_EQ(now.at(key), item) << key << " was replaced";
  }
  // The layer count is unchanged, so replacing KB 4 replaced its layers instead of adding more.
  EXPECT_EQ(cluster.query("SELECT count(*) FROM schichten"), std::to_string(3 * std::stoi(layers)));
  EXPECT_EQ(cluster.query("SELECT string_agg(\"Schlüssel\", ',' ORDER BY \"Schlüssel\") "
                          "FROM aufschluesse WHERE ST_DWithin(geom, "
                          "ST_SetSRID(ST_MakePoint(-3412.55, 341287.90), 31256), 100)"),
            "OU_Wendlach/DPH_3,OU_Wendlach/KB_3,OU_Wendlach/KB_4");

  // KB 5 vanishes from the data folder and from the database.
  fs::remove_all(copy.exposure("OU_Wendlach", "KB_5"));
  run = runKataster({data, cluster.connection()});
  // The trailing comma keeps a count such as 10 from matching.
  EXPECT_TRUE(run.has("entfernt: 1,")) << run.output;
  EXPECT_EQ(cluster.query("SELECT count(*) FROM aufschluesse"), "3");
  // The removed exposure's rows in teilrohre must be gone as well.
  EXPECT_EQ(cluster.query("SELECT count(*) FROM teilrohre WHERE \"Schlüssel\" = 'OU_Wendlach/KB_5'"),
            "0");
}

}  // namespace
}  // namespace velda
