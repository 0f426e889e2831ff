#include "shell/command_line.h"

namespace velda {

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine result;
  if (args.size() >= 2) {
    result.batchMode = true;
    auto at = [&](std::size_t i) { return i < args.size() ? args[i] : std::string(); };
    result.batch = {at(0), at(1), at(2), at(3)};
  }
  // Exact, case-sensitive: "BGK" is not BGK mode.
  result.bgkMode = !args.empty() && args[0] == "bgk";
  return result;
}

}  // namespace velda
