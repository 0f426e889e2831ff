#pragma once
// Runs the drawing-check tools (dxf_lint.py, audit_dxf.py, render_dxf.py)
// on a file with Debian's python. The tools live outside the repository;
// VELDA_DXF_TOOLS names their folder when it is not /work/shared/tools.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/text_file.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace velda::testing {

inline std::filesystem::path dxfToolsFolder() {
  const char* configured = std::getenv("VELDA_DXF_TOOLS");
  return configured ? std::filesystem::path(configured)
                    : std::filesystem::path("/work/shared/tools");
}

inline bool dxfToolsAvailable() {
  return std::filesystem::exists("/usr/bin/python3") &&
         std::filesystem::exists(dxfToolsFolder() / "dxf_lint.py");
}

struct ToolRun {
  int exitCode = -1;
  std::string report;  // what the tool printed
};

// tool: "dxf_lint.py", "audit_dxf.py" or "render_dxf.py"; extra: further arguments.
inline ToolRun runDxfTool(const std::string& tool, const std::filesystem::path& file,
                          const std::string& extra = {}) {
  const std::filesystem::path report = file.string() + "." + tool + ".txt";
  const std::string command = "/usr/bin/python3 \"" + (dxfToolsFolder() / tool).string() +
                              "\" \"" + file.string() + "\" " + extra + " > \"" +
                              report.string() + "\" 2>&1";
  const int status = std::system(command.c_str());
  ToolRun run;
#ifdef _WIN32
  run.exitCode = status;
#else
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  run.report = readFileBytes(report).value_or("(no report)");
  return run;
}

}  // namespace velda::testing
