#pragma once
// Joining a drawing file: the head template with its handle seed brought up
// to the next free handle, the entities of the run, and the end template.
// Templates are copied byte for byte; only the seed value changes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velda {

// The lines (0-based) that hold a handle seed value: the second line after
// each line that is exactly "$HANDSEED" (the line between is its group code).
std::vector<std::size_t> handleSeedPositions(const std::vector<std::string>& headLines);

// The handle seed of a head template: the value on the last seed line, read
// as bare hexadecimal digits (upper or lower case). 0 when the template has
// no seed line or the value is not a handle, which marks a damaged template.
std::uint32_t readHandleSeed(const std::vector<std::string>& headLines);

// Head and end of a drawing file as bytes: the head lines with every seed
// value replaced by nextHandle, then the end lines, CR LF after each. The
// entities go between them.
struct DrawingFrame {
  std::string head;
  std::string end;
};
DrawingFrame assembleDrawingFrame(const std::vector<std::string>& headLines,
                                  const std::vector<std::string>& endLines,
                                  std::uint32_t nextHandle);

// The complete drawing file: the head lines with every seed value replaced by
// nextHandle, the entity bytes as they are (CR LF after every line), then the
// end lines. Head and end lines get CR LF.
std::string assembleDrawing(const std::vector<std::string>& headLines,
                            std::string_view entityBytes,
                            const std::vector<std::string>& endLines,
                            std::uint32_t nextHandle);

}  // namespace velda
