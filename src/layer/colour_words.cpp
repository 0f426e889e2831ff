/*
 * Holds the three fixed colour word tables and looks up entries in them by code. colourWords
 * returns a span over a static table, so the span stays valid for the whole run.
 * colourWordIndexOfCode scans that span in order and falls back to the blank entry at index 0.
 */
#include "layer/colour_words.h"

#include <array>

namespace velda {
namespace {

// The stems "bläu", "bräun", ... join "lich" into one word; the attributes
// after that start with a blank stand as words of their own.
constexpr std::array<ColourWord, 4> kBefore{{
    {"", ""}, {"hell", "h"}, {"dunkel", "d"}, {"intensiv", "in"},
}};

constexpr std::array<ColourWord, 24> kBase{{
    {"", ""},          {"beige", "be"},   {"blau", "bl"},      {"bläu", "bla"},
    {"braun", "bn"},   {"bräun", "bra"},  {"bunt", "bu"},      {"gelb", "ge"},
    {"grün", "gn"},    {"grau", "gr"},    {"gräu", "gra"},     {"ocker", "oc"},
    {"oliv", "ol"},    {"orange", "or"},  {"rostbraun", "rf"}, {"rot", "ro"},
    {"röt", "roe"},    {"rosa", "rs"},    {"sepia", "se"},     {"siena", "si"},
    {"schwarz", "sw"}, {"schwärz", "swa"}, {"violett", "vi"},  {"weiß", "we"},
}};

constexpr std::array<ColourWord, 10> kAfter{{
    {"", ""},
    {"lich", "lh"},
    {" geadert", "ad"},
    {" fleckig", "fl"},
    {" marmoriert", "mr"},
    {" durchzogen", "sb"},
    {" gebändert", "gb"},
    {" gesprenkelt", "sp"},
    {" geschichtet", "ss"},
    {" wolkig", "wo"},
}};

}  // namespace

std::span<const ColourWord> colourWords(ColourWordList list) {
  switch (list) {
    case ColourWordList::Before: return kBefore;
    case ColourWordList::Base: return kBase;
    case ColourWordList::After: return kAfter;
  }
  // Reached only for a value outside the three enumerators. The empty span then makes
  // colourWordIndexOfCode return 0.
  return {};
}

int colourWordIndexOfCode(ColourWordList list, std::string_view code) {
  const auto words = colourWords(list);
  for (std::size_t i = 0; i < words.size(); ++i)
    if (words[i].code == code) return static_cast<int>(i);
  return 0;
}

}  // namespace velda
