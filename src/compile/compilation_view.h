#pragma once
// The compilation as the page "Zusammenstellungen" shows it: plain lines,
// only appended, each with the first-line indent of its paragraph.
#include <string>
#include <vector>

namespace velda {

// First-line indents in points.
inline constexpr int kLayerIndent = 30;
inline constexpr int kGroundwaterIndent = 10;

struct CompilationLine {
  std::string text;
  int indentPoints = 0;
};

class CompilationView {
 public:
  void clear() { lines_.clear(); indent_ = 0; }
  // The indent holds for the lines appended until the next change.
  void setIndent(int points) { indent_ = points; }
  void append(std::string text) { lines_.push_back({std::move(text), indent_}); }

  const std::vector<CompilationLine>& lines() const { return lines_; }
  std::vector<std::string> texts() const;
  // The lines joined by CR LF, as the saved file holds them (UTF-8).
  std::string plainText() const;

 private:
  std::vector<CompilationLine> lines_;
  int indent_ = 0;
};

}  // namespace velda
