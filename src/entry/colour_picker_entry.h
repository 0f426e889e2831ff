#pragma once
// The colour picker on the layer page: opening it at a colour row's value,
// committing the composed colours into that row, and the preset files.
#include <filesystem>

#include "base/outcome.h"
#include "entry/entry_session.h"
#include "layer/colour_picker.h"

namespace velda {

// Opens the picker at the value of the selected row of the layer page.
void openColourPicker(EntrySession& session, ColourPicker& picker);
// "Farbe(n) übernehmen": the colours into the row, the picker hidden.
// False when the value was refused.
bool takeColours(EntrySession& session, ColourPicker& picker);
// The picker loses the focus: commits as "Farbe(n) übernehmen" does and
// empties the slots.
bool leaveColourPicker(EntrySession& session, ColourPicker& picker);

// "speichern": a name ending in "far" gets "be".
Status saveColourPresetsOf(const ColourPicker& picker, const std::filesystem::path& chosen);
// "laden": the file replaces the preset list; a damaged file changes nothing.
Status loadColourPresetsInto(ColourPicker& picker, const std::filesystem::path& path);
// The same, with the file chosen through the dialogs and a failure shown as
// a German message.
void saveColourPresetFile(EntrySession& session, const ColourPicker& picker);
void loadColourPresetFile(EntrySession& session, ColourPicker& picker);

}  // namespace velda
