/*
 * Leaves a selection list by committing its highlighted entry to the selected row of the editing
 * page and then closing the list. On the layer page, emptying certain rows runs a cascade from
 * kLayerCascades: after a yes/no question, a block of rows is emptied as well. A fill code that
 * would discard an existing soil description also asks first. Emptying mostly goes through
 * commitField, one row at a time, so the page rules see each change. When a question is declined,
 * the list stays open.
 */
#include "entry/list_exit.h"

#include <algorithm>
#include <array>

#include "dictionary/field_rows.h"
#include "dictionary/list_preparation.h"
#include "entry/commit_field.h"
#include "entry/row_selection.h"
#include "entry/value_refusal.h"

namespace velda {
namespace {

// clang-format off
constexpr LayerCascade kLayerCascades[] = {
  {4,  "Bei löschen von 1.HA werden alle Einträge der Schicht gelöscht! \"totzdem löschen?\"", 4, 4, false},
  {44, "Bei löschen von Attribut 1.Einl. werden alle Einträge der 1.Einlagerung gelöscht! \"totzdem löschen?\"", 45, -1, true},
  {45, "Bei löschen von 1.HA werden alle Einträge der 1.Einlagerung gelöscht! \"totzdem löschen?\"", 45, 45, false},
  {81, "Bei löschen von Attribut 2.Einl. werden alle Einträge der 2.Einlagerung gelöscht! \"totzdem löschen?\"", 82, -1, true},
  {82, "Bei löschen von 1.HA werden alle Einträge der 2.Einlagerung gelöscht! \"totzdem löschen?\"", 82, 82, false},
  {11, "Bei löschen von 1.NA werden eventuelle 2.+ 3.NA auch gelöscht! \"totzdem löschen?\"", 10, 21, false},
  {15, "Bei löschen von 2.NA wird eventueller 3.NA auch gelöscht! \"totzdem löschen?\"", 14, 21, false},
  {25, "Bei löschen von 1.FORM werden eventuelle 2.+3.FORM auch gelöscht! \"totzdem löschen?\"", 25, 27, false},
  {26, "Bei löschen von 2.FORM wird eventuelle 3.FORM auch gelöscht! \"totzdem löschen?\"", 26, 27, false},
  {28, "Bei löschen von 1.EIGENSCHAFT werden eventuelle 2.+3.EIG. auch gelöscht! \"totzdem löschen?\"", 28, 30, false},
  {29, "Bei löschen von 2.EIGENSCHAFT wird eventueller 3.EIG. auch gelöscht! \"totzdem löschen?\"", 29, 30, false},
  {31, "Bei löschen von 1.GEFÜGEM. werden eventuelle 2.,3.,4.+5.GEF. auch gelöscht! \"totzdem löschen?\"", 31, 35, false},
  {32, "Bei löschen von 2.GEFÜGEM. werden eventuelle 3.,4.+5.GEF. auch gelöscht! \"totzdem löschen?\"", 32, 35, false},
  {33, "Bei löschen von 3.GEFÜGEM. werden eventuelle 4.+5.GEF. auch gelöscht! \"totzdem löschen?\"", 33, 35, false},
  {34, "Bei löschen von 4.GEFÜGEM. wird eventueller 5.GEF. auch gelöscht! \"totzdem löschen?\"", 34, 35, false},
};
// clang-format on

// Fill, uncertain fill, cavity and core loss: a layer of these has no soil.
constexpr std::array<std::string_view, 4> kFillCodes = {"A", "A?", "Hl", "KVE"};
// Rows of a soil description that such a choice would throw away.
constexpr int kSoilDescriptionRows[] = {
    row::layer::MainComponent2, row::layer::SecondaryComponent1, row::layer::Form1,
    row::layer::Property1,      row::layer::StructureFeature1,   41};

// Only exact matches count; "a" or "A " is not a fill code.
bool isFillCode(const std::string& code) {
  return std::find(kFillCodes.begin(), kFillCodes.end(), code) != kFillCodes.end();
}

bool askYes(EntrySession& session, const char* question) {
  // The question defaults to No, so only an explicit Yes confirms.
  return session.dialogs.ask(MessageIcon::Error, question, Answer::No) == Answer::Yes;
}

// Each row is emptied by its own commit, so that every rule sees it go.
void clearRowByCommit(EntrySession& session, int row) {
  // commitField takes no row, so the marker must be on the row and its field shown before the
  // empty commit.
  moveMarker(session, Page::Layer, row);
  showSelectedField(session, Page::Layer);
  commitField(session, "", "");
}

bool deleteOnLayerPage(EntrySession& session, int row) {
  const LayerCascade* cascade = layerCascadeOf(row);
  // A row without a cascade is emptied by a single empty commit.
  if (cascade == nullptr) {
    commitField(session, "", "");
    return true;
  }
  // A declined question changes nothing, and leaveList then returns false before closing the list.
  if (!askYes(session, cascade->question)) return false;
  PageGrid& layer = session.pages[Page::Layer];
  // A negative last row runs to the page's last row; for example, row 44 empties rows 45 to the
  // end.
  const int lastRow = cascade->lastRow < 0 ? layer.rowCount() - 1 : cascade->lastRow;
  // In this case the rows are wiped directly, types included and without commits, and only the row
  // being left gets a commit. For example, row 81 wipes rows 82 to the end and then commits an
  // empty row 81.
  if (cascade->clearTypesFirst) {
    for (int r = cascade->firstRow; r <= lastRow; ++r) {
      layer.setType(r, {});
      layer.setCode(r, {});
      layer.setText(r, {});
    }
    clearRowByCommit(session, row);
    return true;
  }
  // Otherwise every row of the range gets its own empty commit, and the marker ends on the range's
  // last row. For example, row 11 empties rows 10 to 21.
  for (int r = cascade->firstRow; r <= lastRow; ++r) clearRowByCommit(session, r);
  return true;
}

bool leaveLayerList(EntrySession& session, int row, const std::string& code,
                    const std::string& text) {
  const PageGrid& layer = session.pages[Page::Layer];
  if (isFillCode(code)) {
    const bool soilDescribed = std::any_of(std::begin(kSoilDescriptionRows),
                                           std::end(kSoilDescriptionRows),
                                           [&](int r) { return !layer.code(r).empty(); });
    // Only the first main component asks, and only when a soil description row holds a code; fill
    // codes in other rows are committed without a question.
    if (row == row::layer::MainComponent1 && soilDescribed && !askYes(session, kFillChoiceQuestion))
      return false;
    commitField(session, code, text);
    return true;
  }
  // The blank entry means delete, which runs the cascade handling.
  if (code == kBlankEntry) return deleteOnLayerPage(session, row);
  // A new choice replaces the old one completely: the rules see the row empty first.
  commitField(session, "", "");
  commitField(session, code, text);
  return true;
}

void closeList(EntrySession& session) {
  // With the highlight reset to -1, a later leaveList before a new list opens returns at once.
  session.lists.texts.clear();
  session.lists.codes.clear();
  session.editor.highlightedEntry = -1;
  session.editor.listEnabled = false;
  session.editor.open = OpenEditor::None;
}

}  // namespace

const LayerCascade* layerCascadeOf(int row) {
  // The first entry for the row is returned, or nullptr when none exists.
  for (const auto& cascade : kLayerCascades)
    if (cascade.row == row) return &cascade;
  return nullptr;
}

bool leaveList(EntrySession& session) {
  const int index = session.editor.highlightedEntry;
  const auto& lists = session.lists;
  // With no highlight, or one out of range, nothing is committed and true is returned without
  // closing the list.
  if (index < 0 || index >= static_cast<int>(lists.codes.size())) return true;
  const std::string code = lists.codes[static_cast<std::size_t>(index)];
  const std::string text = lists.texts[static_cast<std::size_t>(index)];
  // An entry whose text starts with "_" is not committed, and the list stays open.
  if (text.rfind("_", 0) == 0) return true;
  // An entry of a list file or a folder name that cannot be stored: the
  // layer page would otherwise empty the row before the commit refuses it.
  if (refuseUnstorableValue(session, code, text)) return false;

  const Page page = session.state.editingPage;
  const int row = selectedRowOf(session, page);
  if (page == Page::Layer) {
    // A declined question on the layer page returns before closeList, so the list stays open.
    if (!leaveLayerList(session, row, code, text)) return false;
  } else if (code == kBlankEntry) {
    commitField(session, "", "");
  } else {
    commitField(session, code, text);
  }
  // The list closes only after one of the commit paths above has run.
  closeList(session);
  return true;
}

}  // namespace velda
