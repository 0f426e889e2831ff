// VELDA: start-up. In batch mode no window, no display and no GUI library
// are needed; the window is a module loaded only for an interactive start.
#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/batch_heap.h"
#include "base/error_log.h"
#include "shell/application.h"
#include "shell/batch_dialogs.h"
#include "shell/batch_drawing.h"
#include "shell/command_line.h"
#include "shell/window_module.h"
#include "shell/working_folder.h"

namespace {

std::filesystem::path executablePath(const char* argv0) {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return path;
  return std::filesystem::absolute(argv0, error);
}

int runBatch(const std::vector<std::string>& args, const std::filesystem::path& program) {
  // The error log lives in the working folder; without one nobody would
  // learn why nothing was drawn.
  const auto workingFolder = velda::currentWorkingFolder();
  if (!workingFolder) {
    std::cerr << velda::kWorkingFolderGoneMessage << std::endl;
    return static_cast<int>(velda::BatchExit::DrawingMissing);
  }
  velda::BatchDialogs dialogs(*workingFolder / velda::kErrorLogName);
  // A quarter of a megabyte of state: on the heap it lies in the reserved
  // piece, where the stack would take a page fault for every page of it.
  const auto core = std::make_unique<velda::Application>(dialogs, *workingFolder);
  if (!core->readStartUpData(args, program)) return 1;
  core->setUpEntrySession();
  velda::BatchDrawing batch(*core, dialogs);
  batch.runBatch();
  return batch.exitStatus();
}

int runWindow(int argc, char** argv, const std::filesystem::path& program) {
  // Chosen before Qt starts, so that every folder view opens there.
  const auto startFolder = velda::interactiveStartFolder();
  const auto module = program.parent_path() / velda::kWindowModuleName;
  // Never closed: Qt's own clean-up at exit still runs code of the module.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  const auto entry = handle ? reinterpret_cast<velda::WindowEntry>(
                                  dlsym(handle, velda::kWindowEntryName))
                            : nullptr;
  if (!entry) {
    std::cerr << velda::kWindowModuleMissingMessage << dlerror() << std::endl;
    return 1;
  }
  return entry(argc, argv, program.c_str(), startFolder.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto program = executablePath(argv[0]);
  if (velda::parseCommandLine(args).batchMode) {
    velda::reserveBatchHeap(velda::kBatchHeapBytes);
    return runBatch(args, program);
  }
  return runWindow(argc, argv, program);
}
