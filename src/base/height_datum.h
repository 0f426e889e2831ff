#pragma once
// Heights are kept in two datums: an absolute one and the local Tarner
// datum (mTN). The absolute datum is above the Adriatic (müA) unless the
// project chooses the German ones, above standard elevation zero (NHN) or
// above mean sea level (NN); labels that name the absolute datum are written
// with "müA" and turned into the project's datum where they are shown.
#include <string>
#include <string_view>

namespace velda {

inline constexpr double kAdriaticOffset = 156.68;  // müA = mTN + 156.68

enum class HeightDatum { Adriatic, Nhn, Nn };

// "m ü. A.", "m ü. NHN", "m ü. NN": the name the user chooses from.
std::string_view heightDatumName(HeightDatum datum);

// The datum a name stands for; false when the name is none of the three.
bool heightDatumFromName(std::string_view name, HeightDatum& datum);

// A label or text naming the Adriatic datum ("GOK [müA]", "[m üA]",
// "469.13 müA") with the project's datum instead ("GOK [müNHN]", "[m üNHN]",
// "469.13 müNHN"). Unchanged for the Adriatic datum.
std::string withHeightDatum(std::string_view adriaticText, HeightDatum datum);

// The drawing page's choice of the absolute datum: "Absoluthöhen in [m über
// Adria]", else "Absoluthöhen in [m ü. NHN]" or "[m ü. NN]".
std::string absoluteHeightsCaption(HeightDatum datum);

}  // namespace velda
