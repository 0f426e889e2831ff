/*
 * The version is the VELDA_VERSION macro, and the line prefixes it with "VELDA V ".
 */
#include "shell/version_line.h"

namespace velda {

std::string_view programVersion() { return VELDA_VERSION; }

std::string composeVersionLine(std::string_view version) {
  return "VELDA V " + std::string(version);
}

}  // namespace velda
