/*
 * Shows a folder-only tree of the file system and reports each new current folder and, on the
 * button, the folder to take over. Left and Right in the tree become tab moves instead. Both
 * callbacks read the tree's current index through selectedFolder. The take button is enabled only
 * while that index is valid.
 */
#include "shell/gui/folder_page.h"

#include <QDir>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace velda::gui {

FolderPage::FolderPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  model_ = new QFileSystemModel(this);
  // Only directories and drives are listed, so any valid current index is a folder.
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setRootPath(QDir::rootPath());
  tree_ = new QTreeView(this);
  tree_->setModel(model_);
  tree_->setHeaderHidden(true);
  for (int c = 1; c < model_->columnCount(); ++c) tree_->hideColumn(c);
  tree_->installEventFilter(this);
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  take_ = new QPushButton("Diesen ausgewählten Ordner übernehmen", this);
  take_->setEnabled(false);
  layout->addWidget(tree_, 1);
  layout->addWidget(status_);
  layout->addWidget(take_, 0, Qt::AlignLeft);

  // This also fires for the selectFolder call at the end of the constructor. handlers_ is still
  // empty then, so that first change only enables the button.
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    const auto folder = selectedFolder();
    take_->setEnabled(!folder.empty());
    if (!folder.empty() && handlers_.folderSelected) handlers_.folderSelected(folder);
  });
  connect(take_, &QPushButton::clicked, this, [this] {
    const auto folder = selectedFolder();
    if (!folder.empty() && handlers_.take) handlers_.take(folder);
  });
  // The folder the program was started in is the first choice offered.
  selectFolder(QDir::currentPath().toStdString());
}

void FolderPage::selectFolder(const std::filesystem::path& folder) {
  const QModelIndex index = model_->index(QString::fromStdString(folder.string()));
  // A path the model does not know gives an invalid index and leaves the current selection as it
  // was.
  if (!index.isValid()) return;
  tree_->setCurrentIndex(index);
  tree_->expand(index);
  tree_->scrollTo(index);
}

std::filesystem::path FolderPage::selectedFolder() const {
  const QModelIndex index = tree_->currentIndex();
  // An empty path means "no folder". Both callbacks and the button state test for it.
  if (!index.isValid()) return {};
  return std::filesystem::path(model_->filePath(index).toStdString());
}

void FolderPage::showStatus(const std::string& text) { status_->setText(QString::fromStdString(text)); }

bool FolderPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tree_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
      if (handlers_.moveTab) handlers_.moveTab(key == Qt::Key_Right);
      // Returning true keeps the tree from using Left and Right to collapse or expand branches.
      return true;  // consumed
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace velda::gui
