// The partial pipe page, "Pegel/Brunnen": a partial pipe opens with its upper
// depth and continues the pipe above it; filter pipes get their slot and filter
// rows.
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
      leadingNumber(page.code(pp::DepthFrom)) + numberInCell(bottom) - numberInCell(top);
  const PageGrid& installationPage = session.pages[Page::Installation];
  if (hasValue(installationPage, row::installation::PipeBottom))
    newBottom =
        std::min(newBottom, leadingNumber(installationPage.code(row::installation::PipeBottom)));
  const std::string depth = formatTwoDecimals(newBottom);
  setValue(page, pp::DepthTo, depth, depth);

  for (int offset : kInheritedOffsets) {
    const CellParts parts =
        splitStoreCell(pipes.cell(previous, pipeStoreRow(installation, offset)));
    setValue(page, pipePageRow(offset), parts.code, parts.text);
  }
}

}  // namespace

void applyPipeStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Pipe];
  const bool started = hasValue(page, pp::DepthFrom);

  if (started) {
    setTypes(page, "N", {pp::Length, pp::DepthTo});
    if (!hasValue(page, pp::DepthTo) && session.stores.current.pipe > 1)
      continuePreviousPipe(session, page);
    storePipe(session.stores, page);

    if (hasValue(page, pp::DepthTo)) {
      page.setType(pp::Diameter, "N");
      setTypes(page, "L", {pp::Material, pp::Kind});
      page.setType(pp::Remark, "C");
    } else {
      hideRowRange(page, 5, 11);
    }
  }

  if (hasValue(page, pp::Kind)) {
    if (isFilterPipe(page.code(pp::Kind))) {
      setTypeRange(page, "N", 9, 11);
    } else {
      hideRowRange(page, 9, 11);
      clearValueRange(page, 9, 11);
    }
  }
}

}  // namespace velda::field_states
