// Batch kind "A" on the example exposure KB 3: the window's and batch mode's
// drawing run hands the open exposure's records to the installation drawing,
// so the file shows the installations and the backfill, not the casing alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/error_log.h"
#include "base/text_codec.h"
#include "base/text_file.h"
#include "shell/application.h"
#include "shell/batch_dialogs.h"
#include "shell/batch_drawing.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

TEST(InstallationBatchExample, TheDrawingShowsTheInstallationsAndTheBackfillOfTheExposure) {
  testing::TempFolder work;
  BatchDialogs dialogs(work.path() / std::string(kErrorLogName));
  Application app(dialogs, work.path());
  fs::copy(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten", work.path() / "daten",
           fs::copy_options::recursive);
  ASSERT_TRUE(app.readStartUpData(
      {"AW1O2FIxD", "OU_Wendlach", "KB 3", (work.path() / "daten").string()},
      fs::path(VELDA_PROGRAM_DIR) / "velda"));
  app.setUpEntrySession();
  BatchDrawing batch(app, dialogs);
  batch.runBatch();

  EXPECT_EQ(batch.exitStatus(), 0);
  const std::string log =
      cp1252ToUtf8(readFileBytes(work.path() / std::string(kErrorLogName)).value_or(""));
  EXPECT_EQ(log.find("nicht übergeben"), std::string::npos) << log;
  const std::string dxf = cp1252ToUtf8(
      readFileBytes(work.path() / "daten" / "OU_Wendlach" / "KB_3" / "KB_3_ausbau.dxf")
          .value_or(""));
  ASSERT_FALSE(dxf.empty());
  for (const char* text : {"Pegel 3 oben", "Pegel 3 unten", "Tonkugeln", "Beton"})
    EXPECT_NE(dxf.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace velda
