#pragma once
// The group "Farbeinstellungs-Schema" of the page "Schichtsignatur" without
// its window: a scheme file is picked in the file dialog (only "*.ini"
// files), its full path shows below, and "Schema übernehmen" loads it into
// the group colours every later profile is filled with.
#include <filesystem>
#include <string>
#include <string_view>

#include "base/user_dialogs.h"
#include "drawing/profile/group_colours.h"

namespace velda {

inline constexpr std::string_view kSchemeDialogTitle = "Farbeinstellungs-Schema wählen";
inline constexpr std::string_view kSchemeFileFilter = "Farbeinstellungs-Schema (*.ini)";

class ColourSchemeChoice {
 public:
  // The file dialog. A file chosen: the label shows its full path and
  // "Schema übernehmen" is enabled. Cancelled: nothing changes.
  void chooseFile(UserDialogs& dialogs);

  // "Schema übernehmen": the chosen scheme into the colours, and the label
  // reads "Schema übernommen.". A file that cannot be read or holds a line
  // that is no colour is told with the loader's message; the label keeps
  // the path and the colours of the lines before the bad one stay set.
  void take(GroupColours& colours, UserDialogs& dialogs);

  const std::string& label() const { return label_; }
  bool takeEnabled() const { return !chosen_.empty(); }

 private:
  std::filesystem::path chosen_;
  std::string label_;
};

}  // namespace velda
