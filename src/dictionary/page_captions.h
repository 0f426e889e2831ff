#pragma once
// The tab captions of the main window by page.
#include <string_view>

#include "base/page.h"

namespace velda {

// Empty for a value that names no tab.
std::string_view pageCaption(Page page);

}  // namespace velda
