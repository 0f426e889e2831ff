#pragma once
// Today's date as the title block shows it.
#include <string>

namespace velda {

// "dd.mm.yyyy", local time.
std::string todayShortDate();

}  // namespace velda
