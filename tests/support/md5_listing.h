#pragma once
// The md5 sum of every file below a folder, by its path inside the folder,
// as coreutils' md5sum computes it: what a process test compares before and
// after an operation that must move files without changing a byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "support/shell_quoted.h"

namespace velda::testing {

inline std::map<std::string, std::string> md5Below(const std::filesystem::path& folder) {
  std::map<std::string, std::string> sums;
  const std::string command = "cd " + shellQuoted(folder.string()) +
                              " && find . -type f -print0 | xargs -0 -r md5sum";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    ADD_FAILURE() << "md5sum cannot be started";
    return sums;
  }
  char line[4096];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // "<32 hex digits>  ./<path>"
    if (text.size() < 36 || text.compare(32, 4, "  ./") != 0) {
      ADD_FAILURE() << "unexpected md5sum line: " << text;
      continue;
    }
    sums[text.substr(36)] = text.substr(0, 32);
  }
  EXPECT_EQ(pclose(pipe), 0) << command;
  return sums;
}

}  // namespace velda::testing
