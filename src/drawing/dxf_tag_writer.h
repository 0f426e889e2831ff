#pragma once
// The one place that spells DXF tags: a group code on one line, right-aligned
// in three characters ("  8", " 62", "100"), its value on the next, CR LF
// after each. The file head and every entity are written through it, into a
// text that grows in memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velda {

// The spellings of a group code line. Kept for byte-exact output: the
// entities close with their group code 0 in three spellings of their own.
enum class GroupCodeForm {
  Padded,    // right-aligned in three characters: "  0"
  OneBlank,  // one blank before the code: " 0"
  Bare,      // the code alone: "0"
};

// `value` right-aligned in `width` characters ("    7"); a longer number
// keeps all its digits.
void appendRightAligned(std::string& out, int value, std::size_t width);
std::string rightAligned(int value, std::size_t width);

class DxfTagWriter {
 public:
  DxfTagWriter() = default;
  // Reserves room for `capacity` bytes before the text has to move.
  explicit DxfTagWriter(std::size_t capacity) { text_.reserve(capacity); }

  // Group code and value.
  void write_tag(int code, std::string_view value);
  // A coordinate, height or angle with two decimals ("12.35", "-0.00").
  void write_number(int code, double value);
  // An integer right-aligned in `width` characters: colour numbers ("  7",
  // "    7"), counts and flags ("  4", "3").
  void write_int(int code, int value, std::size_t width);
  // A handle in upper-case hexadecimal ("2A0").
  void write_handle(int code, std::uint32_t handle);
  // A group code line alone: the group code 0 that the type of the next
  // item follows.
  void write_code(int code, GroupCodeForm form = GroupCodeForm::Padded);
  // A value line alone: the type of an item whose group code 0 was written
  // before, or a line of a template.
  void write_str(std::string_view line);

  // Everything written so far, CR LF after every line.
  const std::string& text() const { return text_; }
  // Hands the text over and leaves the writer empty.
  std::string takeText();

 private:
  void endLine() { text_ += "\r\n"; }

  std::string text_;
};

}  // namespace velda
