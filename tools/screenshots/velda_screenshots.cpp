// Takes a picture of every tab of the main window, for looking at the
// window as a user sees it:  velda_screenshots OUTDIR [velda arguments...]
// Runs on Qt's offscreen platform unless another one is set.
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "shell/application.h"
#include "shell/gui/main_window.h"
#include "shell/gui/qt_dialogs.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: velda_screenshots OUTDIR [arguments]\n";
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(outDir);
  std::vector<std::string> args(argv + 2, argv + argc);
  velda::gui::QtDialogs dialogs;
  velda::Application core(dialogs, std::filesystem::current_path());
  const auto program = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "velda";
  if (!core.formCreate(args, program)) return 1;
  core.window().tabVisible.fill(true);  // every page, whatever the chain has reached
  velda::gui::MainWindow window(core, {false, {}});
  window.show();
  core.window().tabVisible.fill(true);
  window.refreshFromCore();
  for (int page = 0; page < window.tabs()->count(); ++page) {
    window.tabs()->setCurrentIndex(page);
    QApplication::processEvents();
    const QString file = QString("%1/page%2.png").arg(outDir).arg(page, 2, 10, QChar('0'));
    if (!window.grab().save(file)) return 1;
  }
  return 0;
}
