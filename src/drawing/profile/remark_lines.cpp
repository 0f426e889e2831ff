/*
 * Turns a remark into drawing lines by the first rule that fits. Lengths are counted in UTF-8
 * characters rather than bytes.
 */
#include "drawing/profile/remark_lines.h"

#include <utility>

#include "base/text_codec.h"

namespace velda {
namespace {

// Every bar ends a line, so "a||b|" gives "a", "", "b" and a final empty line.
std::vector<std::string> splitAtBars(std::string_view remark) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t bar = remark.find('|'); bar != std::string_view::npos;
       bar = remark.find('|', start)) {
    lines.emplace_back(remark.substr(start, bar - start));
    start = bar + 1;
  }
  lines.emplace_back(remark.substr(start));
  return lines;
}

// Length in bytes of the UTF-8 character that starts with this byte.
std::size_t characterBytes(unsigned char lead) {
  // Continuation bytes fall through to 1, but valid UTF-8 only ever passes lead bytes here.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::vector<std::string> breakLongRemark(std::string_view remark) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t lineLength = 0;  // in characters
  for (std::size_t i = 0; i < remark.size();) {
    const std::size_t bytes = characterBytes(static_cast<unsigned char>(remark[i]));
    const std::string_view character = remark.substr(i, bytes);
    i += bytes;
    const bool breaksHere = character == " " || character == "," || character == ";";
    // Fullness is judged before the character is added, so the breaking character stays on the
    // line it ends. For example, 71 characters and then a blank make a 72-character line.
    const bool lineIsFull = lineLength > kRemarkLineBreakAfter;
    line += character;
    ++lineLength;
    if (breaksHere && lineIsFull) {
      lines.push_back(std::move(line));
      line.clear();
      lineLength = 0;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

std::vector<std::string> remarkLines(std::string_view remark) {
  if (remark.empty()) return {};
  if (remark.find('|') != std::string_view::npos) return splitAtBars(remark);
  if (utf8Length(remark) < kRemarkOneLineLimit) return {std::string(remark)};
  return breakLongRemark(remark);
}

}  // namespace velda
