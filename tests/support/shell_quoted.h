#pragma once
// A text as one word of a POSIX shell command line, for tests that start
// the program or a script through std::system.
#include <string>

namespace velda::testing {

inline std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace velda::testing
