/*
 * Keeps one colour per group in a zero-based array indexed by group - 1. Groups outside
 * 1..kColourGroupCount read as 0, and writes to them are ignored.
 */
#include "drawing/profile/group_colours.h"

namespace velda {
namespace {

bool inTable(int group) { return group >= 1 && group <= kColourGroupCount; }

}  // namespace

int GroupColours::colour(int group) const {
  return inTable(group) ? colours_[static_cast<std::size_t>(group - 1)] : 0;
}

void GroupColours::setColour(int group, int colour) {
  if (inTable(group)) colours_[static_cast<std::size_t>(group - 1)] = colour;
}

void GroupColours::useDefaultsWhenUnset() {
  // Group 1 alone decides: a nonzero colour there leaves every group as it is.
  if (colour(1) != 0) return;
  for (const ColourGroup& group : colourGroups()) setColour(group.number, group.defaultColour);
}

std::optional<int> GroupColours::colourOfComponent(std::string_view componentCode) const {
  const auto group = colourGroupOf(componentCode);
  if (!group) return std::nullopt;
  return colour(*group);
}

}  // namespace velda
