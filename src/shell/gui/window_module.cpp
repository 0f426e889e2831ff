// The interactive program: the Qt application and the main window, built
// as the module the executable loads when it starts without batch options.
#include <QApplication>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "shell/application.h"
#include "shell/gui/main_window.h"
#include "shell/gui/qt_dialogs.h"
#include "shell/window_module.h"

extern "C" __attribute__((visibility("default"))) int velda_run_window(int argc, char** argv,
                                                                      const char* program,
                                                                      const char* startFolder) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  QApplication app(argc, argv);
  QApplication::setApplicationName(velda::kApplicationTitle);
  QApplication::setOrganizationName("VELDA");
  velda::gui::QtDialogs dialogs;
  velda::Application core(dialogs, std::filesystem::path(startFolder));
  if (!core.readStartUpData(args, std::filesystem::path(program))) return 1;
  velda::gui::MainWindow window(core, {});
  dialogs.setParent(&window);
  window.show();
  return app.exec();
}

// Checked where the executable calls it.
static_assert(std::is_same_v<decltype(&velda_run_window), velda::WindowEntry>);
