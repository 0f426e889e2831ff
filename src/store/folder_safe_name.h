#pragma once
// Project and exposure names become folder and file names. Blanks, "/", "\"
// and "." are replaced by "_", one character for one, so no name can climb
// out of its parent folder or hide an extension in a folder name.
#include <string>
#include <string_view>

namespace velda {

std::string folderSafeName(std::string_view name);

}  // namespace velda
