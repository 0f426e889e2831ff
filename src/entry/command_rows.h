#pragma once
// The command rows of the record pages ("NÄCHSTE SCHICHT", "VORIGES GW", ...)
// and the record buttons under the layer and installation grids: they store
// and check the shown record, move to another one, load it, lay the page out
// and run the field-state rules.
#include <string>

#include "entry/entry_session.h"

namespace velda {

// Carries out the command of a row chosen on the active page; false when the
// row is no command row of the page.
bool runCommandRow(EntrySession& session, Page page, const std::string& label);

// The record buttons.
void previousLayerButton(EntrySession& session);      // "vorherige Schicht"
void nextLayerButton(EntrySession& session);          // "nächste Schicht"
void previousInstallationButton(EntrySession& session);  // "voriger  Ausbau"
void nextInstallationButton(EntrySession& session);      // "nächster Ausbau"

// After a record change: lay out and run the field states.
void refreshPage(EntrySession& session, Page page);

}  // namespace velda
