#pragma once
// Leaving the list in use: the highlighted entry is committed. On the layer
// page a new choice first empties the row, fill and cavity choices and
// deletions that take dependent rows along ask before they act.
#include "entry/entry_session.h"

namespace velda {

inline constexpr const char* kFillChoiceQuestion =
    "Bei Ansch.,Hohlr.,Kernverl. werden alle Einträge der Schicht gelöscht! neu "
    "Auswahl\"totzdem\" übernehmen?";

// A deletion on the layer page that clears the rows below it too.
struct LayerCascade {
  int row;                  // the row whose entry is deleted
  const char* question;
  int firstRow;             // rows cleared one by one, firstRow..lastRow
  int lastRow;              // -1: up to the page's last row
  bool clearTypesFirst;     // embedded layers: types, codes and texts of
                            // firstRow.. are emptied, then the row itself
};

// The cascade of a layer row, or nullptr.
const LayerCascade* layerCascadeOf(int row);

// Returns false when the user answered No and stays in the list.
bool leaveList(EntrySession& session);

}  // namespace velda
