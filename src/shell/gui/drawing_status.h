#pragma once
// The status line's report of a written drawing: its full path, and a
// button that opens the folder it lies in.
#include <QWidget>
#include <filesystem>
#include <functional>

class QLabel;
class QPushButton;
class QUrl;

namespace velda::gui {

class DrawingStatus : public QWidget {
  Q_OBJECT
 public:
  // `openFolder` opens a folder in the desktop's file manager.
  DrawingStatus(std::function<bool(const QUrl&)> openFolder, QWidget* parent = nullptr);

  // Another way to open the folder (the tests look at what would open).
  void setOpenFolder(std::function<bool(const QUrl&)> openFolder) { openFolder_ = std::move(openFolder); }

  // A drawing was written to `file`.
  void showWritten(const std::filesystem::path& file);

  QLabel* pathLabel() const { return path_; }
  QPushButton* folderButton() const { return folder_; }

 private:
  std::function<bool(const QUrl&)> openFolder_;
  std::filesystem::path file_;
  QLabel* path_;
  QPushButton* folder_;
};

}  // namespace velda::gui
