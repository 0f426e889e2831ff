// The installation page, "Ausbau-Detail": unique installation names and
// renaming them in the pipes and water samples, the heights of the measuring
// points in both datums, pipe top, length and bottom, and the installation
// file.
#include <array>

#include "dictionary/field_rows.h"
#include "entry/commit_effects_files.h"
#include "entry/commit_effects_pages.h"
#include "entry/commit_effects_rows.h"
#include "store/installation_store.h"
#include "store/record_store_transfer.h"
#include "store/water_sample_check.h"

namespace velda::commit_effects {
namespace {

namespace inst = row::installation;

inline constexpr const char* kNameTaken = "Aufschlussbezeichnung ist schon vorhanden!";
inline constexpr const char* kAskRename =
    "Wollen Sie die \"Ausbaubezeichnung\" wirklich ändern?";

// A measuring point: its kind, its height above the Adriatic and in the
// local datum.
struct MeasuringPoint {
  int kindRow;
  int mueaRow;
  int mtnRow;
  const char* mismatch;
};
inline constexpr std::array<MeasuringPoint, 2> kMeasuringPoints{{
    {6, 15, 16, "Absoluthöhe für 1.MP passt nicht zu Feld[ROK ab GOK]"},
    {17, 18, 19, "Absoluthöhe für 2.MP passt nicht zu Feld[ROK ab GOK]"},
}};
// The point is the pipe top itself.
inline constexpr const char* kPipeTopKind = "1";

bool nameTakenByAnother(const EntrySession& session, const std::string& name) {
  const auto& installations = session.stores.installations;
  const int current = session.stores.current.installation - 1;
  for (int column = 0; column < installations.columnCount() && column < kMaxInstallations;
       ++column) {
    if (column == current) continue;
    if (splitStoreCell(installations.cell(column, inst::Designation)).code == name) return true;
  }
  return false;
}

// The pipes and water samples carry the name of their installation.
void renameInRecords(EntrySession& session, const std::string& oldName,
                     const std::string& newName) {
  renameInstallation(session.stores.pipes, session.stores.waterSamples,
                     session.stores.current.installation, oldName, newName);
  // The pages show a pipe and a water sample; left with the old name, their
  // next storing would bring it back.
  auto& page8 = session.pages[Page::Pipe];
  if (hasCode(page8, row::pipe::InstallationName))
    setValue(page8, row::pipe::InstallationName, newName);
  auto& page11 = session.pages[Page::WaterSample];
  if (page11.code(row::water_sample::Installation) == oldName)
    setValue(page11, row::water_sample::Installation, newName);
  if (writePipes(session)) writeStore(session, StoreKind::WaterSample);
}

void enterHeight(EntrySession& session, const MeasuringPoint& point, int row) {
  auto& page7 = session.pages[Page::Installation];
  const auto& page2 = session.pages[Page::Site];
  const bool muea = row == point.mueaRow;
  const int twin = muea ? point.mtnRow : point.mueaRow;
  if (!hasCode(page7, row)) {
    clearRow(page7, twin);  // an emptied height empties its twin
    return;
  }
  const double height = numberIn(page7, row);
  setValue(page7, twin, twoDecimals(muea ? height - kAdriaticOffset : height + kAdriaticOffset));
  if (page7.code(point.kindRow) != kPipeTopKind) return;
  const double groundLevel =
      numberIn(page2, muea ? row::site::GroundLevelAdriatic : row::site::GroundLevelTarner);
  if (!hasCode(page7, inst::PipeTop)) {
    setValue(page7, inst::PipeTop, twoDecimals(groundLevel - height));
  } else if (!sameToTwoDecimals(height, groundLevel - numberIn(page7, inst::PipeTop))) {
    session.dialogs.showMessage(MessageIcon::Error, point.mismatch);
  }
}

void enterPipeTop(EntrySession& session) {
  auto& page7 = session.pages[Page::Installation];
  const auto& page2 = session.pages[Page::Site];
  if (!hasCode(page7, inst::PipeTop)) return;
  const double top =
      numberIn(page2, row::site::GroundLevelAdriatic) - numberIn(page7, inst::PipeTop);
  setValue(page7, 15, twoDecimals(top));
  setValue(page7, 16, twoDecimals(top - kAdriaticOffset));
}

bool isNumberRowWithCode(const PageGrid& page, int row) {
  return hasCode(page, row) && page.type(row) == "N";
}

// Top, length and bottom of the pipe keep agreeing; after a changed pipe top
// whose pipes were not all shifted the length gives way, else the bottom.
void balancePipeLength(EntrySession& session, int row) {
  auto& page7 = session.pages[Page::Installation];
  if (row == inst::PipeLength && hasCode(page7, inst::PipeTop) && hasCode(page7, inst::PipeLength))
    setValue(page7, inst::PipeBottom,
             twoDecimals(numberIn(page7, inst::PipeTop) + numberIn(page7, inst::PipeLength)));
  if (row == inst::PipeBottom && hasCode(page7, inst::PipeBottom))
    setValue(page7, inst::PipeLength,
             twoDecimals(numberIn(page7, inst::PipeBottom) - numberIn(page7, inst::PipeTop)));
  if (!isNumberRowWithCode(page7, inst::PipeTop) || !isNumberRowWithCode(page7, inst::PipeLength) ||
      !isNumberRowWithCode(page7, inst::PipeBottom))
    return;
  const double top = numberIn(page7, inst::PipeTop);
  if (session.memory.secondPipeTopAnswer == Answer::Yes)
    setValue(page7, inst::PipeLength, twoDecimals(numberIn(page7, inst::PipeBottom) - top));
  else
    setValue(page7, inst::PipeBottom, twoDecimals(top + numberIn(page7, inst::PipeLength)));
}

}  // namespace

void installationBeforeWrite(EntrySession& session, int row, const std::string& code,
                             const std::string& /*text*/) {
  if (row != inst::Designation) return;
  auto& page7 = session.pages[Page::Installation];
  if (!code.empty() && nameTakenByAnother(session, code)) {
    session.dialogs.showMessage(MessageIcon::Error, kNameTaken);
    clearRow(page7, inst::Designation);
    session.commitStopped = true;
    return;
  }
  const std::string oldName = page7.code(inst::Designation);
  if (oldName.empty() || oldName == code) return;
  if (session.dialogs.ask(MessageIcon::Error, kAskRename, Answer::No) == Answer::No) {
    session.commitStopped = true;  // the old name stays
    return;
  }
  renameInRecords(session, oldName, code);
}

void installationAfterWrite(EntrySession& session, int row) {
  for (const auto& point : kMeasuringPoints)
    if (row == point.mueaRow || row == point.mtnRow) enterHeight(session, point, row);
  if (row == inst::PipeTop) enterPipeTop(session);
  balancePipeLength(session, row);
  storeRecord(StoreKind::Installation, session.stores, session.pages);
  writeStore(session, StoreKind::Installation);
}

}  // namespace velda::commit_effects
