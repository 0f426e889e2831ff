#pragma once
// What the edit field may hold. The user edits the text freely (cursor keys,
// selection, paste); every change is put through the same filter as typed
// keys: the inserted characters are filtered one by one (number fields take
// digits, ".", "-" and turn "," into "."; the barrier note takes a, h, j, n
// as capitals), and a text field keeps no more characters than its width.
#include <string>
#include <vector>

#include "base/page.h"

namespace velda {

// What a typed key becomes in the field, or empty when the field drops it.
std::string filterEditKey(const std::string& key, const std::string& type, Page page, int row);

// The characters a "C" field may hold (the width's leading number); 0 for
// the other types, which have no length limit while typing.
int textFieldLimit(const std::string& type, const std::string& width);

struct FilteredEdit {
  std::string text;
  int cursor = 0;        // characters before the cursor, behind the insertion
  bool refused = false;  // a character was dropped or cut for the width
};

// The text after an edit that turned `before` into `edited`: the inserted
// part is filtered and cut to the room the width leaves.
FilteredEdit filterEditedText(const std::string& before, const std::string& edited,
                              const std::string& type, const std::string& width, Page page,
                              int row);

// The remaining-characters sign of a text field ("12/16": 12 of 16 still
// free), empty for fields without a length limit.
std::string characterCountSign(const std::string& text, const std::string& type,
                               const std::string& width);

// A UTF-8 text cut into its characters.
std::vector<std::string> utf8Characters(const std::string& text);

}  // namespace velda
