#pragma once
// The three word lists of the colour palette: attributes before a colour,
// base colours and attributes after. Each list begins with the blank entry
// (no word, no code) that every box of the palette starts on.
#include <span>
#include <string>
#include <string_view>

namespace velda {

struct ColourWord {
  std::string_view word;  // leading blanks belong to the word
  std::string_view code;
};

enum class ColourWordList { Before, Base, After };

std::span<const ColourWord> colourWords(ColourWordList list);

// The index of the first entry whose code equals `code`; 0 (the blank entry)
// when none does.
int colourWordIndexOfCode(ColourWordList list, std::string_view code);

}  // namespace velda
