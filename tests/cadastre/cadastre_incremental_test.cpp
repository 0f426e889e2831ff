// Runs after the first: new exposures are added, changed ones replaced,
// vanished ones removed, the rest left untouched; --alles rebuilds; an
// interrupted run leaves the previous state; bad input is exported from
// what was read and named.
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "cadastre_fixture.h"
#include "support/folder_bytes.h"

namespace velda {
namespace {

using namespace velda::testing;

std::map<std::string, std::string> fidsByKey(const std::string& target, bool update = false) {
  Cadastre cadastre(target, update);
  std::map<std::string, std::string> fids;
  OGRLayer* points = cadastre.layer("aufschluesse");
  for (auto& feature : *points)
    fids[feature->GetFieldAsString(0)] =
        std::to_string(feature->GetFID()) + "/" + feature->GetFieldAsString("Fingerabdruck");
  return fids;
}

TEST(CadastreIncrementalTest, AddsChangesRemovesAndLeavesTheRest) {
  ExampleCopy copy;
  const auto data = copy.data().string();
  const auto target = copy.file("kataster.gpkg").string();
  ASSERT_EQ(runKataster({data, target}).status, 0);
  const auto first = fidsByKey(target);
  const long long layers = Cadastre(target).count("schichten");

  // Added.
  copy.copyExposure("KB_4", -3300.00, 341300.00);
  auto run = runKataster({data, target});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.has("hinzugefügt: 1, geändert: 0, entfernt: 0, unverändert: 2")) << run.output;
  auto now = fidsByKey(target);
  EXPECT_EQ(now.size(), 3u);
  for (const auto& [key, fid] : first) EXPECT_EQ(now.at(key), fid) << key << " was touched";
  EXPECT_EQ(Cadastre(target).count("schichten"), 2 * layers);

  // Unchanged.
  run = runKataster({data, target});
  EXPECT_TRUE(run.has("hinzugefügt: 0, geändert: 0, entfernt: 0, unverändert: 3")) << run.output;
  EXPECT_EQ(fidsByKey(target), now);

  // Changed: one remark of KB 4; exactly that exposure is replaced.
  const auto kb4 = copy.exposure("OU_Wendlach", "KB_4") / "KB_4.bst";
  ExampleCopy::setLine(kb4, 30, ExampleCopy::cp1252("geändert§geändert"));
  run = runKataster({data, target});
  EXPECT_TRUE(run.has("hinzugefügt: 0, geändert: 1, entfernt: 0, unverändert: 2")) << run.output;
  const auto changed = fidsByKey(target);
  for (const auto& [key, fid] : now) {
    if (key == "OU_Wendlach/KB_4") EXPECT_NE(changed.at(key), fid);
    else EXPECT_EQ(changed.at(key), fid) << key << " was touched";
  }
  {
    Cadastre cadastre(target);
    const auto rows = cadastre.rows("aufschluesse", "OU_Wendlach/KB_4");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("Anmerkung"), "geändert");
    EXPECT_EQ(cadastre.count("schichten"), 2 * layers) << "old layers of KB 4 left behind";
  }

  // A new drawing changes the exposure too: its path is part of the export.
  writeFileAtomic(copy.exposure("OU_Wendlach", "KB_4") / "KB_4_ausbau.pdf", "%PDF-1.4\n");
  run = runKataster({data, target});
  EXPECT_TRUE(run.has("geändert: 1,")) << run.output;
  EXPECT_EQ(Cadastre(target).rows("zeichnungen", "OU_Wendlach/KB_4").size(), 1u);

  // Removed: every row of KB 4 goes, from every table.
  fs::remove_all(copy.exposure("OU_Wendlach", "KB_4"));
  run = runKataster({data, target});
  EXPECT_TRUE(run.has("hinzugefügt: 0, geändert: 0, entfernt: 1, unverändert: 2")) << run.output;
  {
    Cadastre cadastre(target);
    for (const auto& name : cadastre.layerNames())
      EXPECT_TRUE(cadastre.rows(name, "OU_Wendlach/KB_4").empty()) << name;
    EXPECT_EQ(cadastre.count("schichten"), layers);
  }
  EXPECT_EQ(fidsByKey(target), first);

  // --alles: everything anew.
  run = runKataster({data, target, "--alles"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.has("hinzugefügt: 2, geändert: 0, entfernt: 0, unverändert: 0")) << run.output;
  EXPECT_EQ(Cadastre(target).count("schichten"), layers);

  // Another coordinate system changes every exposure.
  run = runKataster({data, target, "--crs", "EPSG:31255"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.has("hinzugefügt: 2,")) << run.output;  // the layers were made anew
  EXPECT_STREQ(Cadastre(target).layer("aufschluesse")->GetSpatialRef()->GetAuthorityCode(nullptr),
               "31255");
}

// Kills a run while it writes and checks that the cadastre still reads as
// before; a later run then does the work.
TEST(CadastreIncrementalTest, AnInterruptedRunLeavesThePreviousState) {
  ExampleCopy copy;
  const auto data = copy.data().string();
  const auto target = copy.file("kataster.gpkg").string();
  for (int i = 0; i < 200; ++i)
    copy.copyExposure("K_" + std::to_string(i), -3000.0 + i, 341000.0 + i);

  // Interrupting the first run leaves no cadastre at all (it is written
  // under another name and renamed at the end).
  const auto interrupt = [&](const std::string& watched) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::execl(kKataster.c_str(), "velda_kataster", data.c_str(), target.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // The file the run writes into appears once it writes.
    bool seen = false;
    for (int i = 0; i < 2000 && !seen; ++i) {
      for (const auto& entry : fs::directory_iterator(copy.file("")))
        if (entry.path().filename().string().find(watched) != std::string::npos) seen = true;
      if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return seen && WIFSIGNALED(status);
  };
  ASSERT_TRUE(interrupt(".neu")) << "the run ended before it could be interrupted";
  EXPECT_FALSE(fs::exists(target));

  auto run = runKataster({data, target});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.has("hinzugefügt: 202,")) << run.output;
  const auto before = fidsByKey(target);
  const long long layers = Cadastre(target).count("schichten");

  // Change every copy, then interrupt the update inside its transaction.
  for (int i = 0; i < 200; ++i) {
    const std::string name = "K_" + std::to_string(i);
    ExampleCopy::setLine(copy.exposure("OU_Wendlach", name) / (name + ".bst"), 30,
                         "neu\xa7neu");
  }
  ASSERT_TRUE(interrupt("kataster.gpkg-journal")) << "the update ended before it was interrupted";
  EXPECT_EQ(fidsByKey(target), before);  // read-only, as a viewer opens it
  EXPECT_EQ(fidsByKey(target, true), before);
  EXPECT_EQ(Cadastre(target).count("schichten"), layers);

  run = runKataster({data, target});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.has("hinzugefügt: 0, geändert: 200, entfernt: 0, unverändert: 2")) << run.output;
  EXPECT_EQ(Cadastre(target).count("schichten"), layers);
}

TEST(CadastreIncrementalTest, BadInputIsExportedFromWhatWasReadAndNamed) {
  ExampleCopy copy;
  const auto data = copy.data().string();
  const auto target = copy.file("kataster.gpkg").string();
  // KB 4 without coordinates; KB 5 with a layer file broken after its
  // first layer; KB 6 of a project whose file cannot be read.
  copy.copyExposure("KB_4", 0, 0);
  ExampleCopy::setLine(copy.exposure("OU_Wendlach", "KB_4") / "KB_4.bst", 6, "\xa7");
  ExampleCopy::setLine(copy.exposure("OU_Wendlach", "KB_4") / "KB_4.bst", 7, "\xa7");
  copy.copyExposure("KB_5", -3400.0, 341200.0);
  {
    const auto sht = copy.exposure("OU_Wendlach", "KB_5") / "KB_5.sht";
    std::string bytes = readFileBytes(sht).value_or("");
    const auto second = bytes.find("SCHICHT1");
    ASSERT_NE(second, std::string::npos);
    bytes.replace(second, 8, "SCHICHTx");
    writeFileAtomic(sht, bytes);
  }
  fs::create_directories(copy.data() / "Kaputt" / "B_1");
  fs::create_directories(copy.data() / "Kaputt" / "Kaputt.prj");  // a folder, not a file
  fs::copy_file(copy.exposure("OU_Wendlach", "KB_3") / "KB_3.bst",
                copy.data() / "Kaputt" / "B_1" / "B_1.bst");
  const auto before = filesBelow(copy.data());

  const auto run = runKataster({data, target});
  EXPECT_EQ(run.status, 1) << run.output;  // one exposure not exported
  EXPECT_TRUE(run.has("hinzugefügt: 4, geändert: 0, entfernt: 0, unverändert: 0, abgelehnt: 1"))
      << run.output;
  EXPECT_TRUE(run.has("ohne Koordinaten: OU_Wendlach/KB_4")) << run.output;
  EXPECT_TRUE(run.has("teilweise gelesen: OU_Wendlach/KB_5: ")) << run.output;
  EXPECT_TRUE(run.has("abgelehnt: Kaputt/B_1: ")) << run.output;
  EXPECT_EQ(filesBelow(copy.data()), before) << "the data folder was written";

  Cadastre cadastre(target);
  OGRLayer* points = cadastre.layer("aufschluesse");
  points->SetAttributeFilter("\"Schlüssel\" = 'OU_Wendlach/KB_4'");
  auto kb4 = OGRFeatureUniquePtr(points->GetNextFeature());
  ASSERT_NE(kb4, nullptr);
  EXPECT_EQ(kb4->GetGeometryRef(), nullptr);
  const auto kb5 = cadastre.rows("aufschluesse", "OU_Wendlach/KB_5");
  ASSERT_EQ(kb5.size(), 1u);
  EXPECT_FALSE(kb5[0].at("Lesefehler").empty());
  EXPECT_EQ(cadastre.rows("schichten", "OU_Wendlach/KB_5").size(), 1u);
  EXPECT_TRUE(cadastre.rows("aufschluesse", "Kaputt/B_1").empty());

  // Without the refused exposure the run reports partial data: status 3,
  // also when nothing changed since.
  fs::remove_all(copy.data() / "Kaputt");
  for (int pass = 0; pass < 2; ++pass) {
    const auto again = runKataster({data, target});
    EXPECT_EQ(again.status, 3) << again.output;
    EXPECT_TRUE(again.has("teilweise gelesen: OU_Wendlach/KB_5")) << again.output;
    EXPECT_TRUE(again.has("ohne Koordinaten: OU_Wendlach/KB_4")) << again.output;
  }
}

}  // namespace
}  // namespace velda
