#pragma once
// The exposure file E.auf: the 20 depth sections of the exposure page, rows 1
// to 120, written completely (blank rows as "§"). Reading it tells whether the
// exposure is a dynamic probing, which shows the probing page.
#include <filesystem>
#include <optional>
#include <string_view>

#include "store/page_grid.h"
#include "store/single_record_file.h"

namespace velda {

// The exposure types of a dynamic probing ("51" to "57").
bool isProbingExposureType(std::string_view code);

struct ExposureFileRead : SingleRecordRead {
  // The dynamic-probing marker after reading; nullopt when the file is
  // missing, which leaves the marker as it was.
  std::optional<bool> dynamicProbing;
};

Result<ExposureFileRead> readExposureFile(PageGrid& page3,
                                          const std::filesystem::path& projectFolder,
                                          std::string_view exposureName);

}  // namespace velda
