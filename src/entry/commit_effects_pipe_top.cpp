#include "entry/commit_effects_pipe_top.h"

#include "dictionary/field_rows.h"
#include "entry/commit_effects_files.h"
#include "entry/commit_effects_rows.h"
#include "store/pipe_store.h"
#include "store/record_store_transfer.h"

namespace velda {
namespace {

using namespace commit_effects;

inline constexpr const char* kTakeNewTop = "Soll neue Höhe für ROK übernommen werden";
inline constexpr const char* kOnlyFirstPipe =
    "[Ja]-nur ROK des 1.Teilrohres ändern / [Nein]- alle Muffen, FilterOK/UK, ROK,RUK ändern";

inline constexpr int kFilterFromOffset = 9;  // "effekt.Filter von [m]"
inline constexpr int kFilterToOffset = 10;   // "effekt.Filter bis [m]"

void moveCell(RecordStore& pipes, int column, int row, double shift) {
  const auto& cell = pipes.cell(column, row);
  if (!holdsValue(cell)) return;
  const auto moved = twoDecimals(numberInCell(cell) + shift);
  pipes.setCell(column, row, makeStoreCell(moved, moved));
}

// The pipes of the current installation follow the new top: the first pipe's
// upper depth only, or every depth and filter of the string.
void shiftPipes(EntrySession& session, double newTop, bool onlyFirst) {
  auto& stores = session.stores;
  auto& pipes = stores.pipes;
  const int installation = stores.current.installation;
  const int upper = pipeStoreRow(installation, kPipeUpperDepthOffset);
  if (!holdsValue(pipes.cell(0, upper))) return;  // no partial pipes yet
  const double shift = newTop - numberInCell(pipes.cell(0, upper));
  if (onlyFirst) {
    moveCell(pipes, 0, upper, shift);
  } else {
    for (int column = 0; column < pipes.columnCount(); ++column) {
      if (!holdsValue(pipes.cell(column, upper))) continue;
      for (int offset : {kPipeUpperDepthOffset, kPipeLowerDepthOffset, kFilterFromOffset,
                         kFilterToOffset})
        moveCell(pipes, column, pipeStoreRow(installation, offset), shift);
    }
  }
  // The pipe page shows a pipe of this installation; it must not bring the
  // old depths back when it is stored next.
  showPipe(stores, stores.current.pipe, session.pages[Page::Pipe]);
}

void closeEditField(EntrySession& session) {
  session.editor.editText.clear();
  session.editor.editEnabled = false;
}

}  // namespace

PipeTopChange changePipeTop(EntrySession& session, const std::string& typed,
                            const std::function<void(const std::string&)>& commit) {
  const auto& page7 = session.pages[Page::Installation];
  if (page7.text(row::installation::PipeTop).empty()) return PipeTopChange::NotAsked;
  if (session.dialogs.ask(MessageIcon::Information, kTakeNewTop, Answer::No) == Answer::No) {
    closeEditField(session);
    return PipeTopChange::Refused;
  }
  const Answer onlyFirst = session.dialogs.ask(MessageIcon::Error, kOnlyFirstPipe, Answer::No);
  session.memory.secondPipeTopAnswer = onlyFirst;
  commit(typed);
  shiftPipes(session, leadingNumber(typed), onlyFirst == Answer::Yes);
  if (writeStore(session, StoreKind::Installation)) writePipes(session);
  closeEditField(session);
  return PipeTopChange::Taken;
}

}  // namespace velda
