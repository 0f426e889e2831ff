#include "drawing/profile/colour_scheme.h"

#include <optional>

#include "base/plain_text.h"
#include "base/text_file.h"

namespace velda {
namespace {

// A whole number with an optional sign; blanks and tabs around it do not
// count, a blank after the sign does.
std::optional<int> schemeNumber(std::string_view text) {
  text = trimmed(text, " \t");
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-') || text.starts_with(' ')) return std::nullopt;
  }
  return wholeNumber(text);
}

std::string notANumber(std::string_view fileName, std::size_t lineNumber,
                       std::string_view rest) {
  return "Das Farbschema \"" + std::string(fileName) + "\" enthält in Zeile " +
         std::to_string(lineNumber) + " nach \"_\" keine ganze Zahl: \"" + std::string(rest) +
         "\". Die Farben der Zeilen davor sind übernommen, die folgenden Zeilen nicht.";
}

// DXF colour numbers: 0 (by block) to 256 (by layer); anything else makes
// an entity no reader draws as meant.
constexpr int kLowestColour = 0;
constexpr int kHighestColour = 256;

std::string colourOutOfRange(std::string_view fileName, std::size_t lineNumber, int colour) {
  return "Das Farbschema \"" + std::string(fileName) + "\" enthält in Zeile " +
         std::to_string(lineNumber) + " die Farbnummer " + std::to_string(colour) +
         "; erlaubt sind " + std::to_string(kLowestColour) + " bis " +
         std::to_string(kHighestColour) +
         ". Die Farben der Zeilen davor sind übernommen, die folgenden Zeilen nicht.";
}

}  // namespace

Status applyColourScheme(const std::vector<std::string>& lines, std::string_view fileName,
                         GroupColours& colours) {
  for (std::size_t index = 0; index < lines.size(); ++index) {
    std::string text = lines[index];
    // Each key is looked for in what the keys before it left of the line.
    for (const ColourGroup& group : colourGroups()) {
      if (text.find(group.schemeKey) == std::string::npos) continue;
      text.erase(0, text.find('_') + 1);
      const auto colour = schemeNumber(text);
      if (!colour) return Status::failure(notANumber(fileName, index + 1, text));
      if (*colour < kLowestColour || *colour > kHighestColour)
        return Status::failure(colourOutOfRange(fileName, index + 1, *colour));
      colours.setColour(group.number, *colour);
    }
  }
  return Status::success();
}

Status loadColourScheme(const std::filesystem::path& path, GroupColours& colours) {
  if (path.empty()) return Status::success();
  const std::string fileName = path.string();
  std::string reason;
  const auto lines = readTextLines(path, &reason);
  if (!lines) {
    return Status::failure("Das Farbschema \"" + fileName + "\" kann nicht gelesen werden: " +
                           reason);
  }
  return applyColourScheme(*lines, fileName, colours);
}

}  // namespace velda
