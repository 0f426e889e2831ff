#pragma once
// The example probing "DPH 3" opened and its page "Rammsondierung" shown,
// optionally without its probing file, as for a probing not entered yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "entry/probing_page.h"
#include "support/entry_fixture.h"

namespace velda::testing {

class ProbingFixture : public EntryFixture {
 public:
  std::filesystem::path probingFile() const {
    return dataFolder() / "OU_Wendlach" / "DPH_3" / "DPH_3.rso";
  }
  std::string exampleBytes() const {
    return readFileBytes(kExampleDataFolder / "OU_Wendlach" / "DPH_3" / "DPH_3.rso").value_or("");
  }

  // Opens DPH 3; without its probing file when asked, and with the exposure
  // page changed by `prepare` before the probing page is shown.
  template <typename Prepare>
  void showProbing(bool withFile, Prepare prepare) {
    openExample("DPH_3");
    if (!withFile) std::filesystem::remove(probingFile());
    prepare(page(Page::Exposure), page(Page::Site));
    engine().changePage(Page::Probing);
    ASSERT_EQ(session().state.activePage, Page::Probing);
  }
  void showProbing(bool withFile = true) {
    showProbing(withFile, [](PageGrid&, PageGrid&) {});
  }

  ProbingSheet& sheet() { return session().probing; }
  ProbingPageState& probingPage() { return session().probingPage; }
  std::string blows(std::size_t row) { return sheet().rows.at(row).blows; }
};

}  // namespace velda::testing
