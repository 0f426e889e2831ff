/*
 * Turns key presses, clicks and pasted text on the probing grid into blow counts in the session's
 * probing rows, and marks the page changed after each edit. Every entry point first checks that
 * the cursor stands on an editable row, so the helpers below can index rows without further
 * checks. The cursor is kept between the first shown row and the last row. The typing flag decides
 * whether a digit starts a new count or extends the one being typed, and the carry holds the count
 * Enter copies into an empty next step.
 */
#include "entry/probing_keys.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "drawing/probing/probing_values.h"
#include "entry/probing_page.h"

namespace velda {
namespace {

// One grid row per 10 cm of depth, so ten rows make the metre that Page Up and Page Down jump.
constexpr std::size_t kStepsPerMetre = 10;

std::size_t lastRow(const EntrySession& s) { return s.probing.rows.size() - 1; }

// Row 0 never counts as editable, and a current row of 0 (set when no row is editable) turns every
// entry point into a no-op.
bool hasRowToEdit(const EntrySession& s) {
  const ProbingPageState& page = s.probingPage;
  return page.currentRow >= page.firstRow && page.currentRow >= 1 &&
         page.currentRow <= lastRow(s);
}

// "1.20" as messages name a depth: "1,20 m".
std::string depthOf(const EntrySession& s, std::size_t row) {
  // A row without its own depth text falls back to its index in tenths of a metre: for row 12, 12
  // / 10.0 = 1.2 gives the depth text, and after the dot becomes a comma the result reads "1,20
  // m".
  std::string depth = s.probing.rows[row].depth;
  if (depth.empty()) depth = twoDecimalText(static_cast<double>(row) / 10.0);
  std::replace(depth.begin(), depth.end(), '.', ',');
  return depth + " m";
}

std::string notACountMessage(const EntrySession& s, std::size_t row, std::string_view value) {
  return "Schlagzahl bei " + depthOf(s, row) + " ist keine ganze Zahl von 0 bis " +
         std::to_string(kMaxBlowCount) + ": \"" + std::string(value) + "\".";
}

// The count as the grid keeps it (no leading zeros), or nothing.
std::optional<std::string> countText(std::string_view value) {
  // Signs, blanks, decimal points and the empty text are all refused here, before any parsing.
  if (value.empty() || !std::all_of(value.begin(), value.end(),
                                    [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  // Leading zeros are stripped, and an all-zero text becomes "0": "007" gives "7", "000" gives
  // "0". A value over kMaxBlowCount, such as "1000", or one too large for int (from_chars reports
  // an error) is refused.
  const auto first = value.find_first_not_of('0');
  const std::string_view digits = first == std::string_view::npos ? "0" : value.substr(first);
  int count = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (error != std::errc{} || end != digits.data() + digits.size() || count > kMaxBlowCount)
    return std::nullopt;
  return std::to_string(count);
}

std::string_view trimmed(std::string_view line) {
  // Blanks, tabs and carriage returns are trimmed, so lines copied with CRLF endings parse like
  // plain ones.
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

// The lines of a pasted text; the line break after the last line is no line.
std::vector<std::string_view> pastedLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.push_back(trimmed(text.substr(0, end)));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

void moveTo(EntrySession& s, std::size_t row) {
  ProbingPageState& page = s.probingPage;
  // The cursor is clamped to firstRow..lastRow, so Home (row 0) lands on the first shown row.
  // Moving always ends typing, so the next digit replaces the count of the new row.
  page.currentRow = std::clamp(row, page.firstRow, lastRow(s));
  page.typing = false;
}

void typeDigit(EntrySession& s, char digit) {
  ProbingPageState& page = s.probingPage;
  std::string& blows = s.probing.rows[page.currentRow].blows;
  // The first digit replaces the count the row held (often the carried one).
  const std::string typed = page.typing ? blows + digit : std::string(1, digit);
  // If a count is refused, the row and the typing flag are left as they were. For example, with
  // "100" typed, a further "0" would make "1000", which is refused, and "100" stays.
  const auto count = countText(typed);
  if (!count) {
    s.dialogs.showMessage(MessageIcon::Error, notACountMessage(s, page.currentRow, typed) +
                                                  " Der bisherige Wert bleibt erhalten.");
    return;
  }
  blows = *count;
  page.typing = true;
  markProbingChanged(s);
}

void typeBackspace(EntrySession& s) {
  ProbingPageState& page = s.probingPage;
  std::string& blows = s.probing.rows[page.currentRow].blows;
  // Backspace on an empty count leaves it empty but still marks the page changed. Because typing
  // is set, the next digit extends the shortened count.
  if (!blows.empty()) blows.pop_back();
  page.typing = true;
  markProbingChanged(s);
}

void pressEnter(EntrySession& s) {
  ProbingPageState& page = s.probingPage;
  // The carry is taken even when the current count is empty, and an empty carry leaves the next
  // step empty.
  page.carry = s.probing.rows[page.currentRow].blows;
  markProbingChanged(s);
  // On the last step Enter cannot move on. Typing ends there, so the next digit replaces the
  // count.
  if (page.currentRow == lastRow(s)) {
    page.typing = false;
    return;
  }
  moveTo(s, page.currentRow + 1);
  // A count entered earlier is never overwritten by the carried one.
  std::string& next = s.probing.rows[page.currentRow].blows;
  if (next.empty()) next = page.carry;
}

}  // namespace

void selectProbingRow(EntrySession& s, int row) {
  // Clicks on row 0 or below are ignored, as are clicks while no row is editable. Rows above
  // firstRow or past the end are clamped, not refused.
  if (row < 1 || !hasRowToEdit(s)) return;
  moveTo(s, static_cast<std::size_t>(row));
}

void typeProbingKeys(EntrySession& s, std::string_view keys) {
  for (char key : keys) {
    // The check is repeated before each key, so a key string typed while no row is editable
    // changes nothing.
    if (!hasRowToEdit(s)) return;
    if (key >= '0' && key <= '9') {
      typeDigit(s, key);
    } else if (key == '\b') {
      typeBackspace(s);
    } else if (key == '\r' || key == '\n') {
      pressEnter(s);
    }
  }
}

void pressProbingKey(EntrySession& s, ProbingKey key) {
  if (!hasRowToEdit(s)) return;
  const std::size_t row = s.probingPage.currentRow;
  switch (key) {
    case ProbingKey::Enter: pressEnter(s); break;
    case ProbingKey::Up: moveTo(s, row - 1); break;
    case ProbingKey::Down: moveTo(s, row + 1); break;
    // The ternary keeps the unsigned row from wrapping below zero. The result is then clamped up
    // to firstRow.
    case ProbingKey::PageUp: moveTo(s, row > kStepsPerMetre ? row - kStepsPerMetre : 0); break;
    case ProbingKey::PageDown: moveTo(s, row + kStepsPerMetre); break;
    case ProbingKey::Home: moveTo(s, 0); break;
    case ProbingKey::End: moveTo(s, lastRow(s)); break;
  }
}

bool pasteProbingCounts(EntrySession& s, std::string_view text) {
  if (!hasRowToEdit(s)) return false;
  const std::vector<std::string_view> lines = pastedLines(text);
  if (lines.empty()) return false;
  const std::size_t from = s.probingPage.currentRow;
  // These are the steps from the cursor to the end, inclusive. For example, from row 5 with
  // lastRow 20 there are 16 steps, and 17 lines would be refused.
  const std::size_t steps = lastRow(s) - from + 1;
  if (lines.size() > steps) {
    s.dialogs.showMessage(
        MessageIcon::Error,
        "Die " + std::to_string(lines.size()) + " eingefügten Schlagzahlen reichen ab " +
            depthOf(s, from) + " über die letzte Tiefenstufe (" + depthOf(s, lastRow(s)) +
            ") hinaus. Es wurde nichts eingefügt.");
    return false;
  }
  // Every line is parsed before any row is written, so a bad line anywhere leaves all rows
  // untouched.
  std::vector<std::string> counts;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto count = countText(lines[i]);
    if (!count) {
      s.dialogs.showMessage(MessageIcon::Error, notACountMessage(s, from + i, lines[i]) +
                                                    " Es wurde nichts eingefügt.");
      return false;
    }
    counts.push_back(std::move(*count));
  }
  for (std::size_t i = 0; i < counts.size(); ++i) s.probing.rows[from + i].blows = counts[i];
  markProbingChanged(s);
  // After a paste that fills through the last step, the clamp keeps the cursor on lastRow rather
  // than one past it.
  moveTo(s, from + counts.size());
  return true;
}

}  // namespace velda
