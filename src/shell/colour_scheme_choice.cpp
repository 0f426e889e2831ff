/*
 * Carries out the colour scheme group: chooseFile keeps the picked path and shows it, and take
 * loads that path into the group colours and switches the label to the loaded text or back to the
 * path.
 */
#include "shell/colour_scheme_choice.h"

#include "drawing/profile/colour_scheme.h"
#include "store/project_folder.h"

namespace velda {

void ColourSchemeChoice::chooseFile(UserDialogs& dialogs) {
  // The dialog opens where the last scheme came from.
  const std::string start = chosen_.empty() ? std::string() : utf8FromPath(chosen_);
  const auto file = dialogs.chooseOpenFile(
      {std::string(kSchemeDialogTitle), std::string(kSchemeFileFilter), start});
  // Cancelled or empty: chosen_ keeps the previous file, so "Schema übernehmen" stays as it was.
  if (!file || file->empty()) return;
  std::error_code ec;
  std::filesystem::path path = pathFromUtf8(*file);
  // If the path cannot be made absolute, the path as given is kept.
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (!ec) path = absolute;
  chosen_ = path;
  label_ = utf8FromPath(path);
}

void ColourSchemeChoice::take(GroupColours& colours, UserDialogs& dialogs) {
  if (chosen_.empty()) return;
  const Status loaded = loadColourScheme(chosen_, colours);
  if (!loaded) {
    dialogs.showMessage(MessageIcon::Error, loaded.message());
    // The label may still read the loaded text from an earlier take; a failure puts the path back.
    label_ = utf8FromPath(chosen_);
    return;
  }
  label_ = std::string(kSchemeLoaded);
}

}  // namespace velda
