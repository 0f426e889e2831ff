#pragma once
// The main window: a thin view over the application core and its entry
// engine. It lays out the tab control, the right strip with the lists and
// the date picker, the field labels with the edit field, and the save
// indicator; every user event goes to the engine, and afterwards the window
// shows the engine's state again. It holds no behaviour of its own.
#include <QMainWindow>
#include <QPrinter>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "shell/application.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class QAction;

namespace velda::gui {

class BuildingBlockPanel;
class ColourPickerPanel;
class DataPageWidget;
class DatePickerPanel;
class EntryEditField;
class EntryListBox;
class FolderPage;
class PageGridView;
class CompilationPage;
class DrawingPageWidget;
class DrawingStatus;
class HelpWindow;
class PreviewWindow;
class RecordInspectionView;
class StripHandle;
class TabListButton;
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
  ~MainWindow() override;

  QTabWidget* tabs() const { return tabs_; }
  TabListButton* tabListButton() const { return tabList_; }
  StripHandle* stripHandle() const { return stripHandle_; }
  int rightStripWidth() const { return stripWidth_; }
  CompilationPage* compilationPage() const { return compilationPage_; }
  DrawingPageWidget* drawingPage() const { return drawingPage_; }
  DrawingStatus* drawingStatus() const { return drawingStatus_; }
  PageGridView* pageView(Page page) const;
  DataPageWidget* dataPage(Page page) const;
  FolderPage* folderPage() const { return folderPage_; }
  QTableView* matrixView() const { return matrixView_; }
  QTableView* listTableView() const { return listTableView_; }
  QListWidget* textList() const;
  QListWidget* codeList() const;
  QLineEdit* editField() const;
  QLabel* fieldLabel() const { return fieldLabel_; }
  QLabel* fieldTypeLabel() const { return fieldTypeLabel_; }
  QLabel* saveIndicator() const { return saveIndicator_; }
  DatePickerPanel* picker() const { return picker_; }
  RecordInspectionView* inspectionView() const { return inspection_; }
  ColourPickerPanel* colourPickerPanel() const { return colourPanel_; }
  BuildingBlockPanel* buildingBlockPanel() const { return blockPanel_; }
  QMenu* layerBlocksMenu() const { return layerBlocksMenu_; }
  QMenu* addressBlocksMenu() const { return addressBlocksMenu_; }
  QMenu* deleteMenu() const { return deleteMenu_; }
  QMenu* projectMenu() const { return projectMenu_; }
  QAction* codeColumnAction() const { return codeColumnAction_; }
  bool firstShowDone() const { return firstShowDone_; }

  // Shows the core's state again (tabs, caption, menus, editors, grids).
  void refreshFromCore();

  // Menu actions, as the menu bar triggers them.
  void quitByMenu();        // "&beenden"
  void chooseListFont();    // "Schrift (Listen)"
  void setUpPrinter();      // "Drucker"
  void showManual();        // "?" and F1: the manual at the current page
  HelpWindow* helpWindow() const { return helpWindow_; }
  void showPreview();       // "Vorschau" and F5
  PreviewWindow* previewWindow() const { return preview_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  void buildTabs();
  void buildEditors();
  QWidget* buildReferencePage();
  void connectEvents();
  void layoutParts();
  // Drags the right strip's left edge to x (within sensible bounds).
  void moveStripEdge(int x);
  // A size that shows every tab caption, the right strip and a grid.
  QSize sizeForEveryTab() const;
  // Scrolls the tab strip so that the current tab is in view.
  void showCurrentTab();
  void onFirstShow();
  void playTitleSequence();

  bool engineReady() const { return core_.hasEngine(); }
  // Runs one user event through the engine and shows the result. Events the
  // window itself causes while it runs or refreshes (focus moves, message
  // boxes) are not forwarded.
  void forward(const std::function<void(EntryEngine&)>& event);
  bool forwarding() const { return guard_ > 0; }
  // Commits the open edit field or list before something else takes over;
  // false when the value was refused and the user stays in the editor.
  bool leaveOpenEditor();
  bool leaveOpenEditorOnce(EntryEngine& engine);
  void syncGrid(Page page);
  void syncEditors();
  void syncMenus();
  void applyFocus();
  QWidget* activeGridWidget() const;

  Application& core_;
  Options options_;
  bool firstShowDone_ = false;
  bool closing_ = false;
  int guard_ = 0;
  // The edit field refused its value when it lost the focus; the click that
  // took the focus does not leave it again.
  bool editFieldRefused_ = false;
  int lastOpenEditor_ = 0;
  std::optional<Page> lastFocusPage_;
  QWidget* client_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  TabListButton* tabList_ = nullptr;
  StripHandle* stripHandle_ = nullptr;
  int stripWidth_;  // the right strip, 240 pixels until the user drags it
  PerPage<DataPageWidget*, 12> dataPages_{};
  CompilationPage* compilationPage_ = nullptr;
  std::string shownCompilationText_;
  DrawingPageWidget* drawingPage_ = nullptr;
  DrawingStatus* drawingStatus_ = nullptr;
  HelpWindow* helpWindow_ = nullptr;
  PreviewWindow* preview_ = nullptr;  // made when first opened
  // The page the last refresh showed: entering the drawing page starts it
  // on its first sub-page.
  std::optional<Page> refreshedPage_;
  FolderPage* folderPage_ = nullptr;
  QTableView* matrixView_ = nullptr;
  QTableView* listTableView_ = nullptr;
  EntryListBox* textList_ = nullptr;
  EntryListBox* codeList_ = nullptr;
  DatePickerPanel* picker_ = nullptr;
  ColourPickerPanel* colourPanel_ = nullptr;
  BuildingBlockPanel* blockPanel_ = nullptr;
  RecordInspectionView* inspection_ = nullptr;
  QLabel* fieldLabel_ = nullptr;
  QLabel* fieldTypeLabel_ = nullptr;
  EntryEditField* editField_ = nullptr;
  QPushButton* focusTarget_ = nullptr;
  QLabel* saveIndicator_ = nullptr;
  QMenu* layerBlocksMenu_ = nullptr;
  QMenu* addressBlocksMenu_ = nullptr;
  QAction* addressBlockSave_ = nullptr;
  QMenu* deleteMenu_ = nullptr;
  // Delete the open exposure, bring one back; the project's reference systems.
  QMenu* projectMenu_ = nullptr;
  QAction* deleteEntry_ = nullptr;
  QAction* codeColumnAction_ = nullptr;
  TitleOverlay* title_ = nullptr;
  std::unique_ptr<QPrinter> printer_;
  // The application-wide focus signal; cut in the destructor, before the
  // children it looks at are gone.
  QMetaObject::Connection focusChangedConnection_;
};

}  // namespace velda::gui
