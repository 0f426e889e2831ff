#pragma once
// The tab captions of the main window by page number (0..16).
#include <string_view>

namespace velda {

inline constexpr int kFirstTabPage = 0;
inline constexpr int kLastTabPage = 16;

// Empty for a number that names no tab.
std::string_view pageCaption(int page);

}  // namespace velda
