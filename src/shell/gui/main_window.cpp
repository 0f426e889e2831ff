#include "shell/gui/main_window.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "dictionary/page_captions.h"
#include "shell/gui/page_grid_view.h"
#include "shell/gui/reference_table_model.h"
#include "shell/gui/title_overlay.h"

namespace velda::gui {
namespace {

constexpr int kRightStripWidth = 240;
constexpr int kBottomStripHeight = 40;
constexpr int kEditFieldLeft = 170;
constexpr int kStartWidth = 800;
constexpr int kStartHeight = 600;

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MainWindow::MainWindow(Application& core, Options options, QWidget* parent)
    : QMainWindow(parent), core_(core), options_(std::move(options)) {
  setWindowTitle(qs(core_.window().caption));
  client_ = new QWidget(this);
  setCentralWidget(client_);
  buildMenus();
  buildTabs();

  textList_ = new QListWidget(client_);
  codeList_ = new QListWidget(client_);
  codeList_->hide();
  picker_ = new QWidget(client_);
  auto* pickerLayout = new QVBoxLayout(picker_);
  pickerLayout->addWidget(new QLabel("Datum setzen:", picker_));
  pickerDateLabel_ = new QLabel(picker_);
  pickerLayout->addWidget(pickerDateLabel_);
  pickerLayout->addStretch();
  picker_->hide();

  fieldLabel_ = new QLabel(client_);
  fieldTypeLabel_ = new QLabel(client_);
  editField_ = new QLineEdit(client_);
  saveIndicator_ = new QLabel(client_);
  saveIndicator_->setFixedSize(23, 15);
  saveIndicator_->setAlignment(Qt::AlignCenter);
  saveIndicator_->setAutoFillBackground(true);

  title_ = new TitleOverlay(QString(), client_);
  title_->hide();
  refreshFromCore();
}

void MainWindow::buildMenus() {
  QMenu* blocks = menuBar()->addMenu("&Schichtbausteine");
  blocks->addAction("Baustein laden");
  blocks->addAction("Baustein speichern");
  blocks->setEnabled(false);
  QMenu* addresses = menuBar()->addMenu("Adressbausteine");
  addresses->addAction("Baustein laden");
  addresses->addAction("Baustein speichern");
  addresses->setEnabled(false);
  QMenu* remove = menuBar()->addMenu("Akt. ......löschen");
  remove->addAction("Akt. ......wirklich löschen");
  remove->setEnabled(false);
  codeColumnAction_ = menuBar()->addAction("&Codespalte ein/aus");
  menuBar()->addAction("Drucker");
  menuBar()->addAction("Schrift (Listen)");
  QAction* quit = menuBar()->addAction("&beenden");
  connect(quit, &QAction::triggered, this, &QWidget::close);
  QAction* help = menuBar()->addAction("?");
  help->setShortcut(Qt::Key_F1);
  connect(help, &QAction::triggered, this, [this] { core_.showHelp(); });
}

void MainWindow::buildTabs() {
  tabs_ = new QTabWidget(client_);
  for (int page = 0; page < kPageCount; ++page) {
    QWidget* widget = nullptr;
    if (page >= kPageProject && page <= kPageWaterSamples) {
      auto* view = new PageGridView(page, core_.pages()[page], tabs_);
      pageViews_[page] = view;
      widget = view;
    } else if (page == kPageReferenceTables) {
      widget = buildReferencePage();
    } else if (page == kPageFolder) {
      widget = new QWidget(tabs_);
      auto* layout = new QVBoxLayout(widget);
      auto* model = new QFileSystemModel(widget);
      model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
      model->setRootPath(QDir::rootPath());
      auto* tree = new QTreeView(widget);
      tree->setModel(model);
      for (int c = 1; c < model->columnCount(); ++c) tree->hideColumn(c);
      // The folder the program was started in is the first choice offered.
      const QModelIndex start = model->index(QDir::currentPath());
      tree->setCurrentIndex(start);
      tree->expand(start);
      tree->scrollTo(start);
      layout->addWidget(tree);
      layout->addWidget(new QLabel(widget));
      auto* take = new QPushButton("Diesen ausgewählten Ordner übernehmen", widget);
      take->setEnabled(false);
      layout->addWidget(take);
    } else {
      widget = new QWidget(tabs_);
    }
    tabs_->addTab(widget, QString::fromUtf8(pageCaption(page).data(),
                                            static_cast<int>(pageCaption(page).size())));
  }
}

QWidget* MainWindow::buildReferencePage() {
  auto* splitter = new QSplitter(Qt::Vertical, tabs_);
  const ReferenceTables& refs = core_.references();
  matrixView_ = new QTableView(splitter);
  matrixView_->setModel(new ReferenceTableModel(
      {[&refs] { return refs.matrix.rowCount(); }, [&refs] { return refs.matrix.columnCount(); },
       [&refs](int r, int c) { return refs.matrix.cell(r, c); }},
      3, 3, Qt::red, matrixView_));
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

PageGridView* MainWindow::pageView(int page) const {
  if (page < 1 || page > 11) return nullptr;
  return pageViews_[page];
}

void MainWindow::refreshFromCore() {
  const WindowState& window = core_.window();
  setWindowTitle(qs(window.caption));
  for (int page = 0; page < kPageCount; ++page) tabs_->setTabVisible(page, window.tabVisible[page]);
  codeColumnAction_->setText(qs(window.codeColumnMenuCaption));
  pickerDateLabel_->setText(qs(window.pickerDateLabel));
  const bool codeColumn = core_.state().codeColumnOn;
  for (PageGridView* view : pageViews_)
    if (view) view->refresh(codeColumn);
  // The code list is in use only while the code column is shown.
  codeList_->setVisible(codeColumn);
  textList_->setVisible(!codeColumn);
  const bool pending = core_.state().pendingSave != PendingSave::None;
  QPalette palette = saveIndicator_->palette();
  palette.setColor(QPalette::Window, pending ? Qt::red : palette.color(QPalette::Button));
  saveIndicator_->setPalette(palette);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (firstShowDone_) return;
  firstShowDone_ = true;
  formActivate();
}

void MainWindow::formActivate() {
  core_.formActivate();
  textList_->show();
  codeList_->hide();
  setGeometry(0, 0, kStartWidth, kStartHeight);
  move(0, 0);
  if (!core_.state().batchMode && options_.playTitleSequence) playTitleSequence();
  title_->clear();
  tabs_->show();
  editField_->show();
  tabs_->setCurrentIndex(kPageFolder);
  core_.state().activePage = kPageFolder;
  refreshFromCore();
  if (core_.state().batchMode && options_.batchHandOver) options_.batchHandOver();
}

void MainWindow::playTitleSequence() {
  tabs_->hide();
  editField_->hide();
  delete title_;
  title_ = new TitleOverlay(qs(core_.state().versionLine), client_);
  title_->play();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  layoutParts();
}

void MainWindow::layoutParts() {
  const int w = client_->width();
  const int h = client_->height();
  const int tabWidth = std::max(100, w - kRightStripWidth);
  const int tabHeight = std::max(100, h - kBottomStripHeight);
  tabs_->setGeometry(0, 0, tabWidth, tabHeight);
  for (QWidget* strip : {static_cast<QWidget*>(textList_), static_cast<QWidget*>(codeList_), picker_})
    strip->setGeometry(tabWidth, 0, kRightStripWidth, tabHeight);
  fieldLabel_->setGeometry(kEditFieldLeft, tabHeight + 1, 250, 16);
  fieldTypeLabel_->setGeometry(kEditFieldLeft + 255, tabHeight + 1, 150, 16);
  editField_->setGeometry(kEditFieldLeft, tabHeight + 18, std::max(100, tabWidth - kEditFieldLeft), 20);
  saveIndicator_->move(4, h - saveIndicator_->height() - 4);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    core_.showHelp();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace velda::gui
