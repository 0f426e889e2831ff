#pragma once
// The exposure file E.auf: the 20 depth sections of the exposure page, rows 1
// to 120, written completely (blank rows as "§"). Reading it tells whether the
// exposure is a dynamic probing, which shows the probing page.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/page_grid.h"

namespace velda {

inline constexpr int kExposureFileLines = 120;

// The exposure types of a dynamic probing ("51" to "57").
bool isProbingExposureType(std::string_view code);

struct ExposureReadResult {
  bool found = false;
  // The dynamic-probing marker after reading; nullopt when the file is
  // missing, which leaves the marker as it was.
  std::optional<bool> dynamicProbing;
  int linesBeyondPage = 0;
  std::string error;                // the file could not be read
  std::vector<std::string> unread;  // what was read but not taken
};

std::string writeExposureFile(const PageGrid& page3, const std::filesystem::path& projectFolder,
                              std::string_view exposureName);

ExposureReadResult readExposureFile(PageGrid& page3, const std::filesystem::path& projectFolder,
                                    std::string_view exposureName);

}  // namespace velda
