/*
 * Writes a colour slot as one preset line and reads such a line back. A slot whose text ends in
 * blanks loses those blanks on the way back.
 */
#include "layer/colour_preset_line.h"

#include "base/text_codec.h"

namespace velda {
namespace {

constexpr std::string_view kPresetGap = "                         ";  // 25 blanks
static_assert(kPresetGap.size() == 25);

}  // namespace

std::string colourPresetLine(const ColourSlot& slot) {
  return slot.text + std::string(kPresetGap) + "[" + slot.code + "]";
}

ColourSlot colourSlotOfPresetLine(std::string_view line) {
  ColourSlot slot;
  // The first "[" splits the line, so a "[" inside the colour text would end the text there.
  const std::size_t bracket = line.find('[');
  if (bracket == std::string_view::npos) {
    slot.code = utf8WithoutLastCharacter(line);
    return slot;
  }
  std::string_view text = line.substr(0, bracket);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  slot.text = std::string(text);
  slot.code = utf8WithoutLastCharacter(line.substr(bracket + 1));
  return slot;
}

}  // namespace velda
