#pragma once
// Heights are kept in two datums: above the Adriatic (müA) and the local
// Tarner datum (mTN), which lies this much higher.

namespace velda {

inline constexpr double kAdriaticOffset = 156.68;  // müA = mTN + 156.68

}  // namespace velda
