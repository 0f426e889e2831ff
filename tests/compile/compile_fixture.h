#pragma once
// The example exposure "KB 3" as the program holds it after opening it: the
// field dictionary installed into the pages, the project, site, exposure and
// security files read into the pages and the record files into the stores.
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/field_dictionary.h"
#include "store/exposure_file.h"
#include "store/project_file.h"
#include "store/record_store_open.h"
#include "store/security_file.h"
#include "store/site_file.h"
#include "support/scripted_dialogs.h"

namespace velda::testing {

inline const std::filesystem::path kExampleData =
    std::filesystem::path(VELDA_SOURCE_DIR) / "examples" / "daten";

struct OpenedExposure {
  Pages pages;
  RecordStores stores;
};

inline void openExample(OpenedExposure& opened, bool bgkMode = false) {
  installFieldDictionary(buildFieldDictionary(bgkMode, false), opened.pages);
  const auto project = kExampleData / "OU_Wendlach";
  ASSERT_EQ(readProjectFile(opened.pages[Page::Project], kExampleData, "OU_Wendlach").error, "");
  SiteDerivedValues derived;
  ASSERT_EQ(readSiteFile(opened.pages[Page::Site], project, "KB 3", derived).error, "");
  ASSERT_EQ(readExposureFile(opened.pages[Page::Exposure], project, "KB 3").error, "");
  ASSERT_EQ(readSecurityFile(opened.pages[Page::Security], project, "KB 3").error, "");
  ScriptedDialogs dialogs;
  const auto records =
      openExposureRecords(project / "KB_3", "KB_3", opened.stores, opened.pages, dialogs);
  ASSERT_TRUE(records.allRead);
  ASSERT_TRUE(dialogs.messages.empty());
}

}  // namespace velda::testing
