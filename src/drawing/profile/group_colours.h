#pragma once
// The current DXF colour of each of the thirteen colour groups. All are 0
// until the first profile drawing sets the defaults or a colour scheme sets
// its own; they then stay for every later drawing of the run.
#include <array>
#include <optional>
#include <string_view>

#include "drawing/profile/colour_groups.h"

namespace velda {

class GroupColours {
 public:
  // Group 1..13; 0 for a group outside the table.
  int colour(int group) const;
  // Ignored for a group outside the table.
  void setColour(int group, int colour);

  // Called each time the layer column starts: all thirteen defaults when
  // group 1 has no colour yet, so a scheme without "-ROT_" loaded before
  // the first drawing is replaced by the defaults.
  void useDefaultsWhenUnset();

  // The colour of the component's group; nullopt for a code of no group.
  std::optional<int> colourOfComponent(std::string_view componentCode) const;

 private:
  std::array<int, kColourGroupCount> colours_{};
};

}  // namespace velda
