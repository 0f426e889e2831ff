#pragma once
// The main window: a thin view over the core Application. It lays out the
// tab control, the right strip with the lists and the date picker, the field
// labels with the edit field, and the save indicator, and shows the core's
// state; behaviour stays in the core.
#include <QMainWindow>
#include <array>
#include <functional>

#include "shell/application.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTableView;
class QAction;
class QMenu;

namespace velda::gui {

class PageGridView;
class TitleOverlay;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  struct Options {
    bool playTitleSequence = true;
    // Called once when the window is first shown in batch mode.
    std::function<void()> batchHandOver;
  };
  MainWindow(Application& core, Options options, QWidget* parent = nullptr);

  QTabWidget* tabs() const { return tabs_; }
  PageGridView* pageView(int page) const;
  QTableView* matrixView() const { return matrixView_; }
  QTableView* listTableView() const { return listTableView_; }
  QListWidget* textList() const { return textList_; }
  QListWidget* codeList() const { return codeList_; }
  QLineEdit* editField() const { return editField_; }
  QLabel* saveIndicator() const { return saveIndicator_; }
  bool firstShowDone() const { return firstShowDone_; }

  // Shows the core's state again (tabs, caption, grids, lists).
  void refreshFromCore();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildMenus();
  void buildTabs();
  QWidget* buildReferencePage();
  void layoutParts();
  void formActivate();
  void playTitleSequence();

  Application& core_;
  Options options_;
  bool firstShowDone_ = false;
  QWidget* client_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  std::array<PageGridView*, 12> pageViews_{};
  QTableView* matrixView_ = nullptr;
  QTableView* listTableView_ = nullptr;
  QListWidget* textList_ = nullptr;
  QListWidget* codeList_ = nullptr;
  QWidget* picker_ = nullptr;
  QLabel* pickerDateLabel_ = nullptr;
  QLabel* fieldLabel_ = nullptr;
  QLabel* fieldTypeLabel_ = nullptr;
  QLineEdit* editField_ = nullptr;
  QLabel* saveIndicator_ = nullptr;
  QAction* codeColumnAction_ = nullptr;
  TitleOverlay* title_ = nullptr;
};

}  // namespace velda::gui
