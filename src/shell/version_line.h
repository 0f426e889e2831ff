#pragma once
#include <string>
#include <string_view>

namespace velda {

// The program's own version, four numbers joined by ".".
std::string_view programVersion();

// "VELDA V " followed by the version, shown in the title sequence and drawn
// in drawing heads.
std::string composeVersionLine(std::string_view version = programVersion());

}  // namespace velda
