#pragma once
// What the user does with layer and address building blocks: the box
// "Schichtbausteine:" of the layer page, the menu "&Schichtbausteine" and the
// menu "Adressbausteine". Files are chosen through the dialogs; failures are
// shown as German messages and leave the blocks and pages as they were.
#include "entry/entry_session.h"

namespace velda {

// The row "SCHICHTBAUSTEINE" opens the box; leaving it hides it.
void openBuildingBlockBox(EntrySession& session);
void leaveBuildingBlockBox(EntrySession& session);
// "akt. Schichtbeschr. einfügen": the shown layer becomes the first free block.
void insertLayerAsBuildingBlock(EntrySession& session);
// A click on the list entry: its name goes into the selected-block box.
void showBuildingBlock(EntrySession& session, int index);
// "diesen ausgewählten Baustein übernehmen": the chosen block replaces every
// row of the layer but its depths; the layer is stored, checked and written.
void applyBuildingBlock(EntrySession& session);
// "ausgew. Baustein löschen".
void deleteBuildingBlock(EntrySession& session);
// "Baustein speichern" / "Baustein laden" under "&Schichtbausteine".
void saveBuildingBlockFile(EntrySession& session);
void loadBuildingBlockFile(EntrySession& session);
// "Baustein speichern" / "Baustein laden" under "Adressbausteine".
void saveAddressBlock(EntrySession& session);
void loadAddressBlocks(EntrySession& session);

}  // namespace velda
