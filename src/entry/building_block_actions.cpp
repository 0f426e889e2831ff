/*
 * Each action works on the session's building blocks, pages and dialogs. File actions ask the
 * dialogs for a path, call the block or address file routines and show any failing status as an
 * error message. Applying a block rewrites the layer page and then goes through the same store,
 * check and write steps a typed layer value would. Loading address blocks fills the session's
 * lists and switches the editor to its list.
 */
#include "entry/building_block_actions.h"

#include "dictionary/field_rows.h"
#include "entry/commit_effects_files.h"
#include "entry/commit_field.h"
#include "entry/field_states.h"
#include "layer/address_block_file.h"
#include "layer/building_block_file.h"
#include "layer/layer_text.h"
#include "store/layer_check.h"
#include "store/record_store_transfer.h"

namespace velda {
namespace {

void showError(EntrySession& session, const std::string& message) {
  session.dialogs.showMessage(MessageIcon::Error, message);
}

// The layer text form flag picks the long or short form for the shown description; storing always
// uses the long form.
std::string shownLayerDescription(const EntrySession& session) {
  return composeLayerText(session.pages[Page::Layer], session.state.layerTextForm
                                                          ? LayerTextForm::Long
                                                          : LayerTextForm::Short);
}

// As after a typed value on the layer page: pending until written, the
// layer stored with its long text, the table checked, layer and site file
// written (which clears the pending save).
void storeCheckAndWriteLayer(EntrySession& session) {
  // The pending save and its indicator are set before storing; the site file is written only when
  // writeStore reports the layer file written.
  session.state.pendingSave = pendingSaveOf(Page::Layer);
  session.saveIndicatorCode = std::string(saveIndicatorCodeOf(Page::Layer));
  storeRecord(StoreKind::Layer, session.stores, session.pages,
              composeLayerText(session.pages[Page::Layer], LayerTextForm::Long));
  session.status.layers = checkLayerTable(session.stores, session.pages).statusLine;
  if (commit_effects::writeStore(session, StoreKind::Layer)) commit_effects::writeSite(session);
  session.layerDescription = shownLayerDescription(session);
}

}  // namespace

void openBuildingBlockBox(EntrySession& session) {
  session.buildingBlockBoxOpen = true;
}

void leaveBuildingBlockBox(EntrySession& session) {
  session.buildingBlockBoxOpen = false;
}

void insertLayerAsBuildingBlock(EntrySession& session) {
  const auto stored = storeLayerAsBlock(session.buildingBlocks, session.pages[Page::Layer],
                                        session.layerDescription);
  if (!stored) showError(session, stored.message());
}

void showBuildingBlock(EntrySession& session, int index) {
  const auto& names = session.buildingBlocks.names;
  // An index outside the name list is ignored and the selection stays as it was.
  if (index < 0 || index >= static_cast<int>(names.size())) return;
  session.buildingBlocks.selected = names[index];
}

void applyBuildingBlock(EntrySession& session) {
  auto& blocks = session.buildingBlocks;
  // A selected name with no block number skips the apply, yet the layer is still stored, checked
  // and written and the box closed.
  if (const auto block = blockNumberOfName(blocks.selected)) {
    applyBlockToLayer(blocks, *block, session.pages[Page::Layer]);
    blocks.selected.clear();
    // Field states are applied again because the block has replaced the layer rows.
    applyFieldStates(session, Page::Layer);
  }
  storeCheckAndWriteLayer(session);
  session.buildingBlockBoxOpen = false;
}

void deleteBuildingBlock(EntrySession& session) {
  deleteBlock(session.buildingBlocks, session.buildingBlocks.selected);
}

// The dialogs take the filter as the user sees it, "description (pattern)".
void saveBuildingBlockFile(EntrySession& session) {
  const auto chosen = session.dialogs.chooseSaveFile(
      {"Baustein speichern", "Bausteine (*.baustein)", {}});
  if (!chosen) return;
  // The block file path is derived from the chosen name before saving, while loading uses the
  // chosen path as it stands.
  const Status saved =
      saveBuildingBlocks(session.buildingBlocks, buildingBlockFilePath(*chosen));
  if (!saved) showError(session, saved.message());
}

void loadBuildingBlockFile(EntrySession& session) {
  const auto chosen = session.dialogs.chooseOpenFile(
      {"Baustein laden", "Schichtbausteine (*.baustein)", {}});
  if (!chosen) return;
  const Status loaded = loadBuildingBlocks(session.buildingBlocks, *chosen);
  if (!loaded) showError(session, loaded.message());
}

void saveAddressBlock(EntrySession& session) {
  const auto chosen = session.dialogs.chooseSaveFile(
      {"Baustein speichern", "Adressen (*.txt)", {}});
  if (!chosen) return;
  // A name typed without extension gets the default one.
  std::filesystem::path path(*chosen);
  // For example "nord" is saved as "nord.txt", while "nord.dat" keeps its extension.
  if (!path.has_extension()) path += ".txt";
  const Status saved = appendAddressBlock(session.pages[Page::Site], path);
  if (!saved) showError(session, saved.message());
}

void loadAddressBlocks(EntrySession& session) {
  const auto chosen = session.dialogs.chooseOpenFile({"Baustein laden", "Adressen (*.txt)", {}});
  if (!chosen) return;
  const auto addresses = readAddressBlocks(*chosen);
  // A file that cannot be read shows its message and leaves the lists and editor untouched.
  if (!addresses) {
    showError(session, addresses.message());
    return;
  }
  // Each address serves as both entries of its list item; the editor then shows that list with
  // editing off and the code list not in use.
  for (const auto& address : *addresses) session.lists.add(address, address);
  session.editor.editEnabled = false;
  session.editor.listEnabled = true;
  session.editor.codeListInUse = false;
  session.editor.open = OpenEditor::List;
  session.memory.addressBlockChosen = true;
}

}  // namespace velda
