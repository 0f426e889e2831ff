#pragma once
// Fast entry of blow counts on the page "Rammsondierung": digits typed into
// the current 10 cm step, Enter moving on to the next step with the same
// count, the cursor keys, and a pasted column of counts filling consecutive
// steps. A count that is no whole number from 0 to kMaxBlowCount is refused
// with a message naming its depth; nothing entered before changes.
#include <string>
#include <string_view>

#include "entry/entry_session.h"

namespace velda {

// Three digits: what a column of the probing table holds.
inline constexpr int kMaxBlowCount = 999;

enum class ProbingKey { Enter, Up, Down, PageUp, PageDown, Home, End };

// A click on a step: it becomes the current row (rows above the first shown
// row and past the last are not).
void selectProbingRow(EntrySession& session, int row);

// Characters typed into the grid; "\b" is Backspace, "\r" or "\n" Enter.
// Every other character is dropped without marking the page changed.
void typeProbingKeys(EntrySession& session, std::string_view keys);

// Enter: the current count is carried into the next step when that step has
// no count yet, and the next step becomes the current one. The other keys
// move the cursor (Page Up/Down by one metre).
void pressProbingKey(EntrySession& session, ProbingKey key);

// One count per line, as a spreadsheet copies a column, into the steps from
// the current one on; the cursor ends on the step after the last one filled.
// All or nothing: a line that is no count, or more lines than steps, refuse
// the whole paste with a message.
bool pasteProbingCounts(EntrySession& session, std::string_view text);

}  // namespace velda
