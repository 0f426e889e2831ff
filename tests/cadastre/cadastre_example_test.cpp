// The example data folder exported into a GeoPackage and read back through
// the GDAL API: the tables, their counts, the coordinate system, the layer
// texts the compilation lists, codes with their reference texts, drawing
// paths, GDAL's own GeoPackage validation, and a data folder left as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "cadastre_fixture.h"
#include "compile/compilation.h"
#include "entry/exposure_read_only_open.h"
#include "support/folder_bytes.h"

namespace velda {
namespace {

using namespace velda::testing;

TEST(CadastreExampleTest, ExportsEveryTableOfTheExampleIntoAGeoPackage) {
  ExampleCopy copy;
  // A drawing of KB 3, as batch mode leaves it beside the data files.
  writeFileAtomic(copy.exposure("OU_Wendlach", "KB_3") / "KB_3_schicht.dxf", "0\r\nEOF\r\n");
  const auto before = filesBelow(copy.data());
  const auto target = copy.file("kataster.gpkg").string();

  const auto run = runKataster({copy.data().string(), target});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.has("hinzugefügt: 2, geändert: 0, entfernt: 0, unverändert: 0, abgelehnt: 0"))
      << run.output;
  EXPECT_EQ(filesBelow(copy.data()), before) << "the data folder was written";

  Cadastre cadastre(target);
  ASSERT_TRUE(cadastre.ok());
  auto names = cadastre.layerNames();
  std::sort(names.begin(), names.end());
  const std::vector<std::string> expected = {
      "aufschluesse", "aufschluss_linien", "aufschlussabschnitte", "ausbausicherung",
      "ausbauten",    "grundwasser",       "proben",               "rammsondierung",
      "schichten",    "teilrohre",         "verfuellungen",        "wasserproben",
      "zeichnungen"};
  EXPECT_EQ(names, expected);

  // The counts the program's own readers give.
  auto kb3 = openExposureReadOnly(copy.data(), "OU_Wendlach", "KB_3");
  ASSERT_TRUE(kb3.ok()) << kb3.message();
  const struct {
    const char* table;
    long long count;
  } counts[] = {
      {"aufschluesse", 2},
      {"aufschluss_linien", 2},
      {"schichten", kb3->stores.layers.recordCount()},
      {"grundwasser", kb3->stores.groundwater.recordCount()},
      {"proben", kb3->stores.samples.recordCount()},
      {"ausbauten", kb3->stores.installations.recordCount()},
      {"teilrohre", 6},
      {"verfuellungen", kb3->stores.backfill.recordCount()},
      {"wasserproben", kb3->stores.waterSamples.recordCount()},
      {"rammsondierung", 80},
      {"zeichnungen", 1},
  };
  for (const auto& c : counts) EXPECT_EQ(cadastre.count(c.table), c.count) << c.table;
  EXPECT_GT(cadastre.count("schichten"), 3);

  // Points and lines in MGI / Austria GK East, Z the ground level above the Adriatic.
  OGRLayer* points = cadastre.layer("aufschluesse");
  ASSERT_NE(points->GetSpatialRef(), nullptr);
  EXPECT_STREQ(points->GetSpatialRef()->GetAuthorityCode(nullptr), "31256");
  EXPECT_EQ(wkbFlatten(points->GetGeomType()), wkbPoint);
  EXPECT_TRUE(wkbHasZ(points->GetGeomType()));
  const auto point = cadastre.rows("aufschluesse", "OU_Wendlach/KB_3");
  ASSERT_EQ(point.size(), 1u);
  EXPECT_EQ(point[0].at("Projekt-Titel"), kb3->pages[Page::Project].code(3));
  EXPECT_EQ(point[0].at("Höhe GOK [müA]"), "469.13");
  EXPECT_EQ(point[0].at("Höhe GOK [mTN]"), "312.45");
  EXPECT_EQ(point[0].at("Strasse+Onr."), "Mühlbachweg, Flur-Nr. 1127/3");
  EXPECT_EQ(point[0].at("Aufschlussart (gesamt)"), "8");
  EXPECT_EQ(point[0].at("Aufschlussart (gesamt) (Text)"), "Bohrung mit Ausbau zur Messstelle");
  EXPECT_EQ(point[0].count("Lesefehler"), 0u);
  // The site's first row holds the project name, not a code of a list.
  EXPECT_EQ(point[0].count("BGK NR (Text)"), 0u);
  points->SetAttributeFilter("\"Schlüssel\" = 'OU_Wendlach/KB_3'");
  auto feature = OGRFeatureUniquePtr(points->GetNextFeature());
  ASSERT_NE(feature, nullptr);
  const auto* geometry = feature->GetGeometryRef()->toPoint();
  EXPECT_DOUBLE_EQ(geometry->getX(), -3412.55);
  EXPECT_DOUBLE_EQ(geometry->getY(), 341287.90);
  EXPECT_DOUBLE_EQ(geometry->getZ(), 469.13);
  OGRLayer* lines = cadastre.layer("aufschluss_linien");
  lines->SetAttributeFilter("\"Schlüssel\" = 'OU_Wendlach/KB_3'");
  auto line = OGRFeatureUniquePtr(lines->GetNextFeature());
  ASSERT_NE(line, nullptr);
  const auto* path = line->GetGeometryRef()->toLineString();
  ASSERT_EQ(path->getNumPoints(), 2);
  EXPECT_DOUBLE_EQ(path->getZ(0), 469.13);
  EXPECT_NEAR(path->getZ(1), 469.13 - kb3->site.exposureEndDepth, 1e-9);

  // The drawing's path relative to the data folder.
  const auto drawings = cadastre.rows("zeichnungen", "OU_Wendlach/KB_3");
  ASSERT_EQ(drawings.size(), 1u);
  EXPECT_EQ(drawings[0].at("Datei"), "OU_Wendlach/KB_3/KB_3_schicht.dxf");

  // The probing of DPH 3: blow counts by depth, and its header on the point.
  const auto steps = cadastre.rows("rammsondierung", "OU_Wendlach/DPH_3");
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps[0].at("bis Tiefe [m]"), "0.1");
  EXPECT_EQ(steps[0].at("Schläge / 10cm"), "6");
  const auto dph = cadastre.rows("aufschluesse", "OU_Wendlach/DPH_3");
  ASSERT_EQ(dph.size(), 1u);
  EXPECT_EQ(dph[0].at("Spitze [cm2]"), "15");
}

TEST(CadastreExampleTest, LayerTextsAreTheCompilations) {
  ExampleCopy copy;
  const auto target = copy.file("kataster.gpkg").string();
  ASSERT_EQ(runKataster({copy.data().string(), target}).status, 0);
  auto kb3 = openExposureReadOnly(copy.data(), "OU_Wendlach", "KB_3");
  ASSERT_TRUE(kb3.ok());

  for (const bool codeForm : {false, true}) {
    CompilationResult compiled;
    CompilationSettings settings;
    settings.codeForm = codeForm;
    showCompilation(CompilationKind::LayersAndGroundwater, kb3->pages, kb3->stores, settings,
                    compiled);
    std::string listed;
    for (const auto& text : compiled.view.texts()) listed += text + "\n";

    Cadastre cadastre(target);
    const auto layers = cadastre.rows("schichten", "OU_Wendlach/KB_3");
    ASSERT_EQ(static_cast<int>(layers.size()), kb3->stores.layers.recordCount());
    for (const auto& layer : layers) {
      const auto& text = layer.at(codeForm ? "Kurztext" : "Langtext");
      EXPECT_NE(listed.find(text), std::string::npos)
          << (codeForm ? "short" : "long") << " text not in the compilation: " << text << "\n"
          << listed;
    }
    // Layer 1 as the compilation's layer table holds it.
    const auto& first = layers.front();
    EXPECT_EQ(first.at("Nr"), "1");
    EXPECT_EQ(first.at("von [m]"), "0");
    // Colours in signs and in words, the words as the long text has them.
    EXPECT_EQ(first.at("Farben Schicht (Text)"), "dunkelbraun");
    EXPECT_NE(first.at("Langtext").find(first.at("Farben Schicht (Text)")), std::string::npos);
  }
}

TEST(CadastreExampleTest, PassesGdalsGeoPackageValidation) {
  ExampleCopy copy;
  const auto target = copy.file("kataster.gpkg").string();
  ASSERT_EQ(runKataster({copy.data().string(), target}).status, 0);
  // Debian's python3-gdal ships the validation script of the GDAL project.
  const std::string script = "/usr/lib/python3/dist-packages/osgeo_utils/samples/validate_gpkg.py";
  ASSERT_TRUE(fs::exists(script)) << "python3-gdal is missing: tools/setup.sh installs it";
  const std::string command =
      "/usr/bin/python3 " + shellQuoted(script) + " " + shellQuoted(target) + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
}

// Where the coordinate system comes from: the command line, else the data
// folder's setting, else MGI / Austria GK East.
TEST(CadastreExampleTest, CoordinateSystemByCommandLineSettingOrDefault) {
  const struct {
    const char* crsOption;  // nullptr: none
    const char* setting;    // kataster_crs.txt, nullptr: none
    int status;
    const char* authority;  // of the points, nullptr: no file written
    const char* message;
  } cases[] = {
      {nullptr, nullptr, 0, "31256", ""},
      {nullptr, "# Kataster der Stadt\r\n\r\nEPSG:31255\r\n", 0, "31255", ""},
      {"EPSG:31254", "EPSG:31255\n", 0, "31254", ""},
      {"epsg:31287", nullptr, 0, "31287", ""},
      {"31256", nullptr, 1, nullptr, "nicht in der Form EPSG:NNNN"},
      {nullptr, "MGI Ost\n", 1, nullptr, "statt eines Koordinatensystems"},
      {"EPSG:999999", nullptr, 1, nullptr, "unbekannt"},
  };
  for (const auto& c : cases) {
    ExampleCopy copy;
    if (c.setting != nullptr) writeFileAtomic(copy.data() / "kataster_crs.txt", c.setting);
    const auto target = copy.file("kataster.gpkg").string();
    std::vector<std::string> args = {copy.data().string(), target};
    if (c.crsOption != nullptr) {
      args.push_back("--crs");
      args.push_back(c.crsOption);
    }
    const auto run = runKataster(args);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_TRUE(run.has(c.message)) << run.output;
    if (c.authority == nullptr) {
      EXPECT_FALSE(fs::exists(target)) << "a refused run wrote " << target;
      continue;
    }
    Cadastre cadastre(target);
    ASSERT_TRUE(cadastre.ok());
    EXPECT_STREQ(cadastre.layer("aufschluesse")->GetSpatialRef()->GetAuthorityCode(nullptr),
                 c.authority);
  }
}

TEST(CadastreExampleTest, RefusesWhatIsNoDataFolderOrNoCadastre) {
  ExampleCopy copy;
  const auto target = copy.file("kataster.gpkg").string();
  // A project folder is not a data folder; a missing folder is none either.
  auto run = runKataster({(copy.data() / "OU_Wendlach").string(), target});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.has("enthält eine *.prj Datei")) << run.output;
  run = runKataster({copy.file("fehlt").string(), target});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.has("fehlt")) << run.output;
  EXPECT_FALSE(fs::exists(target));
  // A GeoPackage of something else is never overwritten, not even with --alles.
  ASSERT_EQ(std::system(("ogr2ogr -f GPKG " + shellQuoted(target) + " " +
                         shellQuoted((fs::path(VELDA_SOURCE_DIR) / "tests/cadastre/data/fremd.csv")
                                         .string()) +
                         " >/dev/null 2>&1")
                            .c_str()),
            0);
  const auto foreign = readFileBytes(target);
  for (const bool all : {false, true}) {
    std::vector<std::string> args = {copy.data().string(), target};
    if (all) args.push_back("--alles");
    run = runKataster(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.has("ist kein Kataster dieses Programms")) << run.output;
    EXPECT_EQ(readFileBytes(target), foreign);
  }
  // Usage.
  run = runKataster({copy.data().string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.has("Aufruf: velda_kataster")) << run.output;
}

}  // namespace
}  // namespace velda
