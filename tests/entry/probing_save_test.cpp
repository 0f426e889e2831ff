// The probing sheet's pending save is written by the probing file's own
// writer when the program ends; without an exposure it is refused and stays
// pending, so nothing is reported as written that was not.
#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "store/probing_file.h"
#include "store/single_record_io.h"
#include "support/entry_fixture.h"
#include "support/folder_bytes.h"

namespace velda {
namespace {

using testing::EntryFixture;

ProbingSheet twoSteps() {
  ProbingSheet sheet;
  sheet.tipArea = "15";
  sheet.dropHeight = "50 ";
  sheet.hammerMass = "50 ";
  sheet.freeText = "DPM";
  sheet.rows = {ProbingRow{}, ProbingRow{"0.10", "", "3"}, ProbingRow{"0.20", "", "4"}};
  return sheet;
}

TEST(ProbingSaveTest, QuittingWritesThePendingProbingSheet) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(f.openExample("DPH_3"));
  auto& s = f.session();
  s.probing = twoSteps();
  s.state.pendingSave = PendingSave::Probing;

  EXPECT_EQ(f.engine().quit(), "");

  EXPECT_EQ(s.state.pendingSave, PendingSave::None);
  const auto file = f.dataFolder() / "OU_Wendlach" / "DPH_3" / "DPH_3.rso";
  EXPECT_EQ(EntryFixture::fileLines(file),
            (std::vector<std::string>{"15\xC2\xA7" "50 \xC2\xA7" "50 \xC2\xA7" "DPM",
                                      "0.10\xC2\xA7" "3", "0.20\xC2\xA7" "4"}));
}

TEST(ProbingSaveTest, WithoutAnExposureNothingIsWrittenAndTheSaveStaysPending) {
  EntryFixture f;
  ASSERT_TRUE(f.engine().takeDataFolder(f.dataFolder()).accepted);
  auto& s = f.session();
  s.probing = twoSteps();
  s.state.pendingSave = PendingSave::Probing;

  EXPECT_EQ(f.engine().quit(), kNoExposureNameMessage);

  EXPECT_EQ(s.state.pendingSave, PendingSave::Probing);
  EXPECT_TRUE(testing::filesBelow(f.dataFolder()).empty());
}

}  // namespace
}  // namespace velda
