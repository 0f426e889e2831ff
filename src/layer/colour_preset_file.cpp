/*
 * Saves and loads the colour picker's preset lines as a text file. Loading checks each line in
 * turn for its number, its bytes and its shape, and returns the list only when every line passes.
 * Saving passes the lines unchanged to the shared text-file writer.
 */
#include "layer/colour_preset_file.h"

#include <algorithm>
#include <string_view>

#include "base/text_codec.h"
#include "base/text_file.h"
#include "layer/colour_palette.h"

namespace velda {
namespace {

// The five bytes Windows-1252 leaves without a character.
bool undefinedInCp1252(unsigned char byte) {
  return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// Tabs and other bytes below 0x20 are refused too, not only line breaks.
bool isControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// Text, "[", a code string of twelve codes, "]".
bool isPresetLine(std::string_view line) {
  // The first "[" ends the text, so the text itself can hold no "[".
  const std::size_t bracket = line.find('[');
  if (bracket == std::string_view::npos || line.size() < bracket + 2 || line.back() != ']')
    return false;
  // Everything between the first "[" and the closing "]": for "rot" followed by "[", eleven bars
  // and "]", the code is the eleven bars.
  const std::string_view code = line.substr(bracket + 1, line.size() - bracket - 2);
  const auto bars = std::count(code.begin(), code.end(), '|');
  // Eleven bars mean twelve codes, as in kEmptyColourCode; a further "[" or "]" inside the code is
  // refused.
  return bars == static_cast<long>(kEmptyColourCode.size()) &&
         code.find_first_of("[]") == std::string_view::npos;
}

std::string fault(const std::filesystem::path& path, std::size_t line, const std::string& what) {
  return "Die Farbdatei \"" + path.string() + "\" ist beschädigt (Zeile " +
         std::to_string(line) + "): " + what;
}

}  // namespace

std::filesystem::path colourPresetFileName(const std::filesystem::path& chosen) {
  const std::string name = chosen.string();
  // "x.far" becomes "x.farbe"; a name already ending in "farbe" is kept.
  if (name.size() >= 3 && name.compare(name.size() - 3, 3, "far") == 0)
    return std::filesystem::path(name + "be");
  return chosen;
}

Status saveColourPresets(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  const std::string error = writeTextLines(path, lines);
  if (!error.empty()) return Status::failure(error);
  return Status::success();
}

Result<std::vector<std::string>> loadColourPresets(const std::filesystem::path& path) {
  std::string error;
  const auto bytes = readFileBytes(path, &error);
  if (!bytes) return Result<std::vector<std::string>>::failure(error);
  const std::vector<std::string> raw = splitLines(*bytes);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const std::size_t number = i + 1;
    if (number > kMaxColourPresets)
      return Result<std::vector<std::string>>::failure(
          fault(path, number, "mehr als " + std::to_string(kMaxColourPresets) + " Farben"));
    for (unsigned char byte : raw[i]) {
      if (undefinedInCp1252(byte) || isControl(byte))
        return Result<std::vector<std::string>>::failure(
            fault(path, number, "Zeichen außerhalb von Windows-1252"));
    }
    // Checked after conversion, so the preset line shape is tested on the same UTF-8 text the
    // picker keeps.
    std::string line = cp1252ToUtf8(raw[i]);
    if (!isPresetLine(line))
      return Result<std::vector<std::string>>::failure(fault(path, number, "keine Farbzeile"));
    lines.push_back(std::move(line));
  }
  // Any failure returns before this point, so a partial list never reaches the caller.
  return lines;
}

}  // namespace velda
