#pragma once
// The colour picker of the colour rows of the layer page, without any
// widget: four colour slots ("1.Farbe" to "4.Farbe"), the palette the
// selected slot is composed in, and the preset list of finished colours.
// The window shows this state and passes the user's choices in.
#include <string>
#include <vector>

#include "layer/colour_field_value.h"
#include "layer/colour_palette.h"

namespace velda {

class ColourPicker {
 public:
  // Opens at a field's value: its slots restored, slot 1 selected and each
  // further slot whose predecessor has a text enabled and selected in turn.
  void open(const std::string& code, const std::string& text);
  // Hides the picker and empties its slots; the preset list stays.
  void close();
  bool visible() const { return visible_; }

  // ---- the slots ----
  const ColourSlots& colourSlots() const { return slots_; }
  int selectedSlot() const { return selected_; }  // 0 to 3
  bool slotEnabled(int slot) const { return slotEnabled_.at(slot); }
  // Shows the slot in the palette; a disabled slot cannot be selected.
  void selectSlot(int slot);
  // "Farbpalette für 1.Farbe" and so on.
  std::string paletteTitle() const;
  // "Farbe(n) löschen".
  void deleteColours();
  // The value "Farbe(n) übernehmen" commits: empty when slot 1 has no text.
  ColourFieldValue fieldValue() const;

  // ---- the palette ----
  const ColourPalette& palette() const { return palette_; }
  // A box changed: the selected slot is composed anew and the next slot
  // opens once it has a base colour.
  void choose(int box, int entry);

  // ---- the presets ----
  bool presetsShown() const { return presetsShown_; }
  void showPresets(bool shown) { presetsShown_ = shown; }  // "fertige Farbe" / "neue Farbe"
  const std::vector<std::string>& presets() const { return presets_; }
  void replacePresets(std::vector<std::string> lines);
  // "aktuelle ausgewählt Farbe übernehmen": the selected slot as a preset line.
  void addSelectedToPresets();
  // A click on a preset; -1 when none is chosen.
  void choosePreset(int index);
  int chosenPreset() const { return chosenPreset_; }
  // The chosen preset into the selected slot; false when none is chosen.
  bool applyChosenPreset();
  // "löschen" or the Delete key: the chosen preset leaves the list.
  void removeChosenPreset();
  std::string addPresetCaption() const;    // "\"...\" in Liste eintragen"
  std::string applyPresetCaption() const;  // "\"...\" als 1.Farbe"

 private:
  void restoreSelectedIntoPalette();
  void enableSlotsAfter(int slot);

  bool visible_ = false;
  ColourSlots slots_{};
  std::array<bool, kColourSlots> slotEnabled_{true, false, false, false};
  int selected_ = 0;
  ColourPalette palette_;
  bool presetsShown_ = false;
  std::vector<std::string> presets_;
  int chosenPreset_ = -1;
};

}  // namespace velda
