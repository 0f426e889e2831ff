#pragma once
// Pictures of every shown tab of the window, and of the editors open on the
// site and layer pages, as PNG files.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <iostream>

#include "dictionary/field_rows.h"
#include "entry/entry_engine.h"
#include "shell/application.h"
#include "shell/gui/drawing_page_widget.h"
#include "shell/gui/main_window.h"
#include "shell/gui/preview_sheet_view.h"
#include "shell/gui/preview_window.h"

namespace velda::tools {

// A message box nobody can answer offscreen is reported and closed.
inline void closeMessageBoxes(QObject* owner) {
  auto* timer = new QTimer(owner);
  QObject::connect(timer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      std::cerr << "message: " << box->text().toStdString() << "\n";
      box->reject();
    }
  });
  timer->start(50);
}

inline bool savePicture(gui::MainWindow& window, const QString& folder, const QString& name) {
  QApplication::processEvents();
  const QString file = QString("%1/%2.png").arg(folder, name);
  if (!window.grab().save(file)) {
    std::cerr << "cannot write " << file.toStdString() << "\n";
    return false;
  }
  std::cout << file.toStdString() << "\n";
  return true;
}

// The preview window, and its sheet alone fitted into a tall view.
inline bool savePreviewPictures(gui::MainWindow& window, const QString& folder) {
  window.showPreview();
  gui::PreviewWindow* preview = window.previewWindow();
  preview->resize(900, 1000);
  QApplication::processEvents();
  preview->sheetView()->fitWidth();
  QApplication::processEvents();
  const QString file = QString("%1/vorschau.png").arg(folder);
  const QString sheet = QString("%1/vorschau_blatt.png").arg(folder);
  if (!preview->grab().save(file)) {
    std::cerr << "cannot write " << file.toStdString() << "\n";
    return false;
  }
  preview->resize(1300, 1900);
  QApplication::processEvents();
  preview->sheetView()->fitPage();
  if (!preview->sheetView()->currentView().save(sheet)) {
    std::cerr << "cannot write " << sheet.toStdString() << "\n";
    return false;
  }
  std::cout << file.toStdString() << "\n" << sheet.toStdString() << "\n";
  return true;
}

inline bool takePagePictures(gui::MainWindow& window, Application& core, const QString& folder) {
  QDir().mkpath(folder);
  closeMessageBoxes(&window);
  for (int page = 0; page < window.tabs()->count(); ++page) {
    if (!window.tabs()->isTabVisible(page)) {
      std::cout << "tab " << page << " not shown\n";
      continue;
    }
    window.tabs()->setCurrentIndex(page);  // as a click on the tab
    if (!savePicture(window, folder, QString("page%1").arg(page, 2, 10, QChar('0')))) return false;
  }
  EntryEngine& engine = core.engine();
  // The drawing page after "Gesamte Bohrstelle", every sub-page.
  window.tabs()->setCurrentIndex(pageIndex(Page::Compilations));
  core.showCompilation(CompilationKind::WholeSite);
  window.refreshFromCore();
  window.tabs()->setCurrentIndex(pageIndex(Page::Drawing));
  QTabWidget* subPages = window.drawingPage()->subPages();
  for (int sub = 0; sub < subPages->count(); ++sub) {
    subPages->setCurrentIndex(sub);
    if (!savePicture(window, folder, QString("page15_%1").arg(sub))) return false;
  }
  // The date picker on the site page.
  window.tabs()->setCurrentIndex(pageIndex(Page::Site));
  engine.selectRow(row::site::PositionSurveyDate);
  engine.mouseReleaseOnGrid();
  window.refreshFromCore();
  if (!savePicture(window, folder, "page02_picker")) return false;
  engine.pickerLeave();
  // The layer page with the edit field, then with the inspection view (F2),
  // then with a list open.
  window.tabs()->setCurrentIndex(pageIndex(Page::Layer));
  engine.selectRow(row::layer::LayerSupplement);
  engine.mouseReleaseOnGrid();
  window.refreshFromCore();
  if (!savePicture(window, folder, "page04_edit")) return false;
  engine.leaveEditField();
  engine.pressGridKey(GridKey::F2);
  window.refreshFromCore();
  if (!savePicture(window, folder, "page04_inspection")) return false;
  engine.pressGridKey(GridKey::F2);
  engine.selectRow(row::layer::MainComponent1);
  engine.mouseReleaseOnGrid();
  window.refreshFromCore();
  if (!savePicture(window, folder, "page04_list")) return false;
  engine.leaveOpenEditor();
  // The colour picker of "Farben Schicht", then the block box with the
  // shown layer stored as a block.
  engine.selectRow(row::layer::LayerColours);
  engine.mouseReleaseOnGrid();
  window.refreshFromCore();
  if (!savePicture(window, folder, "page04_colours")) return false;
  engine.leaveOpenEditor();
  engine.selectRow(row::layer::BuildingBlocks);
  engine.mouseReleaseOnGrid();
  engine.insertLayerAsBuildingBlock();
  engine.showBuildingBlock(0);
  window.refreshFromCore();
  if (!savePicture(window, folder, "page04_blocks")) return false;
  engine.leaveOpenEditor();
  return savePreviewPictures(window, folder);
}

}  // namespace velda::tools
