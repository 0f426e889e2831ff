#pragma once
// The positional command line: "bgk" first switches BGK mode; two or more
// parameters switch batch mode (option code, project, exposure, folder).
// The two modes are independent of each other.
#include <string>
#include <vector>

#include "base/working_state.h"

namespace velda {

struct CommandLine {
  bool batchMode = false;
  bool bgkMode = false;
  BatchParameters batch;  // empty unless batch mode
};

// args without the program path.
CommandLine parseCommandLine(const std::vector<std::string>& args);

}  // namespace velda
