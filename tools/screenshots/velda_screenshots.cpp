// Takes a picture of every tab of the main window on the example data, for
// looking at the window as a user sees it, and times key presses:
//   velda_screenshots OUTDIR [EXAMPLES]       pictures of every shown tab
//   velda_screenshots --key-timing [EXAMPLES] key press to repainted row on
//                                             the layer page with 300 layers
//   velda_screenshots --preview-timing [EXAMPLES] commit of a layer field to
//                                             the repainted preview, 300 layers
// EXAMPLES is the example data folder (default: examples/daten beside the
// build folder). Runs on Qt's offscreen platform unless another one is set.
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "shell/application.h"
#include "shell/gui/main_window.h"
#include "shell/gui/qt_dialogs.h"
#include "example_session.h"
#include "key_timing.h"
#include "page_pictures.h"
#include "preview_timing.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: velda_screenshots OUTDIR|--key-timing|--preview-timing [EXAMPLES]\n";
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The window's remembered place stays out of the pictures.
  QTemporaryDir settings;
  setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  const fs::path programFolder = QCoreApplication::applicationDirPath().toStdString();
  const fs::path examples = argc > 2 ? fs::path(argv[2]) : programFolder / ".." / ".." / "examples" / "daten";
  QTemporaryDir scratch;
  const fs::path work = fs::path(scratch.path().toStdString()) / "daten";

  velda::gui::QtDialogs dialogs;
  velda::Application core(dialogs, scratch.path().toStdString());
  if (!core.readStartUpData({}, programFolder / "velda")) return 1;
  velda::gui::MainWindow window(core, {false, {}});
  dialogs.setParent(&window);
  window.show();
  QApplication::processEvents();

  const bool previewTiming = std::string(argv[1]) == "--preview-timing";
  const bool timing = std::string(argv[1]) == "--key-timing" || previewTiming;
  if (timing) {
    if (!velda::tools::writeManyLayers(examples, work, 300)) return 1;
  }
  std::string reason;
  const fs::path source = timing ? work : examples;
  const fs::path data = timing ? fs::path(scratch.path().toStdString()) / "daten300" : work;
  if (!velda::tools::openExampleExposure(core.engine(), source, data, "OU_Wendlach", "KB_3", reason)) {
    std::cerr << reason << "\n";
    return 1;
  }
  window.refreshFromCore();
  QApplication::processEvents();
  if (previewTiming) return velda::tools::measurePreviewTiming(window, core) ? 0 : 1;
  if (timing) return velda::tools::measureKeyTiming(window, core) ? 0 : 1;
  return velda::tools::takePagePictures(window, core, QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
