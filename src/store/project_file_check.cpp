#include "store/project_file_check.h"

#include "store/field_line.h"
#include "store/project_file.h"

namespace velda {
namespace {

// The reader has turned every byte into its Windows-1252 character; the
// bytes Windows-1252 leaves undefined come back as C1 control characters.
bool holdsControlCharacter(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte == '\t') continue;  // a tab can be typed into a free text
    if (byte < 0x20 || byte == 0x7F) return true;
    const bool c1 = byte == 0xC2 && i + 1 < line.size() &&
                    static_cast<unsigned char>(line[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(line[i + 1]) <= 0x9F;
    if (c1) return true;
  }
  return false;
}

}  // namespace

std::string projectFileDamage(const std::vector<std::string>& utf8Lines) {
  // The content first: a file in another encoding also has a wrong line
  // count, but its first line says more about it.
  for (std::size_t i = 0; i < utf8Lines.size(); ++i) {
    const std::string& line = utf8Lines[i];
    const std::string where = "Zeile " + std::to_string(i + 1);
    if (holdsControlCharacter(line))
      return where + " enthält Steuerzeichen oder Bytes, die kein Windows-Zeichen sind";
    if (line.find(kSectionSign) == std::string::npos)
      return where + " ist keine Feldzeile (Code§Text)";
  }
  if (utf8Lines.size() != static_cast<std::size_t>(kProjectFileLines))
    return std::to_string(utf8Lines.size()) + " statt " + std::to_string(kProjectFileLines) +
           " Zeilen";
  return {};
}

}  // namespace velda
