#pragma once
// Tab 0 "Laufwerk + Ordner": a folder tree of the file system (in place of
// the drive and directory lists), the status label and the button
// "Diesen ausgewählten Ordner übernehmen". Left and Right move between tabs.
#include <QWidget>
#include <filesystem>
#include <functional>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace velda::gui {

class FolderPage : public QWidget {
  Q_OBJECT
 public:
  explicit FolderPage(QWidget* parent = nullptr);

  struct Handlers {
    std::function<void(const std::filesystem::path&)> folderSelected;
    std::function<void(const std::filesystem::path&)> take;
    std::function<void(bool next)> moveTab;  // Left (false) or Right (true)
  };
  void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  // Selects and shows a folder in the tree.
  void selectFolder(const std::filesystem::path& folder);
  std::filesystem::path selectedFolder() const;
  void showStatus(const std::string& text);

  QTreeView* tree() const { return tree_; }
  QLabel* statusLabel() const { return status_; }
  QPushButton* takeButton() const { return take_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Handlers handlers_;
  QFileSystemModel* model_;
  QTreeView* tree_;
  QLabel* status_;
  QPushButton* take_;
};

}  // namespace velda::gui
