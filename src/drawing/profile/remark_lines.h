#pragma once
// The site's remark as the lines written below the profile. A remark with
// "|" is split where the user put them; a long remark without them is
// broken after the first blank, "," or ";" that comes once a line holds
// more than 70 characters.
#include <string>
#include <string_view>
#include <vector>

namespace velda {

// Remarks shorter than this stay on one line when they hold no "|".
inline constexpr std::size_t kRemarkOneLineLimit = 80;
// A line is ended by the next blank, "," or ";" once it is longer than this.
inline constexpr std::size_t kRemarkLineBreakAfter = 70;

// The lines of a remark, first to last; empty for an empty remark. Lines
// are never dropped: a remark longer than ten lines keeps all of them, so
// nothing the user wrote goes missing from the drawing.
std::vector<std::string> remarkLines(std::string_view remark);

}  // namespace velda
