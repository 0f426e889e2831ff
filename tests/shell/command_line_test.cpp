/*
 * Checks how parseCommandLine turns the program's argument list into the bgk and batch switches
 * and the four batch parameters. Each ModeCase pairs a list of arguments with the two switch
 * values it should produce, and one parameterised test runs every case.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace velda {
namespace {

// One argument list and the batch and bgk values it should produce.
struct ModeCase {
  std::vector<std::string> args;
  bool batch;
  bool bgk;
};

class CommandLineModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(CommandLineModes, SwitchesBatchAndBgkIndependently) {
  const auto& c = GetParam();
  const CommandLine cl = parseCommandLine(c.args);
  EXPECT_EQ(cl.batchMode, c.batch);
  EXPECT_EQ(cl.bgkMode, c.bgk);
}

// Only a lone lowercase "bgk" turns bgk on; other spellings and unknown words are ignored. Two or
// more arguments switch to batch whatever the first one says, so "bgk" with a project sets both
// switches, and a fifth argument still counts as batch.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineModes,
    ::testing::Values(ModeCase{{}, false, false}, ModeCase{{"bgk"}, false, true},
                      ModeCase{{"BGK"}, false, false}, ModeCase{{"Bgk"}, false, false},
                      ModeCase{{"xyz"}, false, false},
                      ModeCase{{"PW1O1FIxD", "Projekt"}, true, false},
                      ModeCase{{"bgk", "Projekt"}, true, true},
                      ModeCase{{"PW1O1FIxD", "P", "E", "/daten", "extra"}, true, false}));

TEST(CommandLine, KeepsTheFourBatchParametersAndLeavesMissingOnesEmpty) {
  CommandLine cl = parseCommandLine({"PW1O1FIxD", "Projekt A", "B 1"});
  EXPECT_EQ(cl.batch.options, "PW1O1FIxD");
  EXPECT_EQ(cl.batch.project, "Projekt A");
  EXPECT_EQ(cl.batch.exposure, "B 1");
  EXPECT_EQ(cl.batch.folder, "");

  // A single argument leaves the batch parameters empty, even when it sets the bgk switch.
  cl = parseCommandLine({"bgk"});
  EXPECT_EQ(cl.batch.options, "") << "one parameter is no batch parameter";
}

}  // namespace
}  // namespace velda
