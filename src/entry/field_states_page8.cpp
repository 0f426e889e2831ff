// Page 8, "Pegel/Brunnen": a partial pipe opens with its upper depth and
// continues the pipe above it; filter pipes get their slot and filter rows.
#include <algorithm>
#include <string>
#include <string_view>

#include "dictionary/field_rows.h"
#include "entry/entry_session.h"
#include "entry/field_states_rules.h"
#include "store/pipe_store.h"
#include "store/store_cell.h"

namespace velda::field_states {
namespace {

namespace pp = row::pipe;
constexpr int kKindRow = 7;  // "Rohrart"
// Diameter, material and kind go on from the pipe above.
constexpr int kInheritedOffsets[] = {4, 5, 6};

bool isFilterPipe(std::string_view kind) { return kind == "fs" || kind == "fu"; }

// A new pipe below another one: it is as long as the one above, but ends at
// the installation's bottom at the latest, and is of the same make.
void continuePreviousPipe(EntrySession& session, PageGrid& page) {
  const RecordStores& stores = session.stores;
  const RecordStore& pipes = stores.pipes;
  const int installation = stores.current.installation;
  const int previous = stores.current.pipe - 2;  // column of the pipe above
  const std::string& top = pipes.cell(previous, pipeStoreRow(installation, kPipeUpperDepthOffset));
  const std::string& bottom =
      pipes.cell(previous, pipeStoreRow(installation, kPipeLowerDepthOffset));
  // Without both depths the pipe above has no length to go on with.
  if (!holdsValue(top) || !holdsValue(bottom)) return;

  double newBottom =
      leadingNumber(page.code(pp::TeufeVon)) + numberInCell(bottom) - numberInCell(top);
  const PageGrid& installationPage = session.pages[Page::Installation];
  if (hasValue(installationPage, row::installation::RohrUk))
    newBottom =
        std::min(newBottom, leadingNumber(installationPage.code(row::installation::RohrUk)));
  const std::string depth = formatTwoDecimals(newBottom);
  setValue(page, pp::TeufeBis, depth, depth);

  for (int offset : kInheritedOffsets) {
    const CellParts parts =
        splitStoreCell(pipes.cell(previous, pipeStoreRow(installation, offset)));
    setValue(page, pipePageRow(offset), parts.code, parts.text);
  }
}

}  // namespace

void applyPipeStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Pipe];
  const bool started = hasValue(page, pp::TeufeVon);

  if (started) {
    setTypes(page, "N", {pp::Teilrohrlaenge, pp::TeufeBis});
    if (!hasValue(page, pp::TeufeBis) && session.stores.current.pipe > 1)
      continuePreviousPipe(session, page);
    storePipe(session.stores, page);

    if (hasValue(page, pp::TeufeBis)) {
      page.setType(5, "N");
      setTypes(page, "L", {6, 7});
      page.setType(8, "C");
    } else {
      hideRowRange(page, 5, 11);
    }
  }

  if (hasValue(page, kKindRow)) {
    if (isFilterPipe(page.code(kKindRow))) {
      setTypeRange(page, "N", 9, 11);
    } else {
      hideRowRange(page, 9, 11);
      clearValueRange(page, 9, 11);
    }
  }
}

}  // namespace velda::field_states
