/*
 * Turns the stored lines into plain strings for writing, dropping the indent each line carries.
 */
#include "compile/compilation_view.h"

namespace velda {

std::vector<std::string> CompilationView::texts() const {
  std::vector<std::string> result;
  result.reserve(lines_.size());
  for (const auto& line : lines_) result.push_back(line.text);
  return result;
}

// No separator follows the last line; an empty view gives an empty string.
std::string CompilationView::plainText() const {
  std::string text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines_[i].text;
  }
  return text;
}

}  // namespace velda
