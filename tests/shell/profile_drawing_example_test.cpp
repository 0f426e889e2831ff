// The example exposure KB 3 drawn as a whole profile in batch mode, in every
// sheet format and scale: every file passes the DXF readers, shows every
// column of the profile, and the same data give the same file every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "base/error_log.h"
#include "base/text_codec.h"
#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "drawing/drawing_run_dxf_tools.h"
#include "shell/application.h"
#include "shell/batch_dialogs.h"
#include "shell/batch_drawing.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// One batch run on a fresh copy of the example data.
struct ExampleProfile {
  explicit ExampleProfile(const std::string& options)
      : dialogs(work.path() / std::string(kErrorLogName)), app(dialogs, work.path()) {
    fs::copy(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten", work.path() / "daten",
             fs::copy_options::recursive);
    EXPECT_TRUE(app.readStartUpData({options, "OU_Wendlach", "KB 3", (work.path() / "daten").string()},
                               fs::path(VELDA_PROGRAM_DIR) / "velda"));
    app.setUpEntrySession();
    BatchDrawing batch(app, dialogs);
    batch.runBatch();
    exitStatus = batch.exitStatus();
  }
  fs::path exposureFolder() const { return work.path() / "daten" / "OU_Wendlach" / "KB_3"; }
  fs::path drawing() const { return exposureFolder() / "KB_3_schicht.dxf"; }
  std::string log() const {
    return cp1252ToUtf8(readFileBytes(work.path() / std::string(kErrorLogName)).value_or(""));
  }

  testing::TempFolder work;
  BatchDialogs dialogs;
  Application app;
  int exitStatus = -1;
};

TEST(ProfileDrawingExample, EveryFormatAndScalePassesTheReadersAndShowsEveryColumn) {
  // position 3: scale 1:100, 1:50, 1:25; position 5: 18 cm, A4 portrait, 27 cm, A4 landscape
  for (const char scale : {'1', '5', '2'}) {
    for (const char format : {'1', '2', '3', '4'}) {
      const std::string options = std::string("PW") + scale + "O" + format + "FIxD";
      SCOPED_TRACE(options);
      const ExampleProfile run(options);
      ASSERT_EQ(run.exitStatus, 0);
      const auto bytes = readFileBytes(run.drawing());
      ASSERT_TRUE(bytes.has_value());
      const auto layers = testing::entitiesByLayer(*bytes);
      for (const char* layer : {"SIG_SCHICHT", "SIG_FARBE", "SIG_L_V", "SIG_K_Z", "SCHICHTBESCHR",
                                "REL_HOEHE", "ABS_HOEHE", "GW_TEXT", "GW_SYMBOL", "PROBEN",
                                "VERFUELLUNG_TEXT"}) {
        EXPECT_GT(layers.count(layer) ? layers.at(layer) : 0, 0) << layer;
      }
      const auto checked = testing::checkDxf(run.drawing());
      EXPECT_EQ(checked.exitCode, 0) << checked.report;
    }
  }
}

TEST(ProfileDrawingExample, TheSameDataGiveTheSameFile) {
  for (const char* options : {"PW1O2FIxD", "PW2O4FIxD"}) {
    SCOPED_TRACE(options);
    const ExampleProfile first(options);
    const ExampleProfile second(options);
    const auto a = readFileBytes(first.drawing());
    const auto b = readFileBytes(second.drawing());
    ASSERT_TRUE(a.has_value() && b.has_value());
    EXPECT_GT(testing::entitiesByLayer(*a)["SIG_SCHICHT"], 100) << "grains and all";
    EXPECT_TRUE(*a == *b) << "two runs differ";
  }
}

// Below the profile: the site's remark, the backfill sections of the open
// exposure, the building file number of the project and, since batch mode
// made the drawing, the data notice.
TEST(ProfileDrawingExample, TheBlockBelowTheProfileNamesRemarkBuildingFileAndNotice) {
  const ExampleProfile run("PW1O2FIxD");
  ASSERT_EQ(run.exitStatus, 0);
  const std::string dxf = cp1252ToUtf8(readFileBytes(run.drawing()).value_or(""));
  for (const char* text :
       {"ANMERKUNG:Bohrplatz auf Wiese neben Feldweg, Zufahrt über Mühlbachweg; "
        "Pegel im Schacht\r\n",
        "VERFÜLLUNG:\r\n", "0.00m - 0.60m :\r\n", "0.60m - 4.30m :\r\n",
        "BAUAKTNUMMER: BA-2026-0412\r\n", "HINWEIS:\r\n",
        "DVR 0008352 - V746\r\n"}) {
    EXPECT_NE(dxf.find(text), std::string::npos) << text;
  }
}

// The count is a display row the sample file sets when it is read; a page
// that holds something else all the same is drawn without samples, and the
// log says why.
TEST(ProfileDrawingExample, ASampleCountThatIsNoNumberIsLoggedAndTheRestIsDrawn) {
  ExampleProfile run("PW1O2FIxD");
  ASSERT_EQ(run.exitStatus, 0);
  fs::remove(run.drawing());
  run.app.pages()[Page::Site].setCode(row::site::SampleCount, "sechs");
  run.app.drawingPage().request().despiteMissing = true;
  const DrawingPressResult result = run.app.drawingPage().pressDrawButton();
  ASSERT_TRUE(result.run.written) << run.log();
  EXPECT_NE(run.log().find("Die Anzahl der Proben \"sechs\" ist keine Zahl"), std::string::npos)
      << run.log();
  const auto bytes = readFileBytes(run.drawing());
  ASSERT_TRUE(bytes.has_value());
  const auto layers = testing::entitiesByLayer(*bytes);
  EXPECT_EQ(layers.at("PROBEN"), 1) << "the outline alone";
  EXPECT_GT(layers.at("SIG_SCHICHT"), 100);
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

// A side-head sheet carries the title block; an external drawing (position 7
// "E") names no surveyor there, an internal one does.
TEST(ProfileDrawingExample, TheTitleBlockOfAnExternalSheetNamesNoSurveyor) {
  const std::string surveyor = "Talhammer";
  const ExampleProfile internal("PW1O1FIxD");
  ASSERT_EQ(internal.exitStatus, 0);
  EXPECT_NE(cp1252ToUtf8(readFileBytes(internal.drawing()).value_or("")).find(surveyor),
            std::string::npos);
  const ExampleProfile external("PW1O1FExD");
  ASSERT_EQ(external.exitStatus, 0);
  EXPECT_EQ(cp1252ToUtf8(readFileBytes(external.drawing()).value_or("")).find(surveyor),
            std::string::npos);
}

}  // namespace
}  // namespace velda
