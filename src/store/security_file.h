#pragma once
// The installation-security file E.abs: rows 1 to 11 of the security page
// (shaft, cover, barrier) as field lines.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "store/page_grid.h"

namespace velda {

inline constexpr int kSecurityFileLines = 11;

struct SecurityReadResult {
  bool found = false;
  int linesBeyondPage = 0;
  std::string error;                // the file could not be read
  std::vector<std::string> unread;  // what was read but not taken
};

std::string writeSecurityFile(const PageGrid& page10, const std::filesystem::path& projectFolder,
                              std::string_view exposureName);

// A missing file leaves rows 1 to 11 empty.
SecurityReadResult readSecurityFile(PageGrid& page10, const std::filesystem::path& projectFolder,
                                    std::string_view exposureName);

}  // namespace velda
