/*
 * Renames an exposure in three steps: check the name against the project folder, ask the user,
 * then move the folder and files. Only after a successful move is the new name stored in the open
 * data. The site page itself keeps the old name for the caller to commit.
 */
#include "entry/exposure_rename_question.h"

#include "dictionary/field_rows.h"
#include "entry/open_data_writer.h"
#include "store/exposure_rename.h"

namespace velda {
namespace {

constexpr const char* kAskRename = "Wollen Sie die Aufschlussbezeichnung wirklich ändern?";

// The name is held in both the code and the text column of the row.
void setCodeAndText(PageGrid& page, int row, const std::string& value) {
  page.setCode(row, value);
  page.setText(row, value);
}

}  // namespace

ExposureRenameStep renameExposureTo(EntrySession& s, const std::string& oldName,
                                    const std::string& newName) {
  const auto projectFolder = openProjectFolderOf(s);
  if (auto usable = checkExposureRename(projectFolder, oldName, newName); !usable) {
    s.dialogs.showMessage(MessageIcon::Error, usable.message());
    return ExposureRenameStep::Refused;
  }
  if (s.dialogs.ask(MessageIcon::Error, kAskRename, Answer::No) != Answer::Yes)
    return ExposureRenameStep::Declined;
  // The mark is set only for the duration of the move and cleared right after, whether the move
  // succeeded or failed.
  s.memory.exposureRenameMarked = true;
  // A copy of the site page carries the new name into the move, so the shown page keeps the old
  // name until the caller commits.
  PageGrid renamedSite = s.pages[Page::Site];
  setCodeAndText(renamedSite, row::site::ExposureName, newName);
  const auto moved =
      renameExposure(renamedSite, projectFolder, oldName, newName, s.state.batchMode);
  s.memory.exposureRenameMarked = false;
  if (!moved) {
    s.dialogs.showMessage(MessageIcon::Error, moved.message());
    return ExposureRenameStep::Failed;
  }
  // Only a successful move changes the open exposure name.
  s.open.exposureName = newName;
  if (const auto note = renamedDrawingsNote(*moved, oldName); !note.empty())
    s.dialogs.showMessage(MessageIcon::Information, note);
  return ExposureRenameStep::Renamed;
}

}  // namespace velda
