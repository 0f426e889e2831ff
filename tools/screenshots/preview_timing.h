#pragma once
// Times a commit of one layer field until the preview has drawn the data
// again and repainted its sheet, with a layer store of many layers: the
// edit field holds a new value, Enter commits it, the main window refreshes,
// the preview runs the drawing and paints it.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <chrono>
#include <iostream>
#include <vector>

#include "dictionary/field_rows.h"
#include "key_timing.h"
#include "shell/application.h"
#include "shell/gui/main_window.h"
#include "shell/gui/preview_sheet_view.h"
#include "shell/gui/preview_window.h"

namespace velda::tools {

inline bool measurePreviewTiming(gui::MainWindow& window, Application& core) {
  window.showPreview();
  gui::PreviewWindow* preview = window.previewWindow();
  QApplication::processEvents();
  window.tabs()->setCurrentIndex(pageIndex(Page::Layer));
  QApplication::processEvents();
  if (core.state().activePage != Page::Layer) {
    std::cerr << "the layer page did not open\n";
    return false;
  }
  std::cout << "layers in the store: " << core.session().stores.layers.recordCount()
            << ", primitives in the preview: " << preview->sheetView()->calls().size() << "\n";
  QWidget* sheet = preview->sheetView()->viewport();
  PaintCounter counter;
  sheet->installEventFilter(&counter);
  std::vector<double> commits;
  for (int i = 0; i < 40; ++i) {
    core.engine().selectRow(row::layer::LayerSupplement);
    core.engine().mouseReleaseOnGrid();
    window.refreshFromCore();
    window.editField()->setFocus();
    window.editField()->setText(i % 2 == 0 ? "Wurzelreste" : "Holzreste");
    QApplication::processEvents();
    const int redraws = preview->redrawCount();
    const int paints = counter.paints;
    const auto start = std::chrono::steady_clock::now();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(window.editField(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(window.editField(), &release);
    QApplication::processEvents();
    sheet->repaint();  // nothing left to paint once the update has run
    const auto end = std::chrono::steady_clock::now();
    if (preview->redrawCount() == redraws || counter.paints == paints) {
      std::cerr << "the commit did not redraw the preview\n";
      return false;
    }
    commits.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  report("commit of a layer field to the repainted preview", commits);
  return true;
}

}  // namespace velda::tools
