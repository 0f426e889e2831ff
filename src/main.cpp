// VELDA: start-up. In batch mode no window and no display are needed.
#include <QApplication>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/error_log.h"
#include "shell/application.h"
#include "shell/batch_dialogs.h"
#include "shell/batch_drawing.h"
#include "shell/command_line.h"
#include "shell/working_folder.h"
#include "shell/gui/main_window.h"
#include "shell/gui/qt_dialogs.h"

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
  velda::Application core(dialogs, *workingFolder);
  if (!core.readStartUpData(args, program)) return 1;
  core.setUpEntrySession();
  velda::BatchDrawing batch(core, dialogs);
  batch.runBatch();
  return batch.exitStatus();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto program = executablePath(argv[0]);
  if (velda::parseCommandLine(args).batchMode) return runBatch(args, program);

  // Chosen before Qt starts, so that every folder view opens there.
  const auto startFolder = velda::interactiveStartFolder();
  QApplication app(argc, argv);
  QApplication::setApplicationName(velda::kApplicationTitle);
  QApplication::setOrganizationName("VELDA");
  velda::gui::QtDialogs dialogs;
  velda::Application core(dialogs, startFolder);
  if (!core.readStartUpData(args, program)) return 1;
  velda::gui::MainWindow window(core, {});
  dialogs.setParent(&window);
  window.show();
  return app.exec();
}
