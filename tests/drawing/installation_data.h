/*
 * Builds, for the installation drawing tests, the pages and record stores that the code under test
 * reads. The constructor sizes the site, exposure and security pages and sets two ground levels,
 * an option code and an end depth of 10. Most setters write the same string as both a field's code
 * and its text. Pipe kind and backfill material can take a separate list text. installation must
 * be called once per installation in order, because its column and number follow
 * installationCount, and each call also updates the site's installation count.
 */
#pragma once
// A small exposure for the tests of the installation drawing: the site,
// exposure and security pages and the record stores, filled field by field
// in the forms the files give them.
#include <string>
#include <vector>

#include "dictionary/field_rows.h"
#include "drawing/drawing_settings.h"
#include "store/pages.h"
#include "store/pipe_store.h"
#include "store/record_store_set.h"
#include "store/store_cell.h"

namespace velda::testing {

// Fields in the order from, to, kind, core, hole, as the tests list them.
struct CasingRow {
  std::string from, to, kind, core, hole;
};

// The defaults give a pipe from 0 to 10 m at a height of 312.25 with use "1". Every other field is
// empty.
struct InstallationRow {
  std::string name{};
  std::string top = "0.00";
  std::string bottom = "10.00";
  std::string height1 = "312.25";  // mTN
  std::string use = "1";
  std::string closure{};  // "Oberer Abschluss" code
  std::string closureDiameter{};
  std::string point2Kind{};
  std::string height2{};  // mTN
  std::string height2Adriatic{};
  std::string restWater{};
  std::string restWaterDate{};
  std::string tests{};
  std::string testRate{};
};

struct PipeRow {
  std::string from{}, to{}, diameter = "50", material = "pv", kind = "v";
  std::string remark{}, slot{}, filterFrom{}, filterTo{};
  std::string kindText{};  // the list text where it differs from the code
};

struct BackfillRow {
  std::string from{}, to{}, material{}, materialText{}, details{};
};

class InstallationData {
 public:
  // The exposure page holds every section's rows plus two more. The site page reaches up to
  // CheckMark.
  InstallationData() {
    pages[Page::Site] = PageGrid(row::site::CheckMark + 1);
    pages[Page::Exposure] = PageGrid(row::exposure::Sections * row::exposure::RowsPerSection + 2);
    pages[Page::Security] = PageGrid(13);
    site(row::site::GroundLevelTarner, "312.45");
    site(row::site::GroundLevelAdriatic, "469.13");
    state.optionCode = "4maw100wf";
    state.endDepth = 10.0;
  }

  void site(int row, const std::string& value) {
    pages[Page::Site].setCode(row, value);
    pages[Page::Site].setText(row, value);
  }
  void security(int row, const std::string& value) {
    pages[Page::Security].setCode(row, value);
    pages[Page::Security].setText(row, value);
  }

  void casing(const std::vector<CasingRow>& rows) {
    namespace ex = row::exposure;
    // Section numbers start at 1, since k is raised before its first use.
    int k = 0;
    for (const CasingRow& r : rows) {
      ++k;
      const std::pair<int, std::string> fields[] = {{ex::DepthFrom, r.from},
                                                    {ex::DepthTo, r.to},
                                                    {ex::Kind, r.kind},
                                                    {ex::CoreDiameter, r.core},
                                                    {ex::BoreholeDiameter, r.hole}};
      for (const auto& [field, value] : fields) {
        pages[Page::Exposure].setCode(ex::inSection(k, field), value);
        pages[Page::Exposure].setText(ex::inSection(k, field), value);
      }
    }
  }

  // Adds installation number n (from 1) with its pipes; the site count follows.
  void installation(const InstallationRow& r, const std::vector<PipeRow>& pipes = {}) {
    namespace in = row::installation;
    // Taking the count before raising it makes the first installation column 0 with number "1".
    const int column = installationCount++;
    stores.installations.setColumnCount(installationCount);
    const auto put = [&](int row, const std::string& value) {
      stores.installations.setCell(column, row, makeStoreCell(value, value));
    };
    put(in::Number, std::to_string(installationCount));
    put(in::Designation, r.name);
    put(in::PipeTop, r.top);
    put(in::PipeBottom, r.bottom);
    put(in::Point1Tarner, r.height1);
    put(in::Use, r.use);
    put(in::TopClosure, r.closure);
    put(in::TopClosureDiameter, r.closureDiameter);
    put(in::Point2Kind, r.point2Kind);
    put(in::Point2Tarner, r.height2);
    put(in::Point2Adriatic, r.height2Adriatic);
    put(in::RestWaterLevel, r.restWater);
    put(in::RestWaterLevelAt, r.restWaterDate);
    put(in::Tests, r.tests);
    put(in::TestRate, r.testRate);
    // The site's installation count is rewritten on every call, so it always equals the number
    // added so far.
    site(row::site::InstallationCount, std::to_string(installationCount));
    int pipeColumn = 0;
    for (const PipeRow& p : pipes) pipe(installationCount, pipeColumn++, r.name, p);
  }

  void pipe(int installation, int column, const std::string& name, const PipeRow& p) {
    namespace pi = row::pipe;
    // The pipe store is shared by all installations. It only grows, to the widest pipe list so
    // far, and installations are kept apart by their rows through pipeStoreRow.
    if (stores.pipes.columnCount() <= column) stores.pipes.setColumnCount(column + 1);
    const auto put = [&](int pageRow, const std::string& code, const std::string& text) {
      // Page rows up to 2 keep their number and later ones are stored one lower: page row 5 goes
      // to offset 4.
      const int offset = pageRow <= 2 ? pageRow : pageRow - 1;
      stores.pipes.setCell(column, pipeStoreRow(installation, offset), makeStoreCell(code, text));
    };
    put(pi::InstallationName, name, name);
    put(pi::DepthFrom, p.from, p.from);
    put(pi::DepthTo, p.to, p.to);
    put(pi::Diameter, p.diameter, p.diameter);
    put(pi::Material, p.material, p.material);
    // Without a kindText the code itself serves as the list text.
    put(pi::Kind, p.kind, p.kindText.empty() ? p.kind : p.kindText);
    put(pi::Remark, p.remark, p.remark);
    put(pi::SlotWidth, p.slot, p.slot);
    put(pi::FilterFrom, p.filterFrom, p.filterFrom);
    put(pi::FilterTo, p.filterTo, p.filterTo);
  }

  void backfill(const std::vector<BackfillRow>& rows) {
    namespace bf = row::backfill;
    // The column count is one more than the number of rows given, so the last column stays empty.
    stores.backfill.setColumnCount(static_cast<int>(rows.size()) + 1);
    int column = 0;
    for (const BackfillRow& r : rows) {
      stores.backfill.setCell(column, bf::DepthFrom, makeStoreCell(r.from, r.from));
      stores.backfill.setCell(column, bf::DepthTo, makeStoreCell(r.to, r.to));
      stores.backfill.setCell(column, bf::Material, makeStoreCell(r.material, r.materialText));
      stores.backfill.setCell(column, bf::Details, makeStoreCell(r.details, r.details));
      ++column;
    }
  }

  Pages pages;
  RecordStores stores;
  DrawingState state;
  // Serves as both the number of installations added and the next store column.
  int installationCount = 0;
};

}  // namespace velda::testing
