/*
 * Maps each height datum to the name the user picks and back from that name, and rewrites
 * Adriatic-datum labels into the project's datum. withHeightDatum replaces the long "ü. A." form
 * and then the short "üA" form with the datum's letters; the Adriatic datum leaves the text as it
 * is.
 */
#include "base/height_datum.h"

namespace velda {
namespace {

// What follows "ü" where the datum is named: "müA", "m üA".
std::string_view datumLetters(HeightDatum datum) {
  switch (datum) {
    case HeightDatum::Nhn: return "NHN";
    case HeightDatum::Nn: return "NN";
    case HeightDatum::Adriatic: break;
  }
  // Adriatic leaves the switch and gets "A", as does any value outside the three enumerators.
  return "A";
}

}  // namespace

std::string_view heightDatumName(HeightDatum datum) {
  switch (datum) {
    case HeightDatum::Nhn: return "m ü. NHN";
    case HeightDatum::Nn: return "m ü. NN";
    case HeightDatum::Adriatic: break;
  }
  return "m ü. A.";
}

bool heightDatumFromName(std::string_view name, HeightDatum& datum) {
  for (HeightDatum candidate : {HeightDatum::Adriatic, HeightDatum::Nhn, HeightDatum::Nn}) {
    if (heightDatumName(candidate) == name) {
      datum = candidate;
      return true;
    }
  }
  return false;
}

std::string withHeightDatum(std::string_view adriaticText, HeightDatum datum) {
  std::string text(adriaticText);
  if (datum == HeightDatum::Adriatic) return text;
  const std::string letters(datumLetters(datum));
  // "ü" is two bytes in UTF-8; the long form "ü. A." first, then "üA".
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"ü. A.", "ü. " + letters},
                                 std::pair<std::string, std::string>{"üA", "ü" + letters}}) {
    // After each replacement the search resumes behind the inserted text, so that text is never
    // searched again; "469.13 müA" becomes "469.13 müNHN" for the NHN datum.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  }
  return text;
}

std::string absoluteHeightsCaption(HeightDatum datum) {
  if (datum == HeightDatum::Adriatic) return "Absoluthöhen in [m über Adria]";
  return "Absoluthöhen in [" + std::string(heightDatumName(datum)) + "]";
}

}  // namespace velda
