/*
 * Builds the main window around the entry engine: one tab per page, a right strip with the text
 * list, code list and date picker, the edit field below, floating panels and menus. Each user
 * action goes through forward, which runs it on the engine, redraws every widget from the engine's
 * state in refreshFromCore, and then moves the focus in applyFocus. Both phases raise guard_, and
 * handlers check forwarding(), so signals caused by the redraw are not sent back. The entry
 * session is set up on the first show. Until engineReady() holds, forward ignores events and the
 * refresh shows only the grids and menus.
 */
#include "shell/gui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QStatusBar>
#include <QFontDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QSpinBox>
#include <QTimer>
#include <QTreeView>

#include <utility>

#include "base/text_codec.h"
#include "dictionary/page_captions.h"
#include "shell/gui/backup_page.h"
#include "shell/gui/balanced_tab_bar.h"
#include "shell/gui/building_block_panel.h"
#include "shell/gui/colour_picker_panel.h"
#include "shell/gui/data_page_widget.h"
#include "shell/gui/drawing_page_widget.h"
#include "shell/gui/drawing_status.h"
#include "shell/gui/date_picker_panel.h"
#include "shell/gui/entry_edit_field.h"
#include "shell/gui/entry_list_box.h"
#include "shell/gui/folder_page.h"
#include "shell/gui/help_window.h"
#include "shell/gui/compilation_page.h"
#include "shell/gui/page_grid_view.h"
#include "shell/gui/preview_window.h"
#include "shell/gui/probing_page_widget.h"
#include "shell/gui/qt_text.h"
#include "shell/gui/record_stores_view.h"
#include "shell/gui/reference_table_model.h"
#include "shell/gui/strip_handle.h"
#include "shell/gui/tab_list_button.h"
#include "shell/gui/tab_strip_scroll.h"
#include "shell/gui/title_overlay.h"
#include "shell/gui/window_placement.h"

namespace velda::gui {
namespace {

constexpr int kRightStripWidth = 240;
constexpr int kBottomStripHeight = 40;
constexpr int kEditFieldLeft = 170;
constexpr int kMinimumStripWidth = 160;
constexpr int kStripHandleWidth = 5;
constexpr int kStartHeight = 900;
constexpr int kColourPickerWidth = 350;
// The fixed cells of the soil matrix: red as ever, light enough for text.
const QColor kFixedReferenceRed(0xff, 0xb4, 0xa8);
constexpr int kBuildingBlockWidth = 400;
constexpr const char* kManualMissingMessage =
    "Das Handbuch \"handbuch.html\" fehlt im Programmordner.";
constexpr const char* kDeleteMenuCaption = "Akt. ......löschen";
constexpr const char* kDeleteEntryCaption = "Akt. ......wirklich löschen";

// The hidden one-pixel button "X": any key pressed on it hands the focus back.
class FocusTarget : public QPushButton {
 public:
  // Every key press that reaches this button is accepted and replaced by the callback, so the
  // button's own key handling never runs.
  FocusTarget(std::function<void()> keyPressed, QWidget* parent)
      : QPushButton("X", parent), keyPressed_(std::move(keyPressed)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    event->accept();
    keyPressed_();
  }

 private:
  std::function<void()> keyPressed_;
};

}  // namespace

MainWindow::MainWindow(Application& core, Options options, QWidget* parent)
    : QMainWindow(parent), core_(core), options_(std::move(options)), stripWidth_(kRightStripWidth) {
  client_ = new QWidget(this);
  setCentralWidget(client_);
  // Opens folders through the desktop services; the opener can be swapped later with
  // setOpenFolder.
  drawingStatus_ = new DrawingStatus([](const QUrl& url) { return QDesktopServices::openUrl(url); }, this);
  statusBar()->addWidget(drawingStatus_, 1);
  buildMenus();
  buildTabs();
  buildEditors();
  connectEvents();
  // A blank, hidden overlay so that title_ is never null. playTitleSequence replaces it.
  title_ = new TitleOverlay(QString(), client_);
  title_->hide();
  // Before the first show the engine is not ready, so this refresh takes the reduced branch.
  refreshFromCore();
}

// The focus moves while the children are destroyed; by then the window is
// no longer a MainWindow that could look at them.
MainWindow::~MainWindow() { disconnect(focusChangedConnection_); }

// ---- building -------------------------------------------------------------

void MainWindow::buildMenus() {
  // Wraps a parameterless EntryEngine member in forward, so each menu entry is one engine event
  // followed by a refresh.
  const auto onTrigger = [this](QAction* action, void (EntryEngine::*operation)()) {
    connect(action, &QAction::triggered, this,
            [this, operation] { forward([operation](EntryEngine& e) { (e.*operation)(); }); });
  };
  layerBlocksMenu_ = menuBar()->addMenu("&Schichtbausteine");
  onTrigger(layerBlocksMenu_->addAction("Baustein laden"), &EntryEngine::loadBuildingBlocks);
  onTrigger(layerBlocksMenu_->addAction("Baustein speichern"), &EntryEngine::saveBuildingBlocks);
  addressBlocksMenu_ = menuBar()->addMenu("Adressbausteine");
  onTrigger(addressBlocksMenu_->addAction("Baustein laden"), &EntryEngine::loadAddressBlocks);
  addressBlockSave_ = addressBlocksMenu_->addAction("Baustein speichern");
  onTrigger(addressBlockSave_, &EntryEngine::saveAddressBlock);
  deleteMenu_ = menuBar()->addMenu(kDeleteMenuCaption);
  deleteEntry_ = deleteMenu_->addAction(kDeleteEntryCaption);
  connect(deleteEntry_, &QAction::triggered, this,
          [this] { forward([](EntryEngine& e) { e.deleteCurrentRecord(); }); });
  projectMenu_ = menuBar()->addMenu("Projekt");
  connect(projectMenu_->addAction("Aufschluss löschen …"), &QAction::triggered, this,
          [this] { forward([](EntryEngine& e) { e.deleteOpenExposure(); }); });
  connect(projectMenu_->addAction("Aufschluss aus dem Papierkorb zurückholen …"),
          &QAction::triggered, this,
          [this] { forward([](EntryEngine& e) { e.restoreDeletedExposure(); }); });
  projectMenu_->addSeparator();
  connect(projectMenu_->addAction("Koordinatensystem (EPSG) …"), &QAction::triggered, this,
          [this] { forward([](EntryEngine& e) { e.chooseCoordinateSystem(); }); });
  connect(projectMenu_->addAction("Höhenbezug …"), &QAction::triggered, this,
          [this] { forward([](EntryEngine& e) { e.chooseHeightDatum(); }); });
  codeColumnAction_ = menuBar()->addAction("&Codespalte ein/aus");
  connect(codeColumnAction_, &QAction::triggered, this,
          [this] { forward([](EntryEngine& e) { e.toggleCodeColumn(); }); });
  connect(menuBar()->addAction("Drucker"), &QAction::triggered, this, &MainWindow::setUpPrinter);
  connect(menuBar()->addAction("Schrift (Listen)"), &QAction::triggered, this,
          &MainWindow::chooseListFont);
  QAction* preview = menuBar()->addAction("&Vorschau");
  // ApplicationShortcut lets F5, and F1 below, fire from any window of the application, not only
  // while this one is active.
  preview->setShortcut(Qt::Key_F5);
  preview->setShortcutContext(Qt::ApplicationShortcut);
  connect(preview, &QAction::triggered, this, &MainWindow::showPreview);
  connect(menuBar()->addAction("&beenden"), &QAction::triggered, this, &MainWindow::quitByMenu);
  QAction* help = menuBar()->addAction("?");
  help->setShortcut(Qt::Key_F1);
  help->setShortcutContext(Qt::ApplicationShortcut);
  connect(help, &QAction::triggered, this, &MainWindow::showManual);
}

void MainWindow::buildTabs() {
  tabs_ = new BalancedTabWidget(client_);
  // Every shown tab stays in the strip, the longest captions shortened when
  // the window is narrow (the strip's scroll arrows lose their way while the
  // last tab is hidden); the full caption is the tab's tool tip.
  tabs_->setUsesScrollButtons(false);
  tabs_->tabBar()->setElideMode(Qt::ElideRight);
  // Seventeen captions: narrow tabs so that more of them fit the width.
  tabs_->setStyleSheet("QTabBar::tab { padding: 3px 2px; }");
  // Tabs scrolled out of the strip stay one click away.
  tabList_ = new TabListButton(tabs_);
  tabs_->setCornerWidget(tabList_, Qt::TopRightCorner);
  // The tabs are added in tab order, so a tab's index is its page's index.
  for (Page page : kAllPages) {
    QWidget* widget = nullptr;
    if (isDataPage(page)) {
      // dataPages_ is indexed by Page, and only data pages get an entry. dataPage, pageView,
      // syncGrid and activeGridWidget all rely on this.
      auto* dataPage = new DataPageWidget(page, core_.pages()[page], tabs_);
      dataPages_[page] = dataPage;
      widget = dataPage;
    } else if (page == Page::ReferenceTables) {
      widget = buildReferencePage();
    } else if (page == Page::Folder) {
      folderPage_ = new FolderPage(tabs_);
      widget = folderPage_;
    } else if (page == Page::Compilations) {
      compilationPage_ = new CompilationPage(
          {[this](CompilationKind kind) {
             // Calls the core directly, not through forward, so it refreshes itself afterwards.
             core_.showCompilation(kind);
             refreshFromCore();
             // "anzeigen" opens the way to the drawing tab: it comes into view.
             scrollTabIntoView(*tabs_->tabBar(), pageIndex(Page::Drawing));
             showCurrentTab();
           },
           [this] {
             // Saving does nothing while no compilation is shown.
             if (const CompilationView* view = core_.shownCompilation())
               saveCompilation(*view, core_.dialogs());
           }},
          tabs_);
      widget = compilationPage_;
    } else if (page == Page::Drawing) {
      drawingPage_ = new DrawingPageWidget(core_, [this] { refreshFromCore(); }, tabs_);
      drawingPage_->setDrawingWritten(
          [this](const std::filesystem::path& file) { drawingStatus_->showWritten(file); });
      widget = drawingPage_;
    } else if (page == Page::Probing) {
      widget = new ProbingPageWidget(core_, [this] { refreshFromCore(); }, tabs_);
    } else if (page == Page::ExternalBackup) {
      widget = new BackupPage(
          [this] {
            BackupRunResult run;
            // run keeps its default value when forward drops the call (engine not ready, or a
            // forward already running).
            forward([&run](EntryEngine& e) { run = e.backUpProject(); });
            return run;
          },
          tabs_);
    } else {
      widget = new QWidget(tabs_);
    }
    const std::string_view caption = pageCaption(page);
    const QString text = QString::fromUtf8(caption.data(), static_cast<int>(caption.size()));
    tabs_->addTab(widget, text);
    // Captions may be elided in the strip, so the tool tip keeps the full caption.
    tabs_->setTabToolTip(tabs_->count() - 1, text);
  }
}

QWidget* MainWindow::buildReferencePage() {
  auto* splitter = new QSplitter(Qt::Vertical, tabs_);
  const ReferenceTables& refs = core_.references();
  matrixView_ = new QTableView(splitter);
  // The lambdas capture refs by reference. The model therefore always reads the current contents
  // of core_.references(), which must outlive the views.
  matrixView_->setModel(new ReferenceTableModel(
      {[&refs] { return refs.matrix.rowCount(); }, [&refs] { return refs.matrix.columnCount(); },
       [&refs](int r, int c) { return refs.matrix.cell(r, c); }},
      3, 3, kFixedReferenceRed, matrixView_));
  listTableView_ = new QTableView(splitter);
  listTableView_->setModel(new ReferenceTableModel(
      {[&refs] { return refs.lists.rowCount(); }, [&refs] { return refs.lists.columnCount(); },
       [&refs](int r, int c) { return refs.lists.cell(r, c); }},
      1, 0, Qt::lightGray, listTableView_));
  for (QTableView* view : {matrixView_, listTableView_}) {
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setDefaultSectionSize(20);
  }
  return splitter;
}

void MainWindow::buildEditors() {
  textList_ = new EntryListBox(true, client_);
  codeList_ = new EntryListBox(false, client_);
  // The code list starts hidden; later syncEditors decides which list is shown.
  codeList_->hide();
  picker_ = new DatePickerPanel(client_);
  picker_->setAutoFillBackground(true);
  picker_->hide();
  colourPanel_ = new ColourPickerPanel(client_);
  blockPanel_ = new BuildingBlockPanel(client_);
  // The inspection view (F2) is made with the engine's record stores.

  fieldLabel_ = new QLabel(client_);
  fieldLabel_->setStyleSheet("font-weight: bold;");
  fieldTypeLabel_ = new QLabel(client_);
  editField_ = new EntryEditField(client_);
  saveIndicator_ = new QLabel(client_);
  saveIndicator_->setFixedSize(23, 15);
  saveIndicator_->setAlignment(Qt::AlignCenter);
  saveIndicator_->setAutoFillBackground(true);
  saveIndicator_->setStyleSheet("QLabel { font-size: 9px; }");
  // A key on the hidden "X" sends the focus back to the active page's grid, tree or table.
  focusTarget_ = new FocusTarget([this] { if (QWidget* grid = activeGridWidget()) grid->setFocus(); }, client_);
  focusTarget_->setFlat(true);
  stripHandle_ = new StripHandle([this](int x) { moveStripEdge(x); }, client_);
}

void MainWindow::connectEvents() {
  for (DataPageWidget* page : dataPages_) {
    if (!page) continue;
    PageGridView::Handlers grid;
    grid.press = [this](int row) {
      // The grid press runs as a single forward, so leaving the editor and selecting the row are
      // refreshed together.
      forward([this, row](EntryEngine& e) {
        // The click leaves the open editor first (which commits); a refused
        // value keeps the user there.
        if (!leaveOpenEditorOnce(e)) return;
        e.selectRow(row);
      });
    };
    // Release and double click reach the engine only while neither the edit field nor a list is
    // open. A grid click then does not start editing on top of the open editor.
    const auto startEditing = [this](void (EntryEngine::*event)()) {
      forward([event](EntryEngine& e) {
        const OpenEditor open = e.session().editor.open;
        if (open == OpenEditor::EditField || open == OpenEditor::List) return;
        (e.*event)();
      });
    };
    grid.release = [startEditing] { startEditing(&EntryEngine::mouseReleaseOnGrid); };
    grid.doubleClick = [startEditing] { startEditing(&EntryEngine::doubleClickGrid); };
    grid.key = [this](GridKey key) {
      forward([this, key](EntryEngine& e) {
        if (!leaveOpenEditorOnce(e)) return;
        e.pressGridKey(key);
      });
    };
    page->grid()->setHandlers(grid);
    if (QPushButton* button = page->previousButton()) {
      const bool layers = page->page() == Page::Layer;
      // leaveOpenEditor runs as a forward of its own. The page step is a second forward and
      // happens only when leaving succeeded.
      connect(button, &QPushButton::clicked, this, [this, layers] {
        if (!leaveOpenEditor()) return;
        forward([layers](EntryEngine& e) { layers ? e.previousLayer() : e.previousInstallation(); });
      });
    }
    if (QPushButton* button = page->nextButton()) {
      const bool layers = page->page() == Page::Layer;
      connect(button, &QPushButton::clicked, this, [this, layers] {
        if (!leaveOpenEditor()) return;
        forward([layers](EntryEngine& e) { layers ? e.nextLayer() : e.nextInstallation(); });
      });
    }
    // The text-box click toggles the layer text form in the engine.
    page->setTextBoxClicked([this] { forward([](EntryEngine& e) { e.toggleLayerTextForm(); }); });
  }

  editField_->setHandlers({
      [this](const std::string& edited) {
        // A new edit or key clears the refusal mark, so the next focus loss is checked normally
        // again.
        editFieldRefused_ = false;
        // Fallback when forward drops the call: the edited text unchanged, the cursor at its end,
        // and no refusal.
        FilteredEdit result{edited, static_cast<int>(utf8Length(edited)), false};
        forward([&](EntryEngine& e) { result = e.changeEditText(edited); });
        return result;
      },
      [this](EditKey key) {
        editFieldRefused_ = false;
        forward([key](EntryEngine& e) { e.pressEditKey(key); });
      },
      [this] {
        // Giving the focus back after a refusal can make the field lose it
        // once more within the same click.
        if (editFieldRefused_) return;
        // From a date typed here into its picker: the picker takes over.
        QWidget* now = QApplication::focusWidget();
        // Focus that moved into the open picker is a hand-over, not a leave.
        if (now && picker_->isVisible() && picker_->isAncestorOf(now)) {
          forward([](EntryEngine& e) { e.editFieldToPicker(); });
          return;
        }
        forward([this](EntryEngine& e) {
          // A refused leave sets the mark. The next focus loss and the click's leaveOpenEditorOnce
          // then skip a second check, which would repeat the same message.
          if (e.session().editor.open == OpenEditor::EditField && !e.leaveEditField())
            editFieldRefused_ = true;
        });
      },
      // Clicking into the enabled field edits the selected row, as Enter in
      // the grid does; beside an open picker it types the date instead.
      [this] {
        forward([](EntryEngine& e) {
          const EditorState& editor = e.session().editor;
          // Clicking the field while the picker is open sends the date back to the field.
          if (editor.open == OpenEditor::DatePicker)
            e.pickerToEditField();
          else if (editor.open != OpenEditor::EditField && editor.editEnabled)
            e.mouseReleaseOnGrid();
        });
      },
  });

  for (EntryListBox* list : {textList_, codeList_}) {
    list->setHandlers({
        [this](int index) { forward([index](EntryEngine& e) { e.highlightEntry(index); }); },
        [this](int index) {
          forward([index](EntryEngine& e) {
            // List clicks count only while a list is the open editor. A stray click on an inactive
            // list is ignored.
            if (e.session().editor.open == OpenEditor::List) e.clickListEntry(index);
          });
        },
        [this](int index) {
          forward([index](EntryEngine& e) {
            if (e.session().editor.open == OpenEditor::List) e.doubleClickTextList(index);
          });
        },
        [this](ListKey key) { forward([key](EntryEngine& e) { e.pressListKey(key); }); },
        [this](int step) { forward([step](EntryEngine& e) { e.stepListHighlight(step); }); },
        [this] {
          forward([](EntryEngine& e) {
            if (e.session().editor.open == OpenEditor::List) e.leaveList();
          });
        },
    });
  }

  picker_->setHandlers({
      [this](int year, int month, int day) {
        // [=] copies the picked values into the event, which forward runs before returning.
        forward([=](EntryEngine& e) { e.pickerSetDate(year, month, day); });
      },
      [this](int hours, int minutes, int seconds, int days) {
        forward([=](EntryEngine& e) { e.pickerSetTime(hours, minutes, seconds, days); });
      },
      [this] { forward([](EntryEngine& e) { e.pickerTakeDate(); }); },
      [this] { forward([](EntryEngine& e) { e.pickerTakeDateAndTime(); }); },
      [this] { forward([](EntryEngine& e) { e.pickerTakeTime(); }); },
      [this] { forward([](EntryEngine& e) { e.pickerClear(); }); },
      [this] { forward([](EntryEngine& e) { e.pickerConfirm(); }); },
  });
  colourPanel_->setHandlers({
      [this](const std::function<void(ColourPicker&)>& change) {
        // change is captured by reference. forward calls the event before it returns, so the
        // reference is used while the caller's function still exists.
        forward([&change](EntryEngine& e) { change(e.colourPicker()); });
      },
      [this] { forward([](EntryEngine& e) { e.takeColours(); }); },
      [this] { forward([](EntryEngine& e) { e.saveColourPresets(); }); },
      [this] { forward([](EntryEngine& e) { e.loadColourPresets(); }); },
  });
  blockPanel_->setHandlers({
      [this](int index) { forward([index](EntryEngine& e) { e.showBuildingBlock(index); }); },
      [this] { forward([](EntryEngine& e) { e.insertLayerAsBuildingBlock(); }); },
      [this] { forward([](EntryEngine& e) { e.applyBuildingBlock(); }); },
      [this] { forward([](EntryEngine& e) { e.deleteBuildingBlock(); }); },
  });
  // The panel closes without a commit when the focus goes elsewhere.
  focusChangedConnection_ = connect(qApp, &QApplication::focusChanged, this,
                                    [this](QWidget* old, QWidget* now) {
    // Ignores focus changes caused during a forward or refresh, changes while the picker is
    // hidden, and changes from or to no widget at all.
    if (forwarding() || !picker_->isVisible() || !old || !now) return;
    // Moving from the picker to the edit field is excluded, because the edit field's own handlers
    // cover that move.
    if (picker_->isAncestorOf(old) && now != picker_ && !picker_->isAncestorOf(now) &&
        now != editField_)
      forward([](EntryEngine& e) { e.pickerLeave(); });
  });

  folderPage_->setHandlers({
      [this](const std::filesystem::path& folder) {
        // Only tests the folder and shows the result. Nothing is sent to the engine, so this also
        // works before the engine is ready.
        folderPage_->showStatus(testDataFolder(folder).statusLabel);
      },
      [this](const std::filesystem::path& folder) {
        forward([this, &folder](EntryEngine& e) {
          folderPage_->showStatus(e.takeDataFolder(folder).statusLabel);
        });
      },
      [this](bool next) {
        // Left and Right from the folder tree reach the engine as the grid's Left and Right keys.
        forward([next](EntryEngine& e) { e.pressGridKey(next ? GridKey::Right : GridKey::Left); });
      },
  });

  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    // refreshFromCore also calls setCurrentIndex inside the guard. forwarding() filters that
    // signal, so the engine is not told about its own page change.
    if (forwarding() || !engineReady()) return;
    forward([this, index](EntryEngine& e) {
      // Clicking a tab leaves the open editor first, as any click elsewhere.
      if (!leaveOpenEditorOnce(e)) return;
      // pageAt turns the tab index back into a page; this works because tabs were added in page
      // order.
      e.changePage(pageAt(index));
    });
  });
}

// ---- forwarding and showing the engine's state -----------------------------

void MainWindow::forward(const std::function<void(EntryEngine&)>& event) {
  // Nested events are dropped, not queued. An action raised while another one, or a refresh, is
  // running is lost.
  if (!engineReady() || forwarding()) return;
  ++guard_;
  event(core_.engine());
  refreshFromCore();
  // Focus follows only after the refresh, so the editor the engine opened is already shown when it
  // gets the focus.
  applyFocus();
  --guard_;
}

// A click elsewhere takes the focus from the edit field before the click
// itself arrives; a value refused on the focus change is not checked (and
// refused with the same message) a second time by the click.
bool MainWindow::leaveOpenEditorOnce(EntryEngine& engine) {
  // std::exchange reads and clears the mark in one step. After a refusal the first leave returns
  // false without asking the engine, and the next leave asks again.
  if (engine.session().editor.open == OpenEditor::EditField &&
      std::exchange(editFieldRefused_, false))
    return false;
  return engine.leaveOpenEditor();
}

bool MainWindow::leaveOpenEditor() {
  // With no engine there is nothing to commit, so callers go on.
  if (!engineReady()) return true;
  bool left = true;
  // If this is called from inside another forward, that forward drops the event and left stays
  // true.
  forward([this, &left](EntryEngine& e) { left = leaveOpenEditorOnce(e); });
  return left;
}

void MainWindow::refreshFromCore() {
  // Raising guard_ here makes forwarding() true for signals emitted by the widget updates, also
  // when the refresh runs outside forward, as in the constructor or the compilation callback.
  ++guard_;
  const WindowState& window = core_.window();
  const WorkingState& state = core_.state();
  // Values are compared before they are set, so unchanged state causes no setter calls and no
  // signals.
  if (windowTitle() != qs(window.caption)) setWindowTitle(qs(window.caption));
  for (Page page : kAllPages)
    if (tabs_->isTabVisible(pageIndex(page)) != window.tabVisible[page])
      tabs_->setTabVisible(pageIndex(page), window.tabVisible[page]);
  // Pages without a tab never change the current tab.
  if (tabs_->currentIndex() != pageIndex(state.activePage) && isTab(state.activePage))
    tabs_->setCurrentIndex(pageIndex(state.activePage));
  if (codeColumnAction_->text() != qs(window.codeColumnMenuCaption))
    codeColumnAction_->setText(qs(window.codeColumnMenuCaption));

  const bool pending = state.pendingSave != PendingSave::None;
  QPalette palette = saveIndicator_->palette();
  // The indicator is red while any save is pending and green otherwise.
  palette.setColor(QPalette::Window, pending ? Qt::red : Qt::green);
  saveIndicator_->setPalette(palette);

  if (engineReady()) {
    saveIndicator_->setText(qs(core_.session().saveIndicatorCode));
    // Only a new or cleared compilation is laid out again.
    if (core_.session().compilationText != shownCompilationText_) {
      shownCompilationText_ = core_.session().compilationText;
      compilationPage_->display(core_.shownCompilation());
    }
    syncGrid(state.activePage);
    syncEditors();
    syncMenus();
    // Coming to the drawing page from another page opens its first sub page. Refreshes while
    // staying on the page keep the sub page the user chose.
    if (state.activePage == Page::Drawing && refreshedPage_ != Page::Drawing)
      drawingPage_->showFirstSubPage();
    refreshedPage_ = state.activePage;
  } else {
    for (Page page : kDataPages) syncGrid(page);
    // Before the session exists, the shown list follows only the code-column setting.
    textList_->setVisible(!state.codeColumnOn);
    codeList_->setVisible(state.codeColumnOn);
    syncMenus();
  }
  drawingPage_->refresh();
  // The probing page's widget is found through its tab and cast, since no member keeps it.
  if (auto* probing = qobject_cast<ProbingPageWidget*>(tabs_->widget(pageIndex(Page::Probing))))
    probing->refresh();
  showCurrentTab();
  // The preview draws again when a commit or a drawing setting changed the drawing.
  if (preview_) preview_->followData();
  --guard_;
}

void MainWindow::syncGrid(Page page) {
  if (!isDataPage(page)) return;
  DataPageWidget* dataPage = dataPages_[page];
  const bool codeColumn = core_.state().codeColumnOn;
  if (!engineReady()) {
    // Without a session a grid shows one fixed row, no top row and no selection.
    dataPage->grid()->sync(codeColumn, 1, -1, -1);
    return;
  }
  const EntrySession& s = core_.session();
  // A page with no recorded selected row shows none (-1).
  const int selected = s.state.selectedRow.has(page) ? s.state.selectedRow[page] : -1;
  dataPage->grid()->sync(codeColumn, s.editor.fixedRows[page],
                         page == s.state.activePage ? s.topRow : -1, selected);
  if (page == Page::Layer) {
    dataPage->showLayerText(s.layerDescription);
    dataPage->showStatusLine(s.status.layers);
  } else if (page == Page::Pipe) {
    dataPage->showStatusLine(s.status.pipes);
  } else if (page == Page::Backfill) {
    dataPage->showStatusLine(s.status.backfill);
  }
}

void MainWindow::syncEditors() {
  const EntrySession& s = core_.session();
  const EditorState& editor = s.editor;
  fieldLabel_->setText(qs(editor.fieldLabel));
  fieldTypeLabel_->setText(qs(editor.fieldTypeLabel));
  editField_->showText(editor.editText);
  editField_->setEnabled(editor.editEnabled);
  // The remaining-characters sign is shown only while the edit field is the open editor; an empty
  // sign hides it.
  editField_->showCountSign(editor.open == OpenEditor::EditField
                                ? characterCountSign(editor.editText, editor.field.type,
                                                     editor.field.width)
                                : std::string());

  EntryListBox* inUse = editor.codeListInUse ? codeList_ : textList_;
  EntryListBox* other = editor.codeListInUse ? textList_ : codeList_;
  other->hide();
  inUse->show();
  inUse->setEnabled(editor.listEnabled);
  // Only the list in use gets the highlight. The other gets -1, and showEntries then clears its
  // selection.
  textList_->showEntries(s.lists.texts, editor.codeListInUse ? -1 : editor.highlightedEntry);
  codeList_->showEntries(s.lists.codes, editor.codeListInUse ? editor.highlightedEntry : -1);

  picker_->showPicker(s.picker);
  picker_->setVisible(s.picker.visible);
  if (s.picker.visible) picker_->raise();
  const ColourPicker& colours = core_.engine().colourPicker();
  colourPanel_->showPicker(colours);
  colourPanel_->setVisible(colours.visible());
  if (colours.visible()) colourPanel_->raise();
  const bool blocksShown = s.buildingBlockBoxOpen && s.state.activePage == Page::Layer;
  if (blocksShown) blockPanel_->showBlocks(s.buildingBlocks);
  blockPanel_->setVisible(blocksShown);
  if (blocksShown) blockPanel_->raise();

  if (editor.inspectionVisible) {
    // The inspection view is made on first request. It did not exist at the last layout, so
    // layoutParts runs at once to give it its place.
    if (!inspection_) {
      inspection_ = new RecordInspectionView(core_.session().stores, client_);
      layoutParts();
    }
    inspection_->refresh();
    inspection_->show();
    inspection_->raise();
  } else if (inspection_) {
    inspection_->hide();
  }
}

void MainWindow::syncMenus() {
  if (!engineReady()) {
    layerBlocksMenu_->menuAction()->setEnabled(false);
    addressBlocksMenu_->menuAction()->setEnabled(false);
    deleteMenu_->menuAction()->setEnabled(false);
    return;
  }
  const MenuState& menu = core_.session().menu;
  layerBlocksMenu_->menuAction()->setEnabled(menu.layerBlocksEnabled);
  addressBlocksMenu_->menuAction()->setEnabled(menu.addressBlocksEnabled);
  addressBlockSave_->setEnabled(menu.addressBlockSaveEnabled);
  // An empty caption from the engine means the default caption from the menu's creation.
  const QString title = menu.deleteCaption.empty() ? QString(kDeleteMenuCaption) : qs(menu.deleteCaption);
  if (deleteMenu_->title() != title) deleteMenu_->setTitle(title);
  const QString entry =
      menu.deleteEntryCaption.empty() ? QString(kDeleteEntryCaption) : qs(menu.deleteEntryCaption);
  if (deleteEntry_->text() != entry) deleteEntry_->setText(entry);
  deleteMenu_->menuAction()->setEnabled(menu.deleteEnabled);
}

QWidget* MainWindow::activeGridWidget() const {
  const Page page = core_.state().activePage;
  if (isDataPage(page)) return dataPages_[page]->grid();
  if (page == Page::Folder) return folderPage_->tree();
  if (page == Page::ReferenceTables) return matrixView_;
  // For other pages the tab's own widget takes the focus.
  return tabs_->currentWidget();
}

// The focus follows the engine: the open editor has it, otherwise the grid of
// the active page (also right after a tab change).
void MainWindow::applyFocus() {
  if (!engineReady()) return;
  const OpenEditor open = core_.session().editor.open;
  const Page page = core_.state().activePage;
  const bool pageChanged = page != lastFocusPage_;
  lastFocusPage_ = page;
  QWidget* focus = nullptr;
  switch (open) {
    case OpenEditor::EditField: focus = editField_; break;
    case OpenEditor::List: focus = core_.session().editor.codeListInUse ? codeList_ : textList_; break;
    case OpenEditor::DatePicker: {
      QWidget* current = QApplication::focusWidget();
      const bool inPicker = current && picker_->isAncestorOf(current);
      // Only when the picker has just opened, and the focus is not already inside it, does the
      // focus move to the year field. After that the user's focus inside the picker is left alone.
      if (lastOpenEditor_ != static_cast<int>(OpenEditor::DatePicker) && !inPicker)
        focus = picker_->yearField();
      break;
    }
    default: {
      QWidget* current = QApplication::focusWidget();
      const bool inEditor = current == editField_ || current == textList_ || current == codeList_ ||
                            (current && picker_->isAncestorOf(current)) || current == focusTarget_;
      // The grid takes the focus back when the page changed, the open editor changed, nothing has
      // focus, or the focus is on an editor widget or on the "X". Any other widget, such as a page
      // button, keeps it.
      if (pageChanged || inEditor || !current || lastOpenEditor_ != static_cast<int>(open))
        focus = activeGridWidget();
    }
  }
  lastOpenEditor_ = static_cast<int>(open);
  // OtherFocusReason is not reported by EntryEditField::focusInEvent as the user entering the
  // field.
  if (focus && QApplication::focusWidget() != focus) focus->setFocus(Qt::OtherFocusReason);
}

// ---- first showing, layout, menus, closing ----------------------------------

PageGridView* MainWindow::pageView(Page page) const {
  if (!isDataPage(page)) return nullptr;
  return dataPages_[page]->grid();
}

DataPageWidget* MainWindow::dataPage(Page page) const {
  if (!isDataPage(page)) return nullptr;
  return dataPages_[page];
}

QListWidget* MainWindow::textList() const { return textList_; }
QListWidget* MainWindow::codeList() const { return codeList_; }
QLineEdit* MainWindow::editField() const { return editField_; }

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the first show sets up the session. Later shows, such as after a minimise, change nothing
  // more.
  if (firstShowDone_) return;
  firstShowDone_ = true;
  onFirstShow();
}

void MainWindow::onFirstShow() {
  // The session must exist before the refresh below, which then takes the engine-ready branch.
  core_.setUpEntrySession();
  textList_->show();
  codeList_->hide();
  placeWindow(*this, sizeForEveryTab());
  if (!core_.state().batchMode && options_.playTitleSequence) playTitleSequence();
  title_->clear();
  title_->hide();
  tabs_->show();
  editField_->show();
  // The active page is forced to the folder page before the refresh, so the window always starts
  // on tab 0.
  core_.state().activePage = Page::Folder;
  // Every grid shows the installed dictionary once; afterwards only the
  // active page follows the engine.
  for (Page page : kDataPages) syncGrid(page);
  refreshFromCore();
  tabs_->setCurrentIndex(pageIndex(Page::Folder));
  folderPage_->tree()->setFocus();
  // The batch hand-over runs last, after the window is fully set up and refreshed.
  if (core_.state().batchMode && options_.batchHandOver) options_.batchHandOver();
}

void MainWindow::playTitleSequence() {
  tabs_->hide();
  editField_->hide();
  // The blank overlay is replaced by one that carries the version line.
  delete title_;
  title_ = new TitleOverlay(qs(core_.state().versionLine), client_);
  title_->setGeometry(client_->rect());
  title_->show();
  title_->raise();
  title_->play();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  layoutParts();
}

void MainWindow::layoutParts() {
  const int w = client_->width();
  const int h = client_->height();
  // Example: a client 1200 wide with a 240 strip gives tabs 960 wide and the strip at x=960. In a
  // narrow window the tabs stay at least 100 wide and the strip is pushed past the right edge.
  const int tabWidth = std::max(100, w - stripWidth_);
  const int tabHeight = std::max(100, h - kBottomStripHeight);
  tabs_->setGeometry(0, 0, tabWidth, tabHeight);
  for (QWidget* strip : {static_cast<QWidget*>(textList_), static_cast<QWidget*>(codeList_),
                         static_cast<QWidget*>(picker_)})
    strip->setGeometry(tabWidth, 0, stripWidth_, tabHeight);
  // The handle lies inside the tabs' right edge, starting just below the tab bar, so dragging it
  // never covers the tab captions.
  stripHandle_->setGeometry(tabWidth - kStripHandleWidth, tabs_->tabBar()->height() + 2,
                            kStripHandleWidth, tabHeight - tabs_->tabBar()->height() - 2);
  stripHandle_->raise();
  colourPanel_->setGeometry(w - kColourPickerWidth, 0, kColourPickerWidth, tabHeight);
  blockPanel_->setGeometry(w - kBuildingBlockWidth, 0, kBuildingBlockWidth, tabHeight);
  // The inspection view covers the lower half of the tab area and leaves the grid's upper half
  // visible.
  if (inspection_) inspection_->setGeometry(0, tabHeight / 2, tabWidth, tabHeight - tabHeight / 2);
  fieldLabel_->setGeometry(kEditFieldLeft, tabHeight + 1, 330, 16);
  fieldTypeLabel_->setGeometry(kEditFieldLeft + 335, tabHeight + 1, 150, 16);
  editField_->setGeometry(kEditFieldLeft, tabHeight + 18, std::max(100, w - kEditFieldLeft - 4), 20);
  saveIndicator_->move(4, h - saveIndicator_->height() - 4);
  focusTarget_->setGeometry(0, tabHeight, 1, 1);
  if (title_) title_->setGeometry(client_->rect());
  showCurrentTab();
}

void MainWindow::moveStripEdge(int x) {
  const int w = client_->width();
  // Example: w=1000 and the handle dragged to x=700 gives 1000-700-5=295, inside [160, 500]. A
  // drag to x=900 gives 95, which becomes 160. At w=300 the upper bound is max(160, 150)=160, so
  // the width is fixed at 160.
  stripWidth_ = std::clamp(w - x - kStripHandleWidth, kMinimumStripWidth,
                           std::max(kMinimumStripWidth, w / 2));
  layoutParts();
}

QSize MainWindow::sizeForEveryTab() const {
  const QFontMetrics metrics(tabs_->tabBar()->font());
  int captions = 0;
  for (int index = 0; index < tabs_->count(); ++index)
    captions += metrics.horizontalAdvance(tabs_->tabText(index)) + 2 * 5 + 8;
  // Adds the corner list button, the right strip and 16 px, so every tab fits at the start height.
  const int width = captions + tabList_->sizeHint().width() + stripWidth_ + 16;
  return {width, kStartHeight};
}

void MainWindow::showCurrentTab() {
  scrollTabIntoView(*tabs_->tabBar(), tabs_->currentIndex());
}

void MainWindow::quitByMenu() {
  if (!engineReady()) {
    close();
    return;
  }
  // A value refused on leaving the editor keeps the window open.
  if (!leaveOpenEditor()) return;
  std::string failure;
  forward([&failure](EntryEngine& e) { failure = e.quit(); });
  // A non-empty text is the engine's reason not to quit. It is shown, and the window stays.
  if (!failure.empty()) {
    core_.dialogs().showMessage(MessageIcon::Error, failure);
    return;
  }
  // closing_ makes closeEvent accept without asking the engine a second time.
  closing_ = true;
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A quit by menu has already asked the engine, and without an engine there is nothing to keep.
  // Either way only the window place is stored.
  if (closing_ || !engineReady()) {
    rememberWindowPlace(*this);
    event->accept();
    return;
  }
  // The close button keeps what is pending as well; a value the user is
  // still editing is committed first.
  if (!leaveOpenEditor()) {
    event->ignore();
    return;
  }
  std::string failure;
  forward([&failure](EntryEngine& e) { failure = e.closeWindow(); });
  if (!failure.empty()) {
    core_.dialogs().showMessage(MessageIcon::Error, failure);
    event->ignore();
    return;
  }
  closing_ = true;
  rememberWindowPlace(*this);
  event->accept();
}

void MainWindow::chooseListFont() {
  bool chosen = false;
  // One font for both lists, so switching between them does not change the look.
  const QFont font = QFontDialog::getFont(&chosen, textList_->font(), this, "Schrift (Listen)");
  if (!chosen) return;
  textList_->setFont(font);
  codeList_->setFont(font);
}

void MainWindow::showManual() {
  // The help window is created once, owned by this window, and reused on later calls.
  if (!helpWindow_) helpWindow_ = new HelpWindow(this);
  const std::filesystem::path manual = core_.state().programFolder / kManualFileName;
  // A missing manual gives an error message instead of an empty window.
  if (!helpWindow_->showSection(manual, core_.state().activePage))
    core_.dialogs().showMessage(MessageIcon::Error, kManualMissingMessage);
}

void MainWindow::showPreview() {
  // The preview is created once. refreshFromCore calls followData on it from then on.
  if (!preview_) preview_ = new PreviewWindow(core_, this);
  preview_->open();
}

void MainWindow::setUpPrinter() {
  // The printer is created once and kept, so settings chosen in the dialog apply to later uses.
  // The dialog's result is not used here.
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  QPrintDialog dialog(printer_.get(), this);
  dialog.setWindowTitle("Drucker");
  dialog.exec();
}

}  // namespace velda::gui
