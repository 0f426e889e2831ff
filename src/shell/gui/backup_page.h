#pragma once
// Tab 12 "Daten extern sichern": the button "Daten sichern" (the target
// folder is chosen in a folder dialog), the list of copy steps and the check
// box "Projekt gesichert", both showing the last run.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "entry/project_backup_run.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace velda::gui {

class BackupPage : public QWidget {
  Q_OBJECT
 public:
  // backUp runs the backup and gives what the page shows of it.
  explicit BackupPage(std::function<BackupRunResult()> backUp, QWidget* parent = nullptr);

 private:
  void showRun(const BackupRunResult& run);

  QPushButton* button_;
  QListWidget* steps_;
  QCheckBox* secured_;
};

}  // namespace velda::gui
