/*
 * Appends DXF lines to one growing string, closing each with CR LF. write_tag is write_code
 * followed by write_str, while numbers, integers and handles are formatted straight into the
 * buffer before the line ends.
 */
#include "drawing/dxf_tag_writer.h"

#include <array>
#include <charconv>

#include "drawing/dxf_number_format.h"

namespace velda {

// Twelve characters hold any int with its minus sign. Width 0 adds no blanks, and a width of 3
// turns 62 into " 62".
void appendRightAligned(std::string& out, int value, std::size_t width) {
  std::array<char, 12> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  const auto length = static_cast<std::size_t>(end - digits.data());
  if (length < width) out.append(width - length, ' ');
  out.append(digits.data(), length);
}

std::string rightAligned(int value, std::size_t width) {
  std::string text;
  appendRightAligned(text, value, width);
  return text;
}

void DxfTagWriter::write_code(int code, GroupCodeForm form) {
  switch (form) {
    case GroupCodeForm::Padded: appendRightAligned(text_, code, 3); break;
    // A blank before the unpadded code: 0 becomes " 0", 100 becomes " 100".
    case GroupCodeForm::OneBlank:
      text_ += ' ';
      appendRightAligned(text_, code, 0);
      break;
    case GroupCodeForm::Bare: appendRightAligned(text_, code, 0); break;
  }
  endLine();
}

void DxfTagWriter::write_str(std::string_view line) {
  text_ += line;
  endLine();
}

void DxfTagWriter::write_tag(int code, std::string_view value) {
  write_code(code);
  write_str(value);
}

void DxfTagWriter::write_number(int code, double value) {
  write_code(code);
  appendDxfNumber(text_, value);
  endLine();
}

void DxfTagWriter::write_int(int code, int value, std::size_t width) {
  write_code(code);
  appendRightAligned(text_, value, width);
  endLine();
}

void DxfTagWriter::write_handle(int code, std::uint32_t handle) {
  write_code(code);
  appendDxfHandle(text_, handle);
  endLine();
}

// The swap hands over the text with its capacity and leaves the writer with an empty string.
std::string DxfTagWriter::takeText() {
  std::string taken;
  taken.swap(text_);
  return taken;
}

}  // namespace velda
