/*
 * Leaving the edit field runs in one pass: leaveEditField returns early unless the edit field is
 * open on a data page, discards text on fixed rows, refuses text the store cannot hold, and then
 * hands the text to the date, number or text handler by field type. Each handler ends in one of
 * two ways. It either commits through commitTyped, which closes the field before commitField runs,
 * or it calls refuse, which shows the message and reopens the field with the text as typed, so a
 * false result always leaves the user editing. The protected-depth table is read only by
 * isProtectedDepthField, which the text handler and other code both use.
 */
#include "entry/edit_field_exit.h"

#include "dictionary/field_rows.h"
#include "entry/commit_field.h"
#include "entry/number_check.h"
#include "entry/open_data_writer.h"
#include "entry/commit_effects_pipe_top.h"
#include "entry/exposure_rename_question.h"
#include "entry/row_selection.h"
#include "entry/typed_date.h"
#include "entry/value_refusal.h"
#include "store/folder_safe_name.h"
#include "store/project_folder.h"
#include "store/store_cell.h"

namespace velda {
namespace {

// One protected field: a page and a row that may not be emptied. whileRowHasValue names another
// row on the same page that must hold a code for the rule to apply, and 0 makes the rule
// unconditional. For example, Groundwater row 4 is protected only while row 5 has a code.
struct ProtectedDepth {
  Page page;
  int row;
  int whileRowHasValue;  // 0: always
};

// clang-format off
constexpr ProtectedDepth kProtectedDepths[] = {
  {Page::Layer, 1, 0},       {Page::Layer, 2, 0},
  {Page::Groundwater, 1, 0}, {Page::Groundwater, 4, 5}, {Page::Groundwater, 6, 7},
  {Page::Sample, 1, 0},      {Page::Sample, 3, 0},
  {Page::Pipe, 2, 0},        {Page::Pipe, 3, 0},
  {Page::Backfill, 1, 0},    {Page::Backfill, 2, 0},
};
// clang-format on

void refuse(EntrySession& session, const std::string& message, const std::string& typed) {
  // The message comes first; the editor is then set back to an open, enabled edit field holding
  // the refused text, so the caller's false result matches what the user sees.
  session.dialogs.showMessage(MessageIcon::Error, message);
  session.editor.editEnabled = true;
  session.editor.editText = typed;
  session.editor.open = OpenEditor::EditField;
}

void closeEditField(EntrySession& session) {
  session.editor.editEnabled = false;
  session.editor.open = OpenEditor::None;
}

// The field is closed before commitField runs, and the same text is passed for both of
// commitField's values; the result is always true.
bool commitTyped(EntrySession& session, const std::string& text) {
  closeEditField(session);
  commitField(session, text, text);
  return true;
}

bool hasWildcard(const std::string& name) {
  return name.find_first_of("*?") != std::string::npos;
}

// The folder is looked up under the open project's folder, by the name as typed.
bool exposureFolderTaken(const EntrySession& session, const std::string& name) {
  return folderExists(exposureFolderPath(openProjectFolderOf(session), name));
}

// The exposure name of the site page: a new name must not be the folder of
// another exposure. Renaming an existing exposure moves its folder and files
// first; the new name is committed only when they have moved.
bool leaveExposureName(EntrySession& session, const std::string& typed) {
  // before is a copy of the name that startEditing saved when this edit began.
  const PageGrid& site = session.pages[Page::Site];
  const std::string before = session.memory.exposureNameBeforeEdit;
  // An empty code on the exposure-name row means the site has no exposure name yet, so this is a
  // new name and needs only the folder check.
  if (site.code(row::site::ExposureName).empty()) {
    if (exposureFolderTaken(session, typed)) {
      refuse(session, kExposureNameTakenMessage, typed);
      return false;
    }
  } else if (typed == before) {
    // Re-entering the old name drops the rename mark and falls through to the wildcard check and
    // the plain commit below.
    session.memory.exposureRenameMarked = false;
  } else {
    if (exposureFolderTaken(session, typed)) {
      refuse(session, kExposureNameTakenMessage, typed);
      return false;
    }
    if (hasWildcard(typed)) {
      refuse(session, kExposureNameWildcardMessage, typed);
      return false;
    }
    // Only Renamed commits. Refused reopens the field without a message of its own. Declined and
    // Failed both put the old name back into the edit text and close the field, but only Declined
    // reports success.
    switch (renameExposureTo(session, before, typed)) {
      case ExposureRenameStep::Renamed:
        return commitTyped(session, typed);
      case ExposureRenameStep::Refused:
        session.editor.editEnabled = true;
        session.editor.editText = typed;
        session.editor.open = OpenEditor::EditField;
        return false;
      case ExposureRenameStep::Declined:
        session.editor.editText = before;
        closeEditField(session);
        return true;
      case ExposureRenameStep::Failed:
        session.editor.editText = before;
        closeEditField(session);
        return false;
    }
  }
  // A folder name with "*" or "?" cannot be created.
  if (hasWildcard(typed)) {
    refuse(session, kExposureNameWildcardMessage, typed);
    return false;
  }
  return commitTyped(session, typed);
}

// A new project may not take the name of a project the data folder holds:
// the new project's empty file would replace the other project's file.
bool projectNameTaken(const EntrySession& session, const std::string& typed) {
  // Empty text is never taken. The comparison uses folder-safe forms, so re-entering the open
  // project's own name, even spelled differently but mapping to the same folder, is never reported
  // as taken.
  if (typed.empty() || folderSafeName(typed) == folderSafeName(session.open.projectName))
    return false;
  return folderExists(projectFolderPath(session.open.dataFolder, typed));
}

bool leaveTextField(EntrySession& session, Page page, int row, const std::string& typed) {
  // Emptying a protected depth field is checked before the exposure and project rules, so it is
  // refused on any page in the table.
  if (typed.empty() && isProtectedDepthField(session.pages[page], page, row)) {
    refuse(session, kProtectedDepthMessage, typed);
    return false;
  }
  if (page == Page::Site && row == row::site::ExposureName)
    return leaveExposureName(session, typed);
  if (page == Page::Project && row == row::project::ShortName &&
      projectNameTaken(session, typed)) {
    refuse(session, kProjectNameTakenMessage, typed);
    return false;
  }
  return commitTyped(session, typed);
}

bool leaveNumberField(EntrySession& session, Page page, int row, const std::string& typed) {
  // Only non-empty text reaches this point. The neighbour context lets checkNumber judge the value
  // against the other rows of the page and against the deepest exposure depth.
  const NeighbourContext context{session.pages, page, row, session.state.deepestExposureDepth};
  const NumberCheckResult check = checkNumber(typed, session.editor.field, context);
  // The not-a-number message is independent of failed, so both this message and check.message can
  // appear one after the other.
  if (check.notANumber) session.dialogs.showMessage(MessageIcon::Error, kNotANumberMessage);
  if (check.failed) {
    refuse(session, check.message, typed);
    return false;
  }
  // The checked text, as completed by checkNumber, replaces the typed text, and it is this text
  // that is committed.
  const std::string& text = check.completedText;
  session.editor.editText = text;
  if (page == Page::Pipe && row == row::pipe::Length) {
    // The length decides where the pipe ends.
    PageGrid& pipes = session.pages[page];
    // The pipe's bottom is its top plus its length, written with two decimals. For example,
    // DepthFrom "2.50" and length 1.25 give "3.75" in both the code and the text of DepthTo.
    const std::string bottom =
        formatTwoDecimals(leadingNumber(pipes.code(row::pipe::DepthFrom)) + check.value);
    pipes.setCode(row::pipe::DepthTo, bottom);
    pipes.setText(row::pipe::DepthTo, bottom);
  }
  if (page == Page::Installation && row == row::installation::PipeTop) {
    // A pipe top that replaces another one moves the pipes, once confirmed.
    const PipeTopChange change = changePipeTop(
        session, text, [&](const std::string& value) { commitField(session, value, value); });
    // NotAsked falls through to the ordinary commit. Any other outcome closes the editor, and only
    // Taken counts as success, because the callback has already committed the value.
    if (change != PipeTopChange::NotAsked) {
      session.editor.open = OpenEditor::None;
      return change == PipeTopChange::Taken;
    }
  }
  return commitTyped(session, text);
}

// A typed date, time or duration is read by the picker's rules and stored
// as the picker would write it.
bool leaveDateField(EntrySession& session, const std::string& typed) {
  // readTypedDate gives both the verdict and the normalized text, so a date typed as "5.3.2011" is
  // stored in the picker's own form.
  const TypedDate date = readTypedDate(typed, session.editor.field.type);
  if (!date.ok) {
    refuse(session, date.message, typed);
    return false;
  }
  session.picker.visible = false;
  return commitTyped(session, date.text);
}

}  // namespace

// The first entry for the page and row decides. Rows not in the table are never protected. For
// example, Groundwater row 6 is protected only while row 7 of the same grid has a non-empty code.
bool isProtectedDepthField(const PageGrid& grid, Page page, int row) {
  for (const auto& depth : kProtectedDepths) {
    if (depth.page != page || depth.row != row) continue;
    return depth.whileRowHasValue == 0 || !grid.code(depth.whileRowHasValue).empty();
  }
  return false;
}

bool leaveEditField(EntrySession& session) {
  // With no edit field open, or with a non-data page being edited, there is nothing to leave and
  // the result is true.
  if (session.editor.open != OpenEditor::EditField) return true;
  const Page page = session.state.editingPage;
  if (!isDataPage(page)) return true;
  const int row = selectedRowOf(session, page);
  // Text typed into a fixed row is thrown away rather than committed.
  if (isFixedRow(session, page, row)) {
    session.editor.editText.clear();
    closeEditField(session);
    return true;
  }
  const std::string typed = session.editor.editText;
  // Refused before any check or rename can write something of it.
  const std::string unstorable = unstorableValueMessage(typed, typed);
  if (!unstorable.empty()) {
    refuse(session, unstorable, typed);
    return false;
  }
  // Picker types are handled first. An empty number goes to the text handler, so it skips the
  // number check but still meets the protected-depth rule.
  if (isPickerType(session.editor.field.type)) return leaveDateField(session, typed);
  if (session.editor.field.type == "N" && !typed.empty())
    return leaveNumberField(session, page, row, typed);
  return leaveTextField(session, page, row, typed);
}

}  // namespace velda
