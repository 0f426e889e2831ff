// Fast entry of blow counts: digits and Enter moving on with the count,
// the cursor keys, a pasted column of counts, and the refusal of a count
// that is no whole number in range, which leaves everything as it was.
#include <gtest/gtest.h>

#include "entry/probing_keys.h"
#include "probing_fixture.h"

namespace velda {
namespace {

using testing::ProbingFixture;

// DPH 3 without its probing file: 80 empty steps down to 8.00 m.
struct EmptyProbing : ProbingFixture {
  // showProbing(false) removes the probing file, so the sheet is built from the end depth alone:
  // row 0 holds no step and rows 1 to 80 stand for 0.10 m to 8.00 m, all counts empty.
  EmptyProbing() { showProbing(false); }
  // Selects through selectProbingRow, the same call the page uses, so a row outside the enterable
  // steps is refused rather than forced.
  void at(std::size_t row) { selectProbingRow(session(), static_cast<int>(row)); }
  std::size_t current() { return probingPage().currentRow; }
};

// Trace: row 4 gets "7", Enter moves to row 5 and puts the carried "7" into it, and the page is
// marked for saving.
TEST(ProbingKeysTest, ACountAndEnterMovesOnAndCarriesTheCount) {
  EmptyProbing f;
  f.at(4);
  typeProbingKeys(f.session(), "7\r");
  EXPECT_EQ(f.blows(4), "7");
  EXPECT_EQ(f.blows(5), "7");
  EXPECT_EQ(f.current(), 5u);
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::Probing);
  // The first digit replaces the carried count, the next ones append.
  typeProbingKeys(f.session(), "12\r3\r\r");
  EXPECT_EQ(f.blows(5), "12");
  EXPECT_EQ(f.blows(6), "3");
  EXPECT_EQ(f.blows(7), "3");
  EXPECT_EQ(f.blows(8), "3");
  EXPECT_EQ(f.current(), 8u);
  // The backspaces empty the carried "3" in row 8, so the 4 is the whole count.
  typeProbingKeys(f.session(), "\b\b4");
  EXPECT_EQ(f.blows(8), "4");
}

// Row 5 already holds 9, so Enter from row 4 moves the cursor there but leaves its count as it is.
TEST(ProbingKeysTest, EnterNeverOverwritesACountEnteredBelow) {
  EmptyProbing f;
  f.at(5);
  typeProbingKeys(f.session(), "9");
  f.at(4);
  typeProbingKeys(f.session(), "7\r");
  EXPECT_EQ(f.blows(5), "9");
  EXPECT_EQ(f.current(), 5u);
}

// End jumps to step 80. Enter finds no step below, so the cursor stays and the count is only kept
// as the carry.
TEST(ProbingKeysTest, EnterInTheLastRowStaysThere) {
  EmptyProbing f;
  pressProbingKey(f.session(), ProbingKey::End);
  ASSERT_EQ(f.current(), 80u);
  typeProbingKeys(f.session(), "5\r");
  EXPECT_EQ(f.blows(80), "5");
  EXPECT_EQ(f.current(), 80u);
  EXPECT_EQ(f.probingPage().carry, "5");
}

// Only digits, Enter, backspace and the cursor keys take effect. Here every character is dropped
// with no message, and the save mark stays None.
TEST(ProbingKeysTest, OtherCharactersAreDroppedWithoutMarkingThePage) {
  EmptyProbing f;
  typeProbingKeys(f.session(), "a.-, ");
  EXPECT_EQ(f.blows(1), "");
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::None);
  EXPECT_TRUE(f.dialogs.messages.empty());
}

struct MoveCase {
  std::size_t from;
  ProbingKey key;
  std::size_t to;
};

// PageUp and PageDown move 10 steps. Every move stops at step 1 or step 80, so 75 PageDown gives
// 80 and 5 PageUp gives 1.
TEST(ProbingKeysTest, CursorKeysMoveWithinTheSteps) {
  const MoveCase cases[] = {
      {5, ProbingKey::Down, 6},      {5, ProbingKey::Up, 4},        {1, ProbingKey::Up, 1},
      {80, ProbingKey::Down, 80},    {15, ProbingKey::PageDown, 25}, {75, ProbingKey::PageDown, 80},
      {15, ProbingKey::PageUp, 5},   {5, ProbingKey::PageUp, 1},    {40, ProbingKey::Home, 1},
      {40, ProbingKey::End, 80},
  };
  // One fixture serves all cases, because each case first selects its own start row.
  EmptyProbing f;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.from) + " key " +
                 ::testing::PrintToString(static_cast<int>(c.key)));
    f.at(c.from);
    pressProbingKey(f.session(), c.key);
    EXPECT_EQ(f.current(), c.to);
  }
  // Moving the cursor alone never marks the page for saving.
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::None);
}

// The text is split on CR LF. " 5" loses its blank, "007" is stored as "7" and "0" stays "0". The
// final line break adds no empty count, and the cursor ends on the step after the last one filled.
TEST(ProbingKeysTest, APastedColumnFillsStepsFromTheCurrentOne) {
  EmptyProbing f;
  f.at(12);
  // As a spreadsheet copies a column: CR LF, blanks, a final line break.
  EXPECT_TRUE(pasteProbingCounts(f.session(), "4\r\n 5\r\n007\r\n0\r\n"));
  EXPECT_EQ(f.blows(11), "");
  EXPECT_EQ(f.blows(12), "4");
  EXPECT_EQ(f.blows(13), "5");
  EXPECT_EQ(f.blows(14), "7");
  EXPECT_EQ(f.blows(15), "0");
  EXPECT_EQ(f.blows(16), "");
  EXPECT_EQ(f.current(), 16u);
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::Probing);
  // A paste ending in the last step leaves the cursor there.
  f.at(79);
  EXPECT_TRUE(pasteProbingCounts(f.session(), "1\n2"));
  EXPECT_EQ(f.blows(80), "2");
  EXPECT_EQ(f.current(), 80u);
}

struct RefusedPaste {
  const char* text;
  const char* message;
};

// Each case uses a fresh fixture with the example file, so the counts already there show that
// nothing was overwritten. The paste starts at step 12 (1,20 m), and the message names the depth
// of the first line refused. For "x", the third line, that is 1,40 m.
TEST(ProbingKeysTest, ARefusedPasteChangesNothing) {
  const RefusedPaste cases[] = {
      {"4\n5\nx\n6", "Schlagzahl bei 1,40 m ist keine ganze Zahl von 0 bis 999: \"x\". "
                     "Es wurde nichts eingefügt."},
      {"4\n2,5", "Schlagzahl bei 1,30 m ist keine ganze Zahl von 0 bis 999: \"2,5\". "
                 "Es wurde nichts eingefügt."},
      {"-3", "Schlagzahl bei 1,20 m ist keine ganze Zahl von 0 bis 999: \"-3\". "
             "Es wurde nichts eingefügt."},
      {"1000", "Schlagzahl bei 1,20 m ist keine ganze Zahl von 0 bis 999: \"1000\". "
               "Es wurde nichts eingefügt."},
      {"4\n\n5", "Schlagzahl bei 1,30 m ist keine ganze Zahl von 0 bis 999: \"\". "
                 "Es wurde nichts eingefügt."},
      {"4\t5", "Schlagzahl bei 1,20 m ist keine ganze Zahl von 0 bis 999: \"4\t5\". "
               "Es wurde nichts eingefügt."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ProbingFixture f;
    f.showProbing();
    // A snapshot taken before the paste, so every row can be compared afterwards, including those
    // before the start row.
    const ProbingSheet before = f.sheet();
    selectProbingRow(f.session(), 12);
    EXPECT_FALSE(pasteProbingCounts(f.session(), c.text));
    EXPECT_EQ(f.dialogs.messageTexts(), std::vector<std::string>{c.message});
    for (std::size_t r = 0; r < before.rows.size(); ++r)
      EXPECT_EQ(f.blows(r), before.rows[r].blows) << "row " << r;
    EXPECT_EQ(f.probingPage().currentRow, 12u);
    EXPECT_EQ(f.session().state.pendingSave, PendingSave::None);
  }
}

// Four counts from step 78 would need steps 78 to 81, but step 80 is the last. The whole paste is
// refused before any step is filled.
TEST(ProbingKeysTest, APastePastTheLastStepChangesNothing) {
  EmptyProbing f;
  f.at(78);
  EXPECT_FALSE(pasteProbingCounts(f.session(), "1\n2\n3\n4"));
  EXPECT_EQ(f.dialogs.messageTexts(),
            std::vector<std::string>{"Die 4 eingefügten Schlagzahlen reichen ab 7,80 m über die "
                                     "letzte Tiefenstufe (8,00 m) hinaus. Es wurde nichts "
                                     "eingefügt."});
  for (std::size_t r = 78; r <= 80; ++r) EXPECT_EQ(f.blows(r), "");
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::None);
}

// 999 is the largest count allowed. A fourth 9 would give "9999", so that key is refused and the
// count keeps its three digits.
TEST(ProbingKeysTest, ATypedCountOutOfRangeIsRefusedAndTheCountKept) {
  EmptyProbing f;
  f.at(12);
  typeProbingKeys(f.session(), "999");
  // The save mark is reset here, so the check at the end shows that the refused key marks nothing.
  f.session().state.pendingSave = PendingSave::None;
  typeProbingKeys(f.session(), "9");
  EXPECT_EQ(f.blows(12), "999");
  EXPECT_EQ(f.dialogs.messageTexts(),
            std::vector<std::string>{"Schlagzahl bei 1,20 m ist keine ganze Zahl von 0 bis "
                                     "999: \"9999\". Der bisherige Wert bleibt erhalten."});
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::None);
}

}  // namespace
}  // namespace velda
