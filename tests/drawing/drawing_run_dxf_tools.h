#pragma once
// Runs the drawing-check tools (dxf_lint.py, audit_dxf.py, render_dxf.py)
// on a file with Debian's python. The tools live beside the repository in
// ../shared/tools; VELDA_DXF_TOOLS names another folder. Under CI (the
// variable CI set) missing tools fail the test; a developer's machine
// without them skips it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "base/text_file.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace velda::testing {

inline std::filesystem::path dxfToolsFolder() {
  const char* configured = std::getenv("VELDA_DXF_TOOLS");
  if (configured) return configured;
  return std::filesystem::path(VELDA_SOURCE_DIR).parent_path() / "shared" / "tools";
}

inline bool dxfToolsAvailable() {
  return std::filesystem::exists("/usr/bin/python3") &&
         std::filesystem::exists(dxfToolsFolder() / "dxf_lint.py");
}

inline bool dxfToolsRequired() { return std::getenv("CI") != nullptr; }

}  // namespace velda::testing

// Ends the test when the drawing-check tools are missing: a failure under CI,
// a skip elsewhere.
#define VELDA_REQUIRE_DXF_TOOLS()                                                        \
  do {                                                                                   \
    if (!::velda::testing::dxfToolsAvailable()) {                                        \
      if (::velda::testing::dxfToolsRequired())                                          \
        FAIL() << "drawing-check tools not found in " << ::velda::testing::dxfToolsFolder(); \
      GTEST_SKIP() << "drawing-check tools not found in "                                \
                   << ::velda::testing::dxfToolsFolder();                                \
    }                                                                                    \
  } while (false)

namespace velda::testing {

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

// Both readers accept the file and it renders into the picture (at the
// given dots per inch), for looking at.
inline void expectReadersAcceptAndRender(const std::filesystem::path& file,
                                         const std::filesystem::path& picture, int dpi = 50) {
  const auto lint = runDxfTool("dxf_lint.py", file);
  EXPECT_EQ(lint.exitCode, 0) << lint.report;
  const auto audit = runDxfTool("audit_dxf.py", file);
  EXPECT_EQ(audit.exitCode, 0) << audit.report;
  const auto render =
      runDxfTool("render_dxf.py", file, "\"" + picture.string() + "\" " + std::to_string(dpi));
  EXPECT_EQ(render.exitCode, 0) << render.report;
  EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
}

// Entities per layer of a written DXF: the value after every group code 8
// from the entity section on.
inline std::map<std::string, int> entitiesByLayer(const std::string& dxf) {
  std::map<std::string, int> layers;
  const auto lines = splitLines(dxf);
  bool inEntities = false;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    if (lines[i + 1] == "ENTITIES") inEntities = true;
    if (inEntities && lines[i] == "  8") ++layers[lines[i + 1]];
  }
  return layers;
}

}  // namespace velda::testing
