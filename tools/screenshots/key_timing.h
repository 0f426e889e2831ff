#pragma once
// Times a key press in the layer grid until the row is repainted, with a
// layer store of many layers: the arrow keys and a typed character.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <vector>

#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "shell/application.h"
#include "shell/gui/main_window.h"
#include "shell/gui/page_grid_view.h"

namespace velda::tools {

// Copies the example folder to work and gives exposure KB_3 `count` layers of
// 10 cm each, made from its first layer.
inline bool writeManyLayers(const std::filesystem::path& examples, const std::filesystem::path& work,
                            int count) {
  std::error_code error;
  std::filesystem::copy(examples, work, std::filesystem::copy_options::recursive, error);
  const auto file = work / "OU_Wendlach" / "KB_3" / "KB_3.sht";
  const auto lines = readTextLines(file);
  constexpr std::size_t kBlock = 122;  // "SCHICHTn" and the 121 rows of a layer
  if (error || !lines || lines->size() < kBlock) {
    std::cerr << "cannot read " << file << "\n";
    return false;
  }
  std::vector<std::string> out;
  const auto depth = [](int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "0";
  };
  for (int layer = 0; layer < count; ++layer) {
    std::vector<std::string> block(lines->begin(), lines->begin() + kBlock);
    block[0] = "SCHICHT" + std::to_string(layer);
    block[1] = depth(layer) + "\xC2\xA7";
    block[2] = depth(layer + 1) + "\xC2\xA7";
    out.insert(out.end(), block.begin(), block.end());
  }
  return writeTextLines(file, out).empty();
}

class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// Sends one key and lets the window repaint; the milliseconds it took, or
// -1 when nothing was repainted.
inline double timeKey(QWidget* target, QWidget* painted, PaintCounter& counter, int key,
                      const QString& text = {}) {
  const int before = counter.paints;
  const auto start = std::chrono::steady_clock::now();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
  QApplication::processEvents();
  painted->repaint();  // nothing left to paint once the update has run
  const auto end = std::chrono::steady_clock::now();
  if (counter.paints == before) return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

inline void report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (double m : ms) sum += m;
  std::cout << what << ": " << ms.size() << " presses, median " << ms[ms.size() / 2] << " ms, mean "
            << sum / static_cast<double>(ms.size()) << " ms, 95% " << ms[ms.size() * 95 / 100]
            << " ms, max " << ms.back() << " ms\n";
}

inline bool measureKeyTiming(gui::MainWindow& window, Application& core) {
  window.tabs()->setCurrentIndex(pageIndex(Page::Layer));
  QApplication::processEvents();
  if (core.state().activePage != Page::Layer) {
    std::cerr << "the layer page did not open\n";
    return false;
  }
  std::cout << "layers in the store: " << core.session().stores.layers.recordCount() << "\n";
  gui::PageGridView* grid = window.pageView(Page::Layer);
  grid->setFocus();
  PaintCounter counter;
  grid->viewport()->installEventFilter(&counter);
  window.editField()->installEventFilter(&counter);
  std::vector<double> arrows;
  for (int i = 0; i < 400; ++i) {
    const double ms = timeKey(grid, grid->viewport(), counter, i % 40 < 20 ? Qt::Key_Down : Qt::Key_Up);
    if (ms < 0) {
      std::cerr << "no repaint after an arrow key\n";
      return false;
    }
    arrows.push_back(ms);
  }
  report("arrow key in the layer grid", arrows);
  // A typed character in the edit field of a text row.
  core.engine().selectRow(row::layer::LayerSupplement);
  core.engine().mouseReleaseOnGrid();
  window.refreshFromCore();
  window.editField()->setFocus();
  std::vector<double> typed;
  for (int i = 0; i < 200; ++i) {
    const bool erase = i % 2 == 1;
    const double ms = timeKey(window.editField(), window.editField(), counter,
                              erase ? Qt::Key_Backspace : Qt::Key_A, erase ? QString("\b") : QString("a"));
    if (ms >= 0) typed.push_back(ms);
  }
  if (!typed.empty()) report("typed character in the edit field", typed);
  return true;
}

}  // namespace velda::tools
