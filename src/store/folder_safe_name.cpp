#include "store/folder_safe_name.h"

namespace velda {

std::string folderSafeName(std::string_view name) {
  std::string safe(name);
  for (char& c : safe) {
    // All four characters are ASCII, so bytes of multi-byte UTF-8 characters
    // are never touched and the character count stays the same.
    if (c == ' ' || c == '/' || c == '\\' || c == '.') c = '_';
  }
  return safe;
}

}  // namespace velda
