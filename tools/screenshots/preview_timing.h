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
#include "drawing/recording_canvas.h"
#include "shell/application.h"
#include "shell/drawing_preview.h"
#include "shell/gui/main_window.h"
#include "shell/gui/preview_sheet_view.h"
#include "shell/gui/preview_window.h"

namespace velda::tools {

// Replaces the field's text as the user does: select all, then type.
inline void typeInto(QLineEdit* field, const QString& text) {
  const auto send = [field](int key, Qt::KeyboardModifiers modifiers, const QString& typed) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, typed);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, typed);
    QApplication::sendEvent(field, &release);
  };
  send(Qt::Key_A, Qt::ControlModifier, {});
  for (const QChar c : text) send(Qt::Key_unknown, Qt::NoModifier, QString(c));
}

// Opens the layer supplement in the edit field and types a new value into it.
inline void typeLayerSupplement(gui::MainWindow& window, Application& core, int round) {
  core.engine().selectRow(row::layer::LayerSupplement);
  core.engine().mouseReleaseOnGrid();
  window.refreshFromCore();
  window.editField()->setFocus();
  typeInto(window.editField(), round % 2 == 0 ? "Wurzelreste" : "Holzreste");
  QApplication::processEvents();
}

// Enter commits the field; the events it causes are handled.
inline void pressReturn(QLineEdit* field) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(field, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(field, &release);
  QApplication::processEvents();
}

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
    typeLayerSupplement(window, core, i);
    const int redraws = preview->redrawCount();
    const int paints = counter.paints;
    const auto start = std::chrono::steady_clock::now();
    pressReturn(window.editField());  // the update paints the sheet
    if (counter.paints == paints) sheet->repaint();
    const auto end = std::chrono::steady_clock::now();
    if (preview->redrawCount() == redraws || counter.paints == paints) {
      std::cerr << "the commit did not redraw the preview\n";
      return false;
    }
    commits.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    if (i == 0)
      std::cout << "drawing runs per commit: " << preview->redrawCount() - redraws
                << ", paints: " << counter.paints - paints << "\n";
  }
  report("commit of a layer field to the repainted preview", commits);

  // Its parts: the drawing run alone, and a repaint of the sheet alone.
  const DrawingPreviewSources sources{core.pages(), core.session(), core.state(),
                                      core.drawingPage()};
  std::vector<double> runs, paints;
  for (int i = 0; i < 20; ++i) {
    auto start = std::chrono::steady_clock::now();
    RecordingCanvas recording;
    drawDrawingPreview(recording, sources, PreviewDrawing::Sheet);
    auto end = std::chrono::steady_clock::now();
    runs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    start = std::chrono::steady_clock::now();
    sheet->repaint();
    end = std::chrono::steady_clock::now();
    paints.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  report("the drawing run alone", runs);
  report("a repaint of the sheet alone", paints);

  // The same commits with the preview closed.
  preview->hide();
  std::vector<double> closed;
  for (int i = 0; i < 20; ++i) {
    typeLayerSupplement(window, core, i);
    const auto start = std::chrono::steady_clock::now();
    pressReturn(window.editField());
    const auto end = std::chrono::steady_clock::now();
    closed.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  report("the same commit with the preview closed", closed);
  return true;
}

}  // namespace velda::tools
