#pragma once
// Runs the project's drawing check (tools/dxf_check.py) on a written file
// with Debian's python and python3-ezdxf, which tools/setup.sh installs; a
// missing interpreter or module makes the check fail, never skip.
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

struct ToolRun {
  int exitCode = -1;
  std::string report;  // what the tool printed
};

// Runs tools/dxf_check.py with Debian's interpreter; its report goes beside
// the file. command: "check FILE" or "render FILE PICTURE DPI".
inline ToolRun runDxfCheckTool(const std::string& verb, const std::filesystem::path& file,
                               const std::string& extra = {}) {
  const std::filesystem::path tool = std::filesystem::path(VELDA_SOURCE_DIR) / "tools" / "dxf_check.py";
  const std::filesystem::path report = file.string() + "." + verb + ".txt";
  const std::string command = "/usr/bin/python3 \"" + tool.string() + "\" " + verb + " \"" +
                              file.string() + "\" " + extra + " > \"" + report.string() + "\" 2>&1";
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

// The raw structure check, ezdxf's strict load and its audit; exit 0 when
// the file is clean. Notes (things a reader tolerates) are marked "note" in
// the report.
inline ToolRun checkDxf(const std::filesystem::path& file) { return runDxfCheckTool("check", file); }

// Draws the model space into a picture, for looking at.
inline ToolRun renderDxf(const std::filesystem::path& file, const std::filesystem::path& picture,
                         int dpi = 50) {
  return runDxfCheckTool("render", file, "\"" + picture.string() + "\" " + std::to_string(dpi));
}

// The file passes the check and renders into the picture.
inline void expectReadersAcceptAndRender(const std::filesystem::path& file,
                                         const std::filesystem::path& picture, int dpi = 50) {
  const auto checked = checkDxf(file);
  EXPECT_EQ(checked.exitCode, 0) << checked.report;
  const auto render = renderDxf(file, picture, dpi);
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
