#pragma once
// How a message names a number a drawing cannot hold.
#include <string>

namespace velda {

// "1e+20", "unendlich", "minus unendlich" or "keine Zahl".
std::string drawingNumberText(double value);

}  // namespace velda
