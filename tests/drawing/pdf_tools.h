#pragma once
// Runs the PDF check tools (qpdf, pdffonts, pdftotext, pdftoppm from
// poppler-utils) on a written drawing and reads what they give back. Under
// CI (the variable CI set) a missing tool fails the test; a developer's
// machine without it skips the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_file.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace velda::testing {

// The tool's path along PATH; nullopt when it is not installed.
inline std::optional<std::filesystem::path> findPdfTool(const std::string& tool) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const auto candidate = std::filesystem::path(folder.empty() ? "." : folder) / tool;
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

inline bool pdfToolsRequired() { return std::getenv("CI") != nullptr; }

struct PdfToolRun {
  int exitCode = -1;
  std::string output;  // what the tool printed, both streams
};

// Runs the tool with the arguments (each quoted); the output is kept in
// outputFile and read back.
inline PdfToolRun runPdfTool(const std::filesystem::path& tool,
                             const std::vector<std::string>& arguments,
                             const std::filesystem::path& outputFile) {
  std::string command = "\"" + tool.string() + "\"";
  for (const auto& argument : arguments) command += " \"" + argument + "\"";
  command += " > \"" + outputFile.string() + "\" 2>&1";
  const int status = std::system(command.c_str());
  PdfToolRun run;
#ifdef _WIN32
  run.exitCode = status;
#else
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  run.output = readFileBytes(outputFile).value_or("(no output)");
  return run;
}

// A picture pdftoppm rendered: binary PPM ("P6"), three bytes a pixel.
struct RenderedPage {
  int width = 0;
  int height = 0;
  std::string pixels;

  struct Rgb {
    int red, green, blue;
  };
  Rgb at(int x, int y) const {
    const auto offset = (static_cast<std::size_t>(y) * width + x) * 3;
    return {static_cast<unsigned char>(pixels[offset]),
            static_cast<unsigned char>(pixels[offset + 1]),
            static_cast<unsigned char>(pixels[offset + 2])};
  }
};

inline std::optional<RenderedPage> readPpm(const std::filesystem::path& file) {
  const auto bytes = readFileBytes(file);
  if (!bytes) return std::nullopt;
  std::istringstream header(*bytes);
  std::string magic;
  int maxValue = 0;
  RenderedPage page;
  header >> magic >> page.width >> page.height >> maxValue;
  if (magic != "P6" || maxValue != 255 || page.width <= 0 || page.height <= 0)
    return std::nullopt;
  const auto start = static_cast<std::size_t>(header.tellg()) + 1;  // one blank after the header
  page.pixels = bytes->substr(start);
  if (page.pixels.size() != static_cast<std::size_t>(page.width) * page.height * 3)
    return std::nullopt;
  return page;
}

}  // namespace velda::testing

// The path of a PDF check tool, or the end of the test when it is missing:
// a failure under CI, a skip elsewhere.
#define VELDA_PDF_TOOL(variable, name)                                              \
  const auto variable##Found = ::velda::testing::findPdfTool(name);                 \
  if (!variable##Found) {                                                           \
    if (::velda::testing::pdfToolsRequired()) FAIL() << name << " not installed";   \
    GTEST_SKIP() << name << " not installed (Debian packages qpdf, poppler-utils)"; \
  }                                                                                 \
  const std::filesystem::path variable = *variable##Found
