// The installation page: unique installation names and the rename question,
// heights of the measuring points, pipe top, length and bottom, and the
// questions about a changed pipe top.
#include "dictionary/field_rows.h"
#include "entry/commit_effects_fixture.h"
#include "entry/commit_effects_pipe_top.h"
#include "store/pipe_store.h"
#include "store/store_cell.h"

namespace velda::testing {
namespace {

// Installation 1 of the fixture: "Pegel 3 oben", first measuring point of
// kind 1 (pipe top) at 468.93 müA / 312.25 mTN, pipe top 0.20 below ground
// (469.13 müA / 312.45 mTN), length 8.80, bottom 9.00; three pipes
// 0.20-5.00, 5.00-8.00 (filter 5.00-8.00), 8.00-9.00.
class InstallationEffects : public CommitEffectsTest {
 protected:
  // Every test starts from the opened exposure, and the assertion makes sure installation 1
  // ("Pegel 3 oben") is the one shown on the installation page.
  void SetUp() override {
    CommitEffectsTest::SetUp();
    openFixtureExposure();
    ASSERT_EQ(page(Page::Installation).code(row::installation::Designation), "Pegel 3 oben");
  }
  // Pipes are counted from 1 here but stored from 0, so pipe 1 is store record 0; pipeStoreRow(1,
  // offset) picks the row of installation 1's block, where offset 1 is the name, 2 and 3 the
  // depths from and to, and 9 and 10 the filter top and bottom.
  std::string pipeCell(int pipe, int offset) {
    return session->stores.pipes.cell(pipe - 1, pipeStoreRow(1, offset));
  }
};

// The other installation's name is refused before any rename question is asked: one message, and
// the row is emptied in both code and text.
TEST_F(InstallationEffects, NameOfAnotherInstallationIsRefused) {
  EXPECT_FALSE(commit(Page::Installation, row::installation::Designation, "Pegel 3 unten"));
  EXPECT_EQ(dialogs.messageTexts(),
            std::vector<std::string>{"Aufschlussbezeichnung ist schon vorhanden!"});
  EXPECT_EQ(page(Page::Installation).code(row::installation::Designation), "");
  EXPECT_EQ(page(Page::Installation).text(row::installation::Designation), "");
  EXPECT_TRUE(dialogs.questions.empty());
}

// Committing the unchanged name does not count as a rename, so no question comes up.
TEST_F(InstallationEffects, SameNameAgainIsNoRename) {
  EXPECT_TRUE(commit(Page::Installation, row::installation::Designation, "Pegel 3 oben"));
  EXPECT_TRUE(dialogs.questions.empty());
}

// With a No to the rename question the commit stops, the old name comes back on the page and the
// pipe file keeps every byte.
TEST_F(InstallationEffects, RenameRefusedKeepsTheOldNameEverywhere) {
  const auto pipesBefore = bytesOf(exposureFile(".peg"));
  dialogs.expectQuestion(Answer::No);
  EXPECT_FALSE(commit(Page::Installation, row::installation::Designation, "GWM 3"));
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, "Wollen Sie die \"Ausbaubezeichnung\" wirklich ändern?");
  EXPECT_EQ(page(Page::Installation).code(row::installation::Designation), "Pegel 3 oben");
  EXPECT_EQ(bytesOf(exposureFile(".peg")), pipesBefore);
}

TEST_F(InstallationEffects, RenameCarriesPipesAndWaterSamplesAlong) {
  dialogs.expectQuestion(Answer::Yes);
  EXPECT_TRUE(commit(Page::Installation, row::installation::Designation, "GWM 3"));
  for (int pipe = 1; pipe <= 3; ++pipe) EXPECT_EQ(pipeCell(pipe, 1), "GWM 3\xC2\xA7");
  EXPECT_EQ(page(Page::Pipe).code(row::pipe::InstallationName), "GWM 3");
  EXPECT_EQ(page(Page::WaterSample).code(row::water_sample::Installation), "GWM 3");
  const auto peg = linesOf(exposureFile(".peg"));
  EXPECT_EQ(peg.at(1), "GWM 3\xC2\xA7");
  const auto pab = linesOf(exposureFile(".pab"));
  EXPECT_EQ(pab.at(1), "GWM 3\xC2\xA7");
  EXPECT_EQ(pab.at(12), "Pegel 3 unten\xC2\xA7");
  const auto abd = linesOf(exposureFile(".abd"));
  EXPECT_EQ(abd.at(2), "GWM 3\xC2\xA7");
}

// bytesOf returns an empty string when a file cannot be read, so the non-empty assertion keeps two
// unreadable files from comparing equal.
TEST_F(InstallationEffects, FilesOfARenameAreWrittenByteForByte) {
  dialogs.expectQuestion(Answer::Yes);
  commit(Page::Installation, row::installation::Designation, "GWM 3");
  for (const char* ext : {".peg", ".pab", ".abd"}) {
    const auto expected = bytesOf(kEffectsFixtures / "expected" / ("KB_3_renamed" + std::string(ext)));
    ASSERT_FALSE(expected.empty()) << ext;
    EXPECT_EQ(bytesOf(exposureFile(ext)), expected) << ext;
  }
}

// `twin` is the other height row of the same measuring point, and `twinValue` is what that row
// should get. `pipeTop` is set before the commit, and `pipeTopAfter` is what row 20 should hold
// afterwards.
struct HeightCase {
  const char* name;
  int row;
  std::string value;
  int twin;
  std::string twinValue;
  std::string pipeTop;  // row 20 before; "" = empty
  std::string pipeTopAfter;
  std::string message;
};

class MeasuringPointHeights : public InstallationEffects,
                              public ::testing::WithParamInterface<HeightCase> {};

// Point 2 is set to kind 1 so that it is checked against the pipe top as well. Code and text of
// the pipe top are both set, because an empty text stands for no pipe top yet.
TEST_P(MeasuringPointHeights, HeightsFollowAndMatchThePipeTop) {
  const auto& c = GetParam();
  page(Page::Installation).setCode(row::installation::Point2Kind, "1");
  page(Page::Installation).setCode(row::installation::PipeTop, c.pipeTop);
  page(Page::Installation).setText(row::installation::PipeTop, c.pipeTop);
  commit(Page::Installation, c.row, c.value);
  EXPECT_EQ(page(Page::Installation).code(c.twin), c.twinValue);
  EXPECT_EQ(page(Page::Installation).code(row::installation::PipeTop), c.pipeTopAfter);
  // The value stays even when it does not fit.
  EXPECT_EQ(page(Page::Installation).code(c.row), c.value);
  // Either no message at all, or exactly the one expected for that point.
  if (c.message.empty())
    EXPECT_TRUE(dialogs.messages.empty());
  else
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{c.message});
}

const std::string kMp1 = "Absoluthöhe für 1.MP passt nicht zu Feld[ROK ab GOK]";
const std::string kMp2 = "Absoluthöhe für 2.MP passt nicht zu Feld[ROK ab GOK]";

// The two heights of a point differ by 156.68 (468.93 - 312.25), and the pipe top is 312.45 minus
// the mTN height. So 469.00 gives 312.32 and a pipe top of 0.13 instead of 0.20, which brings the
// message. With no pipe top, 469.63 gives 312.95 and a pipe top of -0.50, and 311.45 gives 1.00.
INSTANTIATE_TEST_SUITE_P(
    Points, MeasuringPointHeights,
    ::testing::Values(HeightCase{"FirstMueaFits", 15, "468.93", 16, "312.25", "0.20", "0.20", ""},
                      HeightCase{"FirstMtnFits", 16, "312.25", 15, "468.93", "0.20", "0.20", ""},
                      HeightCase{"FirstMueaOff", 15, "469.00", 16, "312.32", "0.20", "0.20", kMp1},
                      HeightCase{"FirstMtnOff", 16, "312.00", 15, "468.68", "0.20", "0.20", kMp1},
                      HeightCase{"FirstGivesPipeTop", 15, "469.63", 16, "312.95", "", "-0.50", ""},
                      HeightCase{"SecondMtnOff", 19, "313.00", 18, "469.68", "0.20", "0.20", kMp2},
                      HeightCase{"SecondGivesPipeTop", 18, "468.13", 19, "311.45", "", "1.00", ""},
                      HeightCase{"EmptiedHeightEmptiesTwin", 15, "", 16, "", "0.20", "0.20", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A point of kind 10 is not compared with the pipe top, but its twin height is still derived:
// 400.00 - 156.68 = 243.32.
TEST_F(InstallationEffects, OtherKindOfPointIsNotCheckedAgainstThePipeTop) {
  page(Page::Installation).setCode(row::installation::Point1Kind, "10");
  commit(Page::Installation, row::installation::Point1Adriatic, "400.00");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(page(Page::Installation).code(row::installation::Point1Tarner), "243.32");
}

// A pipe top of -0.50 puts point 1 at 312.45 + 0.50 = 312.95 mTN and 469.63 müA. The length of
// 8.80 is kept, so the bottom becomes -0.50 + 8.80 = 8.30.
TEST_F(InstallationEffects, PipeTopGivesTheHeightsOfThePoint) {
  page(Page::Installation).setText(row::installation::PipeTop, "");
  commit(Page::Installation, row::installation::PipeTop, "-0.50");
  EXPECT_EQ(page(Page::Installation).code(row::installation::Point1Adriatic), "469.63");
  EXPECT_EQ(page(Page::Installation).code(row::installation::Point1Tarner), "312.95");
  // Top moved up with an unchanged length: the bottom follows.
  EXPECT_EQ(page(Page::Installation).code(row::installation::PipeLength), "8.80");
  EXPECT_EQ(page(Page::Installation).code(row::installation::PipeBottom), "8.30");
}

TEST_F(InstallationEffects, LengthAndBottomFollowEachOther) {
  commit(Page::Installation, row::installation::PipeLength, "10.00");
  EXPECT_EQ(page(Page::Installation).code(row::installation::PipeBottom), "10.20");
  commit(Page::Installation, row::installation::PipeBottom, "12.00");
  EXPECT_EQ(page(Page::Installation).code(row::installation::PipeLength), "11.80");
  // After a Yes to the second pipe-top question the length gives way.
  session->memory.secondPipeTopAnswer = Answer::Yes;
  page(Page::Installation).setCode(row::installation::PipeTop, "1.00");
  commit(Page::Installation, row::installation::Use, "1", "Pegel");
  EXPECT_EQ(page(Page::Installation).code(row::installation::PipeLength), "11.00");
  EXPECT_EQ(page(Page::Installation).code(row::installation::PipeBottom), "12.00");
  const auto abd = linesOf(exposureFile(".abd"));
  EXPECT_EQ(abd.at(21), "11.00\xC2\xA7");
}

// When the length row has no number type, no balance is made, so the bottom stays at 9.00 even
// though the pipe top moved to 1.00.
TEST_F(InstallationEffects, BalanceNeedsNumberRows) {
  page(Page::Installation).setType(row::installation::PipeLength, "");
  page(Page::Installation).setCode(row::installation::PipeTop, "1.00");
  commit(Page::Installation, row::installation::Use, "1", "Pegel");
  EXPECT_EQ(page(Page::Installation).code(row::installation::PipeBottom), "9.00");
}

class PipeTopQuestions : public InstallationEffects {
 protected:
  // Puts the editor where it would be while typing in row 20 (the pipe top) and hands the common
  // commit to changePipeTop, which uses it for the value it takes.
  PipeTopChange change(const std::string& typed) {
    session->state.editingPage = Page::Installation;
    session->state.selectedRow[Page::Installation] = 20;
    session->editor.editText = typed;
    session->editor.editEnabled = true;
    return changePipeTop(*session, typed, [this](const std::string& value) {
      commit(Page::Installation, row::installation::PipeTop, value);
    });
  }
};

// An empty pipe-top text means there is no earlier pipe top to change, so no question is asked and
// the editor stays enabled.
TEST_F(PipeTopQuestions, NoPipeTopYetAsksNothing) {
  page(Page::Installation).setText(row::installation::PipeTop, "");
  EXPECT_EQ(change("0.50"), PipeTopChange::NotAsked);
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_TRUE(session->editor.editEnabled);
}

// A No leaves the pipe top, the pipe file and every other row as they were; the editor is still
// disabled and its text emptied.
TEST_F(PipeTopQuestions, NoKeepsEverything) {
  const auto before = bytesOf(exposureFile(".peg"));
  dialogs.expectQuestion(Answer::No);
  EXPECT_EQ(change("0.50"), PipeTopChange::Refused);
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, "Soll neue Höhe für ROK übernommen werden");
  EXPECT_EQ(page(Page::Installation).code(row::installation::PipeTop), "0.20");
  EXPECT_EQ(bytesOf(exposureFile(".peg")), before);
  EXPECT_FALSE(session->editor.editEnabled);
  EXPECT_EQ(session->editor.editText, "");
}

// The second Yes is remembered in the session memory. The bottom stays at 9.00, so the length
// becomes 9.00 - 0.50 = 8.50. Only pipe 1 starts at 0.50 now; its end (5.00) and pipe 2's start
// are untouched.
TEST_F(PipeTopQuestions, YesThenYesMovesOnlyTheFirstPipeTop) {
  dialogs.expectQuestion(Answer::Yes);
  dialogs.expectQuestion(Answer::Yes);
  EXPECT_EQ(change("0.50"), PipeTopChange::Taken);
  EXPECT_EQ(dialogs.questions.at(1).text,
            "[Ja]-nur ROK des 1.Teilrohres ändern / [Nein]- alle Muffen, FilterOK/UK, ROK,RUK "
            "ändern");
  EXPECT_EQ(session->memory.secondPipeTopAnswer, Answer::Yes);
  EXPECT_EQ(page(Page::Installation).code(row::installation::PipeTop), "0.50");
  // The bottom stays, the length gives way.
  EXPECT_EQ(page(Page::Installation).code(row::installation::PipeLength), "8.50");
  EXPECT_EQ(page(Page::Installation).code(row::installation::PipeBottom), "9.00");
  EXPECT_EQ(pipeCell(1, 2), "0.50\xC2\xA7");
  EXPECT_EQ(pipeCell(1, 3), "5.00\xC2\xA7");
  EXPECT_EQ(pipeCell(2, 2), "5.00\xC2\xA7");
  EXPECT_EQ(page(Page::Pipe).code(row::pipe::DepthFrom), "0.50");
  const auto peg = linesOf(exposureFile(".peg"));
  EXPECT_EQ(peg.at(2), "0.50\xC2\xA7");
  EXPECT_FALSE(session->editor.editEnabled);
}

TEST_F(PipeTopQuestions, YesThenNoShiftsTheWholeString) {
  dialogs.expectQuestion(Answer::Yes);
  dialogs.expectQuestion(Answer::No);
  EXPECT_EQ(change("-0.30"), PipeTopChange::Taken);
  EXPECT_EQ(page(Page::Installation).code(row::installation::PipeLength), "8.80");
  EXPECT_EQ(page(Page::Installation).code(row::installation::PipeBottom), "8.50");
  const std::vector<std::vector<std::string>> expected{
      {"-0.30", "4.50", "", ""}, {"4.50", "7.50", "4.50", "7.50"}, {"7.50", "8.50", "", ""}};
  for (int pipe = 1; pipe <= 3; ++pipe) {
    const auto& e = expected[pipe - 1];
    EXPECT_EQ(splitStoreCell(pipeCell(pipe, 2)).code, e[0]) << pipe;
    EXPECT_EQ(splitStoreCell(pipeCell(pipe, 3)).code, e[1]) << pipe;
    EXPECT_EQ(splitStoreCell(pipeCell(pipe, 9)).code, e[2]) << pipe;
    EXPECT_EQ(splitStoreCell(pipeCell(pipe, 10)).code, e[3]) << pipe;
  }
  const auto expectedFile = bytesOf(kEffectsFixtures / "expected" / "KB_3_shifted.peg");
  ASSERT_FALSE(expectedFile.empty());
  EXPECT_EQ(bytesOf(exposureFile(".peg")), expectedFile);
}

}  // namespace
}  // namespace velda::testing
