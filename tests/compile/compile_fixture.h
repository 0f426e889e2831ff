#pragma once
// The example exposure "KB 3" as the program holds it after opening it: the
// field dictionary installed into the pages, the project, site, exposure and
// security files read into the pages and the record files into the stores.
#include <gtest/gtest.h>

#include <filesystem>

#include "entry/exposure_read_only_open.h"

namespace velda::testing {

inline const std::filesystem::path kExampleData =
    std::filesystem::path(VELDA_SOURCE_DIR) / "examples" / "daten";

using velda::OpenedExposure;

inline void openExample(OpenedExposure& opened, bool bgkMode = false) {
  auto read = openExposureReadOnly(kExampleData, "OU_Wendlach", "KB 3", bgkMode);
  ASSERT_TRUE(read.ok()) << read.message();
  ASSERT_TRUE(read->unread.empty()) << read->unread.messages.front();
  opened = std::move(*read);
}

}  // namespace velda::testing
