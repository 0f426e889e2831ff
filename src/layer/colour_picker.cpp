/*
 * Holds the colour picker's state: four slots, which of them are enabled and selected, the palette
 * that shows the selected slot, and the preset lines. Every change to the selected slot passes
 * through the palette: a box choice composes the slot from the palette, while opening, selecting
 * or applying a preset restores the slot's code into it. A slot opens once the slot before it has
 * a base colour in row 1 of the palette, so enableSlotsAfter must run after the palette shows that
 * slot.
 */
#include "layer/colour_picker.h"

#include "layer/colour_preset_line.h"

namespace velda {
namespace {

std::string slotName(int slot) { return std::to_string(slot + 1) + ".Farbe"; }

bool validSlot(int slot) { return slot >= 0 && slot < kColourSlots; }

}  // namespace

void ColourPicker::open(const std::string& code, const std::string& text) {
  visible_ = true;
  presetsShown_ = false;
  slots_ = colourSlotsOfField(code, text);
  slotEnabled_ = {true, false, false, false};
  selectSlot(0);
  // Each slot whose predecessor has text is enabled and selected in turn, so the last enabled slot
  // ends up selected and shown in the palette.
  for (int slot = 1; slot < kColourSlots && !slots_[slot - 1].text.empty(); ++slot) {
    slotEnabled_[slot] = true;
    selectSlot(slot);
  }
}

void ColourPicker::close() {
  visible_ = false;
  slots_ = {};
  slotEnabled_ = {true, false, false, false};
  selected_ = 0;
  palette_.reset();
}

void ColourPicker::selectSlot(int slot) {
  // Invalid or disabled slots leave both the selection and the palette unchanged.
  if (!validSlot(slot) || !slotEnabled_[slot]) return;
  selected_ = slot;
  restoreSelectedIntoPalette();
}

std::string ColourPicker::paletteTitle() const {
  return "Farbpalette für " + slotName(selected_);
}

void ColourPicker::deleteColours() {
  slots_ = {};
  slotEnabled_ = {true, false, false, false};
  // The picker stays visible; only slot 1 stays enabled and the palette is blanked.
  selectSlot(0);
}

ColourFieldValue ColourPicker::fieldValue() const {
  if (slots_[0].text.empty()) return {};
  return colourFieldValue(slots_);
}

void ColourPicker::choose(int box, int entry) {
  palette_.choose(box, entry);
  // The palette's composition replaces the whole slot, text and code.
  slots_[selected_] = palette_.compose();
  enableSlotsAfter(selected_);
}

void ColourPicker::replacePresets(std::vector<std::string> lines) {
  presets_ = std::move(lines);
  // Old indexes refer to the replaced list, so no preset stays chosen.
  chosenPreset_ = -1;
}

void ColourPicker::addSelectedToPresets() {
  presets_.push_back(colourPresetLine(slots_[selected_]));
}

void ColourPicker::choosePreset(int index) {
  chosenPreset_ = index >= 0 && index < static_cast<int>(presets_.size()) ? index : -1;
}

bool ColourPicker::applyChosenPreset() {
  if (chosenPreset_ < 0) return false;
  // The slot is set first, then shown in the palette, and only then can enableSlotsAfter read its
  // base colour.
  slots_[selected_] = colourSlotOfPresetLine(presets_[chosenPreset_]);
  restoreSelectedIntoPalette();
  enableSlotsAfter(selected_);
  return true;
}

void ColourPicker::removeChosenPreset() {
  if (chosenPreset_ < 0) return;
  presets_.erase(presets_.begin() + chosenPreset_);
  // The following entries move up, so the old index no longer names the same preset.
  chosenPreset_ = -1;
}

std::string ColourPicker::addPresetCaption() const {
  return "\"" + slots_[selected_].text + "\" in Liste eintragen";
}

std::string ColourPicker::applyPresetCaption() const {
  if (chosenPreset_ < 0) return "\"\"als  Farbe";
  return "\"" + colourSlotOfPresetLine(presets_[chosenPreset_]).text + "\" als " +
         slotName(selected_);
}

void ColourPicker::restoreSelectedIntoPalette() {
  palette_.reset();
  const std::string& code = slots_[selected_].code;
  // A slot with no colour leaves the palette on its blank entries after the reset.
  if (code != kEmptyColourCode) palette_.restore(code);
}

// A slot with a base colour opens the next one.
void ColourPicker::enableSlotsAfter(int slot) {
  if (slot + 1 < kColourSlots && palette_.hasBaseColour()) slotEnabled_[slot + 1] = true;
}

}  // namespace velda
