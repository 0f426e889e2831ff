// The record pages: groundwater, partial pipes, backfill, installation
// security and water samples store the shown record and write their file.
#include "dictionary/field_rows.h"
#include "entry/commit_effects_files.h"
#include "entry/commit_effects_pages.h"
#include "entry/commit_effects_rows.h"
#include "store/record_store_transfer.h"

namespace velda::commit_effects {
namespace {

namespace groundwater = row::groundwater;

// Kinds of groundwater that have no rise, rest level or sand.
bool hasNoRise(const std::string& kind) { return isOneOf(kind, {"10", "11", "15"}); }

void enterGroundwater(EntrySession& session, int row) {
  auto& page5 = session.pages[Page::Groundwater];
  if (row == groundwater::Kind && hasNoRise(page5.code(groundwater::Kind)))
    for (int r = groundwater::RiseDepth; r <= groundwater::SandRise; ++r) clearRow(page5, r);
  storeRecord(StoreKind::Groundwater, session.stores, session.pages);
  if (writeStore(session, StoreKind::Groundwater)) writeSite(session);
}

void storeAndWrite(EntrySession& session, StoreKind kind) {
  storeRecord(kind, session.stores, session.pages);
  if (kind == StoreKind::Pipe)
    writePipes(session);
  else
    writeStore(session, kind);
}

}  // namespace

void recordPageAfterWrite(EntrySession& session, Page page, int row) {
  switch (page) {
    case Page::Groundwater:
      enterGroundwater(session, row);
      break;
    case Page::Pipe:
      storeAndWrite(session, StoreKind::Pipe);
      break;
    case Page::Backfill:
      storeAndWrite(session, StoreKind::Backfill);
      break;
    case Page::Security:
      writeSecurity(session);
      break;
    case Page::WaterSample:
      storeAndWrite(session, StoreKind::WaterSample);
      break;
    default:
      break;
  }
}

}  // namespace velda::commit_effects
