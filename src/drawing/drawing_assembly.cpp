/*
 * Builds drawing files from head and end template lines around entity bytes. handleSeedPositions
 * finds each handle seed value line; readHandleSeed reads the last one as a hexadecimal handle,
 * and assembleDrawingFrame writes the next free handle into all of them. Every template line is
 * ended with CR LF. assembleDrawing joins the frame with the entities in one string.
 */
#include "drawing/drawing_assembly.h"

#include <charconv>

#include "drawing/dxf_number_format.h"

namespace velda {
namespace {

// The handle counter is a 32-bit signed number in the drawings' tradition;
// a seed beyond it would give handles other programs reject.
constexpr std::uint32_t kLargestHandle = 0x7FFFFFFF;

std::uint32_t parseHandle(std::string_view text) {
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
  // Any leftover character, e.g. "1A " with a trailing blank, an empty text, a value that
  // overflows 32 bits or one past the largest handle gives 0; "1A" gives 26.
  if (error != std::errc() || stop != end || value > kLargestHandle) return 0;
  return value;
}

void appendLines(std::string& out, const std::vector<std::string>& lines) {
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
}

}  // namespace

std::vector<std::size_t> handleSeedPositions(const std::vector<std::string>& headLines) {
  std::vector<std::size_t> positions;
  // 0: no seed pending; 1 on "$HANDSEED", 2 on its group code, 3 on its value.
  int counter = 0;
  for (std::size_t i = 0; i < headLines.size(); ++i) {
    if (counter != 0) ++counter;
    if (counter == 3) positions.push_back(i);
    if (headLines[i] == "$HANDSEED") counter = 1;
  }
  return positions;
}

std::uint32_t readHandleSeed(const std::vector<std::string>& headLines) {
  const auto positions = handleSeedPositions(headLines);
  if (positions.empty()) return 0;
  // With several seed lines only the last one is read.
  return parseHandle(headLines[positions.back()]);
}

DrawingFrame assembleDrawingFrame(const std::vector<std::string>& headLines,
                                  const std::vector<std::string>& endLines,
                                  std::uint32_t nextHandle) {
  std::vector<std::string> head = headLines;
  // Every seed line gets the same new value, written as a handle by dxf_handle.
  for (const auto position : handleSeedPositions(head)) head[position] = dxf_handle(nextHandle);
  DrawingFrame frame;
  appendLines(frame.head, head);
  appendLines(frame.end, endLines);
  return frame;
}

std::string assembleDrawing(const std::vector<std::string>& headLines,
                            std::string_view entityBytes,
                            const std::vector<std::string>& endLines,
                            std::uint32_t nextHandle) {
  const DrawingFrame frame = assembleDrawingFrame(headLines, endLines, nextHandle);
  std::string out;
  // Reserved at the exact total, so the three appends never grow the string again.
  out.reserve(frame.head.size() + entityBytes.size() + frame.end.size());
  out += frame.head;
  out += entityBytes;
  out += frame.end;
  return out;
}

}  // namespace velda
